// The hero detail screen on the sample's "ui_hero" over the hub of the
// sample character (level 12, heroes capped at it): the experience texts
// over a table of heroes, the preview at the cap, the stars, previous and
// next, the red dots and the radar, and the level-up window's slider and use
// (the requests reach the recorder in place of the protocol scripts).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "assets/HeroGenerator.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SpiritData.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Object.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/UIPolygon.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/AwakeUI.h"
#include "ui/screens/hero/HeroEvolve.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroUpGrade.h"
#include "ui/screens/hero/WindowElement.h"

namespace {

using TzUI::HeroUI;
using TzUI::MainMenu;
using TzUI::MainUI;
using RP = TzUI::RedPoint::ERedPointType;
using EUI = TzUI::UIName::EUI;

constexpr int kTome = 24002;    // 100 experience each
constexpr int kScroll = 24003;  // a strengthen scroll
constexpr int kDud = 24009;     // an experience book worth nothing
constexpr int kSpirit = 29001;  // a spirit

class HeroDetail : public herotest::HeroFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(455, "1");  // heroes capped at the character's level (12)
        m_Parameters.emplace_back(34, "10");  // evolve points from 2 to 3 stars, 3 to 4, 4 to 5
        m_Parameters.emplace_back(35, "20");
        m_Parameters.emplace_back(36, "40");
        m_Texts[205] = "Lv{0}/{1}";
        m_Texts[2] = "{0}/{1}";
        m_Texts[4] = "R{0}";
        m_Texts[65] = "[{0}]";
        m_Texts[1530] = "Awake";
        m_Texts[1532] = "no spirit";
        m_Texts[1569] = "awakened lv {0}";
        m_Parameters.emplace_back(459, "6");  // awakening levels count from 6
        herotest::HeroFixture::SetUp();
        OpenHub();
        TakeRequests();
    }
    void AddTables(tztest::TestTables& tables) override {
        herotest::HeroFixture::AddTables(tables);
        for (auto [id, type, exp] : {std::tuple{kTome, EItemType::eIT_HeroExpBook, 100},
                                     std::tuple{kScroll, EItemType::eIT_EquipStrengVolumes, 0},
                                     std::tuple{kDud, EItemType::eIT_HeroExpBook, 0}}) {
            ItemQueryRow row;
            row.m_ID = id;
            row.m_Name = "item" + std::to_string(id);
            row.m_ItemType = type;
            row.m_ExtVar1 = exp;
            tables.Row<ItemQueryTable>(std::move(row));
        }
        // Hero 1001's skills: class 0 free from level 1 (learned), class 1
        // from level 30, the unique skill for 100 gold from level 1.
        HeroSpellLearnQueryRow rank0;
        rank0.m_ID = 10011;
        rank0.m_HeroID = 1001;
        rank0.m_SpellLearnDataList = {{eSC_NormalSkill1, 501, 1, 0, 0}, {eSC_FeatureSkill, 511, 30, 0, 0},
                                      {eSC_UniqueSkill, 521, 1, 100, 0}, {eSC_EliteSkill1, 0, 1, 0, 0},
                                      {eSC_EliteSkill2, 0, 1, 0, 0},     {eSC_AwakeSkill, 0, 1, 0, 0}};
        tables.Row<HeroSpellLearnQueryTable>(rank0);
        HeroSpellLearnQueryRow rank1 = rank0;
        rank1.m_ID = 10012;
        for (SpellLearnData& d : rank1.m_SpellLearnDataList) d.m_SpellID = d.m_SpellID == 0 ? 0 : d.m_SpellID + 1;
        rank1.m_SpellLearnDataList[0].m_SpellLvUpMoney = 50;
        tables.Row<HeroSpellLearnQueryTable>(rank1);
        for (int id : {501, 502, 511, 512, 521, 522}) {
            SpellQueryRow spell;
            spell.m_ID = id;
            spell.m_Name = "spell" + std::to_string(id);
            spell.m_SpellType = id / 10 == 52 ? ESpellType::eST_UniqueSkill : ESpellType::eST_Skill;
            spell.m_UseAp = 450;
            spell.m_SkillCD = id / 10 == 50 ? 0 : 3;
            tables.Row<SpellQueryTable>(std::move(spell));
        }
        // Hero 1004's awakening skill: rank 1 free, rank 2 for 30 conquest
        // points and 200 gold from level 10; its other classes have no skill.
        HeroSpellLearnQueryRow awake0;
        awake0.m_ID = 10041;
        awake0.m_HeroID = 1004;
        for (int c = 0; c < 5; ++c) awake0.m_SpellLearnDataList.push_back({static_cast<ESpellClass>(c), 0, 1, 0, 0});
        awake0.m_SpellLearnDataList.push_back({eSC_AwakeSkill, 551, 1, 0, 0});
        HeroSpellLearnQueryRow awake1 = awake0;
        awake1.m_ID = 10042;
        awake1.m_SpellLearnDataList[5] = {eSC_AwakeSkill, 552, 10, 200, 30};
        tables.Row<HeroSpellLearnQueryTable>(awake0);
        tables.Row<HeroSpellLearnQueryTable>(awake1);
        for (int id : {551, 552}) {
            SpellQueryRow spell;
            spell.m_ID = id;
            spell.m_Name = "spell" + std::to_string(id);
            spell.m_SpellType = ESpellType::eST_Skill;
            tables.Row<SpellQueryTable>(std::move(spell));
        }
        ItemQueryRow spirit;
        spirit.m_ID = kSpirit;
        spirit.m_ItemType = EItemType::eIT_Spirit;
        spirit.m_Tip = "a spirit's tip";
        tables.Row<ItemQueryTable>(std::move(spirit));
        // Two star stones of the sixteen: water I and fire I.
        for (int id : {17533, 17537}) {
            ItemQueryRow stone;
            stone.m_ID = id;
            stone.m_ItemType = EItemType::eIT_StarStone;
            stone.m_Icon = "item_" + std::to_string(id);
            tables.Row<ItemQueryTable>(std::move(stone));
        }
    }
    // A hero with attributes to draw.
    static std::shared_ptr<HeroData> Hero(int id, int level, uint32_t exp, int star = 1) {
        std::shared_ptr<HeroData> hero = AddHero(id, static_cast<EBioJobType>(1 + (id - 1001) % 4), level, star);
        hero->SetExp(exp);
        hero->NakedHp = 300, hero->NakedAtk = 60, hero->NakedDef = 40, hero->NakedCirt = 20;
        hero->NakeAttackSpeed = 100.0f;
        hero->ReComputerBuffedAttr();
        return hero;
    }
    static void Give(int slot, int item, int amount) {
        DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(100 + slot, item, amount, slot, 0, 0, 0, 0, 0, 0,
                                                                     0, 0, 0, 0));
    }
    HeroUI* Open(int hero, std::vector<int> steps = {}) {
        MainUI::LoadUI<HeroUI>(EUI::ui_hero, false, [hero, steps](HeroUI* screen) {
            screen->m_HeroID = hero;
            screen->m_TeamHeros = steps;
            MainUI::SetUI(screen);
        });
        Arrive();
        return MainUI::GetUI<HeroUI>(EUI::ui_hero);
    }
    TzUI::HeroUpGrade* OpenUpgrade(HeroUI* screen) {
        screen->UpgradeBtnClick();
        Arrive();
        Frame();
        return MainUI::GetWindowUI<TzUI::HeroUpGrade>(EUI::window_hero_upgrade);
    }
    static bool Dot(HeroUI* screen, RP type) {
        const auto& markers = screen->RedPoints().Markers(type);
        return !markers.empty() && markers.front() && markers.front()->activeSelf();
    }
};

