// The model helpers: two models swap their skins renderer by renderer, and a
// model's animation jumps forward at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/UtilModel.h"

using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;

namespace {

// A model with one skinned renderer per part name, each below the root.
Ref<SceneObject> Model(const std::string& name, std::initializer_list<const char*> parts) {
    // Mesh and material names are built from the model and part names, "old" and "body" giving
    // "old_body" and "old_body_mat", so after a swap a name still tells which model the piece came
    // from.
    Ref<SceneObject> root = SceneObject::Create(name);
    for (const char* part : parts) {
        Ref<SceneObject> child = SceneObject::Create(part);
        // Children are attached in the order of the parts list, and the skin swap pairs renderers
        // by that order, so the lists given to two models decide which parts meet.
        child->transform()->SetParent(root->transform(), false);
        Ref<SkinnedMeshRenderer> r = child->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(std::make_shared<engine::Mesh>(name + "_" + part));
        r->SetSharedMaterials({std::make_shared<engine::Material>(name + "_" + part + "_mat")});
    }
    return root;
}

std::string MeshOf(const Ref<SceneObject>& model, const char* part) {
    // The part must exist in the model: the lookup is dereferenced unchecked.
    return model->FindChild(part)->GetComponent<SkinnedMeshRenderer>()->sharedMesh()->name();
}
std::string MaterialOf(const Ref<SceneObject>& model, const char* part) {
    return model->FindChild(part)->GetComponent<SkinnedMeshRenderer>()->sharedMaterials().at(0)->name();
}

}  // namespace

TEST(UtilModelTest, ApplySkinSwapsMeshesAndMaterialsPairedInTreeOrder) {
    // Three renderers against two: body and face find partners, hair is left over.
    Ref<SceneObject> shown = Model("old", {"body", "face", "hair"});
    Ref<SceneObject> fresh = Model("new", {"body", "face"});
    Util::CharacterApplySkin(shown.get(), fresh.get());
    EXPECT_EQ(MeshOf(shown, "body"), "new_body");
    EXPECT_EQ(MaterialOf(shown, "face"), "new_face_mat");
    EXPECT_EQ(MeshOf(fresh, "body"), "old_body");  // the source wears the target's old look
    EXPECT_EQ(MaterialOf(fresh, "face"), "old_face_mat");
    EXPECT_EQ(MeshOf(shown, "hair"), "old_hair");  // no partner: kept

    // A missing model changes nothing.
    Util::CharacterApplySkin(shown.get(), nullptr);
    // Each call lacks one side, so both models are checked afterwards; a half-done swap would show
    // on the one that was given.
    Util::CharacterApplySkin(nullptr, fresh.get());
    EXPECT_EQ(MeshOf(shown, "body"), "new_body");
    EXPECT_EQ(MeshOf(fresh, "body"), "old_body");
}

TEST(UtilModelTest, AnimUpdateJumpsThePoseForwardAtOnce) {
    Ref<SceneObject> model = SceneObject::Create("model");
    Ref<engine::Animator> animator = model->AddComponent<engine::Animator>();
    std::string error;
    animator->runtimeAnimatorController = engine::RuntimeAnimatorController::FromJson(
        nlohmann::json::parse(R"({"name": "c", "clips": [{"name": "idle", "length": 4.0, "loop": true}],
                                 "layers": [{"states": [{"name": "stand01", "clip": "idle"}]}]})"),
        error);
    // The parser's message is printed on failure, and the test stops here because the steps below
    // need a controller.
    ASSERT_NE(animator->runtimeAnimatorController, nullptr) << error;
    // The clip lasts four seconds, so one second moves the normalized time by 1 / 4 = 0.25.
    Util::CharacterAnimUpdate(model.get(), 1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    // The overload taking the animator itself goes on from where the model overload stopped: 0.25
    // + 0.25 = 0.5.
    Util::CharacterAnimUpdate(animator.get(), 1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Without a model or an animator nothing happens.
    Util::CharacterAnimUpdate(static_cast<SceneObject*>(nullptr), 1.0f);
    // An object with no Animator; the check is simply that the call returns.
    Util::CharacterAnimUpdate(SceneObject::Create("bare").get(), 1.0f);
}
