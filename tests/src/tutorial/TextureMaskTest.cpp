// The texture mask: its holes' clear inside and soft edge, pixel by pixel,
// and the pointer passing through the holes only.
#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"
#include "TutorialOverlayFixture.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TextureMask.h"

namespace tztest {
namespace {

class TextureMaskTest : public TutorialOverlay {
protected:
    engine::Ref<TextureMask> Mask(std::vector<engine::Rect> holes) {
        engine::Ref<engine::SceneObject> node = Node("mask", {0, 0, 1280, 720});
        node->AddComponent<engine::Image>();
        engine::Ref<TextureMask> mask = node->AddComponent<TextureMask>();
        mask->m_aryRect = std::move(holes);
        Frame();  // it draws when it starts
        return mask;
    }
    static float Alpha(const TextureMask& mask, int x, int y) { return mask.m_texture->GetPixel(x, y).a; }
};

TEST_F(TextureMaskTest, AHoleIsClearInsideWithASoftEdgeOfTwentyRings) {
    engine::Ref<TextureMask> mask = Mask({{400, 300, 100, 60}});
    ASSERT_TRUE(mask->m_texture);
    ASSERT_EQ(mask->m_texture->width(), 1280);
    ASSERT_EQ(mask->m_texture->height(), 720);
    // Once when the picture is made, once for the hole.
    EXPECT_EQ(mask->m_texture->uploads(), 2);
    int clear = 0, notClear = 0;
    for (int x = 330; x < 470; ++x)
        for (int y = 250; y < 350; ++y) {
            const bool inside = x >= 350 && x <= 449 && y >= 270 && y <= 329;
            (Alpha(*mask, x, y) == 0.0f) == inside ? ++clear : ++notClear;
        }
    EXPECT_EQ(notClear, 0);
    EXPECT_EQ(clear, 140 * 100);
    // The dark area around it, the rings from the outermost inward.
    const float dark = 0.6f;
    struct Case {
        int x, y;
        float alpha;
    };
    const Case cases[] = {
        {329, 300, dark},                          // left of the hole area
        {470, 300, dark},                          // right of it
        {400, 249, dark},                          // below
        {400, 350, dark},                          // above
        {330, 300, dark * (1 - 1.0f / 21)},        // outermost ring: 1/21 of the way to clear
        {469, 300, dark * (1 - 1.0f / 21)},        // mirrored to the right
        {400, 349, dark * (1 - 1.0f / 21)},        // and to the top
        {349, 300, dark * (1 - 20.0f / 21)},       // the 20th ring
        {335, 255, dark * (1 - 6.0f / 21)},        // a corner pixel takes the smaller ring
        {340, 252, dark * (1 - 3.0f / 21)},
    };
    for (const Case& c : cases) EXPECT_NEAR(Alpha(*mask, c.x, c.y), c.alpha, 1e-5f) << c.x << ", " << c.y;
}

TEST_F(TextureMaskTest, AHolePartlyOutsideThePictureIsClippedAtItsSides) {
    engine::Ref<TextureMask> mask = Mask({{10, 710, 100, 60}});
    EXPECT_EQ(Alpha(*mask, 0, 700), 0.0f);
    EXPECT_EQ(Alpha(*mask, 59, 719), 0.0f);
    EXPECT_NEAR(Alpha(*mask, 79, 719), 0.6f * (1 - 1.0f / 21), 1e-5f);
    EXPECT_NEAR(Alpha(*mask, 80, 719), 0.6f, 1e-5f);
    // Nothing spilled over the picture's sides onto the far edge.
    EXPECT_NEAR(Alpha(*mask, 1279, 700), 0.6f, 1e-5f);
    EXPECT_NEAR(Alpha(*mask, 1279, 0), 0.6f, 1e-5f);
}

// A click step on a mask with two holes: a press in a hole reaches the
// control beneath and does not end the part; a press on the dark area is
// caught and ends it.
TEST_F(TextureMaskTest, AClickMaskLetsPressesThroughItsHolesOnly) {
    int left = 0, right = 0, elsewhere = 0;
    CountingButton("left", {250, 250, 100, 100}, left);
    CountingButton("right", {850, 250, 100, 100}, right);
    CountingButton("elsewhere", {550, 550, 100, 100}, elsewhere);
    engine::Ref<TextureMask> mask = Mask({{300, 300, 100, 100}, {900, 300, 100, 100}});
    engine::Ref<NoviceTeachingEndItem> item = mask->gameObject()->AddComponent<NoviceTeachingEndItem>();
    item->m_manager = engine::Ref<engine::Component>(m_Manager.get());
    item->m_endType = ENoviceTeachingEndType::ENTE_Click;
    Frame();

    engine::InputSource::Tap({300, 300});
    Frame();
    engine::InputSource::Tap({905, 290});
    Frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_FALSE(item->m_bExecuteEnd);
    // The soft edge catches the press like the dark area.
    engine::InputSource::Tap({245, 300});
    Frame();
    EXPECT_TRUE(item->m_bExecuteEnd);
    EXPECT_EQ(left, 1);
    // A press on the dark area is passed on to what lies beneath it.
    item->m_bExecuteEnd = false;
    engine::InputSource::Tap({600, 600});
    Frame();
    EXPECT_EQ(elsewhere, 1);
    EXPECT_TRUE(item->m_bExecuteEnd);
}

}  // namespace
}  // namespace tztest