// Level rows: 1000 experience a level (level L starts at 1000 x (L - 1)).
TEST_F(HeroDetail, TheExperienceBarShowsTheShareOfTheLevelWithinItsBounds) {
    struct Case {
        int level;
        uint32_t exp;
        const char* shown;
    };
    const Case cases[] = {
        {5, 4500, "50.0%"},   {5, 4250, "25.0%"},  {3, 2001, "0.1%"},
        {12, 11500, "0.0%"},  // at the cap (the character's level): no share left
        {5, 100, "0.0%"},     // below the level's own threshold
        {5, 9000, "100.0%"},  // past the next level's threshold
    };
    int id = 1001;
    for (const Case& c : cases) {
        Hero(id, c.level, c.exp);
        HeroUI* screen = Open(id);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), c.shown) << c.level << " " << c.exp;
        EXPECT_EQ(TextOf(screen, "top/num_level"), "Lv" + std::to_string(c.level) + "/80");
        MainUI::OnDestroyTopUI(true, true);
        Arrive();
        ++id;
    }
}

TEST_F(HeroDetail, AtTheCapThePreviewIsFullWhileTheBarIsEmpty) {
    Hero(1001, 12, 11000);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    screen->SetHeroDataPreview(11000, 12, 0);
    EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), "0.0%");
    EXPECT_EQ(TextOf(screen, "top/progress_upgrade/num_exp"), "100.0%");
    EXPECT_EQ(TextOf(screen, "top/num_lplus"), "+0");
}

