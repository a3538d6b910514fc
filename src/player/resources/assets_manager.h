#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "player/resources/book_index.h"
#include "player/resources/resource.h"

namespace BookPlayer {

class Player;
class Project;
class Scene;

/// The player's resource loader. It opens a book folder (a local folder or a web address), reads its data file and
/// indexes its files; then requesters register callbacks for resource keys (file names without extension), grouped
/// into scopes (a scene's id, or the project's). Loading a scope loads its keys as one batch and tells the callbacks;
/// releasing it tells them null. An entry is counted once per loaded scope that holds it and freed at zero, so what
/// two pages share stays loaded across a switch between them.
class AssetsManager final : public Component {
public:
    using Type = AssetKind;
    using Bundle = ResourceBundle;
    using Resource = BookPlayer::Resource;
    using BaseCallback = BookPlayer::BaseCallback;
    /// Decides by key and tag whether a key takes part in a load or a release.
    using Filter = Function<bool(const std::string& key, const std::string& tag)>;
    using Keys = std::set<std::string>;

    /// The tag of the pictures through which a page shows on the 3D book.
    static constexpr const char* PAGE_TAG = "page";
    static bool IsPageResource(const std::string& /*key*/, const std::string& tag) { return tag == PAGE_TAG; }

    /// A request that shows no progress for longer than this, in seconds, is made again.
    static constexpr float TIMEOUT = 10.0f;
    /// Retries of one entry in one batch before it is given up.
    static constexpr int MAX_RETRIES = 4;
    /// Requests that one batch keeps in flight at most.
    static constexpr int MAX_REQUESTS = 5;

    AssetsManager();

    // The book folder.

    /// Reads "out.datalzf", or else "out.data", of the folder `folder`, and hands the project table to `onComplete`;
    /// `onFail` runs when neither gives a table. `UnloadAll` before then cancels both.
    void Initialize(std::string folder, Callback<Table> onComplete, Callback<> onFail = nullptr);
    /// The folder, "/" and `key`, as it stands.
    std::string GetAssetPath(std::string_view key) const;
    /// True while the data file or any batch loads. Input is ignored meanwhile.
    bool Loading() const { return loading; }

    // Registration.

    /// Registers `onUpdate` for `key` in the scope of `requester`. Null, and nothing registered, for an empty key,
    /// a requester without a scope, or a key that matches no file of the book.
    template <class T>
    Ref<BaseCallback> Register(const Component* requester, std::string_view key, Callback<T> onUpdate);
    /// The same, with a value that is handed to every call.
    template <class T, class U>
    Ref<BaseCallback> Register(const Component* requester, std::string_view key, Callback<T, U> onUpdate, U userData);
    /// Releases that registration's count and forgets it. A stale handle does nothing.
    void UnRegister(const Ref<BaseCallback>& handle);
    /// Unregisters every registration of `requester`.
    void UnRegister(const Component& requester);

    /// The entry of `key`, made on first use; null when no file matches.
    Resource* GetResource(std::string_view key);
    void SetResourceTag(std::string_view key, std::string tag);
    /// A scene's id for a scene, a node or a node component; the project's id for the project; else -1.
    int GetScope(const Component* requester) const;

    // Loading and releasing. Each `onComplete` runs once, when every key has been handled, loaded or not.

    void Load(const Project& project, Callback<> onComplete);
    void Unload(const Project& project, const Callback<>& onComplete);
    void Load(const Scene* scene, Callback<> onComplete, Filter loadCallback = nullptr,
              const Filter& unloadCallback = nullptr);
    void Unload(const Scene* scene, Callback<> onComplete, Filter loadCallback = nullptr,
                const Filter& unloadCallback = nullptr);
    /// Loads the new scene's add-ons and keys, then releases the old scene's keys, then `onComplete`.
    void SwitchScene(const Scene* oldScene, const Scene* newScene, Callback<> onComplete, Filter loadCallback = nullptr,
                     const Filter& unloadCallback = nullptr);
    void Load(const Keys& keys, Callback<> onComplete);
    /// Releases once each key that has an entry.
    void Unload(const Keys& keys);
    /// Releases one count. A release that would free an entry while anything loads waits until nothing does.
    void Unload(Resource& entry);
    /// Stops every load and forgets the book.
    void UnloadAll();

