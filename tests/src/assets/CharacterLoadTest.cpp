// Player characters load from the packed sample: the element table, the base
// model and the elements of a style string, over a loopback HTTP server; a
// missing table or base model ends the load with an error.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "assets/CharacterGenerator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using engine::Log;
using engine::LogType;
using engine::Ref;
using engine::SceneObject;

namespace {

// The character key, then pairs of part and element: 2 is the clothing, f the face and h the hair.
const char* kStyle = "b|2|b2002s01|f|bf001s01|h|bh001s01";

// Runs the whole path from the served files to a built model, where the generator's own tests use
// hand-made rows.
class CharacterLoadTest : public BundleFixture {
protected:
    // Returns only after the element table load has run to its end, so a character can be
    // requested straight away.
    std::shared_ptr<CharacterGenerator> Ready() {
        auto g = Make<CharacterGenerator>("char", "char");
        Run(g->LoadTable());
        return g;
    }
    Ref<SceneObject> Character(const std::shared_ptr<CharacterGenerator>& g, const std::string& style) {
        // The handle holds a Ref to the model when the load succeeds. The Ref is copied out before
        // the handle goes, and a failed load is turned into null.
        AssetHandle a = Load(g, std::make_shared<RequestItem>(style, LoadingType::Character));
        auto model = a.As<Ref<SceneObject>>();
        return model ? *model : nullptr;
    }
};

}  // namespace

// Later in this test the list of bundle names has eight entries: one for the base, a model and a
// material each for clothing and face (2 + 2), and a model with two materials for the hair (3).
TEST_F(CharacterLoadTest, AStyleStringLoadsItsBaseAndElementsAndBuildsOneModel) {
    auto g = Ready();
    EXPECT_TRUE(CharacterGenerator::IsElementDataDownloaded());
    EXPECT_TRUE(Log::HasCaptured(LogType::Log, "End Create CharacterElements "));
    EXPECT_EQ(CharacterGenerator::AvailableCharacters(), (std::vector<std::string>{"b", "g"}));
    // The table alone does not make a style ready; its base and element bundles are still to come.
    EXPECT_FALSE(g->IsDownloaded(kStyle));

    Ref<SceneObject> model = Character(g, kStyle);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "b");
    EXPECT_FALSE(model->activeSelf());
    auto r = model->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(r && r->sharedMesh());
    // Clothing 3 quads, face 1, hair 2 (two sub-meshes with two materials).
    EXPECT_EQ(r->sharedMesh()->vertexCount(), 24);
    // One sub-mesh each for clothing and face and two for the hair make 4. The vertices are (3 + 1
    // + 2) quads of 4, which is 24.
    EXPECT_EQ(r->sharedMesh()->subMeshCount(), 4);
    std::vector<std::string> materials;
    // A null material is written as "-", so that it fails the comparison below instead of being
    // dereferenced.
    for (const auto& m : r->sharedMaterials()) materials.push_back(m ? m->name() : "-");
    EXPECT_EQ(materials, (std::vector<std::string>{"b2002s01_mat", "bf001s01_mat", "bh001s01_mat", "bh001s01_mat2"}));
    EXPECT_EQ(r->sharedMaterials()[0]->shaderName(), "Toon/Character");
    EXPECT_EQ(r->bones().front()->gameObject()->name(), "Bip01");
    // The base bundle once, each element bundle once per asset loaded from it.
    EXPECT_EQ(CharacterGenerator::CharacterBundleNames(),
              (std::vector<std::string>{"b", "element/b2002s01.unity3d", "element/b2002s01.unity3d",
                                        "element/bf001s01.unity3d", "element/bf001s01.unity3d",
                                        "element/bh001s01.unity3d", "element/bh001s01.unity3d",
                                        "element/bh001s01.unity3d"}));
    EXPECT_TRUE(g->IsDownloaded(kStyle));
    // The key alone asks about the base model, which came with the style; nothing of g has been
    // requested.
    EXPECT_TRUE(g->IsDownloaded("b"));
    EXPECT_FALSE(g->IsDownloaded("g|2|g2002s01"));

    // A further copy straight from the loaded bundles.
    auto again = g->CreateWithConfigure(kStyle, "char");
    // Takes the elements from bundles that are already loaded, with no coroutine to run, so it has
    // to come before the unloading below.
    again->LoadConfigCharacterElement();
    EXPECT_TRUE(again->Generate());

    // After the two calls the bundle list, the style's ready state and the base model are all
    // gone.
    g->UnLoadAssets();
    g->UnLoadBundles();
    EXPECT_TRUE(CharacterGenerator::CharacterBundleNames().empty());
    EXPECT_FALSE(g->IsDownloaded(kStyle));
    EXPECT_FALSE(CharacterGenerator::CharacterBaseObject("b"));
}

TEST_F(CharacterLoadTest, AMissingBaseModelOrElementTableEndsTheLoadWithAnError) {
    // Only the base of g is removed; the table and the elements stay, so the failure can come from
    // nothing else.
    std::filesystem::remove(Served("Android/char/base/g"));
    auto g = Ready();
    EXPECT_FALSE(Character(g, "g|2|g2002s01|f|gf001s01|h|gh001s01"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "CharacterGenerator: the base model g cannot be loaded"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "ResourceLoader.LoadCharacter g|2|g2002s01|f|gf001s01|h|gh001s01 load failed"));
    // The other body type still loads.
    EXPECT_TRUE(Character(g, "b"));
}

TEST_F(CharacterLoadTest, ATableThatCannotBeLoadedEndsWaitingLoads) {
    // Removed before the generator is made. Ready() is not used here, so the character load itself
    // has to meet the missing table and end instead of waiting on.
    std::filesystem::remove(Served("Android/char/characterelementdatabase"));
    auto g = Make<CharacterGenerator>("char", "char");
    EXPECT_FALSE(Character(g, kStyle));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "CharacterElementHolder == null"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "the element table is not loaded, " + std::string(kStyle)));
    // The failed load must also drop its loading state, not just report the error.
    EXPECT_FALSE(CharacterGenerator::IsElementDataLoading());
}