TEST_F(HeroDetail, StarsPreviousAndNextWrapAndAnUnlistedHeroStepsToTheEnds) {
    Hero(1001, 5, 4000, 5);
    Hero(1002, 5, 4000, 7);
    Hero(1003, 5, 4000, 2);
    HeroUI* screen = Open(1002, {1001, 1002, 1003});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen, "btn_prev"));
    EXPECT_EQ(screen->StarObjects(), 2);  // awakened at 6: seven stars are two awake stars
    screen->BtnNext();
    EXPECT_EQ(screen->m_HeroID, 1003);
    screen->BtnNext();
    EXPECT_EQ(screen->m_HeroID, 1001);
    EXPECT_EQ(screen->StarObjects(), 5);
    screen->BtnPreV();
    EXPECT_EQ(screen->m_HeroID, 1003);
    screen->m_HeroID = 1005;  // not in the list
    screen->BtnPreV();
    EXPECT_EQ(screen->m_HeroID, 1003);
    screen->m_HeroID = 1005;
    screen->BtnNext();
    EXPECT_EQ(screen->m_HeroID, 1001);
}

TEST_F(HeroDetail, WithoutAListPreviousAndNextStayHiddenAndDoNothing) {
    Hero(1001, 5, 4000);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen, "btn_prev"));
    screen->BtnNext();
    EXPECT_EQ(screen->m_HeroID, 1001);
}

TEST_F(HeroDetail, TheRedDotsFollowTheirRules) {
    Hero(1001, 5, 4000, 2);   // below the character's level, 2 stars
    Hero(1002, 12, 11000, 5); // at the character's level, 5 stars
    Give(1, kTome, 3);
    Give(2, kScroll, 0);
    Me().SetHeroClips(10);
    HeroUI* screen = Open(1001, {1001, 1002});
    ASSERT_NE(screen, nullptr);
    Frame();
    EXPECT_TRUE(Dot(screen, RP::HeroUpgrade));
    EXPECT_TRUE(Dot(screen, RP::HeroEvolve));
    EXPECT_FALSE(Dot(screen, RP::EquipLevelUp));  // the scroll's amount is 0
    EXPECT_FALSE(Dot(screen, RP::HeroAwake));
    ASSERT_EQ(screen->RedPoints().Markers(RP::EquipLevelUp).size(), 4u);
    Give(3, kScroll, 1);
    screen->BtnNext();
    Frame();
    EXPECT_FALSE(Dot(screen, RP::HeroUpgrade));
    EXPECT_FALSE(Dot(screen, RP::HeroEvolve));  // five stars
    EXPECT_TRUE(Dot(screen, RP::EquipLevelUp));
    // A gear kind asks for its own marker.
    TzUI::RedPoint dots;
    EXPECT_FALSE(dots.AddRedPoint(RP::EquipLevelUp, screen->gameObject()->FindChild("bottom/page_info/btn_upgrade").get()));
}

