// Player characters: the element index and style strings, and the build of a
// character from a base model and its elements into one skinned mesh.
#include "assets/CharacterGenerator.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/CharacterMaterialNamingRule.h"
#include "assets/CharacterMeshNamingRule.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using engine::Log;
using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;

namespace {

using ElementPtr = std::shared_ptr<CharacterElement>;

// Makes a table row whose other names follow from the first: "bf001s01" gets the material
// "bf001s01_mat" and the bundle "bf001s01.unity3d". An empty mat2 means that the element has one
// material.
ElementPtr Row(const std::string& name, const std::string& mat2 = "", const std::string& hash = "00") {
    return std::make_shared<CharacterElement>(name, name + "_mat", mat2, name + ".unity3d", hash);
}

// The stored mesh of an element: n vertices, each weighted fully to bone
// `bone`, split into `subMeshes` sub-meshes of one triangle each.
nlohmann::json ElementMesh(int n, int bone, int subMeshes) {
    // The vertex and weight arrays are flat, so their numbers are appended with insert; push_back
    // below adds one nested array for each sub-mesh.
    nlohmann::json v = nlohmann::json::array(), w = nlohmann::json::array(), s = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        // x tells the bone and y the index within the element, so a vertex can be traced back
        // after the merge and the highest y is n - 1.
        v.insert(v.end(), {static_cast<float>(bone), static_cast<float>(i), 0.0f});
        // Four bone indices followed by their four weights; the whole weight is on the first.
        w.insert(w.end(), {bone, 0, 0, 0, 1.0f, 0.0f, 0.0f, 0.0f});
    }
    // The remainder keeps the indices below n however many sub-meshes are asked for. Sub-mesh 0 is
    // {0, 0, 1}; with n = 3, sub-mesh 2 is {0, 2, 0}. The triangles may be flat, as only their
    // indices are checked.
    for (int k = 0; k < subMeshes; ++k) s.push_back({0, k % n, (k + 1) % n});
    return {{"vertices", v}, {"boneWeights", w}, {"subMeshes", s}};
}

ObjectTemplatePtr ElementModel(const std::string& name, int n, int bone, int subMeshes) {
    // The same JSON form as a packed model, with the renderer as the only component and no
    // children.
    return std::make_shared<const nlohmann::json>(nlohmann::json{
        {"name", name},
        {"components", {{{"type", "engine.SkinnedMeshRenderer"}, {"mesh", ElementMesh(n, bone, subMeshes)}}}}});
}

// A base model: a skinned renderer on the root (with a mesh when asked), the
// skeleton Bip01/Spine/L15 placed away from the origin, and a dummy L05 after
// the Bip01 subtree.
ObjectTemplatePtr BaseModel(bool withMesh) {
    // "Mesh" comes before Bip01 and so must stay out of the bone list, while L05 comes after it
    // and must be in. Spine ends up at height 1 + 0.5 = 1.5.
    nlohmann::json base = nlohmann::json::parse(R"({"name": "b_base",
        "components": [{"type": "engine.SkinnedMeshRenderer"}],
        "children": [
            {"name": "Mesh", "active": false},
            {"name": "Bip01", "position": [0, 1, 0], "children": [
                {"name": "Spine", "position": [0, 0.5, 0], "children": [{"name": "L15"}]}]},
            {"name": "L05", "position": [0.3, 1, 0]}]})");
    // One bind pose with 2 on its diagonal: bones without scale would give 1 there, so a kept pose
    // can be told from a computed one.
    if (withMesh)
        base["components"][0]["mesh"] = nlohmann::json::parse(
            R"({"vertices": [0, 0, 0], "bindposes": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1]})");
    return std::make_shared<const nlohmann::json>(std::move(base));
}

