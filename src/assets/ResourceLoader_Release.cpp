// The release side of the resource loader: releases by name and by kind, the
// sweep of everything, the full UI release behind the wait screen, memory
// recycling and the release locker.
#include "assets/BaseGenerator.h"
#include "assets/DBGenerator.h"
#include "assets/IWaitIndicator.h"
#include "assets/ResourceLoader.h"
#include "assets/ResourceLoader_State.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "engine/Component.h"
#include "engine/GC.h"
#include "engine/Log.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"

// The generator's answer decides what follows: only a true result starts the engine sweep and
// collection through Recycle. A missing loader, an empty name or a kind without a generator ends
// the call quietly.
void ResourceLoader::ReleaseResource(LoadingType type, std::string_view assetName, bool autoRecycle) {
    ResourceLoader* loader = Instance();
    if (loader == nullptr || assetName.empty()) return;
    BaseGenerator* generator = loader->Item(type);
    if (generator == nullptr) return;
    // The name of a clone releases its template.
    const std::string name = Util::EliminateCloneWord(assetName);
    if (generator->UnloadResource(name, autoRecycle, IsReleaseLock())) Recycle();
}

// Drops a whole kind at once, without asking the release locker and without starting Recycle. A
// caller that wants the engine sweep has to run it afterwards, as ReleaseAllUIAssetCoroutine does.
void ResourceLoader::ReleaseResources(LoadingType type) {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) return;
    BaseGenerator* generator = loader->Item(type);
    if (generator == nullptr) return;
    generator->UnLoadAssets();
    generator->UnLoadBundles();
}

engine::DelegateChain<void()>& ResourceLoader::OnReleaseUnUsed() { return LoaderState::Get().releasedUnUsed; }

void ResourceLoader::ReleaseUnUsed() {
    engine::Log::Info(Util::ColorRed("Release Bundles"));
    // Raised before the loader is looked up, so listeners hear it even when there is no loader.
    OnReleaseUnUsed()();
    if (ResourceLoader* loader = Instance()) {
        loader->m_requestAsset->Reset(0);
        loader->m_requestIcon->Reset(0);
    }
    // MAX_OF_TYPE is the size of the generator array and stays outside the loop. Slots without a
    // generator are skipped by the null test in ReleaseResources.
    for (int i = static_cast<int>(LoadingType::MIN_OF_TYPE); i < static_cast<int>(LoadingType::MAX_OF_TYPE); ++i)
        ReleaseResources(static_cast<LoadingType>(i));
}

void ResourceLoader::RegisterReleaseLocker(engine::Object* _user) {
    // There is a single slot: a second registration replaces the first, and null empties it.
    LoaderState::Get().releaseLocker = engine::Ref<engine::Object>(_user);
}

void ResourceLoader::DeregisterReleaseLocker(engine::Object* _user) {
    engine::Ref<engine::Object>& locker = LoaderState::Get().releaseLocker;
    // Only the current holder can lift the lock. If A registers, then B, a later call for A
    // changes nothing and B still holds.
    if (_user != nullptr && locker.get() == _user) locker = nullptr;
}

bool ResourceLoader::IsReleaseLock() { return static_cast<bool>(LoaderState::Get().releaseLocker); }

void ResourceLoader::Recycle() {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) {
        engine::Log::Error("ResourceLoader.Recycle: there is no resource loader");
        return;
    }
    if (engine::Component* host = loader->m_mainObj.get()) host->StartRoutine(MemoryRecycle());
}

engine::Routine ResourceLoader::MemoryRecycle() {
    engine::Resources::UnloadUnusedAssets();
    co_await engine::EndOfFrame{};
    engine::GC::Collect();
}

void ResourceLoader::ReleaseAllUIAsset() {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) return;
    if (engine::Component* host = loader->m_mainObj.get()) host->StartRoutine(ReleaseAllUIAssetCoroutine());
}

engine::Routine ResourceLoader::ReleaseAllUIAssetCoroutine() {
    Service<IWaitIndicator>::Get().StartWaitScreen(false, RELEASE_UI_WAIT_SECONDS);
    // This copy keeps the loader alive across the wait below, even if the shared state lets go of
    // it meanwhile.
    std::shared_ptr<ResourceLoader> loader = LoaderState::Get().instance;
    if (loader) {
        // Waiting for idle keeps UI assets from being released while a batch is still loading
        // them.
        co_await loader->UntilIdle();
        loader->CancelRequestIcon();
    }
    ReleaseResources(LoadingType::UI);
    ReleaseResources(LoadingType::UIIcon);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForSeconds(0.5f);
    engine::GC::Collect();
    Service<IWaitIndicator>::Get().StopWaitScreen();
}

void ResourceLoader::UnLoadDatabaseBundles() {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) return;
    // Only the bundles go here; unlike ReleaseResources, this leaves out UnLoadAssets.
    loader->m_dbGenerator->UnLoadBundles();
}

bool ResourceLoader::CleanBundleCache() {
    const bool cleaned = engine::BundleCache::ClearCache();
    if (!cleaned) engine::Log::Error("Try to UnLoad All Bundles, before CleanBundleCache.");
    return cleaned;
}

void ResourceLoader::Destroy() {
    // Must come before the instance is moved out, because the release finds the generators through
    // Instance().
    ReleaseUnUsed();
    LoaderState& state = LoaderState::Get();
    if (!state.instance) return;
    std::shared_ptr<ResourceLoader> loader = std::move(state.instance);
    loader->m_loadingQueue.clear();
    loader->m_runs.clear();
    // Ends the queue routine and whatever else runs on the host component.
    if (engine::Component* host = loader->m_mainObj.get()) host->StopAllRoutines();
}
