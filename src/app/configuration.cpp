/*
 * Builds the settings in layers: the bundled configuration.json first, then the caller's file,
 * whose keys replace the values below them. LayOver reads one file and passes each key to Apply,
 * which finds the field through the two maps or by name. Keys that a file leaves out keep their
 * earlier value.
 */
#include "app/configuration.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "foundation/codecs/json.h"

namespace {

using TextField = std::string Configuration::*;

// A new text setting needs a field and a row here; Apply stays as it is.
const std::map<std::string_view, TextField> TEXT_KEYS = {
    {"contentUrl", &Configuration::contentUrl}, {"developerContentUrl", &Configuration::developerContentUrl},
    {"storeId", &Configuration::storeId},       {"backendUrl", &Configuration::backendUrl},
    {"accountUrl", &Configuration::accountUrl}, {"reviewUrl", &Configuration::reviewUrl},
    {"privacyUrl", &Configuration::privacyUrl}, {"buildServerUrl", &Configuration::buildServerUrl},
};
const std::map<std::string_view, TextField> PATH_KEYS = {
    {"caFile", &Configuration::caFile},
    {"streamingAssets", &Configuration::streamingAssets},
};

std::string PathFrom(const std::string& folder, const std::string& path) {
    // An empty path stays empty instead of turning into the folder. A relative one starts from the
    // settings file: "ca.pem" in /etc/app/a.json means /etc/app/ca.pem.
    return path.empty() ? path : Files::Absolute(path.starts_with('/') ? path : folder + "/" + path);
}

void Apply(Configuration& configuration, std::string_view key, const Value& value, const std::string& folder) {
    if (TEXT_KEYS.contains(key)) {
        configuration.*TEXT_KEYS.at(key) = value.As<std::string>(key);
    } else if (PATH_KEYS.contains(key)) {
        configuration.*PATH_KEYS.at(key) = PathFrom(folder, value.As<std::string>(key));
    } else if (key == "developerMode") {
        configuration.developerMode = value.As<bool>(key);
    } else if (key == "storageRoots") {
        // A later file's list replaces the earlier one rather than adding to it.
        configuration.storageRoots.clear();
        for (const Value& root : value.As<List>(key)) {
            configuration.storageRoots.push_back(PathFrom(folder, root.As<std::string>(key)));
        }
    } else {
        throw UsageError(fmt::format("unknown key {}", Json::Encode(key)));
    }
}

void LayOver(Configuration& configuration, const std::string& file) try {
    const Table settings = Json::Decode(Files::ReadText(file)).As<Table>();
    for (const auto& [key, value] : settings) Apply(configuration, key.Text(), value, Files::FolderOf(file));
} catch (const FileError& error) {
    // The text of a FileError is passed on as it stands, while the next handler puts the file's
    // name in front.
    throw UsageError(error.what());
} catch (const std::runtime_error& error) {
    throw UsageError(fmt::format("{}: {}", file, error.what()));
}

}  // namespace

Configuration Configuration::Load(const std::string& file) {
    Configuration configuration;
    LayOver(configuration, Assets::Path("configuration.json"));
    if (!file.empty()) LayOver(configuration, file);
    // Checked after both layers, so a default path that the second file replaces is not looked
    // for. An empty path skips the check.
    if (!configuration.caFile.empty() && !Files::IsFile(configuration.caFile)) {
        throw UsageError(fmt::format("\"caFile\": there is no file {}", configuration.caFile));
    }
    return configuration;
}

bool Configuration::ContentIsLocal() const {
    // The "://" ties a mark to the start of the host, so a folder called "localhost" further on
    // does not count. "://127." takes in every address that begins with 127.
    constexpr std::string_view MARKS[] = {"file://", "://127.", "://localhost", "://[::1]"};
    return std::ranges::any_of(MARKS, [&](auto mark) { return contentUrl.find(mark) != std::string::npos; });
}
