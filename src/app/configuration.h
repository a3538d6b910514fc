#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// A bad flag, file or key. The text is one line that names it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the application finds its servers and files: `Service<Configuration>()`. Each field is the key of that name.
/// A service with no address is offline.
struct Configuration {
    std::string contentUrl;
    /// The content server that `developerMode` picks in place of `contentUrl`.
    std::string developerContentUrl;
    bool developerMode = false;
    std::string storeId;
    /// Tells the store the server's time.
    std::string backendUrl;
    std::string accountUrl;
    std::string reviewUrl;
    std::string privacyUrl;
    std::string buildServerUrl;
    std::string caFile;
    std::string streamingAssets;
    std::vector<std::string> storageRoots;

    /// The packaged defaults, with `file` laid over them unless it is empty. A relative path starts from the folder of
    /// the file that holds it. Throws `UsageError`.
    static Configuration Load(const std::string& file = {});

    /// Whether the content server is on this machine.
    bool ContentIsLocal() const;
};
