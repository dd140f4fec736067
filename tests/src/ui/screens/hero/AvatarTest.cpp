// The hero avatar over the sample's avatar template: what each source shows,
// the HP bar, and the experience animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "data/tables/VarDefine.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/TeamUI.h"

namespace {

using TzUI::EAvatarDataSource;
using TzUI::EAvatarShowType;
using TzUI::ElementAvatar;

// The tests set public fields on the view and then call Init or UpdateAvatar, so the source, the
// outside data and the hero id have to be in place before Init. SetUp opens the hub, and Make then
// builds avatars on the team screen.
class Avatar : public herotest::HeroFixture {
protected:
    void SetUp() override {
        herotest::HeroFixture::SetUp();
        OpenHub();
    }
    // A copy of the team screen's avatar template with a view on it.
    ElementAvatar* Make() {
        TzUI::TeamUI::Open(ETeamType::eTT_MainOne);
        Arrive();
        TzUI::TeamUI* team = TzUI::MainUI::GetUI<TzUI::TeamUI>(TzUI::UIName::EUI::ui_team);
        if (team == nullptr) return nullptr;
        // The template is copied, not used itself, so each call gives a new view that carries
        // nothing over from an earlier case.
        engine::Ref<engine::SceneObject> tpl = team->gameObject()->FindChild("clone_gameobj/element_avatar");
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(tpl.get(), team->transform());
        copy->SetActive(true);
        return copy->AddComponent<ElementAvatar>().get();
    }
};

TEST_F(Avatar, EachSourceGivesItsLevelStarsAndIcon) {
    AddHero(1001, eBJT_Defense, 12, 5);
    // Awakened heroes show their displayed (awakened) level.
    const int six = AddHero(1002, eBJT_Melee, 90, 6)->GetNowLv();
    const int ten = AddHero(1003, eBJT_Remote, 95, 10)->GetNowLv();
    auto card = std::make_shared<FriendData>();
    // Hero 1004 at level 22 with 2 stars; its row in the table below expects the same 22 and 2.
    card->MainHero = std::make_shared<HeroData>(2, 0, 1004, 22, 2, 0u);
    auto gacha = std::make_shared<TzUI::GachaAvatarData>(1005, 3, eBJT_Heal, "hero_1005");
    // Up to 5 stars light the ordinary row; above that only the awakened row lights, with the
    // stars beyond 5, so 7 stars give lit 0 and litAwake 2. An empty icon means the name is not
    // compared.
    struct Case {
        const char* what;
        EAvatarDataSource source;
        int hero;
        // std::any keeps the exact stored type. The rows put in a shared_ptr to the record, or
        // nothing where the source needs no outside data.
        std::any outside;
        int level, star;      // written for the table sources
        int shownLevel;
        int lit, litAwake;
        std::string icon;
    };
    const Case cases[] = {
        {"own, 5 stars", EAvatarDataSource::eADS_Self, 1001, {}, 0, 0, 12, 5, 0, ""},
        {"own, 6 stars", EAvatarDataSource::eADS_Self, 1002, {}, 0, 0, six, 0, 1, ""},
        {"own, 10 stars", EAvatarDataSource::eADS_Self, 1003, {}, 0, 0, ten, 0, 5, ""},
        {"friend's main hero", EAvatarDataSource::eADS_FriendMainHero, 0, card, 0, 0, 22, 2, 0, ""},
        {"gacha", EAvatarDataSource::eADS_Gacha, 0, gacha, 0, 0, 5, 3, 0, "hero_1005"},
        {"table, star 3", EAvatarDataSource::eADS_Query, 1006, {}, 7, 3, 7, 3, 0, "hero_1006"},
        {"table, star 7", EAvatarDataSource::eADS_Query, 1007, {}, 9, 7, 9, 0, 2, "hero_1007_v2"},
    };
    for (const Case& c : cases) {
        ElementAvatar* avatar = Make();
        ASSERT_NE(avatar, nullptr);
        avatar->SetAvatarDataSource(c.source);
        avatar->SetOutsideData(c.outside);
        avatar->HeroTampleID = c.hero;
        avatar->Level = c.level;
        avatar->Star = c.star;
        ASSERT_TRUE(avatar->Init(nullptr)) << c.what;
        EXPECT_EQ(avatar->HeroLevel()->text(), std::to_string(c.shownLevel)) << c.what;
        EXPECT_EQ(avatar->LitStars(), c.lit) << c.what;
        EXPECT_EQ(avatar->LitAwakeStars(), c.litAwake) << c.what;
        EXPECT_EQ(avatar->ShownStars() + avatar->ShownAwakeStars(), 5) << c.what << ": one row of five shows";
        if (!c.icon.empty()) {
            EXPECT_EQ(avatar->HeroIconName, c.icon) << c.what;
        }
    }
    // A derived record is not a gacha record; a hero the player lacks fails.
    ElementAvatar* wrong = Make();
    wrong->SetAvatarDataSource(EAvatarDataSource::eADS_Gacha);
    // The stored type is a FriendData pointer, which does not match the gacha source, so Init has
    // to return false.
    wrong->SetOutsideData(card);
    EXPECT_FALSE(wrong->Init(nullptr));
    ElementAvatar* missing = Make();
    missing->HeroTampleID = 1099;
    EXPECT_FALSE(missing->Init(nullptr));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "HeroData is null ID:1099"), 1);
    // Both failed Init calls count here, the wrong record and the missing hero, hence at least
    // two.
    EXPECT_GE(engine::Log::CountCaptured(engine::LogType::Error, "IEement SetData Error."), 2);
}

