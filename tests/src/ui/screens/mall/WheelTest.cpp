// The roulette wheel played against the sample server: the free spin past
// the debounce, the seeded prize landing the wheel in its sector after four
// seconds of game time, ten prizes revealed one by one at half their pop-out
// or all at once on a tap, the score reward window before the spin, the
// ticket's result kept until its roulette has loaded, a refused spin giving
// the menu back; and the wheel's curve, angles, drag and coast.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "core/Service.h"
#include "data/player/ItemmallData.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/ScrollRect.h"
#include "net/receive/IMallScreens.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mall/WheelUI.h"

namespace malltest {
namespace {

using TzUI::MainUI;
using TzUI::WheelUI;
using EUI = TzUI::UIName::EUI;

const std::string kPositive = "window/buttons/area_proscons/btn_positive";
const std::string kButtons = "page_wheel01/viewport/content/top/area_button/";
// The sample roulette's prize groups (sector k holds group k).
const std::map<int, int> kGroupOf = {{1, 0}, {24001, 1}, {2, 2}, {23001, 3}, {22001, 4}, {22002, 5}, {23002, 6}, {24002, 7}};

class Wheel : public MallFixture {
protected:
    void AddTables(tztest::TestTables& tables) override {
        MallFixture::AddTables(tables);
        AddMallGoods(tables);
    }
    WheelUI* OpenWheel() {
        m_Hub->WheelBtnClick();
        EXPECT_TRUE(Until([] {
            WheelUI* w = MainUI::GetUI<WheelUI>(EUI::ui_wheel);
            return w != nullptr && w->m_RouletteData != nullptr;
        }));
        Run(0.6f);  // past the debounce
        return MainUI::GetUI<WheelUI>(EUI::ui_wheel);
    }
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
    // Taps an offer, waits out the debounce and confirms.
    bool Buy(WheelUI* w, const std::string& button) {
        if (!Tap(w, kButtons + button) || !Until([] { return Box() != nullptr; })) return false;
        Run(0.6f);
        return Tap(Box(), kPositive);
    }
    static std::vector<std::string> Buys() {
        std::vector<std::string> out;
        for (const std::string& s : Sent())
            if (s.rfind("UIBuyItemmall(", 0) == 0) out.push_back(s);
        return out;
    }
    // The wheel at rest in [270 - 45k - 39, 270 - 45k - 5] (mod 360).
    static void ExpectLanded(WheelUI* w, int sector) {
        float from = std::fmod(w->WheelAngle() - static_cast<float>(270 - 45 * sector - 39), 360.0f);
        if (from < 0.0f) from += 360.0f;
        if (from > 359.99f) from -= 360.0f;  // at rest on the sector's first edge, a rounding below it
        EXPECT_GE(from, -0.01f) << w->WheelAngle() << " sector " << sector;
        EXPECT_LE(from, 34.01f) << w->WheelAngle() << " sector " << sector;
    }
    // The free spin used and its result closed.
    void UseFreeSpin(WheelUI* w) {
        ASSERT_TRUE(Buy(w, "btn_free"));
        ASSERT_TRUE(Until([w] { return w->m_isSpinning; }));
        Run(4.2f);
        ASSERT_TRUE(Tap(w, "window_item_get/area_item/btn_confirm"));
        Run(0.6f);
    }
};

TEST_F(Wheel, TheFreeSpinPastTheDebounceLandsTheSeededPrizeInItsSectorAfterFourSeconds) {
    WheelUI* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w, kButtons + "btn_free"));
    EXPECT_EQ(TextOf(w, kButtons + "btn_free/num_times"), "1/1");
    EXPECT_FALSE(Shown(w, kButtons + "btn_one"));
    EXPECT_EQ(TextOf(w, "page_wheel01/viewport/content/top/currency/num_currency"), "1150");
    EXPECT_EQ(TextOf(w, "page_wheel01/viewport/content/top/area_score/slider_number/num_value02"), "0/500");
    Sent();
    // An OK within 0.5 s of the click that opened the box does nothing.
    ASSERT_TRUE(Tap(w, kButtons + "btn_free"));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    ASSERT_TRUE(Tap(Box(), kPositive));
    Run(0.6f);
    EXPECT_TRUE(Buys().empty());
    ASSERT_TRUE(Buy(w, "btn_free"));
    EXPECT_EQ(Buys(), std::vector<std::string>{"UIBuyItemmall(5,7,801,0)"});
    ASSERT_TRUE(Until([w] { return w->m_isSpinning; }));
    ASSERT_EQ(w->ItemList.size(), 1u);
    const int sector = kGroupOf.at(w->ItemList[0]);
    EXPECT_EQ(w->itemNumber, sector);
    EXPECT_FALSE(w->m_MenuShow || w->m_BackShow) << "the menu hides while spinning";
    Run(3.8f);
    EXPECT_TRUE(w->m_isSpinning) << "four seconds of game time";
    Run(0.3f);
    ASSERT_FALSE(w->m_isSpinning);
    ExpectLanded(w, sector);
    EXPECT_GE(w->Ticks(), 3) << "a tick every turn at least";
    EXPECT_TRUE(Shown(w, "window_item_get"));
    EXPECT_TRUE(Shown(w, "window_item_get/area_item/item_spot00"));
    EXPECT_NE(w->ItemElementOne(), nullptr);
    // The free spin is gone: the single and the discounted ten are offered.
    EXPECT_TRUE(Shown(w, kButtons + "btn_one"));
    EXPECT_TRUE(Shown(w, kButtons + "btn_ten_discount"));
    EXPECT_EQ(TextOf(w, kButtons + "btn_ten_discount/num_ten/num_discount"), "400");
    ASSERT_TRUE(Tap(w, "window_item_get/area_item/btn_confirm"));
    EXPECT_TRUE(w->m_CanGetNewOne);
    EXPECT_TRUE(w->m_BackShow);
    // Neither offer lies over the other: a finger on each touches it, and the
    // single spin is bought for gems.
    for (const char* offer : {"btn_one", "btn_ten_discount"}) EXPECT_TRUE(TakesAFinger(w, kButtons + offer)) << offer;
    Run(0.6f);
    Sent();
    ASSERT_TRUE(Buy(w, "btn_one"));
    EXPECT_EQ(Buys(), std::vector<std::string>{"UIBuyItemmall(5,7,801,0)"});
    EXPECT_TRUE(Until([w] { return w->m_isSpinning; }));
}

