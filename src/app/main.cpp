/*
 * Turns the command line into a running application, and an exception into one line on standard
 * error with an exit status. `main` parses the flags and hands them to `Run`, which loads the
 * configuration and checks the home folder before it makes the `Application`. The services come
 * next, since the scene builders read the flags and the configuration through them, and the scenes
 * must be registered before the chosen one is loaded.
 */
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/configuration.h"
#include "app/identity.h"
#include "app/scenes/register_scenes.h"
#include "engine/application.h"
#include "engine/io/files.h"
#include "engine/io/request.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/keyring_secrets.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int EXIT_USAGE = 2;

DesktopOptions DescribeDesktop(const CommandLine& flags, const Configuration& configuration) {
    PlatformFolders folders = DesktopPlatform::FoldersFor(Identity::COMMAND, flags.home);
    folders.streamingAssets = configuration.streamingAssets;
    folders.storageRoots = configuration.storageRoots;
    return {folders, Identity::IDENTIFIER, Identity::VERSION, configuration.ContentIsLocal()};
}

// Rethrows a `FileError` as a `UsageError`, so that a bad folder ends with status 2 and a message
// that names the flag. An empty `home` creates nothing.
void CheckHome(const std::string& home) try {
    if (!home.empty()) Files::CreateFolder(home);
} catch (const FileError& error) {
    throw UsageError(fmt::format("--home: {}", error.what()));
}

void ProvideServices(const CommandLine& flags, const Configuration& configuration) {
    Services::Provide<Platform>(std::make_unique<DesktopPlatform>(
        DescribeDesktop(flags, configuration), std::make_shared<KeyringSecrets>(Identity::IDENTIFIER)));
    Service<CommandLine>() = flags;
    Service<Configuration>() = configuration;
    Request::SetCaFile(configuration.caFile);
}

int Run(const CommandLine& flags) {
    const Configuration configuration = Configuration::Load(flags.configFile);
    CheckHome(flags.home);
    Application application({.title = Identity::TITLE, .size = flags.windowSize});
    ProvideServices(flags, configuration);
    RegisterScenes(Service<Scenes>());
    if (!Service<Scenes>().Load(flags.scene)) return EXIT_FAILURE;
    application.Run();
    return EXIT_SUCCESS;
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", Identity::COMMAND, error.what());
    return status;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const std::optional<CommandLine> flags = CommandLine::Parse(count, arguments);
        // An empty result from `Parse` is no error: the program ends with success and opens no
        // window.
        return flags ? Run(*flags) : EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // `UsageError` is itself a `std::exception`, so its handler has to come first to keep its
        // own status.
        return Fail(error, EXIT_USAGE);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