// Sets up a generator over a small hand-made element table, with no server or bundles. The element
// index is static in CharacterGenerator, so SetUp fills it anew for each test.
class CharacterGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Generator = std::make_shared<CharacterGenerator>();
        m_Generator->SetFolderWithBundleName("char", "char");
        CharacterElementHolder holder;
        // A name starts with the character's letter and then the part's: "bh201s01" is character
        // b, part h. Character b has two faces and, with the row added below, three hairs.
        holder.content = {Row("b2002s01"), Row("b2005s01", "b2005s01_mat2"), Row("bf001s01"), Row("bf002s01"),
                          Row("bh001s01"),  Row("bh201s01"), Row("g2002s01"), Row("gf001s01"), Row("gh001s01")};
        // A second row of bh001s01's bundle: the first row's hash stays.
        holder.content.push_back(std::make_shared<CharacterElement>("bh001s02", "m", "", "bh001s01.unity3d", "ff"));
        CharacterGenerator::InitCharacterElement(holder);
        // Shares the row objects with the generator's index, so assets that Load() puts on a row
        // here are seen by Generate().
        m_Rows = holder.content;
    }

    // Gives the rows their loaded assets as the element loads do.
    void Load(const ElementPtr& row, int vertices, int bone, int subMeshes) {
        // A row that is not passed to this helper keeps a null _Object, which is how a test leaves
        // an element without its model.
        row->_Object = ElementModel(row->m_objectName, vertices, bone, subMeshes);
        row->material1 = std::make_shared<engine::Material>(row->m_matName);
        if (!row->m_matName2.empty()) row->material2 = std::make_shared<engine::Material>(row->m_matName2);
    }
    ElementPtr Find(const std::string& name) {
        // Gives null for a name that is not in the table; the callers here use names from SetUp.
        for (const ElementPtr& r : m_Rows)
            if (r->m_objectName == name) return r;
        return nullptr;
    }

    std::shared_ptr<CharacterGenerator> m_Generator;
    std::vector<ElementPtr> m_Rows;
};

// Flattens a configuration to texts such as "h=bh001s01", in its own order, so that one comparison
// covers parts, elements and order.
std::vector<std::string> Parts(const CharacterGenerator::Configuration& c) {
    std::vector<std::string> out;
    for (const auto& [part, element] : c) out.push_back(part + "=" + element->m_objectName);
    return out;
}

}  // namespace

TEST_F(CharacterGeneratorTest, TheIndexKeepsTableOrderAndTheFirstHashOfABundle) {
    const auto& index = CharacterGenerator::ChracterElement();
    EXPECT_EQ(CharacterGenerator::AvailableCharacters(), (std::vector<std::string>{"b", "g"}));
    const auto* hair = index.get("b")->get("h");
    ASSERT_TRUE(hair);
    // bh001s01, bh201s01 and bh001s02: two rows that name the same bundle are still two elements,
    // and the one added last comes last.
    ASSERT_EQ(hair->size(), 3u);
    EXPECT_EQ((*hair)[2]->m_objectName, "bh001s02");
    EXPECT_EQ(*CharacterGenerator::BundleHashes().get("bh001s01.unity3d"), "00");
    EXPECT_EQ(Find("b2002s01")->ModelAssetName(), "b2002s01");
    EXPECT_TRUE(CharacterGenerator::IsElementDataDownloaded());
}

TEST_F(CharacterGeneratorTest, StyleStringsParseIntoPartsInTheirOrder) {
    std::string character;
    struct Case {
        const char* style;
        std::vector<std::string> parts;
    };
    // In turn: a full style, the same in capitals, an element that is not in the table, and a part
    // with no element after it. The last two lose only the part concerned and keep the rest.
    const Case cases[] = {
        {"b|2|b2002s01|f|bf001s01|h|bh001s01", {"2=b2002s01", "f=bf001s01", "h=bh001s01"}},
        {"B|2|B2002S01|F|BF001S01|H|BH001S01", {"2=b2002s01", "f=bf001s01", "h=bh001s01"}},
        {"b|2|b2002s01|f|bf001s01|h|bh999s01", {"2=b2002s01", "f=bf001s01"}},
        {"b|2|b2002s01|f", {"2=b2002s01"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parts(m_Generator->PrepareConfigureStatic(c.style, character)), c.parts) << c.style;
        // The character key comes back through the reference, in lower case even for the style
        // that begins with "B".
        EXPECT_EQ(character, "b");
        // The message repeats the style as it was given, before any change of case.
        EXPECT_TRUE(Log::HasCaptured(LogType::Warning, std::string("configure :") + c.style));
    }
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "找不到Element:bh999s01"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "part f of b|2|b2002s01|f names no element"));
    // A character with no rows gives an empty configuration.
    EXPECT_TRUE(m_Generator->PrepareConfigureStatic("x|2|x2002s01", character).empty());

    auto g = m_Generator->CreateWithConfigure("b|2|b2002s01|f|bf001s01|h|bh001s01", "char");
    EXPECT_EQ(g->CurrentCharacterName(), "b");
    EXPECT_EQ(g->ElementFolder(), "char");
    // The configuration can be written back to the style string that made it.
    EXPECT_EQ(g->GetConfigure(), "b|2|b2002s01|f|bf001s01|h|bh001s01");
    EXPECT_TRUE(Log::HasCaptured(LogType::Log, "LoadCharacterElement GetConfig name = b|2|b2002s01|f|bf001s01|h|bh001s01"));
}

