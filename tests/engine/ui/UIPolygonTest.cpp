// The polygon graphic: corners at their own distances, clamped to the rim,
// built from a template and rebuilt when marked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIPolygon.h"

namespace {

using engine::UIPolygon;

engine::Ref<engine::SceneObject> Radar(nlohmann::json fields) {
    engine::RegisterUIComponents();
    engine::Screen::SetNativeSize(1280, 720);
    fields["type"] = "engine.UIPolygon";
    const nlohmann::json t = {{"name", "radar"},
                              {"components",
                               {{{"type", "engine.Canvas"}},
                                {{"type", "engine.RectTransform"}, {"sizeDelta", {200, 100}}},
                                fields}}};
    return engine::ObjectTemplate::Instantiate(t, nullptr, false);
}

TEST(UIPolygon, CornersSitAtTheirDistancesClockwiseFromTheTop) {
    engine::Ref<engine::SceneObject> node = Radar({{"sides", 5}});
    UIPolygon* p = node->GetComponent<UIPolygon>().get();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->sides(), 5);
    p->SetDistance(0, 0.5f);
    p->SetDistance(1, 2.0f);   // past the rim
    p->SetDistance(2, -1.0f);  // below the centre
    p->SetDistance(7, 0.3f);   // no such corner
    EXPECT_FLOAT_EQ(p->distance(1), 1.0f);
    EXPECT_FLOAT_EQ(p->distance(2), 0.0f);
    EXPECT_EQ(p->rebuilds(), 0);
    p->SetVerticesDirty();
    ASSERT_EQ(p->Vertices().size(), 5u);
    EXPECT_EQ(p->rebuilds(), 1);
    // Corner 0 at half the half height straight up.
    const engine::Rect r = p->rectTransform()->rect();
    const engine::Vector2 c = r.center();
    EXPECT_NEAR(p->Vertices()[0].x, c.x, 1e-3f);
    EXPECT_NEAR(p->Vertices()[0].y, c.y + r.height * 0.25f, 1e-3f);
    // Corner 1 on the rim, to the right (clockwise): sin 72 degrees of the half width.
    EXPECT_NEAR(p->Vertices()[1].x, c.x + r.width * 0.5f * 0.9510565f, 1e-2f);
    EXPECT_NEAR(p->Vertices()[2].x, c.x, 1e-3f);
    EXPECT_NEAR(p->Vertices()[2].y, c.y, 1e-3f);
}

TEST(UIPolygon, TheTemplateGivesTheDistancesAndTheirCount) {
    engine::Ref<engine::SceneObject> node = Radar({{"distances", {0.1, 0.2, 0.3, 1.5}}});
    UIPolygon* p = node->GetComponent<UIPolygon>().get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->distances(), (std::vector<float>{0.1f, 0.2f, 0.3f, 1.0f}));
    p->SetSides(2);
    EXPECT_EQ(p->sides(), 3);
}

}  // namespace