    void LoadSceneAddons(const Scene* scene);
    void UnloadAllAddons();
    /// Nothing of the book holds memory that the engine could reclaim later, so this only drops the decoded
    /// textures of the WebP loader that nobody holds.
    void MemoryCleanup();

    Ref<Player> player;
    /// The folder, without a trailing "/".
    std::string path;
    /// The project table; null until a load succeeds.
    Table data;
    BookIndex index;
    std::vector<std::shared_ptr<const Bundle>> bundles;
    std::map<AssetPlatform, std::vector<AssetType>> platformAssetTypes;
    std::vector<AssetType> assetTypes;

    std::map<std::string, std::unique_ptr<Resource>, std::less<>> resources;
    /// Scope id to key to how often that key is registered in the scope.
    std::map<int, std::map<std::string, int>> scopeDependencies;
    std::map<const Component*, std::vector<Ref<BaseCallback>>> componentDependencies;
    /// Entries whose last release waits until nothing loads. An entry may be here more than once.
    std::vector<Ref<Resource>> deferredResourcesToUnload;
    Ref<ImageLoader> imageLoader;

private:
    struct BatchState;

    void OnUpdate() override;
    void OnDestroy() override;

    Task LoadProjectData(Callback<Bytes> onComplete);
    void OnProjectData(Bytes bytes);
    void IndexBundles();
    Ref<BaseCallback> Add(const Component* requester, std::string_view key, std::unique_ptr<BaseCallback> callback);
    void LoadResources(Keys keys, Callback<> onComplete, Filter loadCallback);
    Task RunBatch(Keys keys, Callback<> onComplete, Filter loadCallback);
    /// Whether another batch is still loading what `batch` waits for: an entry, or the bundle of a member.
    static bool Awaiting(const BatchState& batch);
    void StartEntry(Resource& entry, BatchState& batch);
    void StartRequest(Resource& entry);
    /// One frame's look at an entry of the batch. False once it needs nothing more.
    bool Poll(Resource& entry, BatchState& batch);
    void Retry(Resource& entry, BatchState& batch);
    void TakeContent(Resource& entry);
    void OpenMember(Resource& member);
    void Count(Resource& entry);
    Keys KeysOf(int scope) const;
    void ReleaseScope(int scope, const Filter& unloadCallback);
    void ReleaseDeferred();
    void SetDataProgress(float progress) const;
    /// The image loader on this object, made on first use.
    ImageLoader& Images();
    /// Whether nothing has ended the book since `start`: a callback may do that.
    bool Still(unsigned start) const { return generation == start; }

    Callback<Table> onData;
    Callback<> onDataFail;
    std::map<const BookIndex::Group*, std::shared_ptr<const Bundle>> bundleOfGroup;
    std::vector<TaskHandle> batches;
    TaskHandle dataTask;
    /// Counts the ends of books, so that work begun for one book stops when it has gone.
    unsigned generation = 0;
    /// Batches started and not yet ended for this book.
    int runningBatches = 0;
    bool loading = false;
};

template <class T>
Ref<BaseCallback> AssetsManager::Register(const Component* requester, std::string_view key, Callback<T> onUpdate) {
    return Add(requester, key, std::make_unique<ResourceCallback<T>>(std::move(onUpdate)));
}

template <class T, class U>
Ref<BaseCallback> AssetsManager::Register(const Component* requester, std::string_view key, Callback<T, U> onUpdate,
                                          U userData) {
    Callback<T> bound = Unowned([onUpdate = std::move(onUpdate), userData = std::move(userData)](T asset) {
        onUpdate(std::move(asset), userData);
    });
    return Add(requester, key, std::make_unique<ResourceCallback<T>>(std::move(bound)));
}

}  // namespace BookPlayer
