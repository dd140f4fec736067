// The expedition store: heroes' remaining hit points, the rival of a layer,
// and the layer index of a scene.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/HeroData.h"
#include "data/tables/EParamIndex.h"

namespace {
using namespace tztest;

// Covers the expedition's bookkeeping: which layer a scene stands for, which rival waits there,
// and how many hit points heroes have left. A scene id is turned into a layer index, which then
// picks the rival from a list. Hit points are stored by hero id and read against the hero's
// maximum, with a missing entry meaning full health.
std::shared_ptr<ExpeditionRival> Rival(int id) {
    auto rival = std::make_shared<ExpeditionRival>();
    rival->m_CharID = id;
    return rival;
}

class Expedition : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The layer is the scene id less 5000, capped at 9: scene 5009 gives 9, and 5010 would
        // give 10 but stays at 9. Scenes below 5000 give -1.
        m_Tables.Parameter(e523_AbyssStart, "5000");
        m_Tables.Parameter(e520_AbyssMaxLayer, "9");
        m_Tables.Load();
    }
    TestTables m_Tables{m_Dir.File("db")};
};
}  // namespace

TEST_F(Expedition, LayerOfAScene) {
    EXPECT_EQ(ExpeditionDB::StageIndex(5000), 0);
    EXPECT_EQ(ExpeditionDB::StageIndex(4999), -1);
    EXPECT_EQ(ExpeditionDB::StageIndex(5009), 9);
    EXPECT_EQ(ExpeditionDB::StageIndex(5010), 9);
    EXPECT_EQ(ExpeditionDB::StageIndex(99999), 9);

    ExpeditionData data;
    EXPECT_EQ(data.m_NowLevel, -1);
    data.AddExpeditionRivalSimpleHero(7, Rival(70));
    data.AddExpeditionRivalSimpleHero(0, Rival(71));
    // Each insert at 0 moves the earlier rivals back, so 71 ends at index 1, where scene 5001
    // looks. Rival id 70 is passed twice, and the lookup by id gives the one in front.
    data.AddExpeditionRivalSimpleHero(0, Rival(70));
    EXPECT_EQ(data.GetRivalBySceneID(5001)->m_CharID, 71);
    EXPECT_EQ(data.GetRivalBySceneID(5003), nullptr);  // past the rivals received
    EXPECT_EQ(data.GetRivalBySceneID(4000), nullptr);
    EXPECT_EQ(data.GetRivalByUID(70), data.GetRivalByIndex(0));
    EXPECT_EQ(data.GetRivalByIndex(-1), nullptr);

    data.m_NowLevel = 2;
    data.SetHeroNowHp(3, 100);
    // Clearing drops hit points and rivals but keeps the current level. A hero without an entry
    // reads -1.
    data.Clear();
    EXPECT_EQ(data.m_NowLevel, 2);
    EXPECT_EQ(data.GetHeroHp(3), -1);
    EXPECT_EQ(data.GetRivalByIndex(0), nullptr);
}

TEST_F(Expedition, RemainingHitPoints) {
    ExpeditionDB& store = *DB::instance()->ExpeditionDB();
    HeroData hero(1, 0, 3, 1, 1, 0u);
    // Set by hand, as no hero rows are loaded. With 200 stored the share is 200 / 800 = 0.25.
    hero.HeroPowerAttr.m_Hp = 800;
    EXPECT_EQ(store.GetExpedNowHp(hero), 800);  // none stored: full
    EXPECT_FLOAT_EQ(store.GetExpedHpPer(hero), 1.0f);
    store.ExpedIdionData->SetHeroNowHp(3, 200);
    EXPECT_EQ(store.GetExpedNowHp(hero), 200);
    EXPECT_FLOAT_EQ(store.GetExpedHpPer(hero), 0.25f);
    // A stored 0 must stay apart from no entry, or a fallen hero would return at full health.
    store.ExpedIdionData->SetHeroNowHp(3, 0);  // fallen
    EXPECT_EQ(store.GetExpedNowHp(static_cast<const IBioData&>(hero)), 0);

    ExpeditionRival rival;
    auto enemy = std::make_shared<ExpeditionRivalSimpleHero>();
    enemy->m_HeroID = 8;
    enemy->m_NowHp = 30;
    rival.AddSimpleHero(enemy);
    EXPECT_EQ(rival.GetRivalHero(8), enemy);
    EXPECT_EQ(rival.GetRivalHero(9), nullptr);
    EXPECT_FLOAT_EQ(enemy->HpPer(), 0.0f);  // no maximum
    // With a maximum the share is 30 / 120 = 0.25; before it was set, the share was 0 and not a
    // division by zero.
    enemy->m_MaxHp = 120;
    EXPECT_FLOAT_EQ(enemy->HpPer(), 0.25f);
    EXPECT_EQ(enemy->GetNowHP(), 30);
}

TEST_F(Expedition, AHeroWithoutMaximumHitPointsHasNoShare) {
    ExpeditionDB& store = *DB::instance()->ExpeditionDB();
    HeroData hero(1, 0, 3, 1, 1, 0u);  // no hero rows: every attribute 0
    engine::Log::ClearCaptured();
    EXPECT_FLOAT_EQ(store.GetExpedHpPer(hero), 0.0f);
    // Stored hit points make no difference without a maximum: the share stays 0, and each of the
    // two calls logs once.
    store.ExpedIdionData->SetHeroNowHp(3, 50);
    EXPECT_FLOAT_EQ(store.GetExpedHpPer(hero), 0.0f);
    EXPECT_EQ(Errors("GetExpedHpPer: hero 3 has maximum hit points 0"), 2);
    // A negative maximum is treated like 0, so no negative share comes out.
    hero.HeroPowerAttr.m_Hp = -40;
    EXPECT_FLOAT_EQ(store.GetExpedHpPer(hero), 0.0f);
    EXPECT_EQ(Errors("GetExpedHpPer: hero 3 has maximum hit points -40"), 1);
}