TEST_F(Wheel, TenPrizesRevealAtHalfTheirPopOutOrAllOnATapAndAScoreRewardShowsItsWindowFirst) {
    WheelUI* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    UseFreeSpin(w);
    Sent();
    ASSERT_TRUE(Buy(w, "btn_ten_discount"));
    EXPECT_EQ(Buys(), std::vector<std::string>{"UIBuyItemmall(6,7,801,0)"});
    ASSERT_TRUE(Until([w] { return w->m_isSpinning; }));
    ASSERT_EQ(w->ItemList.size(), 10u);
    ASSERT_EQ(w->ItemElements().size(), 10u);
    // The first prize is revealed at once; the next waits for the window.
    Run(1.0f);
    EXPECT_EQ(w->m_PlayCount, 1);
    ASSERT_TRUE(Until([w] { return !w->m_isSpinning; }));
    EXPECT_EQ(w->m_PlayCount, 1);
    Run(0.3f);  // half of the first pop-out (0.5 s)
    EXPECT_EQ(w->m_PlayCount, 2);
    // A tap shows the rest at once; the rare marks wait for the last one's half.
    engine::InputSource::Tap({1279.0f, 1.0f});
    Frame();
    EXPECT_EQ(w->m_PlayCount, 10);
    Run(0.4f);
    EXPECT_EQ(w->m_PlayCount, 11);
    for (std::size_t k = 0; k < 10; ++k) {
        engine::Ref<engine::SceneObject> mark = w->ItemElements()[k]->FindChild("effect_special");
        EXPECT_EQ(mark && mark->activeSelf(), w->ItemList[k] == 23001) << k;
    }
    ASSERT_TRUE(Tap(w, "window_item_get/area_item/btn_confirm"));
    Run(0.6f);
    // 400 + 400 gems spent reach the score of 500: its reward window comes first.
    ASSERT_TRUE(Buy(w, "btn_ten_discount"));
    ASSERT_TRUE(Until([w] { return Shown(w, "window_score_get"); }));
    Run(1.0f);
    EXPECT_FALSE(w->m_isSpinning);
    EXPECT_EQ(Store().WheelAccumulateRewardItemID, 0u);
    ASSERT_TRUE(Tap(w, "window_score_get/btn_confirm"));
    Frame();
    EXPECT_TRUE(w->m_isSpinning);
    EXPECT_FALSE(Shown(w, "window_score_get"));
}

