// The screens' window helpers: the guild header from the level table, the
// function-not-open box, the item tip and the check window whose owner is gone.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "UIFixture.h"
#include "data/player/GuildData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestTables.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/UtilWindow.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowTip.h"

using namespace uitest;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

class UtilWindow : public UIFramework {
protected:
    // Guild experience per level; the highest guild level is 6.
    void AddTables(tztest::TestTables& tables) override {
        // The rows are chosen for their steps: 2 to 3 and 3 to 4 rise by 200, 1 to 2 stays at
        // zero, and 5 to 6 falls from 500 to 300.
        const std::pair<int, uint32_t> rows[] = {{1, 0}, {2, 0}, {3, 200}, {4, 400}, {5, 500}, {6, 300}};
        for (const auto& [level, exp] : rows) {
            LevelQueryRow row;
            row.m_Level = level;
            row.m_FamilyExp = exp;
            tables.Row<LevelQueryTable>(std::move(row));
        }
        // The table parameter is text, so the highest level is given as a string; level 6 then has
        // no row above it.
        tables.Parameter(static_cast<int>(EParamIndex::e67_MaxLevel), "6");
    }
    template <class T>
    static T* Widget(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<T>().get();
    }
};

}  // namespace

TEST_F(UtilWindow, TheGuildHeaderShowsTheShareOfTheWayToTheNextLevel) {
    struct Case {
        int level;
        int exp;
        std::string percent;
        float sliderMax;  // negative: not set
        float sliderValue;
    };
    // The span is the next row's experience minus this row's. Level 3 with 50 gives 50 / (400 -
    // 200) = 25%. Level 5 gives 300 - 500, which wraps in 32 unsigned bits to 4294967096; as a
    // float that lies within the few units of rounding EXPECT_FLOAT_EQ allows around 4294967296,
    // and 50 of it rounds to 0%.
    const Case cases[] = {
        {3, 50, "25%", 200.0f, 50.0f},           // row 4 at 400, row 3 at 200
        {6, 30, "100%", -1.0f, -1.0f},           // the highest level: the next row is its own
        {1, 70, "0%", -1.0f, 0.0f},              // the next row holds no guild experience
        {5, 50, "0%", 4294967296.0f, 50.0f},     // a next row below this one: an unsigned span
    };
    for (const Case& c : cases) {
        GuildData guild;
        guild.SetName("Night Owls");
        guild.SetLv(c.level);
        guild.SetEXP(c.exp);
        auto* name = Widget<engine::Text>("name");
        auto* level = Widget<engine::Text>("level");
        auto* slider = Widget<engine::Slider>("slider");
        auto* percent = Widget<engine::Text>("percent");
        // No case expects a maximum of 1e10 or a value of 7, so a checked slider number can match
        // only if the helper wrote it.
        slider->SetMaxValue(1.0e10f);
        slider->SetValue(7.0f);
        Util::SetGuildInfoUI(guild, name, level, slider, percent);
        EXPECT_EQ(name->text(), "Night Owls") << c.level;
        EXPECT_EQ(level->text(), std::to_string(c.level)) << c.level;
        EXPECT_EQ(percent->text(), c.percent) << c.level;
        // A negative expectation skips the check, so the level 6 case says nothing about the
        // slider, and the level 1 case checks its value but not its maximum.
        if (c.sliderMax >= 0.0f) {
            EXPECT_FLOAT_EQ(slider->maxValue(), c.sliderMax) << c.level;
        }
        if (c.sliderValue >= 0.0f) {
            EXPECT_FLOAT_EQ(slider->value(), c.sliderValue) << c.level;
        }
    }
    // Widgets left out are skipped.
    GuildData guild;
    // The experience is left at its starting value, so level 3 shows 0% of its span of 200.
    guild.SetLv(3);
    auto* percent = Widget<engine::Text>("percent only");
    Util::SetGuildInfoUI(guild, nullptr, nullptr, nullptr, percent);
    EXPECT_EQ(percent->text(), "0%");
}

