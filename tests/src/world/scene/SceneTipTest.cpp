// The stage banners over the packed sample's banner effect "s70043": each
// banner alone, hidden 4 s later by the global event handler (an earlier one
// at once), the battle banner's warnings, the wave text, and nothing after
// the tip is disposed.
#include <gtest/gtest.h>

#include <memory>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/BattleTypes.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "presentation/actors/EffectManager.h"
#include "shell/ClientWiring.h"
#include "shell/GeneralExe.h"
#include "support/PackedLoader.h"
#include "world/scene/SceneTip.h"

namespace tztest {
namespace {

using TzTurnBattle::EBattleType;

// Puts a tip on a bare canvas with the tables, its one effect and the global event handler, and
// drives it by the banner keys. A frame here lasts half a second, so Frames(n) lets n / 2 seconds
// pass.
class SceneTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientWiring::RegisterComponents();
        m_Loader = std::make_unique<LoaderRun>();
        m_Loader->LoadTables();
        std::shared_ptr<IAsyncRequestLoad> batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        batch->AddEffect(SceneTip::EFFECT);
        // The effect has to be loaded before the tip is made, since the tip already has it when
        // its constructor returns.
        ASSERT_TRUE(LoaderRun::Settle());
        // Runs the delayed hiding, so without it a banner would stay up. The frame below lets it
        // start before the tip is built.
        engine::SceneObject::Create("GeneralExe")->AddComponent<GeneralExe>();
        m_Canvas = engine::SceneObject::Create("Canvas");
        Frames(1);
        m_Tip = std::make_unique<SceneTip>(m_Canvas->transform());
    }
    static void Frames(int n) { engine::App::StepFrames(n, 0.5f); }
    // A missing part counts as hidden. The first test therefore asserts that the parts exist
    // before it asks whether they show.
    bool Shown(int part) const { return m_Tip->Part(part) != nullptr && m_Tip->Part(part)->gameObject()->activeSelf(); }

    std::unique_ptr<LoaderRun> m_Loader;
    engine::Ref<engine::SceneObject> m_Canvas;
    // Declared last and so destroyed first, while the canvas and the loader are still there.
    std::unique_ptr<SceneTip> m_Tip;
};

TEST_F(SceneTipTest, TheBannersStartHiddenOnTheirEffect) {
    ASSERT_NE(m_Tip->EffectID(), 0);
    for (int part = 1; part <= 4; ++part) {
        ASSERT_NE(m_Tip->Part(part), nullptr) << part;
        EXPECT_FALSE(Shown(part)) << part;
    }
    ASSERT_NE(m_Tip->WaveText(), nullptr);
    ASSERT_NE(m_Tip->WaveTextCover(), nullptr);
}

TEST_F(SceneTipTest, ASecondBannerHidesTheFirstAndHidesItselfFourSecondsLater) {
    EventNote::Invoke(EventKeys::TIP_STAGE_START);
    EXPECT_TRUE(Shown(1));
    Frames(2);  // 1 s
    EXPECT_TRUE(Shown(1));
    EventNote::Invoke(EventKeys::TIP_TIME_UP);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(4));
    // The first banner's own 4 s end within these frames, 3 s after the second began. That old
    // timer must not hide the new banner.
    Frames(7);  // 3.5 s
    EXPECT_TRUE(Shown(4));
    Frames(2);  // past its 4 s
    EXPECT_FALSE(Shown(4));
}

TEST_F(SceneTipTest, TheBattleBannerWarnsOfAnEliteOrABossOnly) {
    struct Case {
        EBattleType type;
        bool elite, boss;
    };
    const Case cases[] = {{TzTurnBattle::eBAT_Normal, false, false},
                          {TzTurnBattle::eBAT_Elite, true, false},
                          {TzTurnBattle::eBAT_Boss, false, true},
                          {TzTurnBattle::eBAT_PVP, false, false}};
    // One tip takes all four in turn, so the later cases also show that a warning left on by the
    // case before is switched off.
    for (const Case& c : cases) {
        EventNote::Invoke(EventKeys::TIP_BATTLE_ENTER, c.type);
        EXPECT_TRUE(Shown(2));
        EXPECT_EQ(m_Tip->Elite()->gameObject()->activeSelf(), c.elite) << static_cast<int>(c.type);
        EXPECT_EQ(m_Tip->Boss()->gameObject()->activeSelf(), c.boss) << static_cast<int>(c.type);
        Frames(9);  // the banner's 4 s run out
        EXPECT_FALSE(Shown(2));
    }
}

TEST_F(SceneTipTest, ADisposedTipTakesNoBannerAndLetsItsEffectGo) {
    const int effect = m_Tip->EffectID();
    m_Tip->Dispose();
    EXPECT_TRUE(m_Tip->Disposed());
    EXPECT_FALSE(EffectManager::instance()->GetEffectObject(effect));
    EventNote::Invoke(EventKeys::TIP_STAGE_START);  // nobody shows it
    m_Tip.reset();
    // Invoke gives false when nobody listens, so the tip has taken its handler off the bus.
    EXPECT_FALSE(EventNote::Invoke(EventKeys::TIP_STAGE_START));
}

}  // namespace
}  // namespace tztest
