/*
 * Decides whether soft particles are used, once at construction, from the shader level and the
 * device's name. The name is searched for an old chip family and the model number beside it.
 */
#include "player/render/quality_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/services.h"
#include "engine/render/render_system.h"

namespace BookPlayer {
namespace {

constexpr int SOFT_PARTICLES_SHADER_LEVEL = 30;
constexpr std::string_view OLD_CHIP = "powervr sgx";
/// The last of those chips that cannot afford soft particles.
constexpr int LAST_WEAK_MODEL = 542;

std::string_view Trimmed(std::string_view text) {
    // The cast matters: `isspace` is undefined for a negative `char`, which a byte outside ASCII
    // can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

/// Whether the device is one of the old chips up to the weak model, named as "PowerVR SGX 540".
bool IsWeakChip(std::string_view deviceName) {
    std::string name(Trimmed(deviceName));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t at = name.find(OLD_CHIP);
    if (at == std::string::npos) return false;
    // Cuts the family out and leaves the model: "PowerVR SGX 540" becomes " 540", then "540".
    name.erase(at, OLD_CHIP.size());
    const std::string_view model = Trimmed(name);
    int number = 0;
    const auto [end, error] = std::from_chars(model.data(), model.data() + model.size(), number);
    // The whole rest must be a number. "540" is weak and "544" is not; "540MP" stops at the "M"
    // and so does not count as weak.
    return error == std::errc() && end == model.data() + model.size() && number <= LAST_WEAK_MODEL;
}

}  // namespace

QualityManager::QualityManager() : QualityManager(GLES3_SHADER_LEVEL, Service<RenderSystem>().DeviceName()) {}

QualityManager::QualityManager(int shaderLevel, std::string_view deviceName)
    : softParticlesEnabled(SoftParticlesSupported(shaderLevel, deviceName)) {}

bool QualityManager::SoftParticlesSupported(int shaderLevel, std::string_view deviceName) {
    return shaderLevel >= SOFT_PARTICLES_SHADER_LEVEL && !IsWeakChip(deviceName);
}

}  // namespace BookPlayer
