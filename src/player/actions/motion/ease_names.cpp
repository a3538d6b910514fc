/*
 * Finds an easing curve by joining a direction to the suffix of a family, so that "easeOut" with
 * "Power2" looks up "easeOutCubic". Both readers share the family table but treat bad names
 * differently: an action's record throws, while a keyframe logs a warning and keeps the ease it
 * had.
 */
#include "player/actions/motion/ease_names.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "foundation/values/data_error.h"

namespace BookPlayer::Actions {
namespace {

/// The authoring tool's ease families and the suffix of the curve names they make.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> FAMILY_SUFFIXES{{
    {"Power1", "Quad"},
    {"Power2", "Cubic"},
    {"Power3", "Quart"},
    {"Power4", "Quint"},
    {"Bounce", "Bounce"},
    {"Circ", "Circ"},
    {"Expo", "Expo"},
    {"Sine", "Sine"},
}};

std::optional<std::string_view> Suffix(std::string_view family) {
    for (const auto& [name, suffix] : FAMILY_SUFFIXES) {
        if (name == family) return suffix;
    }
    return std::nullopt;
}

// A null table reads as an empty word, which leads both readers to the linear curve.
std::string_view Word(const Table& table, std::string_view key) {
    return table ? table[key].Text() : "";
}

}  // namespace

Tween::EaseType ReadActionEase(const Table& record) {
    const std::string_view direction = Word(record, "ease_type");
    const std::string_view family = Word(record, "ease_function");
    // Comes before the lookup because "easeNone" with "Power1" would otherwise ask for a curve
    // called "easeNoneQuad".
    if (direction == "easeNone" || family == "Power0") return Tween::EaseType::linear;
    const std::optional<std::string_view> suffix = Suffix(family);
    if (!suffix) return Tween::EaseType::linear;
    const std::string name = fmt::format("{}{}", direction, *suffix);
    if (const auto type = Tween::FindEaseType(name)) return *type;
    throw DataError(fmt::format("the ease \"{}\" of an action names no curve", name));
}

Tween::EaseType ReadKeyframeEase(const Table& keyframe, Tween::EaseType current, std::string_view owner) {
    const std::string_view direction = Word(keyframe, "ease_type");
    const std::string_view family = Word(keyframe, "animation_type");
    // The custom families are tested before the direction, so they hold even when it is "easeNone"
    // or empty.
    if (family == "CustomEaseNone") return Tween::EaseType::easeCustomNone;
    if (family == "CustomFramedEase") return Tween::EaseType::easeCustomFramed;
    if (direction == "easeNone" || family == "Power0" || direction.empty()) return Tween::EaseType::linear;
    const std::optional<std::string_view> suffix = Suffix(family);
    // An unknown family leaves the bare direction as the name to look up, whereas an action's
    // record falls back to linear in that case.
    const std::string name = fmt::format("{}{}", direction, suffix.value_or(""));
    if (const auto type = Tween::FindEaseType(name)) return *type;
    Log::Warning("{}: Unknown EaseType {}.\n{}", owner, name, "no curve has that name");
    return current;
}

}  // namespace BookPlayer::Actions
