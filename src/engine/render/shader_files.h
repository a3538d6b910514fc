#pragma once

#include "engine/render/shader.h"

/// Reads the files under assets/shaders/.
namespace ShaderFiles {

/// Every shader that is declared there, each variant under its own name. A faulty file is logged and left out.
std::vector<ShaderDeclaration> ReadDeclarations();

/// A source with each `#include "path"` replaced by that file, the first time it is named. Throws `FileError`.
std::string ReadSource(const std::string& path);

}  // namespace ShaderFiles
