// The resource loader end to end on the packed sample, read through file://:
// requests and fetches per kind, the queue with its three routines, batches
// in chunks of eight, and the model-name rules.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/AsyncRequestAssets.h"
#include "assets/ResourceLoader.h"
#include "data/tables/IQueryTableInfo.h"
#include "engine/App.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/PackedLoader.h"

namespace {

using tztest::LoaderRun;

ResourceLoader& Loader() { return *ResourceLoader::Instance(); }

std::string TemplateName(const ObjectTemplatePtr& t) { return t ? t->value("name", std::string("?")) : std::string(); }

// What a completion saw: the items that had their asset when it ran.
struct Seen {
    int frame = -1;
    int loaded = 0;
    int items = 0;
};
IAsyncRequestLoad::Callback Record(Seen& seen) {
    return [&seen](IRequestAsset& done) {
        seen.frame = engine::Time::frameCount();
        seen.items = static_cast<int>(done.RequestList().size());
        for (const auto& item : done.RequestList())
            if (item->asset) ++seen.loaded;
    };
}

TEST(ResourceLoaderTest, AScreensUiIconsAndEffectsLoadInChunksAndAreFetchedAsClonesOrTemplates) {
    LoaderRun run;
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    batch->AddUI("ui_menu");
    for (const char* icon : {"icon_item_0", "icon_item_1", "item_10001", "hero_1001", "frame_01"}) batch->AddIcon(icon);
    batch->AddEffect("eff_hit01");
    batch->AddEffect("eff_buff01");
    batch->AddPrefab("worlditem_chest");
    batch->AddAudio("ui_click");
    batch->AddHero("m001");
    batch->AddBiology("m201");
    Seen seen;
    batch->SetCallback(Record(seen));
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen.frame >= 0; }));
    EXPECT_EQ(seen.items, 12);
    EXPECT_EQ(seen.loaded, 12);  // the eight items of the chunk included
    EXPECT_TRUE(LoaderRun::Settle());

    // Clones belong to the caller: every fetch of a UI template is a new object.
    engine::Ref<engine::SceneObject> a = Loader().FetchUI("ui_menu");
    engine::Ref<engine::SceneObject> b = Loader().FetchUI("UI_MENU");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(engine::ReferenceEquals(a, b));
    EXPECT_EQ(a->name(), "hub(Clone)");
    EXPECT_TRUE(Loader().FetchPrefab("worlditem_chest"));
    // Templates stay with their generator.
    EXPECT_EQ(Loader().FetchEffect("eff_hit01"), Loader().FetchEffect("eff_hit01"));
    EXPECT_EQ(TemplateName(Loader().FetchHero("m001")), "m001_prefab");
    EXPECT_EQ(TemplateName(Loader().FetchBio("m20102$80")), "m201_prefab");
    ASSERT_TRUE(Loader().FetchIcon("icon_item_1"));
    EXPECT_EQ(Loader().FetchIcon("icon_item_1")->name(), "icon_item_1");
    EXPECT_TRUE(Loader().FetchAudio("ui_click"));
    EXPECT_EQ(Loader().FetchAudio("ui_close"), nullptr);  // not loaded, no log
    // Misses log their line and give null; fetches never load.
    EXPECT_FALSE(Loader().FetchUI("window_tip"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FetchUI: window_tip no find."));
    EXPECT_FALSE(Loader().FetchHero("m002"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FetchHero: m002 no find."));
    EXPECT_FALSE(Loader().FetchBio("m202"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FetchBio: m202 no find."));
    EXPECT_TRUE(Loader().IsReady());
    EXPECT_TRUE(ResourceLoader::IsHeroDownloaded("m001$120"));
    EXPECT_FALSE(ResourceLoader::IsHeroDownloaded("m002"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "ResourceLoader.IsHeroDownloaded <B>m002</B> IsHeroDownloaded false"));
}

// A batch of more than 8 items completes only when its chunks have finished.
TEST(ResourceLoaderTest, ABatchOfMoreThanEightCompletesWhenAllItsChunksHaveFinished) {
    LoaderRun run;
    for (int size : {9, 16}) {
        SCOPED_TRACE(size);
        std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
        const char* names[] = {"C_Hero",      "C_Item",     "C_Spell",     "C_Enchant",  "C_Biology", "C_Ai",
                               "C_Scene",     "C_Text",     "C_Parameter", "C_HeroStar", "C_HeroSkill", "C_HeroGrow",
                               "C_DropItem",  "C_Mission",  "C_Explore",   "C_Dialog"};
        for (int i = 0; i < size; ++i) batch->Add(names[i], LoadingType::Table);
        Seen seen;
        batch->SetCallback(Record(seen));
        engine::App::Step(1.0f / 30.0f);
        // The queue routine started the batch; its chunk routines count as running.
        EXPECT_EQ(Loader().UsedCoroutines(), 1 + size / 8);
        ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen.frame >= 0; }));
        EXPECT_EQ(seen.loaded, size);
        EXPECT_TRUE(Loader().IsReady());
        EXPECT_EQ(Loader().UsedCoroutines(), 0);
    }
}

TEST(ResourceLoaderTest, AFourthQueuedBatchWaitsWhileThreeRunAndStartsTheFrameAfterOneEnds) {
    LoaderRun run;
    std::vector<std::shared_ptr<IAsyncRequestLoad>> batches;
    std::vector<Seen> seen(4);
    for (int i = 0; i < 4; ++i) {
        batches.push_back(Loader().AsyncRequestLoad(true));
        batches[i]->Add(i == 0 ? "C_Hero" : i == 1 ? "C_Item" : i == 2 ? "C_Spell" : "C_Enchant", LoadingType::Table);
        batches[i]->SetCallback(Record(seen[i]));
    }
    EXPECT_EQ(Loader().QueueLength(), 4u);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(Loader().UsedCoroutines(), 3);
    EXPECT_EQ(Loader().QueueLength(), 1u);
    EXPECT_EQ(dynamic_cast<RequestAssetBase&>(*batches[3]).State(), RequestState::EnQueue);
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen[0].frame >= 0 || seen[1].frame >= 0 || seen[2].frame >= 0; }));
    EXPECT_EQ(dynamic_cast<RequestAssetBase&>(*batches[3]).State(), RequestState::EnQueue);
    const int firstEnd = engine::Time::frameCount();
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(dynamic_cast<RequestAssetBase&>(*batches[3]).State(), RequestState::Loading);
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen[3].frame >= 0; }));
    EXPECT_GT(seen[3].frame, firstEnd);
    for (const Seen& s : seen) EXPECT_EQ(s.loaded, 1);
}