TEST_F(Avatar, NoHitPointsShowsGreyAndKilled) {
    AddHero(1001, eBJT_Defense);
    ElementAvatar* avatar = Make();
    avatar->HeroTampleID = 1001;
    ASSERT_TRUE(avatar->Init(nullptr));
    // The show type changes after Init, so it takes an UpdateAvatar call to bring it on screen.
    avatar->AvatarShowType = EAvatarShowType::eAST_Hp;
    // The same avatar goes from half to none, so the second round also checks the change: bar at
    // 0, dead tint, kill effect on.
    for (float per : {0.5f, 0.0f}) {
        avatar->Blood = 100.0f * per;
        avatar->BloodPer = per;
        avatar->UpdateAvatar();
        ASSERT_TRUE(avatar->HeroHp()->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(avatar->HeroHp()->value(), per);
        const engine::Color tint = per > 0.0f ? VarDefine::BATTLE_ATTACK_COLOR : VarDefine::BATTLE_DEAD_COLOR;
        EXPECT_FLOAT_EQ(avatar->HeroImage()->color.r, tint.r) << per;
        EXPECT_EQ(avatar->EffectKill()->activeSelf(), per == 0.0f) << per;
    }
}

TEST_F(Avatar, AGainOfAHundredExperienceStepsFromFiveDownToOne) {
    std::shared_ptr<HeroData> hero = AddHero(1001, eBJT_Defense, 3);
    hero->SetExp(2600);  // level 3 starts at 2000 in the fixture's level table
    ElementAvatar* avatar = Make();
    avatar->HeroTampleID = 1001;
    ASSERT_TRUE(avatar->Init(nullptr));
    // The 100 is already part of the hero's 2600, so the shown experience runs from 2500 to 2600.
    // That stays above 2000, so no level is crossed on the way.
    avatar->GetExp = 100;
    avatar->AvatarShowType = EAvatarShowType::eAST_GetExp;
    avatar->UpdateAvatar();
    ASSERT_TRUE(avatar->IsUpdateExp());
    std::vector<uint32_t> steps;
    uint32_t last = 0;
    // A step is at least 1, so 100 points need at most 100 rounds; the 200 only stops a run that
    // would not end.
    for (int i = 0; i < 200 && avatar->IsUpdateExp(); ++i) {
        avatar->FixedUpdate();
        // ViewAddExp is a running total, so the difference from the last value is the step.
        steps.push_back(avatar->ViewAddExp() - last);
        last = avatar->ViewAddExp();
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 5u) << "1 + 0.05 x 99, cut";
    EXPECT_EQ(steps.back(), 1u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << i;
    // The steps have to add up to exactly the gain, with no overshoot at the end, and GetExp is
    // back at 0 afterwards.
    EXPECT_EQ(last, 100u);
    EXPECT_EQ(avatar->GetExp, 0u);
    EXPECT_EQ(avatar->ViewExp(), 2600u);
}

}  // namespace
