/*
 * Loads audio clips through the asset map and keeps the ones loaded asynchronously in m_Requests.
 * LoadTable has to finish first, because it fills the map from which the base takes the bundle
 * handed to LoadBundled. LoadBundled then tries the clip cache, next a bundle that is already
 * loaded, and last the manifest route with its wait. The animation sound table is separate from
 * this and is shared through a static accessor, not held per generator.
 */
#include "assets/AudioGenerator.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetMappingBundleInfoHolder.h"
#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/assets/AudioClip.h"

using AssetBundles::AssetBundleManager;

namespace {
struct AnimationSoundTable {
    engine::OrderedMap<std::string, std::vector<std::string>> table;
};
}  // namespace

engine::OrderedMap<std::string, std::vector<std::string>>& AudioGenerator::FbxAnimationDependSound() {
    return Resettable<AnimationSoundTable>::Get().table;
}

std::string AudioGenerator::GetBundleName(std::string_view assetName) {
    // The "bgm_" test runs on the lower-cased name, so "BGM_City" gives "bgm_city". "Hero_Run"
    // gives "audio_hero", and "jump", with 4 characters, stays "jump".
    std::string lower = AssetKey(assetName);
    if (lower.find("bgm_") != std::string::npos || assetName.size() < 5) return lower;
    return "audio_" + lower.substr(0, 4);
}

bool AudioGenerator::IsDownloaded(std::string_view assetName) {
    // Goes by the naming rule alone; the map that LoadBundled's bundle comes from is not
    // consulted.
    return AssetBundleManager::IsAssetBundleLoaded(GetBundleName(assetName));
}

bool AudioGenerator::GetLoadedObj(std::string_view name, std::shared_ptr<engine::AudioClip>& clip) const {
    auto it = m_Requests.find(std::string(name));
    clip = it == m_Requests.end() ? nullptr : it->second;
    return it != m_Requests.end();
}

engine::Routine AudioGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    auto self = shared_from_this();
    if (auto cached = m_Requests.find(key); cached != m_Requests.end() && cached->second) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    // With the bundle in memory the clip is taken without a wait. This path neither caches the
    // clip nor records the bundle name.
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        co_yield AssetBundleManager::LoadAsset(bundle, key, engine::AssetKind::AudioClip);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, key, engine::AssetKind::AudioClip, &op);
    // A null operation means the folder manifest could not be had, so the item ends with an empty
    // handle.
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    std::shared_ptr<engine::AudioClip> clip;
    // The cache is searched again because another request for the same key may have stored its
    // clip during the wait; that clip is then used.
    if (auto cached = m_Requests.find(key); cached != m_Requests.end()) {
        clip = cached->second;
    } else {
        _AddLoadedBundleName(bundle);
        clip = op->GetAsset<engine::AudioClip>();
        if (clip) m_Requests.emplace(key, clip);
    }
    // The message is built inside the check because LogErrorMessage writes to the log as soon as
    // it is evaluated.
    if (!clip) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield AssetHandle::Make(clip);
}

engine::Routine AudioGenerator::LoadTable() {
    auto self = shared_from_this();
    auto manifestOp = AssetBundleManager::downloadAndInitializeManifest("audio/anisound", "anisound");
    co_await UntilDone(manifestOp);
    auto op = AssetBundleManager::LoadAssetAsync("animationsounddatabase", "animationsounddatabase", "audio/anisound",
                                                 engine::AssetType::Data(AnimationSoundHolder::kTypeName), true);
    co_await UntilDone(op);
    auto& table = FbxAnimationDependSound();
    // Clearing first makes a repeated load replace the old table. Among records with the same
    // model name the first one wins.
    table.clear();
    if (std::shared_ptr<AnimationSoundHolder> holder = op->GetAsset<AnimationSoundHolder>()) {
        for (AnimationSound& record : holder->content)
            if (!table.contains(record.m_FbxName)) table.insert_or_assign(record.m_FbxName, record.ContentList());
        engine::Log::Warning(" Fbx Animation Depend Sound Table : count " + std::to_string(holder->content.size()));
    } else {
        engine::Log::Error("AudioGenerator: the animation sound table animationsounddatabase cannot be loaded");
    }
    // Runs even when the sound table failed, so clips can still be mapped and loaded without it.
    co_await InitializeManifest("audio", "audio");
    co_await CreateBundleInfoDict("audio/info", "info", "audio_ab_map");
}