TEST(ResourceLoaderTest, RequestOperationsDeliverThroughTheirCompletions) {
    LoaderRun run;
    // Two UI requests with callbacks in one frame: the default batch and a new one.
    std::vector<std::string> got;
    Loader().RequestUI("ui_menu", [&](ObjectTemplatePtr t) { got.push_back(TemplateName(t)); });
    Loader().RequestUI("window_tip", [&](ObjectTemplatePtr t) { got.push_back(TemplateName(t)); });
    EXPECT_EQ(Loader().QueueLength(), 2u);
    ASSERT_TRUE(LoaderRun::Settle());
    ASSERT_EQ(got.size(), 2u);
    // Loaded now: delivered at once, the template itself.
    Loader().RequestUI(TzUI::UIName::EUI::ui_menu, [&](ObjectTemplatePtr t) { got.push_back("now:" + TemplateName(t)); });
    EXPECT_EQ(got.back(), "now:hub");

    // Two audio requests in one frame share the default batch: the override
    // error, and only the second callback runs.
    std::vector<std::string> clips;
    Loader().RequestAudio("ui_click", [&](std::shared_ptr<engine::AudioClip> c) { clips.push_back("1:" + c->name()); });
    Loader().RequestAudio("ui_close", [&](std::shared_ptr<engine::AudioClip> c) { clips.push_back("2:" + c->name()); });
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, " m_Callback override by: "), 1);
    ASSERT_TRUE(LoaderRun::Settle());
    EXPECT_EQ(clips, std::vector<std::string>{"2:ui_close"});
    EXPECT_TRUE(Loader().FetchAudio("ui_click"));

    // A hero request that does not wait ends after one frame; the clone,
    // named with the model id, comes later.
    engine::Ref<engine::SceneObject> hero;
    const int start = engine::Time::frameCount();
    run.Run(Loader().RequestHero("m002$90", false, [&](engine::Ref<engine::SceneObject> o) { hero = o; }));
    EXPECT_EQ(engine::Time::frameCount(), start + 1);
    EXPECT_FALSE(hero);
    ASSERT_TRUE(LoaderRun::Settle());
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name(), "m002");
    engine::Ref<engine::SceneObject> monster;
    run.Run(Loader().RequestBiology("m202", true, [&](engine::Ref<engine::SceneObject> o) { monster = o; }));
    ASSERT_TRUE(monster);  // waited until the loader was idle
    EXPECT_EQ(monster->name(), "m202");

    // A costume item: a clone named as requested; once loaded, a clone at once.
    engine::Ref<engine::SceneObject> item;
    Loader().RequestCharaItem("21001", [&](engine::Ref<engine::SceneObject> o) { item = o; });
    ASSERT_TRUE(LoaderRun::Settle());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name(), "21001");
    engine::Ref<engine::SceneObject> again;
    Loader().RequestCharaItem("21001", [&](engine::Ref<engine::SceneObject> o) { again = o; });
    ASSERT_TRUE(again);
    EXPECT_FALSE(engine::ReferenceEquals(item, again));

    // Icons: served into the image when loaded, at once afterwards.
    engine::Ref<engine::Image> first = engine::SceneObject::Create("a")->AddComponent<engine::Image>();
    engine::Ref<engine::Image> second = engine::SceneObject::Create("b")->AddComponent<engine::Image>();
    Loader().RequestIcon("icon_item_0", first);
    EXPECT_FALSE(first->sprite());
    ASSERT_TRUE(LoaderRun::Settle());
    EXPECT_EQ(first->spriteName(), "icon_item_0");
    Loader().RequestIcon("icon_item_0", second);
    EXPECT_EQ(second->spriteName(), "icon_item_0");

    // A table, and the scripts of "luasrc" by name.
    AssetHandle table;
    run.Run(Loader().RequestTable("C_Parameter", [&](AssetHandle t) { table = t; }));
    ASSERT_TRUE(table.As<IQueryTableInfo>());
    EXPECT_TRUE(Loader().FetchTable("ParameterQueryTable"));
    std::vector<std::string> scripts;
    run.Run(Loader().RequestLua([&](const LuaScriptTable& s, const LuaScriptTable& second) {
        for (const auto& [name, bytes] : s) scripts.push_back(name);
        EXPECT_TRUE(second.empty());
    }));
    EXPECT_EQ(scripts, (std::vector<std::string>{"arena.lua", "collection.lua", "friends.lua", "guild.lua", "login.lua", "mall.lua", "netsession.lua", "network.lua", "protocol.lua",
                                                 "requests_guild.lua", "requests_player.lua", "requests_stage.lua",
                                                 "social.lua", "sync.lua", "world.lua"}));
}

