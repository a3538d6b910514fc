/*
 * Requests the textures of a scene's two pages and puts them on its materials as they are
 * delivered. `RegisterPageTextures` decides which keys apply, and the two helpers resolve each key
 * for the language and bind a callback. The materials are created by the first callback that needs
 * them and are then shared by all layers, so the layers add to each other.
 */
#include "engine/render/texture.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/flipbook/book.h"
#include "player/tree/scene.h"

// The two page materials through which a page shows on the 3D book: its pictures, and the text of a read page with
// its karaoke and pressed-button layers, each laid out as one spread whose left half is on the left page.

namespace BookPlayer {
namespace {

constexpr PropertyId TEXT_TEXTURE = "_TextTex", KARAOKE_TEXTURE = "_KaraokeTex", ACTIVE_TEXTURE = "_ActiveTex";
constexpr PropertyId KARAOKE_INDEX = "_Index", KARAOKE_FROM = "_From", KARAOKE_TO = "_To", ACTIVE_BUTTON = "_Active";
constexpr float NO_ACTIVE_BUTTON = -1;

const char* PageShaderName(bool karaoke, bool active) {
    // An "active" layer has a shader only together with karaoke; with "active" alone the plain
    // text shader is chosen.
    if (!karaoke) return "FlipBook/PageText";
    return active ? "FlipBook/PageKaraokeActive" : "FlipBook/PageKaraoke";
}

}  // namespace

const MaterialPtr& Scene::LeftPage() {
    // Cloning gives each scene its own material, so its textures do not end up on the book's
    // default. While there is no flip book the result stays null, and the next call tries again.
    if (!leftPage && player && player->flipBook && player->flipBook->defaultLeftPage) {
        leftPage = player->flipBook->defaultLeftPage->Clone();
    }
    return leftPage;
}

const MaterialPtr& Scene::RightPage() {
    if (!rightPage && player && player->flipBook && player->flipBook->defaultRightPage) {
        rightPage = player->flipBook->defaultRightPage->Clone();
    }
    return rightPage;
}

void Scene::RegisterPageTextures() {
    if (!HasPageTextures() || !player || !player->assetsManager) return;
    const auto picture = [this](const char* key, bool left) {
        RegisterPageTexture(key, Bind(this, [this, left](const TexturePtr& texture) {
                                const MaterialPtr& page = left ? LeftPage() : RightPage();
                                if (!page) return;
                                if (texture) texture->SetWrap(TextureWrap::Clamp);
                                page->SetMainTexture(texture);
                                page->SetTextureScale(MAIN_TEXTURE, {1, 1});
                            }));
    };
    picture("left_page", true);
    picture("right_page", false);
    const bool karaoke = GetLocale(data["karaoke"]).has_value(), active = GetLocale(data["active"]).has_value();
    const char* shader = PageShaderName(karaoke, active);
    // Without a text layer the karaoke and active layers are not requested either.
    if (!RegisterSpreadLayer("text", shader, TEXT_TEXTURE, nullptr)) return;
    RegisterSpreadLayer("karaoke", shader, KARAOKE_TEXTURE, [](Material& page, Texture* texture) {
        // Point filtering keeps neighbouring texels from being blended, so the shader reads the
        // stored values unchanged.
        if (texture) texture->SetFilter(TextureFilter::Point);
        page.SetFloat(KARAOKE_INDEX, 1);
        page.SetFloat(KARAOKE_FROM, 0);
        page.SetFloat(KARAOKE_TO, 0);
    });
    RegisterSpreadLayer("active", shader, ACTIVE_TEXTURE,
                        [](Material& page, Texture*) { page.SetFloat(ACTIVE_BUTTON, NO_ACTIVE_BUTTON); });
}

bool Scene::RegisterPageTexture(const char* key, Callback<TexturePtr> onUpdate) {
    const std::optional<std::string> resource = GetLocale(data[key]);
    if (!resource) return false;
    // The player and its assets manager are used unchecked here, because `RegisterPageTextures`
    // returns early when either is absent.
    player->assetsManager->Register<TexturePtr>(this, *resource, std::move(onUpdate));
    player->assetsManager->SetResourceTag(*resource, AssetsManager::PAGE_TAG);
    return true;
}

// A layer of the spread goes to both pages, each showing its half.
bool Scene::RegisterSpreadLayer(const char* key, const char* shaderName, PropertyId slot, SpreadLayerSetup setup) {
    return RegisterPageTexture(key, Bind(this, [this, shaderName, slot, setup](const TexturePtr& texture) {
                                   const Shader* shader = Shader::Find(shaderName);
                                   for (const bool left : {true, false}) {
                                       const MaterialPtr& page = left ? LeftPage() : RightPage();
                                       if (!page) continue;
                                       // All layers of a scene carry the same shader, so it makes
                                       // no difference which of them is delivered first.
                                       if (shader) page->SetShader(*shader);
                                       page->SetTexture(slot, texture);
                                       // Half the width is sampled, starting at 0 or at 0.5.
                                       // Across the left page the horizontal coordinate runs from
                                       // 0 to 0.5, and across the right one from 0.5 to 1.
                                       page->SetTextureScale(slot, {0.5f, 1});
                                       page->SetTextureOffset(slot, {left ? 0.0f : 0.5f, 0});
                                       if (setup) setup(*page, texture.get());
                                   }
                               }));
}

}  // namespace BookPlayer