TEST_F(Wheel, ATicketsResultIsKeptUntilItsRouletteHasLoadedAndARefusedSpinGivesTheMenuBack) {
    Store().ClearRouletteData();
    Store().m_nRouletteNowTimeVersion = 0;
    Service<IMallScreens>::Get().OpenWheel({24001}, {1}, {2}, 802);
    ASSERT_TRUE(Until([] { return MainUI::GetUI<WheelUI>(EUI::ui_wheel) != nullptr; }));
    WheelUI* w = MainUI::GetUI<WheelUI>(EUI::ui_wheel);
    ASSERT_TRUE(Until([w] { return w->m_RouletteData != nullptr && !w->HasPendingResult(); }));
    EXPECT_EQ(w->m_RouletteData->m_nRouletteID, 802u);
    EXPECT_FALSE(Shown(w, "page_wheel01/viewport/content/top/area_button")) << "ticket mode";
    EXPECT_FALSE(w->m_isSpinning);
    ASSERT_TRUE(Until([w] { return w->m_isSpinning; })) << "two seconds after the result";
    EXPECT_EQ(w->itemNumber, 1);
    Run(4.2f);
    ExpectLanded(w, 1);
    ASSERT_TRUE(Tap(w, "window_item_get/area_item/btn_confirm"));

    // The store's roulette: a spin on a stale catalogue is refused and the menu comes back.
    MainUI::OnDestroyTopUI(true, true);
    Run(0.2f);
    w = OpenWheel();
    ASSERT_NE(w, nullptr);
    Store().m_nGachaNowTimeVersion = 99;
    ASSERT_TRUE(Buy(w, "btn_free"));
    EXPECT_FALSE(w->m_BackShow);
    ASSERT_TRUE(Until([w] { return w->m_BackShow; }));
    EXPECT_TRUE(w->m_CanGetNewOne);
    EXPECT_FALSE(w->m_isSpinning);
}

TEST(WheelMotion, TheCurveEasesOutThroughItsHundredKeys) {
    TzUI::WheelCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.875f);
    // Between keys the value follows the smooth step, flat at the keys.
    const float a = 1.0f - std::pow(1.0f - 0.5f, 3.0f), b = 1.0f - std::pow(1.0f - 0.51f, 3.0f);
    EXPECT_NEAR(curve.Evaluate(0.505f), a + (b - a) * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.995f), curve.Evaluate(0.99f));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f - 0.01f * 0.01f * 0.01f);
    for (float u = 0.0f; u < 1.0f; u += 0.0137f) EXPECT_LE(curve.Evaluate(u), curve.Evaluate(u + 0.0137f)) << u;
}

TEST(WheelMotion, AnglesBetweenPointsRunCounterClockwiseFromTheRight) {
    const struct {
        float x, y, angle;
    } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}};
    for (const auto& c : cases) EXPECT_NEAR(WheelUI::AngleBetweenPoints({0, 0}, {c.x, c.y}), c.angle, 1e-3f) << c.x << "," << c.y;
}

TEST_F(Wheel, ADragTurnsAtMostFiveDegreesAFrameAndTheWheelCoastsDownWithoutTurningBack) {
    WheelUI* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    engine::SceneObject* wheel = w->gameObject()->FindChild("page_wheel01/viewport/content/top/area_wheel/img_wheel").get();
    ASSERT_NE(wheel, nullptr);
    const engine::Vector3 c = wheel->transform()->position();
    // A press right of the centre, then a fast move to above it (90 degrees).
    engine::InputSource::PointerDown({c.x + 100.0f, c.y});
    Frame();
    w->DownOnWheel();
    const float before = w->WheelAngle();
    engine::InputSource::PointerMove({c.x, c.y + 100.0f});
    Frame();
    float turned = std::fmod(before - w->WheelAngle() + 360.0f, 360.0f);
    if (turned > 180.0f) turned -= 360.0f;
    EXPECT_NEAR(std::fabs(turned), 5.0f, 1e-3f);
    EXPECT_EQ(std::fabs(w->deltaRotation), 5.0f);
    engine::InputSource::PointerUp({c.x, c.y + 100.0f});
    Frame();
    EXPECT_FALSE(w->m_isMouseDrag);
    const float sign = w->deltaRotation > 0.0f ? 1.0f : -1.0f;
    float last = std::fabs(w->deltaRotation);
    for (int k = 0; k < 60; ++k) {
        Frame();
        EXPECT_GE(w->deltaRotation * sign, 0.0f) << k;
        EXPECT_LE(std::fabs(w->deltaRotation), last) << k;
        last = std::fabs(w->deltaRotation);
    }
    EXPECT_LT(last, 1.0f);
}

}  // namespace
}  // namespace malltest
