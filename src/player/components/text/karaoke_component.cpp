#include "player/components/text/karaoke_component.h"

#include "player/components/button_component.h"
#include "player/components/media/audio_component.h"
#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

/// The timings for the player's language: a list as it stands, or a table of lists by language with a "default".
std::optional<List> TimingsList(const Value& timings) {
    if (timings.Is<List>()) return timings.As<List>();
    if (!timings.Is<Table>()) return std::nullopt;
    const Table byLanguage = timings.As<Table>();
    const Player* player = Player::Instance();
    if (player && byLanguage[player->locale].Is<List>()) return byLanguage[player->locale].As<List>();
    if (byLanguage["default"].Is<List>()) return byLanguage["default"].As<List>();
    return std::nullopt;
}

}  // namespace

void KaraokeComponent::Initialize() {
    highlightColor = data.GetColor32("highlight_color", Colors::WHITE);
    ReadTimings();
}

void KaraokeComponent::ReadTimings() {
    const std::optional<List> list = TimingsList(data["timings"]);
    if (!list) return;
    items.emplace();
    for (const Value& entry : *list) {
        // An entry that is no record keeps its place as a word that is never heard, so that the words after it keep
        // the numbers that the picture gives them.
        const Table record = entry.Is<Table>() ? entry.As<Table>() : Table::New();
        items->push_back({static_cast<int>(items->size()), record.GetFloat("from"), record.GetFloat("to")});
    }
}

void KaraokeComponent::Reset() {
    isPlaying = false;
    currentItem.reset();
    onComplete = nullptr;
    UpdateMaterial(0, 0);
}

void KaraokeComponent::OnUpdate() {
    const AudioComponent* audio = node ? node->audioComponent.Get() : nullptr;
    if (!audio || (node->scene && node->scene->IsPaused())) return;
    if (audio->IsPlaying() != isPlaying) {
        isPlaying = audio->IsPlaying();
        if (!isPlaying) Finish();
        return;
    }
    if (isPlaying && !audio->IsPaused()) Follow(audio->GetTime());
}

void KaraokeComponent::Finish() {
    // Cleared before the call, which may start the narration again and hand over a new completion.
    Callback<> done = std::exchange(onComplete, nullptr);
    if (done) done();
}

void KaraokeComponent::Follow(float t) {
    if (currentItem && currentItem->Contains(t)) return;
    currentItem.reset();
    if (items) {
        for (const Item& item : *items) {
            if (item.Contains(t)) {
                currentItem = item;
                break;
            }
        }
    }
    if (currentItem) {
        const auto i = static_cast<float>(currentItem->index);
        UpdateMaterial(highlightType == HighlightType::Fill ? 0 : i, i + 1);
    } else if (highlightType == HighlightType::Word) {
        UpdateMaterial(-1, 0);
    }
    // Between words and after the last one, a filled range stays as it is.
}

std::vector<MaterialPtr> KaraokeComponent::Targets(bool& onPages) {
    onPages = false;
    if (!node) return {};
    // Page materials are made on first use, so asking for them is not a const look.
    Scene* scene = node->scene;
    if (scene && scene->type == Scene::Type::ReadPage && (scene->LeftPage() || scene->RightPage())) {
        onPages = true;
        return {scene->LeftPage(), scene->RightPage()};
    }
    // A page meant for the 3D book but shown flat has no page materials; its karaoke picture is the node's own.
    if (!node->meshComponent) return {};
    return node->meshComponent->MaterialsClone();
}

void KaraokeComponent::UpdateMaterial(float from, float to) {
    bool onPages = false;
    const std::vector<MaterialPtr> targets = Targets(onPages);
    const auto index = onPages ? static_cast<float>(KaraokeIndex()) : 0;
    for (const MaterialPtr& material : targets) {
        if (!material) continue;
        material->SetColor(HIGHLIGHT_COLOR, highlightColor);
        if (onPages) material->SetFloat(INDEX, index);
        material->SetFloat(FROM, from);
        material->SetFloat(TO, to);
    }
}

int KaraokeComponent::KaraokeIndex() {
    if (karaokeIndex >= 0) return karaokeIndex;
    int count = 1;
    if (node && node->scene) {
        // The same numbering as the buttons': a node's karaoke counts before its button.
        for (const Ref<BaseBehaviour>& child : node->scene->children) {
            if (!child) continue;
            if (child->karaokeComponent) {
                if (child->karaokeComponent.Get() == this) break;
                ++count;
            }
            if (child->buttonComponent) ++count;
        }
    }
    return karaokeIndex = count;
}

}  // namespace BookPlayer::Components