TEST(ResourceLoaderTest, QueueingRulesOfTheDefaultBatchAndOfEmptyBatches) {
    LoaderRun run;
    auto empty = std::make_shared<AsyncRequestAssets>();
    ResourceLoader::SetLoadRequest(empty);
    EXPECT_EQ(empty->State(), RequestState::None);
    EXPECT_EQ(Loader().QueueLength(), 0u);
    // Empty names request nothing.
    Loader().RequestCharaItem("", [](engine::Ref<engine::SceneObject>) { ADD_FAILURE(); });
    Loader().RequestUI("", [](ObjectTemplatePtr) { ADD_FAILURE(); });
    EXPECT_EQ(Loader().QueueLength(), 0u);

    std::shared_ptr<IAsyncRequestLoad> shared = Loader().AsyncRequestLoad(false);
    EXPECT_EQ(shared, std::static_pointer_cast<IAsyncRequestLoad>(ResourceLoader::DefaultAssetLoader()));
    shared->Add("C_Hero", LoadingType::Table);
    Seen seen;
    shared->SetCallback(Record(seen));
    engine::App::Step(1.0f / 30.0f);
    ASSERT_EQ(ResourceLoader::DefaultAssetLoader()->State(), RequestState::Loading);
    // Handed out again while loading: not queued again; what is added now is
    // taken by the running routine.
    EXPECT_EQ(Loader().AsyncRequestLoad(false), shared);
    EXPECT_EQ(Loader().QueueLength(), 0u);
    shared->Add("C_Item", LoadingType::Table);
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen.frame >= 0; }));
    EXPECT_EQ(seen.loaded, 2);
    // Completed and reset: empty, without callback, idle.
    EXPECT_TRUE(ResourceLoader::DefaultAssetLoader()->RequestList().empty());
    EXPECT_FALSE(ResourceLoader::DefaultAssetLoader()->GetCallback());
    EXPECT_TRUE(shared->IsReady());
}

