/*
 * Turns registry keys into loaded entries, frame by frame. LoadResources starts RunBatch, which
 * sorts the keys into downloads of its own, entries another batch is loading, and members of
 * bundles. It polls its downloads each frame, then counts the awaited entries and opens the
 * members last. The loaded and loading flags on the shared entries keep two batches from fetching
 * one file twice, while BatchState belongs to a single run. Callbacks may change the registry, so
 * the generation is tested after each step that can report.
 */
#include <algorithm>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/texture.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"
#include "foundation/values/data_error.h"
#include "player/resources/assets_manager.h"
#include "player/resources/opus_audio_clip.h"

// One batch loads a set of keys: at most five requests at a time, each retried when it fails or stalls, and the
// members of bundles once their bundles are open. It always ends, and then tells its caller.

namespace BookPlayer {
namespace {

// A leading slash or a drive letter makes a path local: "C:/books" has its colon at index 1, while
// "https:" has a letter there and counts as remote.
bool IsLocal(std::string_view path) {
    return (!path.empty() && path[0] == '/') || (path.size() > 1 && path[1] == ':');
}

DecodeAs DecodingOf(AssetKind type) {
    switch (type) {
        case AssetKind::Image: return DecodeAs::Texture;
        case AssetKind::Audio: return DecodeAs::Clip;
        case AssetKind::Bundle: return DecodeAs::Bundle;
        default: return DecodeAs::Nothing;
    }
}

/// The table that LZF-compressed BOR bytes hold; null, with a warning, when they hold none.
Table DecodeCompressed(ByteView bytes, const std::string& filename) {
    try {
        return BOR::Decode(Lzf::Decompress(bytes)).Or<Table>(nullptr);
    } catch (const DataError& error) {
        Log::Warning("AssetsManager: {} does not decode: {}", filename, error.what());
        return nullptr;
    }
}

}  // namespace

struct AssetsManager::BatchState {
    std::vector<Ref<Resource>> entries;
    std::vector<Ref<Resource>> members;
    /// Entries that another batch was loading: this one counts them, for its own scope, once they have come.
    std::vector<Ref<Resource>> awaited;
    /// Entries that failed too often: the batch asks for them no more.
    std::set<const Resource*> givenUp;
    int inFlight = 0;
};

void AssetsManager::LoadResources(Keys keys, Callback<> onComplete, Filter loadCallback) {
    std::erase_if(batches, [](const TaskHandle& batch) { return !batch.Running(); });
    batches.push_back(StartTask(RunBatch(std::move(keys), std::move(onComplete), std::move(loadCallback))));
}

void AssetsManager::Count(Resource& entry) {
    if (entry.HoldsContent()) ++entry.referenceCount;
}

Task AssetsManager::RunBatch(Keys keys, Callback<> onComplete, Filter loadCallback) {
    const unsigned start = generation;
    ++runningBatches;
    loading = true;
    BatchState batch;
    for (const std::string& key : keys) {
        const auto found = resources.find(key);
        if (found == resources.end()) continue;
        Resource& entry = *found->second;
        if (loadCallback && !loadCallback(key, entry.tag)) continue;
        // Whoever set the flag does the loading. A downloaded key given twice in one call would
        // land here the second time, and its entry would end with a count of 2.
        if (entry.loading) {
            batch.awaited.emplace_back(&entry);
            continue;
        }
        if (entry.referenceCount >= 1) {
            ++entry.referenceCount;
            // Report reaches every callback of the entry, so earlier requesters are told again
            // too.
            entry.Report();
            if (!Still(start)) co_return;
            continue;
        }
        Resource* target = &entry;
        if (entry.bundle) {
            batch.members.emplace_back(&entry);
            target = entry.bundle->resource.Get();
        }
        // A bundle already open, or being opened, serves the member later. A file that stalled, or whose reply
        // held nothing, stays loaded with nothing in it and is not asked for again.
        if (!target || target->loading || target->loaded) continue;
        StartEntry(*target, batch);
        // A local Opus file reports inside StartEntry, so callbacks may have run by now.
        if (!Still(start)) co_return;
    }

    for (bool pending = !batch.entries.empty() || Awaiting(batch); pending;) {
        co_await NextFrame();
        pending = false;
        batch.inFlight = 0;
        for (const Ref<Resource>& each : batch.entries) {
            Resource* entry = each.Get();
            if (!entry || entry->loaded || batch.givenUp.contains(entry)) continue;
            // Poll stands left of the ||, or short-circuiting would leave the later entries
            // unpolled once one is pending.
            pending = Poll(*entry, batch) || pending;
            if (!Still(start)) co_return;
        }
        pending = pending || Awaiting(batch);
    }

    // The other batch has told every callback of the key already.
    for (const Ref<Resource>& each : batch.awaited) {
        if (Resource* entry = each.Get()) Count(*entry);
    }
    for (const Ref<Resource>& each : batch.members) {
        if (Resource* member = each.Get()) OpenMember(*member);
        if (!Still(start)) co_return;
    }
    // Another batch may still be loading: until it ends, input stays off and releases wait.
    loading = --runningBatches > 0;
    onComplete();
}

// A handle that reads null counts as finished, so a released entry cannot hold the batch back. A
// bundle that was given up has its loading flag cleared, which ends the wait too.
bool AssetsManager::Awaiting(const BatchState& batch) {
    const auto loading = [](const Ref<Resource>& entry) { return entry && entry->loading; };
    return std::ranges::any_of(batch.awaited, loading) ||
           std::ranges::any_of(batch.members, [&](const Ref<Resource>& member) {
               return member && member->bundle && loading(member->bundle->resource);
           });
}

void AssetsManager::StartEntry(Resource& entry, BatchState& batch) {
    const std::string file = path + "/" + entry.filename;
    if (entry.type == AssetKind::ExternalAudio && IsLocal(file)) {
        // A local Opus file is streamed from the disk; only when that fails is it read into memory.
        entry.path = file;
        if (auto clip = OpusAudioClip::Create(file)) {
            entry.asset = clip->Clip();
            entry.opusLoader = std::move(clip);
            entry.loaded = true;
            entry.loading = false;
            ++entry.referenceCount;
            entry.Report();
            return;
        }
    }
    entry.path = IsLocal(file) ? "file://" + file : file;
    entry.loaded = false;
    entry.loading = true;
    batch.entries.emplace_back(&entry);
    if (entry.type == AssetKind::ExternalImage) {
        entry.webpLoader = Images().Get(entry.key, entry.path);
        entry.webpLoader->Load();
        return;
    }
    entry.previousProgress = -1;
    entry.triesCount = 0;
    entry.timeout = 0;
    // The entry is already in the list, so with a limit of five the first five start here and a
    // sixth waits for Poll to find a free slot. Pictures count toward this size though they use no
    // request slot.
    if (batch.entries.size() <= MAX_REQUESTS) StartRequest(entry);
}

void AssetsManager::StartRequest(Resource& entry) {
    entry.www = Request::Get(entry.path, DecodingOf(entry.type));
}

// Returns true while the entry needs another frame, and false once it is loaded or given up.
bool AssetsManager::Poll(Resource& entry, BatchState& batch) {
    if (entry.webpLoader) {
        if (entry.webpLoader->IsLoaded()) {
            entry.asset = entry.webpLoader->GetTexture();
            entry.loaded = true;
            entry.loading = false;
            ++entry.referenceCount;
            entry.Report();
            return false;
        }
        if (!entry.webpLoader->Failed()) return true;
        // A picture that does not come is given up like any other file.
        entry.loading = false;
        entry.webpLoader = nullptr;
        batch.givenUp.insert(&entry);
        return false;
    }
    if (!entry.www) {
        // Only entries polled earlier in this pass are in the count, so the front of the list gets
        // free slots first.
        if (batch.inFlight >= MAX_REQUESTS) return true;
        StartRequest(entry);
    }
    if (!entry.www.IsDone()) {
        ++batch.inFlight;
        entry.timeout += Time::Delta();
        if (entry.timeout > TIMEOUT) {
            // Only a whole window without progress counts as a stall. The first comparison is with
            // -1, so a request stuck at 0 passes it and is retried after the second window; after
            // a retry the comparison starts at 0, and one window is enough.
            if (entry.www.Progress() != entry.previousProgress) {
                entry.timeout = 0;
                entry.previousProgress = entry.www.Progress();
            } else {
                Retry(entry, batch);
            }
        }
        return !batch.givenUp.contains(&entry);
    }
    if (entry.www.Failed()) {
        Retry(entry, batch);
        return !batch.givenUp.contains(&entry);
    }
    entry.loaded = true;
    entry.loading = false;
    TakeContent(entry);
    entry.www = Request();
    // A bundle's count rises in OpenMember instead, once for each member that yields content.
    if (entry.type != AssetKind::Bundle) Count(entry);
    // Nothing here touches the entry after this call, since a callback may release it.
    entry.Report();
    return false;
}

void AssetsManager::Retry(Resource& entry, BatchState& batch) {
    // Read before the request is cancelled and replaced, since it decides below how the entry is
    // marked.
    const bool stalled = !entry.www.IsDone();
    if (entry.www) entry.www.Cancel();
    entry.www = Request();
    // The first request is not counted as a try: with a limit of 3, the fourth failure gives up.
    if (entry.triesCount < MAX_RETRIES) {
        Log::Info("Retry downloading: {}", entry.path);
        StartRequest(entry);
        ++entry.triesCount;
        ++batch.inFlight;
        entry.timeout = entry.previousProgress = 0;
        return;
    }
    // Given up: a file that stalls stays marked loaded with nothing in it, one that fails is asked for next time.
    entry.loaded = stalled;
    entry.loading = false;
    // Without this a failed entry, with neither content nor request, would look to Poll like one
    // that has yet to start. No callback is told.
    batch.givenUp.insert(&entry);
}

void AssetsManager::TakeContent(Resource& entry) {
    const Request& reply = entry.www;
    switch (entry.type) {
        case AssetKind::Binary: entry.data = reply.Body(); break;
        case AssetKind::Image: entry.asset = reply.GetTexture(); break;
        case AssetKind::Audio: entry.asset = reply.GetClip(); break;
        case AssetKind::Bundle: entry.assetBundle = reply.GetBundle(); break;
        case AssetKind::LZFCompressedData: entry.objectData = DecodeCompressed(reply.Body(), entry.filename); break;
        case AssetKind::ExternalAudio:
            if (auto clip = OpusAudioClip::Create(entry.path, reply.Body())) {
                entry.asset = clip->Clip();
                // The decoder must live as long as the clip plays, as samples are decoded on
                // demand.
                entry.opusLoader = std::move(clip);
            }
            break;
        default: break;
    }
    // A null pointer in the variant is not monostate, so HoldsContent would take it for content
    // and the entry would be counted.
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&entry.asset); texture && !*texture) {
        entry.asset = {};
    }
    if (const auto* clip = std::get_if<std::shared_ptr<AudioClip>>(&entry.asset); clip && !*clip) entry.asset = {};
}

