// The release side of the resource loader on the packed sample: grouped
// flushes with the memory recycle, the release locker, releases by kind and
// of everything, and the full UI release behind the wait screen.
#include <gtest/gtest.h>

#include "assets/AssetBundleManager.h"
#include "assets/BaseGenerator.h"
#include "assets/IWaitIndicator.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/GC.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/PackedLoader.h"

namespace {

using tztest::LoaderRun;

ResourceLoader& Loader() { return *ResourceLoader::Instance(); }
BaseGenerator& Gen(LoadingType type) { return *Loader().Item(type); }

const char* const kIcons[] = {"icon_item_0", "icon_item_1", "item_10001", "hero_1001", "frame_01"};

void LoadIcons() {
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    for (const char* icon : kIcons) batch->AddIcon(icon);
    ASSERT_TRUE(LoaderRun::Settle());
}

struct WaitScreenRecord : IWaitIndicator {
    std::vector<std::string> calls;
    void StartWaitScreen(bool blackScreen, float waitSec) override {
        calls.push_back(engine::Format("start {0} {1}", blackScreen, waitSec));
    }
    void StopWaitScreen() override { calls.push_back(engine::Format("stop at {0:0.00}", engine::Time::time())); }
};

TEST(ResourceLoaderRelease, FourAutomaticReleasesWaitAndTheFifthFlushesAllFiveThenMemoryIsRecycled) {
    LoaderRun run;
    LoadIcons();
    for (int i = 0; i < 4; ++i) ResourceLoader::ReleaseResource(LoadingType::UIIcon, kIcons[i], true);
    EXPECT_EQ(Gen(LoadingType::UIIcon).ReadyUnload().size(), 4u);
    EXPECT_TRUE(Loader().FetchIcon("icon_item_0"));
    const int unloads = engine::Resources::UnloadUnusedAssetsCount();
    ResourceLoader::ReleaseResource(LoadingType::UIIcon, kIcons[4], true);
    EXPECT_TRUE(Gen(LoadingType::UIIcon).ReadyUnload().empty());
    for (const char* icon : kIcons) EXPECT_FALSE(Loader().FetchIcon(icon)) << icon;
    // The recycle: the engine's unused-asset release at once, the collection
    // at the end of the frame.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
    EXPECT_EQ(engine::GC::CollectionCount(), 0);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(engine::GC::CollectionCount(), 1);

    // A flush that releases nothing asks for no recycle.
    for (const char* icon : kIcons) ResourceLoader::ReleaseResource(LoadingType::UIIcon, icon, true);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(engine::GC::CollectionCount(), 1);
}

TEST(ResourceLoaderRelease, ALockerHoldsGroupedFlushesBackButNotAReleaseWithoutRecycling) {
    LoaderRun run;
    LoadIcons();
    engine::Ref<engine::SceneObject> awake = engine::SceneObject::Create("AwakeStage");
    engine::Ref<engine::SceneObject> other = engine::SceneObject::Create("Other");
    ResourceLoader::RegisterReleaseLocker(awake.get());
    EXPECT_TRUE(ResourceLoader::IsReleaseLock());
    for (const char* icon : kIcons) ResourceLoader::ReleaseResource(LoadingType::UIIcon, icon, true);
    ResourceLoader::ReleaseResource(LoadingType::UIIcon, "icon_item_0", true);  // one entry per name
    EXPECT_EQ(Gen(LoadingType::UIIcon).ReadyUnload().size(), 5u);
    EXPECT_TRUE(Loader().FetchIcon("frame_01"));
    ResourceLoader::DeregisterReleaseLocker(other.get());
    EXPECT_TRUE(ResourceLoader::IsReleaseLock());
    // Without automatic recycling the list is flushed at once, earlier names included.
    ResourceLoader::ReleaseResource(LoadingType::UIIcon, "frame_01", false);
    EXPECT_TRUE(Gen(LoadingType::UIIcon).ReadyUnload().empty());
    EXPECT_FALSE(Loader().FetchIcon("hero_1001"));
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(engine::GC::CollectionCount(), 0);  // no recycle asked for
    ResourceLoader::DeregisterReleaseLocker(awake.get());
    EXPECT_FALSE(ResourceLoader::IsReleaseLock());
    // A locker that is destroyed holds nothing back; the locker outlives the loader.
    ResourceLoader::RegisterReleaseLocker(other.get());
    ResourceLoader::Destroy();
    EXPECT_TRUE(ResourceLoader::IsReleaseLock());
    engine::Object::Destroy(other.get());
    engine::App::Step(1.0f / 30.0f);
    EXPECT_FALSE(ResourceLoader::IsReleaseLock());
}

TEST(ResourceLoaderRelease, TheNameOfACloneReleasesItsTemplateAndKindsReleaseWhole) {
    LoaderRun run;
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    batch->AddUI("ui_menu");
    batch->Add("C_Parameter", LoadingType::Table);
    batch->AddEffect("eff_hit01");
    ASSERT_TRUE(LoaderRun::Settle());
    engine::Ref<engine::SceneObject> clone = Loader().FetchUI("ui_menu");
    ASSERT_TRUE(clone);
    ResourceLoader::ReleaseResource(LoadingType::UI, "ui_menu(Clone)", false);
    EXPECT_FALSE(Loader().FetchUI("ui_menu"));
    EXPECT_TRUE(clone);  // the caller's clone stays
    ResourceLoader::ReleaseResource(LoadingType::UI, "", false);  // nothing
    EXPECT_TRUE(Gen(LoadingType::UI).ReadyUnload().empty());

    // The tables' bundles go, the tables stay; releasing the kind takes both.
    ASSERT_TRUE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("c_parameter"));
    ResourceLoader::UnLoadDatabaseBundles();
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("c_parameter"));
    EXPECT_TRUE(Loader().FetchTable("ParameterQueryTable"));
    ResourceLoader::ReleaseResources(LoadingType::Table);
    EXPECT_FALSE(Loader().FetchTable("ParameterQueryTable"));
    ASSERT_TRUE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("eff_hit01"));
    ResourceLoader::ReleaseResources(LoadingType::Effect);
    EXPECT_FALSE(Loader().FetchEffect("eff_hit01"));
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("eff_hit01"));
}