TEST_F(HeroDetail, TheRadarIsDrawnOnceAndAZeroValueFreezesItAndTheDots) {
    Hero(1001, 5, 4000);
    std::shared_ptr<HeroData> flat = Hero(1002, 5, 4000);
    Give(1, kTome, 3);
    HeroUI* screen = Open(1001, {1001, 1002});
    ASSERT_NE(screen, nullptr);
    Frame();
    ASSERT_TRUE(screen->IsRenderPolygon());
    ASSERT_NE(screen->Polygon(), nullptr);
    const int drawn = screen->Polygon()->rebuilds();
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(TextOf(screen, "bottom/page_info/area_polygon/values/num_value01"), "100.0%");
    Frame();
    EXPECT_EQ(screen->Polygon()->rebuilds(), drawn);
    EXPECT_TRUE(Dot(screen, RP::HeroUpgrade));
    // A hero whose attack speed has no base: the radar stays undrawn and the
    // dots keep what they showed.
    flat->NakeAttackSpeed = 0.0f;
    screen->BtnNext();
    Frame();
    Frame();
    EXPECT_FALSE(screen->IsRenderPolygon());
    EXPECT_EQ(screen->Polygon()->rebuilds(), drawn);
    Me().SetLV(5);  // no more level-up dot for either hero, were it asked
    Frame();
    EXPECT_TRUE(Dot(screen, RP::HeroUpgrade));
}

// Five heroes of the sample's four models (the last one the first's again):
// stepping through them holds one model, in the scene and in
// the loader; leaving the screen releases it too.
TEST_F(HeroDetail, SteppingThroughFiveHeroesHoldsOneModelAndLeavingReleasesIt) {
    const char* models[] = {"m001", "m002", "m101", "m102", "m001"};
    std::vector<int> ids;
    for (int k = 0; k < 5; ++k) {
        Hero(1001 + k, 5, 4000)->ModelIcon = models[k];
        ids.push_back(1001 + k);
    }
    auto held = [] {
        const auto* heroes = ResourceLoader::Instance()->Generator<HeroGenerator>(LoadingType::Hero);
        return heroes != nullptr ? static_cast<int>(heroes->HeldModels()) : -1;
    };
    auto inScene = [] { return static_cast<int>(engine::Object::FindObjectsOfType<engine::SkinnedMeshRenderer>().size()); };
    HeroUI* screen = Open(1001, ids);
    ASSERT_NE(screen, nullptr);
    Arrive();
    EXPECT_EQ(inScene(), 1);
    EXPECT_EQ(held(), 1);
    for (int step = 1; step < 5; ++step) {
        screen->BtnNext();
        Arrive();
        EXPECT_EQ(screen->m_HeroID, 1001 + step);
        EXPECT_EQ(inScene(), 1) << "after hero " << 1001 + step;
        EXPECT_EQ(held(), 1) << "after hero " << 1001 + step;
    }
    MainUI::OnDestroyTopUI(true, true);
    Arrive();
    EXPECT_EQ(inScene(), 0);
    EXPECT_EQ(held(), 0) << "the screen's last model is released when it goes";
}

// The hero's tabs show their pages one at a time; a hero shown and closed
// leaves the hub's menu button opening the menu.
TEST_F(HeroDetail, TheTabsShowTheirPagesAndTheHubsMenuStillOpensAfterwards) {
    Hero(1001, 5, 4000);
    MainMenu* hub = m_Hub.get();
    ASSERT_NE(hub, nullptr);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    const auto tap = [this](engine::Component* root, const char* path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        ASSERT_TRUE(node) << path;
        engine::InputSource::TapOn(node.get());
        Frame();
    };
    const auto pages = [&] {
        std::string shown;
        for (const char* page : {"page_info", "page_skill", "page_upskill"})
            if (Shown(screen, std::string("bottom/") + page)) shown += std::string(shown.empty() ? "" : " ") + page;
        return shown;
    };
    EXPECT_EQ(pages(), "page_info");
    tap(screen, "bottom/area_tabs/tab_skill");
    EXPECT_EQ(pages(), "page_skill");
    tap(screen, "bottom/area_tabs/tab_info");
    EXPECT_EQ(pages(), "page_info");
    CoolDown();
    hub->BackBtnClick();
    Arrive();
    EXPECT_EQ(MainUI::GetUI<HeroUI>(EUI::ui_hero), nullptr);
    CoolDown();
    tap(hub, "btn_menu");
    EXPECT_TRUE(Shown(hub, "area_menu"));
    tap(hub, "area_menu/menu_main/btn_hero");
    EXPECT_TRUE(Shown(hub, "area_menu/menu_secondary/menu_hero"));
}

