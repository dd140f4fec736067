// A graphic narrowed by a raycast filter on its object, and the pixels of a
// texture made at run time.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Lets the pointer through on the left half of the screen.
class RightHalfOnly : public Component, public ICanvasRaycastFilter {
public:
    // Accepts a point whose x is 640 or more, the right half of the 1280-wide screen the test
    // sets. {1000, 360} passes and {100, 360} is refused; the camera plays no part.
    bool IsRaycastLocationValid(const Vector2& p, const Camera*) const override { return p.x >= 640; }
};

TEST(RaycastFilter, AFilterOnTheObjectDecidesWhereItsGraphicIsHit) {
    Screen::SetNativeSize(1280, 720);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Ref<SceneObject> node = SceneObject::Create("image");
    Ref<RectTransform> rect = node->AddComponent<RectTransform>();
    node->transform()->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({1280, 720});
    Ref<Image> image = node->AddComponent<Image>();
    EXPECT_TRUE(image->Raycast({100, 360}));
    // Added after the image has already been hit once, so the image has to find filters on its own
    // object at raycast time.
    Ref<RightHalfOnly> filter = node->AddComponent<RightHalfOnly>();
    EXPECT_FALSE(image->Raycast({100, 360}));
    EXPECT_TRUE(image->Raycast({1000, 360}));
    // The event system's list obeys the filter too, so the refused point yields no hit at all.
    EXPECT_TRUE(EventSystem::current()->RaycastAll({100, 360}).empty());
    // A disabled filter narrows nothing.
    filter->SetEnabled(false);
    EXPECT_TRUE(image->Raycast({100, 360}));
}

TEST(Texture2DPixels, PixelsAreSetWholeAndReadRowByRowFromTheBottom) {
    Texture2D texture("made", 3, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());  // nothing set yet
    // Five colours for 3 x 2 = 6 pixels: a wrong count is refused.
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(5, Color::white())));
    std::vector<Color> pixels(6, Color::black());
    // The index is x + y * width: 1 + 1 * 3 = 4, column 1 of the second row from the bottom.
    pixels[1 + 1 * 3] = Color::red();
    ASSERT_TRUE(texture.SetPixels(pixels));
    EXPECT_EQ(texture.GetPixel(1, 1), Color::red());
    EXPECT_EQ(texture.GetPixel(2, 0), Color::black());
    // Column 3 does not wrap into the next row: index 3 would be the black pixel (0, 1).
    EXPECT_EQ(texture.GetPixel(3, 0), Color::clear());
    EXPECT_EQ(texture.GetPixel(0, -1), Color::clear());
    // Setting pixels does not count as an upload; Apply does.
    EXPECT_EQ(texture.uploads(), 0);
    texture.Apply();
    EXPECT_EQ(texture.uploads(), 1);
}

}  // namespace