TEST(ResourceLoaderRelease, ReleasingEverythingDropsPendingRequestsButImagesKeepTheirSprites) {
    LoaderRun run;
    LoadIcons();
    engine::Ref<engine::Image> served = engine::SceneObject::Create("served")->AddComponent<engine::Image>();
    Loader().RequestIcon("frame_01", served);
    ASSERT_EQ(served->spriteName(), "frame_01");
    // Pending: a default request and an icon request that have not run.
    int delivered = 0;
    Loader().RequestUI("window_tip", [&](ObjectTemplatePtr) { ++delivered; });
    engine::Ref<engine::Image> waiting = engine::SceneObject::Create("waiting")->AddComponent<engine::Image>();
    waiting->SetSprite(Loader().FetchIcon("hero_1001"));
    ResourceLoader::ReleaseResources(LoadingType::UIIcon);
    Loader().RequestIcon("hero_1001", waiting);
    int marksDropped = 0;
    ResourceLoader::OnReleaseUnUsed().Append(engine::Delegate<void()>::FromCallable([&] { ++marksDropped; }));
    ResourceLoader::ReleaseUnUsed();
    EXPECT_EQ(marksDropped, 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "<color=red>Release Bundles</color>"));
    EXPECT_TRUE(ResourceLoader::DefaultAssetLoader()->RequestList().empty());
    ASSERT_TRUE(LoaderRun::Settle());
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(waiting->spriteName(), "hero_1001");
    EXPECT_EQ(served->spriteName(), "frame_01");
    EXPECT_FALSE(Loader().FetchIcon("frame_01"));
}

TEST(ResourceLoaderRelease, TheFullUiReleaseWaitsForLoadingBehindTheWaitScreen) {
    LoaderRun run;
    auto wait = std::make_shared<WaitScreenRecord>();
    Service<IWaitIndicator>::Wire(wait);
    LoadIcons();
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    batch->AddUI("ui_menu");
    bool loaded = false;
    batch->SetCallback([&](IRequestAsset&) { loaded = Loader().FetchUI("ui_menu") != nullptr; });
    ResourceLoader::ReleaseAllUIAsset();
    EXPECT_EQ(wait->calls, std::vector<std::string>{"start False 15"});
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return wait->calls.size() == 2; }));
    EXPECT_TRUE(loaded);  // the batch loaded before anything was released
    EXPECT_FALSE(Loader().FetchUI("ui_menu"));
    EXPECT_FALSE(Loader().FetchIcon("icon_item_0"));
    EXPECT_EQ(engine::GC::CollectionCount(), 1);
    // Half a second after the release, then the overlay is lifted.
    EXPECT_EQ(wait->calls[1].rfind("stop at ", 0), 0u);
    EXPECT_TRUE(ResourceLoader::CleanBundleCache());
}

}  // namespace

// A bundle whose bytes are in the bundle cache loads at once; its
// dependencies, unloaded by the release, load again with it.
TEST(ResourceLoaderRelease, AnAssetLoadsAgainAfterTheReleaseWithTheDependenciesOfItsCachedBundle) {
    LoaderRun run;
    auto load = [] {
        std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
        batch->AddEffect("s90471");
        return LoaderRun::StepUntil([batch] { return batch->IsReady(); }, 300);
    };
    ASSERT_TRUE(load());
    EXPECT_TRUE(Loader().FetchEffect("s90471"));
    ResourceLoader::ReleaseUnUsed();
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("effect_common"));
    ASSERT_TRUE(load());
    EXPECT_TRUE(Loader().FetchEffect("s90471"));
    EXPECT_TRUE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("s90471"));
}
