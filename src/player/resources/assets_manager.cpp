/*
 * Opens a book folder, turns resource keys into entries and lets go of what those hold by
 * reference count. `Initialize` reads the data file, and `OnProjectData` builds from it the index
 * that `GetResource` resolves keys with. `Add` files a callback under its entry and counts the key
 * for a scene or project; loads and releases of scenes and projects take their keys from those
 * counts. An entry that is still loading gives up its last reference later, through a list that
 * `OnUpdate` works off. `UnloadAll` raises `generation`, by which code that ran callbacks notices
 * that the entries may be gone.
 */
#include "player/resources/assets_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"
#include "foundation/values/data_error.h"
#include "player/components/base_component.h"
#include "player/hud/hud.h"
#include "player/player.h"
#include "player/tree/base_addon.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

const std::string DATA_FILE = "/out.data", COMPRESSED_SUFFIX = "lzf", BUNDLE_EXTENSION = ".bundle";
const std::string ADDON_SUFFIX = "-addon";

bool IsLocal(std::string_view path) {
    // Accepts a leading slash or a drive such as "C:". An address with a longer scheme has its
    // colon further on, so `Requestable` leaves it as it is.
    return (!path.empty() && path[0] == '/') || (path.size() > 1 && path[1] == ':');
}

std::string Requestable(const std::string& path) {
    return IsLocal(path) ? "file://" + path : path;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

AssetsManager::AssetsManager() {
    for (const AssetPlatform platform :
         {AssetPlatform::Editor, AssetPlatform::WindowsDesktop, AssetPlatform::IPhone, AssetPlatform::Android}) {
        platformAssetTypes[platform] = AssetTypesFor(platform);
    }
}

ImageLoader& AssetsManager::Images() {
    // Made at first use; `UnloadAll` and `MemoryCleanup` therefore test the pointer and do not
    // create a loader just to empty it.
    if (!imageLoader) imageLoader = Object().GetOrAddComponent<ImageLoader>();
    return *imageLoader;
}

// The book folder.

void AssetsManager::Initialize(std::string folder, Callback<Table> onComplete, Callback<> onFail) {
    // An earlier read must end first, or its result would reach the callbacks set below.
    dataTask.Stop();
    // Closing slashes are dropped next, as the paths built from this add their own: "/books/a/"
    // becomes "/books/a".
    path = std::move(folder);
    while (!path.empty() && path.back() == '/') path.pop_back();
    const auto listed = platformAssetTypes.find(RunningPlatform());
    // The constructor fills in no entry for Linux, which therefore takes the Editor's list.
    assetTypes = listed == platformAssetTypes.end() ? platformAssetTypes.at(AssetPlatform::Editor) : listed->second;
    // Until `OnProjectData` clears this, an entry's last reference is not released but put off.
    loading = true;
    data = nullptr;
    onData = std::move(onComplete);
    onDataFail = std::move(onFail);
    dataTask = StartTask(LoadProjectData(Bind(this, &AssetsManager::OnProjectData)));
}

Task AssetsManager::LoadProjectData(Callback<Bytes> onComplete) {
    const std::string dataPath = Requestable(path + DATA_FILE);
    const Request compressed = Request::Get(dataPath + COMPRESSED_SUFFIX);
    do {
        co_await EndOfFrame();
        SetDataProgress(compressed.Progress());
    } while (!compressed.IsDone());
    if (!compressed.Failed()) {
        // Stays empty when decompression throws, and empty bytes make `OnProjectData` report
        // failure. The plain file is tried only when the request for the compressed one fails.
        Bytes bytes;
        try {
            bytes = Lzf::Decompress(compressed.Body());
        } catch (const DataError& error) {
            Log::Warning("AssetsManager: The compressed data file of {} is damaged: {}", path, error.what());
        }
        onComplete(std::move(bytes));
        co_return;
    }
    const Request plain = Request::Get(dataPath);
    do {
        co_await EndOfFrame();
        SetDataProgress(plain.Progress());
    } while (!plain.IsDone());
    onComplete(plain.Body());
}

void AssetsManager::SetDataProgress(float progress) const {
    if (player && player->hud) player->hud->SetLoadingProgress(progress);
}

void AssetsManager::OnProjectData(Bytes bytes) {
    data = nullptr;
    if (!bytes.empty()) {
        try {
            data = BOR::Decode(bytes).Or<Table>(nullptr);
            if (!data) Log::Warning("AssetsManager: The data file of {} does not decode to a table", path);
        } catch (const DataError& error) {
            Log::Warning("AssetsManager: The data file of {} does not decode: {}", path, error.what());
        }
    }
    // Without its list of files no resource of the book could be found, so the book is not taken half-working.
    if (data && !data["files"].Is<List>()) {
        Log::Warning("AssetsManager: The data file of {} has no list of files", path);
        data = nullptr;
    }
    if (data) {
        // The index comes first, as `IndexBundles` walks its groups.
        index = BookIndex(data);
        IndexBundles();
    }
    // Cleared ahead of the callbacks: one that calls `Initialize` sets it again, and clearing it
    // afterwards would undo that.
    loading = false;
    // Both are cleared before either runs: a callback may open the next folder, with callbacks of its own.
    const Callback<Table> opened = Take(onData);
    const Callback<> failed = Take(onDataFail);
    data ? opened(data) : failed();
}

void AssetsManager::IndexBundles() {
    bundles.clear();
    bundleOfGroup.clear();
    for (const auto& group : index.Groups()) {
        auto entry = std::make_unique<Resource>();
        entry->key = group->key;
        entry->type = AssetKind::Bundle;
        entry->filename = group->key + BUNDLE_EXTENSION;
        // Takes the entry's address before the next line moves its ownership into `resources`; the
        // object itself stays where it is.
        auto bundle = std::make_shared<const Bundle>(Bundle{group->key, entry.get()});
        resources[group->key] = std::move(entry);
        // Keyed by the group's address, which is what `GetResource` receives from a match in the
        // index.
        bundleOfGroup[group.get()] = bundle;
        bundles.push_back(std::move(bundle));
    }
}

std::string AssetsManager::GetAssetPath(std::string_view key) const {
    return path + "/" + std::string(key);
}

// Registration.

Resource* AssetsManager::GetResource(std::string_view key) {
    // An entry keeps the file it was first resolved to. A key without a file is not remembered and
    // is resolved afresh at the next call.
    if (const auto found = resources.find(key); found != resources.end()) return found->second.get();
    const std::optional<BookIndex::Match> match = index.Resolve(key, assetTypes);
    if (!match) return nullptr;
    auto entry = std::make_unique<Resource>();
    entry->key = std::string(key);
    entry->filename = match->filename;
    entry->type = match->type;
    // `at` throws for an unknown group, so `bundleOfGroup` has to be rebuilt whenever `index` is.
    if (match->bundle) entry->bundle = bundleOfGroup.at(match->bundle);
    Resource* made = entry.get();
    resources[entry->key] = std::move(entry);
    return made;
}

void AssetsManager::SetResourceTag(std::string_view key, std::string tag) {
    if (Resource* entry = GetResource(key)) entry->tag = std::move(tag);
}

// A scope is the id of the scene or project that a requester belongs to; -1 stands for none, and
// `Add` refuses it.
int AssetsManager::GetScope(const Component* requester) const {
    if (!requester) return -1;
    if (const auto* component = dynamic_cast<const Components::BaseComponent*>(requester)) {
        if (component->node) return component->node->scene ? component->node->scene->id : -1;
        // A component on an element that is no node takes that element's scope.
        const auto* element = component->Object().GetComponent<BaseBehaviour>();
        return element ? GetScope(element) : -1;
    }
    // A scene is itself a `BaseBehaviour`, so it has to be recognised before the general case
    // below, which would look at its `scene` field.
    if (const auto* scene = dynamic_cast<const Scene*>(requester)) return scene->id;
    if (const auto* project = dynamic_cast<const Project*>(requester)) return project->id;
    if (const auto* element = dynamic_cast<const BaseBehaviour*>(requester)) {
        return element->scene ? element->scene->id : -1;
    }
    return -1;
}

Ref<BaseCallback> AssetsManager::Add(const Component* requester, std::string_view key,
                                     std::unique_ptr<BaseCallback> callback) {
    // Null comes back for an empty key, a requester without a scope and a key that no file
    // matches; the callback is then destroyed unused.
    if (key.empty()) return nullptr;
    const int scope = GetScope(requester);
    if (scope == -1) return nullptr;
    Resource* entry = GetResource(key);
    if (!entry) return nullptr;
    callback->scope = scope;
    callback->resource = entry;
    // Taken before the move below. The callback stays at its address, so the handle remains good.
    const Ref<BaseCallback> handle = callback.get();
    entry->callbacks.push_back(std::move(callback));
    // Counts callbacks, not components: two registrations of one key in scene 5 make 2, and the
    // key leaves the scope only after both are unregistered.
    ++scopeDependencies[scope][entry->key];
    componentDependencies[requester].push_back(handle);
    return handle;
}

void AssetsManager::UnRegister(const Ref<BaseCallback>& handle) {
    BaseCallback* callback = handle.Get();
    if (!callback || callback->retired) return;
    // Set before anything is released, so that a nested call for the same handle returns at the
    // check above.
    callback->retired = true;
    Resource& entry = *callback->resource;
    // `Unload` can run callbacks that destroy the entry. This reference then reads null, and the
    // generation shows whether everything was dropped; in either case `entry` and `callback` must
    // not be touched again.
    const Ref<Resource> kept = &entry;
    const unsigned start = generation;
    Unload(entry);
    if (!kept || !Still(start)) return;
    if (auto scope = scopeDependencies.find(callback->scope); scope != scopeDependencies.end()) {
        if (auto count = scope->second.find(entry.key); count != scope->second.end() && --count->second <= 0) {
            scope->second.erase(count);
        }
    }
    // Comes last because it destroys `callback`, whose scope is read above.
    std::erase_if(entry.callbacks, [callback](const auto& each) { return each.get() == callback; });
}

void AssetsManager::UnRegister(const Component& requester) {
    const auto found = componentDependencies.find(&requester);
    if (found == componentDependencies.end()) return;
    // A copy, as unregistering can run callbacks that alter the map and its lists.
    const std::vector<Ref<BaseCallback>> callbacks = found->second;
    for (const Ref<BaseCallback>& callback : callbacks) UnRegister(callback);
}

// Loading and releasing scopes.

AssetsManager::Keys AssetsManager::KeysOf(int scope) const {
    // The keys are copied, which lets `ReleaseScope` go through them while its unloads change the
    // counts.
    Keys keys;
    if (const auto found = scopeDependencies.find(scope); found != scopeDependencies.end()) {
        for (const auto& [key, count] : found->second) keys.insert(key);
    }
    return keys;
}

void AssetsManager::ReleaseScope(int scope, const Filter& unloadCallback) {
    for (const std::string& key : KeysOf(scope)) {
        // Looked up anew for each key, since an earlier unload in this loop may have removed
        // entries.
        const auto found = resources.find(key);
        if (found == resources.end()) continue;
        Resource& entry = *found->second;
        // A filter that answers false keeps the resource as it is; without a filter every key of
        // the scope is let go.
        if (unloadCallback && !unloadCallback(key, entry.tag)) continue;
        Unload(entry);
    }
}

void AssetsManager::Load(const Project& project, Callback<> onComplete) {
    Keys keys = KeysOf(project.id);
    if (keys.empty()) return onComplete();
    LoadResources(std::move(keys), std::move(onComplete), nullptr);
}

void AssetsManager::Unload(const Project& project, const Callback<>& onComplete) {
    ReleaseScope(project.id, nullptr);
    onComplete();
}

void AssetsManager::Load(const Scene* scene, Callback<> onComplete, Filter loadCallback, const Filter& unloadCallback) {
    if (!scene) return onComplete();
    SwitchScene(nullptr, scene, std::move(onComplete), std::move(loadCallback), unloadCallback);
}

void AssetsManager::Unload(const Scene* scene, Callback<> onComplete, Filter loadCallback,
                           const Filter& unloadCallback) {
    if (!scene) return onComplete();
    SwitchScene(scene, nullptr, std::move(onComplete), std::move(loadCallback), unloadCallback);
}

void AssetsManager::SwitchScene(const Scene* oldScene, const Scene* newScene, Callback<> onComplete,
                                Filter loadCallback, const Filter& unloadCallback) {
    Keys keys = newScene ? KeysOf(newScene->id) : Keys();
    // The release may run much later, so it captures the id and needs no scene pointer by then.
    const int oldScope = oldScene ? oldScene->id : -1;
    LoadSceneAddons(newScene);
    // The old scene lets go only once the new one holds what they share, so that nothing shared is loaded twice.
    Callback<> release = Bind(this, [this, oldScope, unloadCallback, onComplete = std::move(onComplete)] {
        if (oldScope != -1) ReleaseScope(oldScope, unloadCallback);
        onComplete();
    });
    // With nothing to load, the old scene is released and `onComplete` runs before this call
    // returns.
    if (keys.empty()) return release();
    LoadResources(std::move(keys), std::move(release), std::move(loadCallback));
}

void AssetsManager::Load(const Keys& keys, Callback<> onComplete) {
    LoadResources(keys, std::move(onComplete), nullptr);
}

void AssetsManager::Unload(const Keys& keys) {
    for (const std::string& key : keys) {
        if (const auto found = resources.find(key); found != resources.end()) Unload(*found->second);
    }
}

void AssetsManager::Unload(Resource& entry) {
    if (entry.referenceCount <= 0) return;
    // Puts off the last reference alone: an entry that is loading with a count of 2 drops to 1 at
    // once, while one with a count of 1 keeps it and joins the list.
    if (entry.referenceCount <= 1 && (loading || entry.loading)) {
        deferredResourcesToUnload.emplace_back(&entry);
        return;
    }
    if (--entry.referenceCount > 0) return;
    // The field is emptied before the loader is told to unload, so nothing reached from there
    // finds it still set.
    if (entry.webpLoader) std::exchange(entry.webpLoader, nullptr)->Unload();
    if (entry.bundle) {
        // A file inside a bundle holds one reference to the bundle's entry, which goes when the
        // file does.
        if (Resource* bundle = entry.bundle->resource) Unload(*bundle);
    } else if (entry.opusLoader) {
        entry.opusLoader->Unload();
    }
    entry.Clear();
    const unsigned start = generation;
    entry.Report();
    // Reporting can end in `UnloadAll`, which destroys the entry, so the field is touched only
    // when the generation is unchanged.
    if (Still(start)) entry.opusLoader = nullptr;
}

void AssetsManager::OnUpdate() {
    ReleaseDeferred();
}

void AssetsManager::ReleaseDeferred() {
    // While the data file is being read, `Unload` would put a last reference straight back on the
    // list.
    if (loading || deferredResourcesToUnload.empty()) return;
    // From the back, as an unload may take more entries off the list; it ends where the list has grown too short.
    for (size_t end = deferredResourcesToUnload.size(); end > 0 && end <= deferredResourcesToUnload.size(); --end) {
        Resource* entry = deferredResourcesToUnload[end - 1].Get();
        // Stays on the list and is looked at again in a later frame.
        if (entry && entry->loading) continue;
        // Leaves the list before it is unloaded, because `Unload` can change the list and make
        // this position stale.
        deferredResourcesToUnload.erase(deferredResourcesToUnload.begin() + static_cast<ptrdiff_t>(end - 1));
        if (entry) Unload(*entry);
    }
}

void AssetsManager::UnloadAll() {
    // Raised first, so that whatever the steps below call back into already sees the change.
    ++generation;
    dataTask.Stop();
    for (const TaskHandle& batch : batches) batch.Stop();
    batches.clear();
    runningBatches = 0;
    loading = false;
    onData = nullptr;
    onDataFail = nullptr;
    UnloadAllAddons();
    // No batch runs any more, so nothing is left half loaded: every entry that holds something lets it go.
    for (const auto& [key, entry] : resources) {
        // Requests and loading flags are cleared for all entries before any is unloaded; otherwise
        // `Unload` would put the entry, or the bundle it belongs to, on the deferred list.
        if (entry->www) entry->www.Cancel();
        entry->www = Request();
        entry->loading = false;
    }
    for (const auto& [key, entry] : resources) {
        // Bundles and their files come in any order: whichever has already reached zero through
        // the other is skipped here or returns early in `Unload`.
        if (entry->referenceCount <= 0) continue;
        // One `Unload` then suffices whatever the count was: 3 is set to 1 and drops to 0.
        entry->referenceCount = 1;
        Unload(*entry);
    }
    if (imageLoader) imageLoader->UnloadTextures();
    deferredResourcesToUnload.clear();
    resources.clear();
    scopeDependencies.clear();
    componentDependencies.clear();
    bundles.clear();
    bundleOfGroup.clear();
    index = BookIndex();
    path.clear();
    data = nullptr;
}

void AssetsManager::OnDestroy() {
    UnloadAll();
}

void AssetsManager::MemoryCleanup() {
    if (!imageLoader) return;
    // A count of one means that the cache alone still holds the texture.
    std::erase_if(imageLoader->textures, [](const auto& each) { return each.second.use_count() == 1; });
}

// Add-on scenes.

void AssetsManager::LoadSceneAddons(const Scene* scene) {
    // Without a new scene the add-ons already loaded stay, as when a scene is merely unloaded.
    if (!scene) return;
    UnloadAllAddons();
    for (const Value& name : scene->data["addons"].Or<List>(nullptr)) {
        if (name.Is<std::string_view>() && !name.Text().empty()) {
            // The name "rain" in the book's data loads the scene "rain-addon", and
            // `UnloadAllAddons` finds it again by that ending.
            Service<Scenes>().Load(std::string(name.Text()) + ADDON_SUFFIX, Scenes::Mode::Additive);
        }
    }
}

void AssetsManager::UnloadAllAddons() {
    if (player) {
        // The list is taken from the player before anything is destroyed, so changes to
        // `player->addons` on the way cannot disturb the loop.
        const std::vector<Ref<BaseAddon>> addons = std::exchange(player->addons, {});
        for (const Ref<BaseAddon>& addon : addons) {
            if (addon) addon->Object().Destroy();
        }
    }
    Scenes& scenes = Service<Scenes>();
    const std::string active = scenes.Active().Name();
    for (const Ref<SceneObject>& root : scenes.Loaded()) {
        // The active scene is spared even if its own name has the add-on ending.
        if (root && root->Name() != active && EndsWith(root->Name(), ADDON_SUFFIX)) scenes.Unload(root->Name());
    }
}

}  // namespace BookPlayer
