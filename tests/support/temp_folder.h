#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that goes, with all that it holds, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string Path(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
};