// A batch queued after the loader's step of a frame (a screen's preload, a
// scene's batch asked for by a routine that runs later in the frame) is taken
// up at the loader's next step, so the next frame runs at once; an idle
// loader asks for no frame.
TEST(ResourceLoaderTest, ABatchQueuedBetweenTheLoadersStepsMakesTheNextFrameRunAtOnce) {
    LoaderRun run;
    ASSERT_TRUE(LoaderRun::Settle());
    engine::App::Step(1.0f / 30.0f);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_FALSE(engine::FramePacing::IsStepReady()) << "an idle loader has no step ready";
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    batch->Add("C_Hero", LoadingType::Table);
    EXPECT_TRUE(engine::FramePacing::IsStepReady());
    Seen seen;
    batch->SetCallback(Record(seen));
    ASSERT_TRUE(LoaderRun::StepUntil([&] { return seen.frame >= 0; }));
    EXPECT_EQ(seen.loaded, 1);
    ASSERT_TRUE(LoaderRun::Settle());
    engine::App::Step(1.0f / 30.0f);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_FALSE(engine::FramePacing::IsStepReady());
    ResourceLoader::SetLoadRequest(std::make_shared<AsyncRequestAssets>());
    EXPECT_FALSE(engine::FramePacing::IsStepReady()) << "an empty batch is not queued";
}

// A tutorial request made while an earlier one loads is delivered, not lost
// with the batch's reset.
TEST(ResourceLoaderTest, ABatchQueuedAgainWhileItLoadsIsCompletedByItsLaterRun) {
    LoaderRun run;
    std::shared_ptr<AsyncRequestAssets> window = ResourceLoader::GetWindowUIRequest();
    window->Add("ui_menu", LoadingType::UI);
    int completions = 0;
    window->SetCallback([&](IRequestAsset&) { ++completions; });
    ResourceLoader::SetLoadRequest(window);
    engine::App::Step(1.0f / 30.0f);
    ASSERT_EQ(window->State(), RequestState::Loading);
    window->Add("window_tip", LoadingType::UI);
    ResourceLoader::SetLoadRequest(window);  // queued again while its run goes on
    EXPECT_EQ(window->State(), RequestState::EnQueue);
    ASSERT_TRUE(LoaderRun::Settle());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Loader().FetchUI("window_tip"));
    EXPECT_TRUE(window->IsReady());
}

struct NameCase {
    const char* name;
    const char* id;
    const char* variant;
    float scale;
};

TEST(ResourceLoaderTest, ModelNamesCarryTheIdTheVariantAndTheScale) {
    const NameCase monsters[] = {
        {"2001", "2001", "01", 1.0f},   {"20010", "20010", "01", 1.0f}, {"200102$80", "2001", "02", 0.8f},
        {"200103", "2001", "03", 1.0f}, {"200102$ab", "2001", "02", 1.0f},
    };
    for (const NameCase& c : monsters) {
        SCOPED_TRACE(c.name);
        std::string variant;
        float scale = 0.0f;
        EXPECT_EQ(ResourceLoader::BiologyName(c.name, variant, scale), c.id);
        EXPECT_EQ(variant, c.variant);
        EXPECT_FLOAT_EQ(scale, c.scale);
    }
    float scale = 0.0f;
    EXPECT_EQ(ResourceLoader::HeroName("1001$", scale), "1001");  // five characters: scale 1 even with "$"
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_EQ(ResourceLoader::HeroName("1001$150", scale), "1001");
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_FLOAT_EQ(ResourceLoader::ParseScale("1001$x"), 1.0f);
    EXPECT_FLOAT_EQ(ResourceLoader::ParseScale("1001"), 1.0f);
}

TEST(ResourceLoaderTest, InitKeepsTheFirstInstanceAndDestroyStopsEverything) {
    EXPECT_EQ(ResourceLoader::Adapter(), nullptr);
    EXPECT_EQ(ResourceLoader::DefaultAssetLoader(), nullptr);
    LoaderRun run;
    ResourceLoader* first = ResourceLoader::Instance();
    ResourceLoader::Init(run.Host());
    EXPECT_EQ(ResourceLoader::Instance(), first);
    std::shared_ptr<IAsyncRequestLoad> batch = Loader().AsyncRequestLoad(true);
    batch->Add("C_Hero", LoadingType::Table);
    bool completed = false;
    batch->SetCallback([&](IRequestAsset&) { completed = true; });
    engine::App::Step(1.0f / 30.0f);
    ResourceLoader::Destroy();
    EXPECT_EQ(ResourceLoader::Adapter(), nullptr);
    engine::App::StepFrames(30, 1.0f / 30.0f);
    EXPECT_FALSE(completed);  // its routine was stopped
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "<color=red>Release Bundles</color>"));
}

}  // namespace
