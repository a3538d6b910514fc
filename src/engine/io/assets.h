#pragma once

#include <string>
#include <string_view>

/// The assets packaged with the application: the folder "assets" beside the executable. For any thread.
namespace Assets {

const std::string& Folder();
/// `Assets::Path("sounds/click.wav")`
std::string Path(std::string_view name);

}  // namespace Assets
