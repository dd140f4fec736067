// The global event handler on the hub of the sample character: the hero
// equipment lesson's reopening, which asks again whether that lesson is still
// the one to run, and the combat-power display from the sample's template
// "element_powerup".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ui/screens/hero/HeroFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/PowerHintData.h"
#include "data/local/CharacterManager.h"
#include "data/player/HeroData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/tables/ENoviceType.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/HeroUI.h"
#include "shell/GeneralExe.h"

namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

class GeneralExeTest : public herotest::HeroFixture {
protected:
    void SetUp() override {
        herotest::HeroFixture::SetUp();
        m_Exe = engine::SceneObject::Create("GeneralExe")->AddComponent<GeneralExe>();
        OpenHub();
    }
    // The list and the caller share one object, so a test can change the returned lesson after it
    // has been queued.
    static std::shared_ptr<NoviceTeachingState> AddLesson(ENoviceType type) {
        auto state = std::make_shared<NoviceTeachingState>(type, false, false);
        CharacterManager::GetNoviceStateData()->NoviceStateList().push_back(state);
        return state;
    }
    static std::string Shown(engine::SceneObject* display, const std::string& pair, const char* child) {
        engine::Ref<engine::SceneObject> node = display->FindChild("s70061/s01/s70044/power/" + pair + "/" + child);
        return node ? (node->activeSelf() ? "on" : "off") : "<none>";
    }
    engine::Ref<GeneralExe> m_Exe;
};

// Hero 1002 has the latest EarnTime (200) but is neither the last added nor the highest id;
// picking by either of those would give 1003 and fail.
TEST_F(GeneralExeTest, TheEquipmentLessonReopensOnTheNewestHeroOnlyWhileItIsStillDue) {
    AddHero(1001, eBJT_Defense)->EarnTime = 100;
    AddHero(1002, eBJT_Melee)->EarnTime = 200;  // gained last
    AddHero(1003, eBJT_Remote)->EarnTime = 150;
    struct Case {
        const char* what;
        bool lookedMeanwhile;  // the lesson was seen while the box waited
        bool opens;
    };
    const Case cases[] = {{"still due", false, true}, {"seen meanwhile", true, false}};
    for (const Case& c : cases) {
        // Both cases run in one fixture. Without the clear, the first case's unseen lesson would
        // still be in the list during the second case.
        CharacterManager::GetNoviceStateData()->NoviceStateList().clear();
        std::shared_ptr<NoviceTeachingState> lesson = AddLesson(ENoviceType::eNT_HeroEquipUpGrade);
        // The lesson has to be due before the flag changes, otherwise the second case could stay
        // closed for another reason.
        ASSERT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_HeroEquipUpGrade) << c.what;
        lesson->m_isLooked = c.lookedMeanwhile;
        GeneralExe::NoviceReOpen();
        Arrive();
        TzUI::HeroUI* screen = MainUI::GetUI<TzUI::HeroUI>(EUI::ui_hero);
        EXPECT_EQ(screen != nullptr && MainUI::IsTopUI(EUI::ui_hero), c.opens) << c.what;
        // The screen is taken down between cases, so that one left from the first is not mistaken
        // for a reopening in the second.
        if (screen != nullptr) {
            EXPECT_EQ(screen->m_HeroID, 1002) << c.what;
            MainUI::DestroyUI(EUI::ui_hero);
            Arrive();
        }
    }
}

TEST_F(GeneralExeTest, ThePowerDisplayCountsUpFromTheSampleTemplateThenGoes) {
    // The values travel with POWER_SET alone; POWER_SHOW carries none, so it has to come second.
    EventNote::Invoke(EventKeys::POWER_SET, PowerHintData(100, 180));
    EventNote::Invoke(EventKeys::POWER_SHOW);
    Arrive();
    engine::SceneObject* display = GeneralExe::m_ElementPower().get();
    ASSERT_NE(display, nullptr) << "the sample ships element_powerup";
    EXPECT_TRUE(display->activeInHierarchy());
    ASSERT_TRUE(MainUI::main()->m_effectLayer);
    EXPECT_EQ(display->transform()->parent().get(), MainUI::main()->m_effectLayer->transform());
    // 100 to 180 is a gain, so both pairs must show "up" and hide "down".
    for (const char* pair : {"s07088_2", "s07088_3"}) {
        EXPECT_EQ(Shown(display, pair, "up"), "on") << pair;
        EXPECT_EQ(Shown(display, pair, "down"), "off") << pair;
    }
    Frame(1.2f);
    for (const char* pair : {"s07088_2", "s07088_3"})
        EXPECT_EQ(TextOf(display->transform(), std::string("s70061/s01/s70044/power/") + pair + "/num_force"), "180")
            << pair;
    // Together with the 1.2 above this makes 3.2, just past the three seconds the check below
    // names.
    Frame(2.0f);
    EXPECT_FALSE(display->activeSelf()) << "gone after three seconds";
}

}  // namespace