// A redraw after growth: the heart effect replays with its sound on the
// info page; a higher star count makes the star-up effect at the model once,
// then replays it; on a skill page the skill-up effect is made once, then
// shown again.
TEST_F(HeroDetail, ARedrawAfterGrowthPlaysTheHeartStarUpAndSkillUpEffects) {
    std::shared_ptr<HeroData> hero = Hero(1001, 5, 4000, 2);
    // A star step recomputes the record, its model name from the hero row
    // (which names none here): the shown model stays by its name.
    auto setStar = [&hero](int star) {
        hero->SetStar(star);
        hero->ModelIcon = "m001";
    };
    hero->ModelIcon = "m001";
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    Arrive();
    engine::Ref<engine::SceneObject> heart = screen->gameObject()->FindChild("top/effect_heart/s70013");
    ASSERT_TRUE(heart);
    engine::Ref<engine::ParticleSystem> hearts = heart->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(hearts);
    EXPECT_FALSE(Shown(screen, "top/effect_heart"));
    EXPECT_EQ(screen->StarUpEffect(), nullptr);

    setStar(3);
    screen->Refresh(TzUI::ERefresh::eER_Hero_ChangeData);
    EXPECT_TRUE(Shown(screen, "top/effect_heart"));
    EXPECT_EQ(hearts->playCount(), 1);
    EXPECT_FLOAT_EQ(hearts->time(), 0.0f);
    engine::SceneObject* starUp = screen->StarUpEffect();
    ASSERT_NE(starUp, nullptr) << "s70014 at the model";
    EXPECT_EQ(starUp->transform()->parent().get(), screen->gameObject()->FindChild("top/area_model/camera_model")->transform());
    Frame(0.5f);
    setStar(4);
    screen->Refresh(TzUI::ERefresh::eER_Hero_ChangeData);
    EXPECT_EQ(screen->StarUpEffect(), starUp) << "made once, replayed";
    EXPECT_EQ(hearts->playCount(), 2);
    screen->Refresh(TzUI::ERefresh::eER_Hero_ChangeData);
    EXPECT_EQ(hearts->playCount(), 3) << "the heart on every redraw after a change";

    // The skill page shown: the skill-up effect, made once.
    EXPECT_EQ(screen->SkillUpEffect(), nullptr);
    auto skillPage = [screen] {  // as a tap on the skill tab shows it
        screen->gameObject()->FindChild("bottom/page_info")->SetActive(false);
        screen->gameObject()->FindChild("bottom/page_skill")->SetActive(true);
    };
    skillPage();
    screen->Refresh(TzUI::ERefresh::eER_Hero_ChangeData);
    engine::SceneObject* skillUp = screen->SkillUpEffect();
    ASSERT_NE(skillUp, nullptr) << "s70053 at the model";
    EXPECT_EQ(hearts->playCount(), 3) << "no heart off the info page";
    screen->RefreshSetData(false);
    EXPECT_FALSE(skillUp->activeSelf()) << "switched off by a plain redraw";
    skillPage();
    screen->Refresh(TzUI::ERefresh::eER_Hero_ChangeData);
    EXPECT_EQ(screen->SkillUpEffect(), skillUp);
    EXPECT_TRUE(skillUp->activeSelf());
}

TEST_F(HeroDetail, TheLevelUpSliderFillsUpToTheCapAndUseSendsTheCount) {
    struct Case {
        uint32_t exp;  // level 11 spans 10000..11000; the cap (12) is at 11000
        int owned;
        int slider;
        const char* levels;  // the level gain previewed
    };
    // needed 250, 100 each: 3 of 5, 2 of 2 (not enough for the level); needed 300: 3.
    const Case cases[] = {{10750, 5, 3, "+1"}, {10750, 2, 2, "+0"}, {10700, 5, 3, "+1"}};
    int id = 1001;
    for (const Case& c : cases) {
        Hero(id, 11, c.exp);
        Give(id - 1000, kTome, c.owned);
        HeroUI* screen = Open(id);
        ASSERT_NE(screen, nullptr);
        TzUI::HeroUpGrade* window = OpenUpgrade(screen);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Grid(), nullptr);
        // The book worth nothing is not offered.
        for (const std::shared_ptr<ItemData>& item : window->Grid()->ItemDatas()) EXPECT_NE(item->ItemID(), kDud);
        window->Row()->SetData(kTome, 0, id - 1000);
        EXPECT_EQ(window->Row()->MaxSliderValue(), c.slider) << c.exp << " " << c.owned;
        EXPECT_EQ(window->Row()->Number(), c.slider);
        EXPECT_TRUE(window->Row()->UseButton()->interactable());
        EXPECT_EQ(TextOf(screen, "top/num_lplus"), c.levels);
        window->Row()->UseExpItem();
        EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIHandleItem(1, 1, " + std::to_string(id - 1000) + ", " +
                                                            std::to_string(c.slider) + ", " + std::to_string(id) +
                                                            ", 0, 0)"}));
        EXPECT_FALSE(Shown(screen, "top/progress_upgrade"));
        window->CloseBtnClick();
        MainUI::OnDestroyTopUI(true, true);
        Arrive();
        TakeRequests();  // the hub's own, on top again (its chat banner asks for its lines)
        ++id;
    }
}

