// A model's specular strength: set on the materials of its active skinned and
// plain mesh renderers, reset to 1, and adapted to the scene light's
// brightness (the "Directional Light" outside a battle stage).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/staging/UtilSpecular.h"

namespace util_specular_test {

// The model has two active renderers, with two materials and one, and an inactive one that must
// stay untouched.
class ModelSpecular : public ::testing::Test {
protected:
    void SetUp() override {
        m_Model = engine::SceneObject::Create("m001");
        m_Skin = Renderer<engine::SkinnedMeshRenderer>("body", 2);
        m_Plain = Renderer<engine::MeshRenderer>("weapon", 1);
        m_Hidden = Renderer<engine::MeshRenderer>("spare", 1);
        m_Hidden->gameObject()->SetActive(false);
    }
    template <class T>
    engine::Ref<T> Renderer(const char* name, int materials) {
        // The part hangs under the model's transform, which is how code given just the model can
        // reach its renderer.
        engine::Ref<engine::SceneObject> part = engine::SceneObject::Create(name, m_Model->transform());
        engine::Ref<T> r = part->AddComponent<T>();
        std::vector<std::shared_ptr<engine::Material>> list;
        // Every slot gets its own material, so a value written to one can't show up in another.
        for (int i = 0; i < materials; ++i) list.push_back(std::make_shared<engine::Material>("mat"));
        r->SetMaterials(list);
        return r;
    }
    // "_SpecularPower" of every material of the three renderers, in order.
    std::vector<float> Powers() {
        // Entries 0 and 1 are the skin's, 2 the weapon's and 3 the hidden spare's; -1 marks a
        // material on which the property was never set.
        std::vector<float> out;
        for (engine::Renderer* r : {static_cast<engine::Renderer*>(m_Skin.get()),
                                    static_cast<engine::Renderer*>(m_Plain.get()),
                                    static_cast<engine::Renderer*>(m_Hidden.get())})
            for (const auto& m : r->materials())
                out.push_back(m->HasProperty("_SpecularPower") ? m->GetFloat("_SpecularPower") : -1.0f);
        return out;
    }
    // Each call creates another light object, so a test that wants a different sun resets the
    // world first.
    static void Sun(float intensity, engine::Color color = engine::Color(1, 1, 1, 1)) {
        engine::Ref<engine::Light> light =
            engine::SceneObject::Create("Directional Light")->AddComponent<engine::Light>();
        light->intensity = intensity;
        light->color = color;
    }

    engine::Ref<engine::SceneObject> m_Model;
    engine::Ref<engine::SkinnedMeshRenderer> m_Skin;
    engine::Ref<engine::MeshRenderer> m_Plain;
    engine::Ref<engine::MeshRenderer> m_Hidden;
};

TEST_F(ModelSpecular, SetAndResetReachTheActiveRenderersOnly) {
    Util::SetModelSpecular(m_Model.get(), 1.4f);
    EXPECT_EQ(Powers(), (std::vector<float>{1.4f, 1.4f, 1.4f, -1.0f}));
    // Resetting writes 1 and keeps the property, so the active entries read 1 and not -1.
    Util::ResetModelSpecular(m_Model.get());
    EXPECT_EQ(Powers(), (std::vector<float>{1.0f, 1.0f, 1.0f, -1.0f}));
    Util::SetModelSpecular(nullptr, 2.0f);  // nothing to do
}

TEST_F(ModelSpecular, TheStrengthFollowsTheLightsBrightness) {
    struct Case {
        float brightness;
        float strength;
    };
    // Below 0.25 the strength is 0.25 / brightness, at most 1.2, and above 0.75 it is 0.75 /
    // brightness, at least 0.9. So 0.8 gives 0.75 / 0.8 = 0.9375, while 2.0 gives 0.375, raised to
    // 0.9. Zero brightness yields the upper limit.
    const Case cases[] = {
        {0.0f, 1.2f},  {0.2f, 1.2f},   // 0.25 / 0.2 = 1.25, limited
        {0.25f, 1.0f}, {0.5f, 1.0f}, {0.75f, 1.0f},
        {0.8f, 0.9375f}, {1.0f, 0.9f},  // 0.75 limited from below
        {2.0f, 0.9f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Util::SpecularForBrightness(c.brightness), c.strength) << c.brightness;
}

TEST_F(ModelSpecular, TheSceneLightAdaptsTheModelAndNoLightLeavesIt) {
    Util::AutoAdjustModelSpecular(m_Model.get());
    EXPECT_EQ(Powers(), (std::vector<float>{-1.0f, -1.0f, -1.0f, -1.0f})) << "no light, nothing changes";
    Sun(0.2f);
    // White light of intensity 0.2 has brightness 0.2, so the strength is the limited 1.2 of the
    // table above.
    Util::AutoAdjustModelSpecular(m_Model.get());
    EXPECT_FLOAT_EQ(Powers()[0], 1.2f);
    engine::App::ResetWorld();
    // The members still refer to the model from before the reset, so SetUp builds a new one whose
    // materials lack the property again.
    SetUp();
    // A pure red light of intensity 2 has brightness 2 x 0.299 = 0.598: neutral.
    Sun(2.0f, engine::Color(1, 0, 0, 1));
    Util::AutoAdjustModelSpecular(m_Model.get());
    // The entry went from -1 to 1, so a neutral brightness is written too, unlike the case without
    // a light.
    EXPECT_FLOAT_EQ(Powers()[2], 1.0f);
}

}  // namespace util_specular_test