TEST_F(CharacterGeneratorTest, ABareKeyPicksOneElementOfEachPartAtRandom) {
    std::set<std::string> hairs;
    // If the three hairs are equally likely, one given hair is missed in 40 draws with a chance of
    // (2/3)^40, about 1 in 10 million. The fixed seeds also make each run draw the same.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        auto g = m_Generator->CreateWithRandomConfig("B", "char");
        EXPECT_EQ(g->CurrentCharacterName(), "b");
        const auto parts = Parts(g->CurrentConfiguration());
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[0].substr(0, 2), "2=");
        // The parts come in the order 2, f, h, so the third is the hair.
        hairs.insert(parts[2]);
    }
    EXPECT_EQ(hairs, (std::set<std::string>{"h=bh001s01", "h=bh201s01", "h=bh001s02"}));
}

TEST_F(CharacterGeneratorTest, ThreeElementsGiveOneInactiveModelWithThreeSubMeshesAndMaterialsInStyleOrder) {
    // 5, 3 and 4 vertices on bones 1, 2 and 3: different sizes and bones make a wrong offset or a
    // swapped element show in the checks below.
    Load(Find("b2002s01"), 5, 1, 1);
    Load(Find("bf001s01"), 3, 2, 1);
    Load(Find("bh001s01"), 4, 3, 1);
    // Without a mesh the base has no bind poses to keep, so they have to be computed from the
    // bones.
    CharacterGenerator::SetCharacterBaseObject("b", BaseModel(false));
    auto g = m_Generator->CreateWithConfigure("b|2|b2002s01|f|bf001s01|h|bh001s01", "char");
    Ref<SceneObject> model = g->Generate();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "b");
    EXPECT_FALSE(model->activeSelf());
    // The argument true includes inactive objects; without it the inactive model would not be
    // searched.
    EXPECT_EQ(model->GetComponentsInChildren<SkinnedMeshRenderer>(true).size(), 1u);
    Ref<SkinnedMeshRenderer> r = model->GetComponent<SkinnedMeshRenderer>();
    const std::shared_ptr<engine::Mesh>& mesh = r->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 12);
    ASSERT_EQ(mesh->subMeshCount(), 3);
    // Indices are moved by the vertices that come before: the face starts at 5, so its {0, 0, 1}
    // becomes {5, 5, 6}, and the hair starts at 5 + 3 = 8.
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{8, 8, 9}));
    ASSERT_EQ(r->sharedMaterials().size(), 3u);
    const char* order[] = {"b2002s01_mat", "bf001s01_mat", "bh001s01_mat"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->sharedMaterials()[static_cast<size_t>(i)]->name(), order[i]);
    // The materials are the model's own copies.
    EXPECT_NE(r->sharedMaterials()[0], Find("b2002s01")->material1);
    // A property set on the model's material must not show up on the element's, which other
    // characters would use too.
    r->sharedMaterials()[0]->SetFloat("_Cutoff", 0.5f);
    EXPECT_FALSE(Find("b2002s01")->material1->HasProperty("_Cutoff"));
    // Weights concatenated in part order: each vertex keeps its element's bone.
    ASSERT_EQ(mesh->boneWeights().size(), 12u);
    // Vertex 4 is the last of the clothing, 5 the first of the face and 11 the last of the hair,
    // so both ends of the ranges are covered.
    EXPECT_EQ(mesh->boneWeights()[4].boneIndex0, 1);
    EXPECT_EQ(mesh->boneWeights()[5].boneIndex0, 2);
    EXPECT_EQ(mesh->boneWeights()[11].boneIndex0, 3);
    // Bones from Bip01 on in depth-first order, the later dummy included;
    // computed bind poses are the bones' world-to-local matrices.
    std::vector<std::string> bones;
    for (const auto& b : r->bones()) bones.push_back(b->gameObject()->name());
    EXPECT_EQ(bones, (std::vector<std::string>{"Bip01", "Spine", "L15", "L05"}));
    EXPECT_EQ(r->rootBone()->gameObject()->name(), "Bip01");
    ASSERT_EQ(mesh->bindposes().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(engine::Matrix4x4::Approximately(mesh->bindposes()[i], r->bones()[i]->worldToLocalMatrix()));
    // Spine stands at (0, 1.5, 0) in the world, and its bind pose takes that point to its own
    // origin.
    EXPECT_TRUE(engine::Vector3::Approximately(mesh->bindposes()[1].MultiplyPoint3x4({0, 1.5f, 0}), {0, 0, 0}));
    // L05 is the fourth bone, index 3. "Mesh" is a child of the model but no bone, which gives -1.
    EXPECT_EQ(CharacterGenerator::BoneTreeIndex(r->bones(), "L05"), 3);
    EXPECT_EQ(CharacterGenerator::BoneTreeIndex(r->bones(), "Mesh"), -1);
    // y is the vertex index within its element, so the largest element, with five vertices, sets
    // the top at 4.
    EXPECT_EQ(mesh->bounds().max().y, 4.0f);

    // The element copies go at the end of the frame.
    engine::App::Step(0.0f);
    EXPECT_FALSE(SceneObject::FindByName("b2002s01_mat"));
}

