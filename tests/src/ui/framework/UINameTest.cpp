/*
 * Checks that the UI name enum and the refresh code enum keep their numbers, and that a UI value
 * turns into its template name and back. The tests use static functions and constants alone, so
 * they need neither a manager nor a scene.
 */
#include <gtest/gtest.h>

#include "ui/framework/ERefresh.h"
#include "ui/framework/UIName.h"

using TzUI::UIName;
using EUI = TzUI::UIName::EUI;

TEST(UIName, NamesAreTheTemplateNames) {
    struct Case {
        EUI ui;
        const char* name;
    };
    const Case cases[] = {
        {EUI::ui_login, "ui_login"},           {EUI::ui_menu, "ui_menu"},
        {EUI::ui_dialog, "ui_dialog"},         {EUI::ui_wheel, "ui_wheel"},
        {EUI::window_default, "window_default"}, {EUI::window_get, "window_get"},
        {EUI::window_tip, "window_tip"},       {EUI::dragslot_hero, "dragslot_hero"},
        {EUI::content_itemlist1, "content_itemlist1"}, {EUI::unnamed_150, "unnamed_150"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIName::GetUIName(c.ui), c.name);
    EXPECT_EQ(static_cast<int>(EUI::window_default), 74);
    EXPECT_EQ(static_cast<int>(EUI::ui_dialog), 20);
    EXPECT_EQ(static_cast<int>(EUI::element_arrow), 139);
    EXPECT_EQ(UIName::Count, 151);
}

TEST(UIName, EveryValueRoundTripsAndOutsideValuesGiveTheirNumber) {
    // Count is one past the last named value, so the loop runs from 0 to 150; the streamed i tells
    // which value failed to parse.
    for (int i = 0; i < UIName::Count; ++i) {
        EUI back{};
        ASSERT_TRUE(UIName::TryParse(UIName::GetUIName(static_cast<EUI>(i)), back)) << i;
        EXPECT_EQ(static_cast<int>(back), i);
    }
    // 151 is the first value past the names, so it comes back as its own digits instead of a name.
    EXPECT_EQ(UIName::GetUIName(static_cast<EUI>(151)), "151");
    EUI none{};
    EXPECT_FALSE(UIName::TryParse("ui_nothing", none));
}

TEST(ERefresh, CodesKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(TzUI::ERefresh::eER_None), -1);
    EXPECT_EQ(static_cast<int>(TzUI::ERefresh::eER_Create_Name), 7);
    EXPECT_EQ(static_cast<int>(TzUI::ERefresh::eER_Item_Change), 17);
    EXPECT_EQ(static_cast<int>(TzUI::ERefresh::eER_Point_Update), 79);
    EXPECT_EQ(static_cast<int>(TzUI::ERefresh::eER_AbyssRefreshData), 92);
    EXPECT_EQ(TzUI::kRefreshCodeCount, 94);
}