TEST_F(UtilWindow, TheFunctionNotOpenBoxHasOnlyItsYesButton) {
    Util::ShowUnderConstruction();
    // The box is only requested by the call above; its template loads here, so a lookup before
    // this would find no window.
    Settle();
    auto* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    // The fixture fills text id n with "T<n>", so these two checks show which text ids the box
    // asked for, not their wording.
    EXPECT_EQ(box->gameObject()->FindChild("window/txt_title")->GetComponent<engine::Text>()->text(), "T3000");
    EXPECT_EQ(box->gameObject()->FindChild("window/txt_content_mid")->GetComponent<engine::Text>()->text(), "T3013");
    EXPECT_TRUE(box->gameObject()->FindChild("window/buttons/btn_admit")->activeInHierarchy());
    // The two-button area is hidden through the hierarchy, which also covers a hidden parent.
    EXPECT_FALSE(box->gameObject()->FindChild("window/buttons/area_proscons")->activeInHierarchy());
}

TEST_F(UtilWindow, TheTipOpensOnlyWithATitleAndATextAndForAnOwnerStillThere) {
    engine::Ref<engine::SceneObject> owner = engine::SceneObject::Create("owner");
    engine::Ref<engine::SceneObject> itemNode = engine::ObjectTemplate::Instantiate(
        nlohmann::json{{"name", "item"}, {"components", {{{"type", "engine.RectTransform"}}}}}, m_Manager->transform(),
        false);
    ASSERT_TRUE(itemNode);
    // transform() returns the base type; the cast gives a RectTransform because the template above
    // lists that component.
    engine::Ref<engine::RectTransform> item(dynamic_cast<engine::RectTransform*>(itemNode->transform()));
    // Each of these calls lacks one of the two texts. One Settle serves both, since a window from
    // either would still be there for the check.
    Util::ShowTip(owner, item, "Sword", "", 0.0f, false);
    Util::ShowTip(owner, item, "", "Sharp.", 0.0f, false);
    Settle();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_tip));

    // The same owner and item are used again, so the added text is what lets the tip open; the
    // offset and the inverted side are passed along with it.
    Util::ShowTip(owner, item, "Sword", "Sharp.", 20.0f, true);
    Settle();
    auto* tip = MainUI::GetWindowUI<TzUI::WindowTip>(EUI::window_tip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->TipTitle, "Sword");
    EXPECT_EQ(tip->gameObject()->FindChild("window/txt_tip")->GetComponent<engine::Text>()->text(), "Sharp.");
    EXPECT_TRUE(tip->InvertPosition);
}

TEST_F(UtilWindow, ACheckWindowWhoseOwnerIsGoneIsDestroyedWhenReady) {
    TzUI::PromptData prompt;
    prompt.m_Title = "Buy";
    prompt.m_Content = "Buy it?";
    prompt.m_BtnType = TzUI::WindowCheck::EBtnType::eBT_YesOrNo;
    prompt.m_IsGemEnough = false;
    engine::Ref<engine::SceneObject> owner = engine::SceneObject::Create("owner");
    Util::OpenCheckWindow(prompt, owner);
    Settle();
    auto* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    // The prompt says whether there are enough gems and the window stores the opposite, so false
    // becomes true here.
    EXPECT_TRUE(box->GemNotEnough);
    EXPECT_EQ(box->gameObject()->FindChild("window/txt_content_mid")->GetComponent<engine::Text>()->text(), "Buy it?");
    // The first box must be gone before the second part, or the last check would find it instead
    // of the one whose owner was destroyed.
    MainUI::OnDestroyWindowUI(box->gameObject());
    Settle();

    engine::Ref<engine::SceneObject> gone = engine::SceneObject::Create("gone");
    Util::OpenCheckWindow(prompt, gone);
    // The owner dies after the request but before Settle loads the template, so the window meets a
    // dead owner when it becomes ready. DestroyImmediate is used so that the destruction does not
    // wait for a frame.
    engine::Object::DestroyImmediate(gone.get());
    Settle();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_default));
}