TEST_F(HeroDetail, AHeroAtItsCapGetsNoCountAndCannotUse) {
    Hero(1001, 12, 11000);
    Give(1, kTome, 5);
    HeroUI* screen = Open(1001);
    TzUI::HeroUpGrade* window = OpenUpgrade(screen);
    ASSERT_NE(window, nullptr);
    window->Row()->SetData(kTome, 0, 1);
    EXPECT_EQ(window->Row()->MaxSliderValue(), 0);
    EXPECT_FALSE(window->Row()->UseButton()->interactable());
    EXPECT_EQ(TextOf(screen, "top/progress_upgrade/num_exp"), "0.0%");
    window->Row()->UseExpItem();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(HeroDetail, EvolvingSumsTheStepsToTheTappedStarAndSendsAtExactlyEnoughPoints) {
    Hero(1001, 5, 4000, 2);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    for (int points : {69, 70}) {
        Me().SetHeroClips(points);
        screen->EvolveBtnClick();
        Arrive();
        Frame();
        TzUI::HeroEvolve* window = MainUI::GetWindowUI<TzUI::HeroEvolve>(EUI::window_hero_evolve);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->OpenStar(4), nullptr);
        // Opens on the next star: the step from 2 to 3.
        EXPECT_EQ(window->ToStarIndex(), 2);
        EXPECT_EQ(window->NeedValue(), 10);
        EXPECT_TRUE(Shown(window, "window/area_evolve/area_arrow/img_arrow03"));
        window->SetEvolvePoint(window->OpenStar(3));
        EXPECT_EQ(window->NeedValue(), 30);
        window->SetEvolvePoint(window->OpenStar(4));  // the fifth star: Parameters 34 to 36
        EXPECT_EQ(window->NeedValue(), 70);
        EXPECT_EQ(TextOf(window, "window/area_evolve/num_need"), "70");
        EXPECT_EQ(window->EvolveButton()->interactable(), points >= 70);
        window->ServerSetEvolve();
        EXPECT_EQ(TakeRequests(), points >= 70 ? std::vector<std::string>{"UIHeroEvolve(1001, 5)"}
                                               : std::vector<std::string>{});
        window->CloseBtnClick();
        Arrive();
    }
}

TEST_F(HeroDetail, AFiveStarHeroShowsFiveLitStarsAndNoEvolveButton) {
    Hero(1001, 5, 4000, 5);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    screen->EvolveBtnClick();
    Arrive();
    Frame();
    TzUI::HeroEvolve* window = MainUI::GetWindowUI<TzUI::HeroEvolve>(EUI::window_hero_evolve);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window, "window/btn_evolve"));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Shown(window, "window/area_evolve/area_arrow/img_arrow0" + std::to_string(k)));
}

