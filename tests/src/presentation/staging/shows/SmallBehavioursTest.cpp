// The small visual behaviours: a tween list started one after another by
// its delays, a raw image's texture scrolled, a material's main texture
// scrolled, sprites of a resource folder kept by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITweener.h"
#include "presentation/staging/shows/ImageScrollingUVs.h"
#include "presentation/staging/shows/ScrollingUVs.h"
#include "presentation/staging/shows/SpriteSheetManager.h"
#include "presentation/staging/shows/TweenControler.h"
#include "support/TempDir.h"

// Steps the engine clock by hand and checks what each behaviour has done by that moment. The tests
// share the engine's global state (clock, log capture, resource root), while the scene objects,
// tweens and materials are made anew in each one. The first three add a behaviour to an object,
// set its fields and call App::Step; the last calls the static SpriteSheetManager and needs no
// frames.
TEST(SmallBehaviours, TweensStartInListOrderAtTheirSortedDelaysAndPlayRestarts) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("tweens");
    std::vector<engine::Ref<engine::UITweener>> tweens;
    for (int i = 0; i < 3; ++i) {
        tweens.push_back(engine::SceneObject::Create("t", root->transform())->AddComponent<engine::UITweener>());
        // Far longer than the time the test steps through, so no tween can finish, and the number
        // enabled equals the number started.
        tweens.back()->duration = 10.0f;
    }
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("holder");
    // Inactive while the component is added, so that it wakes only after its list is filled.
    holder->SetActive(false);
    engine::Ref<TweenControler> controler = holder->AddComponent<TweenControler>();
    // Out of order on purpose. Sorted they are 0.1, 0.3 and 0.5, and the list order takes them in
    // turn: tween 0 starts at 0.1, tween 1 at 0.3, tween 2 at 0.5.
    const float delays[] = {0.5f, 0.1f, 0.3f};
    for (int i = 0; i < 3; ++i) controler->TweenerList().push_back({delays[i], tweens[static_cast<std::size_t>(i)]});
    holder->SetActive(true);  // wakes: every tween at its start, off
    for (const auto& t : tweens) EXPECT_FALSE(t->enabled());
    controler->Play();
    const auto on = [&] {
        int n = 0;
        for (const auto& t : tweens) n += t->enabled() ? 1 : 0;
        return n;
    };
    engine::App::Step(0.15f);
    // With each tween keeping its own delay, tween 1 (0.1) would be the one running here instead.
    EXPECT_TRUE(tweens[0]->enabled());
    EXPECT_EQ(on(), 1);
    engine::App::Step(0.2f);  // 0.35 s
    EXPECT_TRUE(tweens[1]->enabled());
    EXPECT_EQ(on(), 2);
    controler->Play();  // restarts: the pending starts are dropped
    EXPECT_EQ(on(), 0);
    // The first run's last start was due at 0.5 s, which is about now (0.35 + 0.15); had it
    // survived the restart, two tweens would be on.
    engine::App::Step(0.15f);
    EXPECT_EQ(on(), 1);
    engine::App::Step(0.4f);
    EXPECT_EQ(on(), 3);
}

TEST(SmallBehaviours, ARawImageScrollsOnBothAxesAndAMissingOneIsLogged) {
    engine::Log::SetCapture(true);
    engine::Ref<engine::SceneObject> image = engine::SceneObject::Create("bg");
    image->AddComponent<engine::RectTransform>();
    engine::Ref<engine::RawImage> raw = image->AddComponent<engine::RawImage>();
    image->AddComponent<ImageScrollingUVs>()->speedX = 0.1f;
    for (int i = 0; i < 10; ++i) engine::App::Step(0.1f);
    // Ten steps of 0.1 s at 0.1 per second make 0.1, and the rectangle moves in the negative
    // direction. Only speedX was set, so the same value on y comes from the component's default.
    EXPECT_NEAR(raw->uvRect.x, -0.1f, 1e-4f);
    EXPECT_NEAR(raw->uvRect.y, -0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(raw->uvRect.width, 1.0f);
    engine::SceneObject::Create("nothing")->AddComponent<ImageScrollingUVs>();
    engine::App::Step(0.1f);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "RawImage not exist!"));
}

TEST(SmallBehaviours, AMaterialsMainTextureScrollsWithoutWrapping) {
    engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("water");
    engine::Ref<engine::SkinnedMeshRenderer> renderer = o->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    engine::Ref<ScrollingUVs> scroll = o->AddComponent<ScrollingUVs>();
    // The second of two materials, so that the check on material 0 shows the others are left
    // alone.
    scroll->materialIndex = 1;
    scroll->uvAnimationRate = engine::Vector2(2.0f, 0.5f);
    for (int i = 0; i < 10; ++i) engine::App::Step(0.1f);
    const engine::Vector2 offset = renderer->materials()[1]->GetTextureOffset("_MainTex");
    // One second at a rate of 2 gives 2.0; an offset wrapped into 0 to 1 would read 0 here.
    EXPECT_NEAR(offset.x, 2.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(renderer->materials()[0]->GetTextureOffset("_MainTex").x, 0.0f);
}

TEST(SmallBehaviours, SpritesOfAFolderAreKeptByNameAndTheFirstLoadWins) {
    tztest::TempDir dir;
    const std::filesystem::path root(dir.Path());
    engine::Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(root / "UI/Sheet");
    const auto write = [&](const char* name, int w) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Load reads it.
        std::ofstream(root / "UI/Sheet" / name) << "{\"rect\": [0, 0, " << w << ", 8], \"pivot\": [0, 0]}";
    };
    write("star.json", 8);
    write("moon.json", 16);
    SpriteSheetManager::Load("UI/Sheet");
    ASSERT_NE(SpriteSheetManager::GetSpriteByName("UI/Sheet", "star"), nullptr);
    EXPECT_NE(SpriteSheetManager::GetSpriteByName("UI/Sheet", "moon"), nullptr);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("UI/Sheet", "sun"), nullptr);
    // The folder is part of the key: a known sprite name under a folder that was not loaded gives
    // null.
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("UI/Other", "star"), nullptr);
    const auto first = SpriteSheetManager::GetSpriteByName("UI/Sheet", "star");
    write("sun.json", 4);
    SpriteSheetManager::Load("UI/Sheet");
    // The same pointer, so sprites handed out earlier stay valid for comparison; the second Load
    // only adds names it did not have, here "sun".
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("UI/Sheet", "star"), first);
    EXPECT_NE(SpriteSheetManager::GetSpriteByName("UI/Sheet", "sun"), nullptr);
}