TEST_F(CharacterGeneratorTest, TwoMaterialsMissingPartsMismatchesAndTheBasePosesKept) {
    // Two sub-meshes for the two materials of this row, so the element is accepted.
    Load(Find("b2005s01"), 4, 1, 2);
    Load(Find("bf001s01"), 3, 2, 3);  // three sub-meshes for one material: refused
    CharacterGenerator::SetCharacterBaseObject("b", BaseModel(true));
    // The hair is named in the style but was not given a model, so it is reported and left out as
    // well; the clothing alone is enough for a model.
    auto g = m_Generator->CreateWithConfigure("b|2|b2005s01|f|bf001s01|h|bh001s01", "char");
    Ref<SceneObject> model = g->Generate();
    ASSERT_TRUE(model);
    Ref<SkinnedMeshRenderer> r = model->GetComponent<SkinnedMeshRenderer>();
    // Both sub-meshes belong to the clothing, the one element that remains.
    EXPECT_EQ(r->sharedMesh()->subMeshCount(), 2);
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterials()[1]->name(), "b2005s01_mat2");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "CharacterGenerator: element bf001s01 has 3 sub-meshes for 1 materials; left out"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "CharacterElement._Object = null name = bh001s01"));
    // The base mesh's bind poses, unchanged.
    ASSERT_EQ(r->sharedMesh()->bindposes().size(), 1u);
    // A computed pose would have 1 here, and there would be four of them, one for each bone.
    EXPECT_EQ(r->sharedMesh()->bindposes()[0](0, 0), 2.0f);

    // Without a base model of the key there is no model.
    auto girl = m_Generator->CreateWithConfigure("g|2|g2002s01", "char");
    EXPECT_FALSE(girl->Generate());
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "CharacterGenerator  Generate Key g not find."));
}

TEST(CharacterNamingRuleTest, NamesSplitIntoTheirParts) {
    CharacterMeshNamingRule mesh;
    // One letter for the character, one for the part, and the rest is the type.
    mesh.setMeshName("bh201");
    EXPECT_EQ(mesh.characterName() + "," + mesh.partName() + "," + mesh.partType(), "b,h,201");
    // The same object is used again with a shorter name: the parts it lacks must become empty and
    // not keep the values of "bh201".
    mesh.setMeshName("b");
    EXPECT_EQ(mesh.characterName() + "," + mesh.partName() + "," + mesh.partType(), "b,,");
    CharacterMaterialNamingRule mat;
    // The part from the underscore on is split off, and the underscore stays with it: "_d01".
    mat.setMaterialName("bh001_d01");
    EXPECT_EQ(mat.characterName() + "," + mat.partName() + "," + mat.partType() + "," + mat.partDiffuse(), "b,h,001,_d01");
    mat.setMaterialName("b");
    EXPECT_EQ(mat.partName(), "");
    // Capital letters are accepted here.
    EXPECT_TRUE(CharacterMaterialNamingRule::IsSharedMaterial("G2000_body"));
    // "bh201" shares the material of "bh001", while "bh101" and the four-digit "bh2011" keep their
    // own names.
    EXPECT_EQ(CharacterMaterialNamingRule::MashNameToMaterialName("bh201"), "bh001");
    EXPECT_EQ(CharacterMaterialNamingRule::MashNameToMaterialName("bh101"), "bh101");
    EXPECT_EQ(CharacterMaterialNamingRule::MashNameToMaterialName("bh2011"), "bh2011");
}
