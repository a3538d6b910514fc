/*
 * Hands out one shared material for each combination of shader and texture keys, and keeps its
 * textures in step with the resource loader. `Find` looks up or makes the material and tells
 * whether this owner has asked for it before; only a first request subscribes to the loader. When
 * a texture comes or goes, the subscription updates the material, queues it for a rehearsal and
 * then tells the owner. `OnLateUpdate` works that queue off, at most one material a frame.
 */
#include "player/render/material_pool.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "player/player.h"
#include "player/render/draw_preparation.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

constexpr std::string_view SHADER_FAMILY = "BookPlayer/";
constexpr std::string_view DEFAULT_SHADER = "Default";
constexpr PropertyId SECOND_TEXTURE = "_SecondTex";

AssetsManager* LoaderOf(const BaseBehaviour& owner) {
    return owner.player ? owner.player->assetsManager.Get() : nullptr;
}

}  // namespace

void MaterialPool::QueueRehearsal(const MaterialPtr& material) {
    // A released picture comes through here as well and leaves the main texture empty, which is
    // nothing to rehearse. A second texture that arrives before the main one is not queued either;
    // the main one queues the material later.
    if (!material->MainTexture()) return;
    lastArrivalFrame = Time::FrameCount();
    if (queued.insert(material).second) unrehearsed.push_back(material);
}

void MaterialPool::OnLateUpdate() {
    // A frame that brought pictures has paid for them already.
    if (unrehearsed.empty() || Time::FrameCount() == lastArrivalFrame) return;
    // Must come before `pop_front`, as it reads the front. The set orders by owner, so the entry
    // is found even when the material has already expired.
    queued.erase(unrehearsed.front());
    const MaterialPtr material = unrehearsed.front().lock();
    unrehearsed.pop_front();
    if (material) RehearseDraw(*material);
}

std::optional<MaterialPool::Lookup> MaterialPool::Find(int ownerId, std::string_view shaderName,
                                                       std::string_view mainKey,
                                                       std::optional<std::string_view> secondaryKey) {
    const std::string fullName = std::string(SHADER_FAMILY) + std::string(shaderName);
    const Shader* shader = Shader::Find(fullName);
    if (!shader) {
        Log::Error("Shader not found: {}", fullName);
        return std::nullopt;
    }
    // Shaders last as long as the application, so their names tell them apart as well as any number would.
    std::string key = fmt::format("{}.{}", shader->Name(), mainKey);
    if (secondaryKey) key += fmt::format(".{}", *secondaryKey);
    // The reference points into the map, so a material made on the next line is stored for later
    // owners too.
    MaterialPtr& material = materials[key];
    if (!material) material = std::make_shared<Material>(*shader);
    // `insert` reports true for a new entry, hence the negation. Owner 7 with the shader
    // "BookPlayer/Default" and main key "sky" records "7|BookPlayer/Default.sky": the first call
    // gives false, a repeat gives true.
    const bool registered = !registeredNodeMaterials.insert(fmt::format("{}|{}", ownerId, key)).second;
    return Lookup{material, std::move(key), registered};
}

MaterialPtr MaterialPool::Register(Node& node, std::optional<std::string_view> shaderName, std::string_view mainKey,
                                   std::optional<std::string_view> secondaryKey, OnUpdate onUpdate) {
    std::optional<Lookup> found = Find(node.id, shaderName.value_or(DEFAULT_SHADER), mainKey, secondaryKey);
    if (!found) return nullptr;
    // A repeated request gets the material alone; its `onUpdate` is not subscribed, and the one
    // from the first request stays in use.
    if (found->registered) return found->material;
    AssetsManager* loader = LoaderOf(node);
    if (!loader) return found->material;
    // The pool outlives every page, so the material is held weakly only through the pool's own life.
    const std::weak_ptr<Material> weak = found->material;
    // A shader with a second texture but no key for one shows the main picture in both places.
    const bool sharesSecond = !secondaryKey && found->material->HasProperty(SECOND_TEXTURE);
    loader->Register<TexturePtr>(&node, mainKey, Bind(this, [this, weak, sharesSecond, onUpdate](TexturePtr texture) {
        const MaterialPtr material = weak.lock();
        if (!material) return;
        // Goes before the main texture is set, because that line moves `texture` away.
        if (sharesSecond) material->SetTexture(SECOND_TEXTURE, texture);
        material->SetMainTexture(std::move(texture));
        QueueRehearsal(material);
        onUpdate(material);
    }));
    // The two textures arrive independently and in either order, so `onUpdate` can run while one
    // of them is still absent.
    if (secondaryKey) {
        loader->Register<TexturePtr>(&node, *secondaryKey, Bind(this, [this, weak, onUpdate](TexturePtr texture) {
            const MaterialPtr material = weak.lock();
            if (!material) return;
            material->SetTexture(SECOND_TEXTURE, std::move(texture));
            QueueRehearsal(material);
            onUpdate(material);
        }));
    }
    return found->material;
}

MaterialPtr MaterialPool::RegisterScene(Scene& scene, std::optional<std::string_view> shaderName,
                                        std::string_view mainKey, OnUpdate onUpdate) {
    const std::string_view name = shaderName && !shaderName->empty() ? *shaderName : DEFAULT_SHADER;
    std::optional<Lookup> found = Find(scene.id, name, mainKey, std::nullopt);
    if (!found) return nullptr;
    if (found->registered) return found->material;
    if (AssetsManager* loader = LoaderOf(scene)) {
        const std::weak_ptr<Material> weak = found->material;
        loader->Register<TexturePtr>(&scene, mainKey, Bind(this, [this, weak, onUpdate](TexturePtr texture) {
            const MaterialPtr material = weak.lock();
            if (!material) return;
            material->SetMainTexture(std::move(texture));
            QueueRehearsal(material);
            onUpdate(material);
        }));
    }
    return found->material;
}

void MaterialPool::RemoveAll() {
    materials.clear();
    registeredNodeMaterials.clear();
    // Cleared together with `queued`: a material left in the set alone would be refused by
    // `QueueRehearsal` from then on.
    unrehearsed.clear();
    queued.clear();
}

}  // namespace BookPlayer
