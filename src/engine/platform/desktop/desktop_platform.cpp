/*
 * Answers the engine's questions about a Linux desktop from environment variables, network
 * interfaces and SDL, and hands dialogs and links to SDL. The folders can be chosen before a
 * platform exists, since that function is static; the constructor then creates them and places
 * both analytics files under the data folder.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>

#include "engine/io/files.h"

namespace {

// An unset variable reads as an empty one, because a string must not be made from a null pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative path in the variable is ignored: with XDG_DATA_HOME set to "data", the result is HOME
// followed by "/.local/share".
std::string XdgFolder(const char* variable, const char* underHome) {
    if (const std::string folder = Environment(variable); folder.starts_with('/')) return folder;
    if (Environment("HOME").empty()) throw std::runtime_error("cannot find a folder for data: HOME is not set");
    return Environment("HOME") + underHome;
}

bool LeadsOutside(const ifaddrs& link) {
    // An interface can come without an address, so the pointer is tested before its family is
    // read.
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

/// Links come from books and servers, and the desktop's opener would as gladly take a local file or an option.
bool IsWebOrMailLink(const std::string& url) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"http://", "https://", "mailto:"},
        [&](auto scheme) { return !SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()); });
}

}  // namespace

// The parameters are moved from and hide the members of the same name, so everything after the
// first initialiser reads this->options. The analytics paths need that member to be declared
// before them.
DesktopPlatform::DesktopPlatform(DesktopOptions options, std::shared_ptr<SecretStore> secrets)
    : options(std::move(options)),
      secrets(std::move(secrets)),
      analyticsService(this->options.folders.persistentData + "/analytics/service.jsonl"),
      engineAnalytics(this->options.folders.persistentData + "/analytics/engine.jsonl") {
    Files::CreateFolder(this->options.folders.persistentData);
    Files::CreateFolder(this->options.folders.temporaryCache);
}

PlatformFolders DesktopPlatform::FoldersFor(const std::string& name, const std::string& home) {
    if (!home.empty()) return {Files::Absolute(home + "/data"), Files::Absolute(home + "/cache")};
    return {XdgFolder("XDG_DATA_HOME", "/.local/share") + "/" + name,
            XdgFolder("XDG_CACHE_HOME", "/.cache") + "/" + name};
}

std::string DesktopPlatform::SystemLanguage() const {
    // The first variable that names a language wins, cut at its first separator: "de_AT.UTF-8"
    // gives "de". "C" or "POSIX" ends the search with English, even if a later variable names a
    // language.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        const std::string language = locale.substr(0, locale.find_first_of("_.:@-"));
        if (language == "C" || language == "POSIX") break;
        if (!language.empty()) return language;
    }
    return "en";
}

int DesktopPlatform::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

bool DesktopPlatform::InternetReachable() const {
    ifaddrs* first = nullptr;
    // When the system will not tell, let a request find out.
    if (options.contentIsLocal || getifaddrs(&first) != 0) return true;
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // One running interface with an IP address is enough; whether a server answers is not
        // tried.
        if (LeadsOutside(*link)) return true;
    }
    return false;
}

void DesktopPlatform::SetKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopPlatform::ShowDialog(const std::string& title, const std::string& text) {
    // SDL returns from this only when the user has closed the box.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show the dialog \"{}: {}\": {}", title, text, SDL_GetError());
    }
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    if (!IsWebOrMailLink(url)) return Log::Warning("Not opening {}: it is neither a web nor a mail link", url);
    // SDL starts the opener itself, with the link as its one argument: no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}