TEST_F(HeroDetail, ASkillIsRaisedAtGoldEqualToItsCostAndOneLessOffersTheShop) {
    // Its ranks from the learning table (the free class 0 is learned).
    std::shared_ptr<HeroData> hero = Hero(1001, 5, 4000);
    hero->SpellLearnRankList.clear();
    hero->ReComputerDynamicData();
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    screen->gameObject()->FindChild("bottom/page_skill")->SetActive(true);  // the skill tab
    // Opens on class 0, learned at rank 1, without a cooldown.
    EXPECT_EQ(screen->SkillIndex(), eSC_NormalSkill1);
    EXPECT_EQ(TextOf(screen, "bottom/page_skill/area_info/txt_name"), "spell501");
    EXPECT_FALSE(Shown(screen, "bottom/page_skill/area_info/area_cd"));
    // Class 1 needs level 30: locked, not raisable.
    EXPECT_TRUE(screen->SkillInfo(1).m_IsLock);
    EXPECT_FALSE(screen->SkillInfo(1).m_IsLevelUp);
    screen->SetInfo(eSC_UniqueSkill);
    EXPECT_TRUE(Shown(screen, "bottom/page_skill/btn_skillup"));
    // 450 energy: two pips.
    EXPECT_TRUE(Shown(screen, "bottom/page_skill/area_info/txt_costep/cost/pos_02"));
    EXPECT_FALSE(Shown(screen, "bottom/page_skill/area_info/txt_costep/cost/pos_03"));
    Me().SetGold(99);
    screen->SkillUpBtnClick();
    Arrive();
    EXPECT_TRUE(TakeRequests().empty());
    TzUI::WindowCheck* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->costType(), TzUI::WindowCheck::ECostType::eCT_Money);
    MainUI::OnDestroyWindowUI(box->gameObject());
    Me().SetGold(100);
    screen->SkillUpBtnClick();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIHeroSkill(1001, 1, 2)"}));
    // The selection stays on the next hero.
    Hero(1002, 5, 4000);
    screen->m_TeamHeros = {1001, 1002};
    screen->BtnNext();
    EXPECT_EQ(screen->SkillIndex(), eSC_UniqueSkill);
}

TEST_F(HeroDetail, TheAwakeningSkillAsksForConquestPointsFirstThenGoldAndIsRaisedWithBoth) {
    std::shared_ptr<HeroData> hero = Hero(1004, 12, 11000, 6);
    hero->SpellLearnRankList.clear();
    hero->ReComputerDynamicData();
    ASSERT_EQ(hero->SpellLearnRankList[5], 1);
    Me().SetConquest(29);
    Me().SetGold(0);
    HeroUI* screen = Open(1004);
    ASSERT_NE(screen, nullptr);
    const std::string page = "bottom/page_upskill/";
    EXPECT_TRUE(Shown(screen, "bottom/area_tabs/tab_aoyi"));
    screen->gameObject()->FindChild("bottom/page_upskill")->SetActive(true);
    EXPECT_FALSE(Shown(screen, page + "area_info/icon/lock"));
    EXPECT_EQ(TextOf(screen, page + "area_info/txt_type"), "[Awake]");
    EXPECT_EQ(TextOf(screen, page + "area_info/txt_name"), "spell551");
    EXPECT_EQ(TextOf(screen, page + "area_info/txt_level"), "R1/10");
    // Level 10 is four above the awakening level 6: the fifth awakened level.
    EXPECT_EQ(TextOf(screen, page + "area_info/txt_learn"), "awakened lv 5");
    EXPECT_EQ(TextOf(screen, page + "area_info/spend01/num_money"), "30/29");
    EXPECT_EQ(TextOf(screen, page + "area_info/spend02/num_money"), "200/0");
    ASSERT_TRUE(Shown(screen, page + "btn_skillup"));
    const auto box = [] { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); };
    // Both short: only the conquest box, with one button and no cost line.
    screen->AwakeSkillUpBtnClick();
    Arrive();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->costType(), TzUI::WindowCheck::ECostType::eCT_None);
    EXPECT_TRUE(Shown(box(), "window/buttons/btn_admit"));
    EXPECT_FALSE(Shown(box(), "window/buttons/area_proscons/btn_negative"));
    MainUI::OnDestroyWindowUI(box()->gameObject());
    Arrive();
    // The points there, the gold one short: the gold box with the cost.
    Me().SetConquest(30);
    Me().SetGold(199);
    screen->AwakeSkillUpBtnClick();
    Arrive();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->costType(), TzUI::WindowCheck::ECostType::eCT_Money);
    EXPECT_EQ(box()->cost(), "200");
    MainUI::OnDestroyWindowUI(box()->gameObject());
    Arrive();
    EXPECT_TRUE(TakeRequests().empty());
    Me().SetGold(200);
    screen->AwakeSkillUpBtnClick();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIHeroSkill(1004, 2, 5)"}));
    EXPECT_FALSE(screen->gameObject()->FindChild(page + "btn_skillup")->GetComponent<engine::Button>()->interactable());
    // Below the learn level the button hides; the learn line stays.
    hero->SetLv(9);
    screen->SetAwakeSkill();
    EXPECT_FALSE(Shown(screen, page + "btn_skillup"));
    EXPECT_EQ(TextOf(screen, page + "area_info/txt_learn"), "awakened lv 5");
}