void AssetsManager::OpenMember(Resource& member) {
    member.loaded = true;
    member.loading = false;
    Resource* bundle = member.bundle->resource.Get();
    // The member keeps its loaded mark but gets no count and no report; with the count at 0, a
    // later batch puts it on its list again.
    if (!bundle || !bundle->loaded || !bundle->assetBundle) return;
    const AssetBundle& opened = *bundle->assetBundle;
    const std::string name = BundleMemberName(member.filename);
    switch (member.type) {
        case AssetKind::Image: member.asset = opened.LoadTexture(name); break;
        case AssetKind::Audio: member.asset = opened.LoadClip(name); break;
        case AssetKind::Binary: member.data = opened.Read(name); break;
        case AssetKind::LZFCompressedData:
            if (const auto bytes = opened.Read(name)) member.objectData = DecodeCompressed(*bytes, member.filename);
            break;
        case AssetKind::ExternalAudio:
            if (auto bytes = opened.Read(name)) {
                if (auto clip = OpusAudioClip::Create(member.filename, std::move(*bytes))) {
                    member.asset = clip->Clip();
                    member.opusLoader = std::move(clip);
                }
            }
            break;
        case AssetKind::ExternalImage:
            if (const auto bytes = opened.Read(name)) {
                try {
                    member.asset = Texture::Create(DecodeImage(*bytes));
                } catch (const ImageError& error) {
                    Log::Warning("AssetsManager: {} does not decode: {}", member.filename, error.what());
                }
            }
            break;
        default: break;
    }
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&member.asset); texture && !*texture) {
        member.asset = {};
    }
    if (const auto* clip = std::get_if<std::shared_ptr<AudioClip>>(&member.asset); clip && !*clip) member.asset = {};
    if (member.HoldsContent()) {
        // The bundle is counted by loaded members: three from one bundle give it 3 and each member
        // 1. A later request for a loaded member raises only the member's count.
        ++bundle->referenceCount;
        ++member.referenceCount;
    }
    member.Report();
}

}  // namespace BookPlayer