TEST_F(HeroDetail, TheSpiritSlotShowsTheWornSpiritsTipOrTheHint) {
    std::shared_ptr<HeroData> hero = Hero(1004, 5, 4000, 6);
    HeroUI* screen = Open(1004);
    ASSERT_NE(screen, nullptr);
    const std::string tip = "bottom/page_upskill/area_spirit/area_spirit/txt_tip";
    ASSERT_NE(screen->SpiritItem(), nullptr);
    EXPECT_FALSE(screen->SpiritItem()->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(screen, tip), "no spirit");
    std::dynamic_pointer_cast<SpiritData>(hero->GetEquip(eHET_Spirit))->ReBindSpirit(kSpirit, 1);
    screen->SetSpirit();
    EXPECT_TRUE(screen->SpiritItem()->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(screen, tip), "a spirit's tip");
}

TEST_F(HeroDetail, AHeroWithoutAnAwakeningSkillShowsItsLock) {
    Hero(1001, 5, 4000, 6);
    HeroUI* screen = Open(1001);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->FindChild("bottom/page_upskill/area_info/icon/lock")->activeSelf());
    screen->AwakeSkillUpBtnClick();
    Arrive();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default), nullptr);
}

TEST_F(HeroDetail, TheAwakeningScreenShowsItsEffectWithTheWholeMenuBarHidden) {
    MainUI::LoadUI<TzUI::AwakeUI>(EUI::ui_awake, true);
    Arrive();
    TzUI::AwakeUI* awake = MainUI::GetUI<TzUI::AwakeUI>(EUI::ui_awake);
    ASSERT_NE(awake, nullptr);
    EXPECT_TRUE(Shown(awake, "s70078"));
    EXPECT_FALSE(awake->m_MenuTop || awake->m_MenuTopMarquee || awake->m_SceneShow || awake->m_BackShow ||
                 awake->m_MenuShow);
    // Without an awakening show the end of the show's cutscene changes nothing.
    awake->Refresh(TzUI::ERefresh::eER_HeroAwake);
    EXPECT_TRUE(MainUI::IsExistUI(EUI::ui_awake));
}

TEST_F(HeroDetail, TheStarStoneWindowShowsTheAmountsHeldAndKeepsTheTextOfAStoneWithoutARow) {
    for (auto [slot, amount] : {std::pair{1, 4}, std::pair{2, 3}})
        DB::instance()->ItemDB()->UpdateItem(EItemContainerType::eICT_StarStone,
                                             std::make_shared<ItemData>(900 + slot, 17533, amount, slot));
    TzUI::WindowElement* window = nullptr;
    MainUI::LoadWindowUI<TzUI::WindowElement>(EUI::window_element, [&](TzUI::WindowElement* w) {
        window = w;
        w->Init();
    });
    Arrive();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Texts().size(), 16u);
    const std::string water = "window/area_content/element01/area_water/water01/num_water01";
    EXPECT_EQ(TextOf(window, water), "7");
    EXPECT_EQ(TextOf(window, "window/area_content/element02/area_fire/fire01/num_fire01"), "0");  // none held
    EXPECT_EQ(TextOf(window, "window/area_content/element01/area_water/water02/num_water02"), "-");  // no row
    // A cost entry over a stone's node: hidden when made, shown and reset.
    engine::SceneObject* stone = window->gameObject()->FindChild("window/area_content/element01/area_water/water02").get();
    TzUI::DemandElement demand(stone->transform()->parent()->gameObject(), stone);
    EXPECT_FALSE(stone->activeSelf());
    demand.SetActive(true);
    EXPECT_TRUE(stone->activeSelf());
    demand.Reset();
    EXPECT_FALSE(stone->activeSelf());
}

}  // namespace
