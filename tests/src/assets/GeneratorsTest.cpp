// Every asset kind of the packed sample loads through its generator, over a
// loopback HTTP server, from its folder's map and manifest.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetDataTypes.h"
#include "assets/AudioGenerator.h"
#include "assets/BiologyGenerator.h"
#include "assets/CutsceneGenerator.h"
#include "assets/DBGenerator.h"
#include "assets/EffectGenerator.h"
#include "assets/HeroGenerator.h"
#include "assets/ItemGenerator.h"
#include "assets/LuaGenerator.h"
#include "assets/NoviceTeachingDataGenerator.h"
#include "assets/PrefabGenerator.h"
#include "assets/SceneGenerator.h"
#include "assets/SceneWorldDataGenerator.h"
#include "assets/UIGenerator.h"
#include "assets/UIIconGenerator.h"
#include "data/tables/IQueryTableInfo.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace {

// Stand-ins for the data asset types that later parts define: the stored
// JSON, kept whole.
struct StoredJson {
    // The whole parsed document, so that a test can look at any stored field.
    nlohmann::json fields;
};
// The three kinds are separate types, although they add nothing, so that a test can ask an asset
// for exactly the kind it expects.
struct WorldDataStandIn : StoredJson {};
struct CutsceneDataStandIn : StoredJson {};
struct NovicePartStandIn : StoredJson {};

// Registers a reader that turns the stored bytes into a T, for any T with a "fields" member. A
// failed parse is reported through the error string and an empty asset, not by an exception.
template <class T>
void RegisterJsonType(const char* type) {
    engine::DataAssetTypes::Register(type, [](std::span<const uint8_t> bytes, std::string_view, std::string& error) {
        // The last argument turns exceptions off, so malformed input comes back as a discarded
        // value, which the next check catches.
        auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (j.is_discarded()) {
            error = "not JSON";
            return engine::Asset();
        }
        auto v = std::make_shared<T>();
        v->fields = std::move(j);
        return engine::Asset::Make(v);
    });
}

class GeneratorsTest : public BundleFixture {
protected:
    // The readers must be registered before a test loads data of these types, because the type
    // name stored in the bundle selects the reader.
    void SetUp() override {
        BundleFixture::SetUp();
        RegisterJsonType<WorldDataStandIn>(kWorldDataType);
        RegisterJsonType<CutsceneDataStandIn>(kCutsceneDataType);
        RegisterJsonType<NovicePartStandIn>(kNoviceTeachingPartType);
    }
    // Makes a generator and runs its table load to the end, so the map is complete before the
    // first request. A generator that is used without a map is made with Make alone.
    template <class G>
    std::shared_ptr<G> Ready(const std::string& folder, const std::string& info) {
        auto g = Make<G>(folder, info);
        Run(g->LoadTable());
        return g;
    }
    // Tells two failures apart: an empty string means that there is no asset or it is not a
    // template, "?" means a template without a name.
    std::string TemplateName(const AssetHandle& a) {
        auto t = a.As<const nlohmann::json>();
        return t ? t->value("name", std::string("?")) : std::string();
    }
};

TEST_F(GeneratorsTest, ModelsLoadByIdAndMonstersGetTheirVariantTexture) {
    auto heroes = Ready<HeroGenerator>("hero/herounit", "herounit");
    // The part from "$" on is not used for the lookup: the request is served by m001_prefab, and
    // the template is cached under "m001".
    auto hero = std::make_shared<RequestItem>("m001$120", LoadingType::Hero);
    EXPECT_EQ(TemplateName(Load(heroes, hero)), "m001_prefab");
    ObjectTemplatePtr cached;
    EXPECT_TRUE(heroes->GetLoadedObj("m001", cached));
    // Hero ids are not lower-cased: a capital finds no map entry.
    EXPECT_FALSE(Load(heroes, std::make_shared<RequestItem>("A001", LoadingType::Hero)));
    EXPECT_EQ(m_Notice->hints.back(), "Error Message|LoadAsset Not Find! Type:Hero Name:A001");

    auto monsters = Ready<BiologyGenerator>("biology/biologyunit", "biologyunit");
    // The id is made of a model and a two-digit variant: "m20102" loads the template of "m201",
    // and "02" selects the texture, which is named "m20102" again.
    auto monster = std::make_shared<RequestItem>("m20102", LoadingType::Bio);
    AssetHandle bio = Load(monsters, monster);
    ASSERT_EQ(TemplateName(bio), "m201_prefab");
    // The instance is made from the template that the load above stored in the request, so it has
    // to come after it.
    engine::Ref<engine::SceneObject> spawned = monster->InstancePrefab();
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(monsters->SetBioTexture(spawned, "m201", "02"));
    auto renderer = spawned->GetComponent<engine::SkinnedMeshRenderer>();
    // Checks each link before following the next, so a broken chain stops the test here instead of
    // dereferencing null below.
    ASSERT_TRUE(renderer && renderer->sharedMaterial() && renderer->sharedMaterial()->mainTexture());
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture()->name(), "m20102");
    // The sample has no variant "07" for this model: the call returns false and logs the model and
    // the variant separately.
    EXPECT_FALSE(monsters->SetBioTexture(spawned, "m201", "07"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Can't Find Bio :m201 Texture :07"));
}

TEST_F(GeneratorsTest, UiTemplatesAndIconsFromSheetsAndTextures) {
    auto ui = Ready<UIGenerator>("ui", "ui");
    // The asset name and the name inside the template are independent: "ui_menu" holds a template
    // called "hub".
    EXPECT_EQ(TemplateName(Load(ui, std::make_shared<RequestItem>("ui_menu", LoadingType::UI))), "hub");
    ObjectTemplatePtr tpl;
    // Unlike the effect cache, this lookup accepts capitals for a template requested in lower
    // case.
    EXPECT_TRUE(ui->GetLoadedObj("UI_MENU", tpl));

    auto icons = Ready<UIIconGenerator>("ui_icon", "ui_icon");
    // "icon_item_1" is found in the sheet "icon_item"; the first request of a
    // sheet's sprite caches the whole sheet.
    auto fromSheet = Load(icons, std::make_shared<RequestItem>("icon_item_1", LoadingType::UIIcon)).As<engine::Sprite>();
    ASSERT_TRUE(fromSheet);
    EXPECT_EQ(fromSheet->name(), "icon_item_1");
    // The second cell of the sheet: x starts at 64, right after the 64 wide icon_item_0.
    EXPECT_EQ(fromSheet->rect(), engine::Rect(64, 0, 64, 64));
    std::shared_ptr<engine::Sprite> other;
    // This sprite was never requested. It is found because loading icon_item_1 cached its
    // neighbours, and the request below must return the same object, not a new one.
    EXPECT_TRUE(icons->GetLoadedObj("icon_item_0", other));
    EXPECT_EQ(Load(icons, std::make_shared<RequestItem>("icon_item_0", LoadingType::UIIcon)).As<engine::Sprite>(), other);
    // A plain texture becomes a sprite of its full size, pivot in the corner.
    auto fromTexture = Load(icons, std::make_shared<RequestItem>("hero_1001", LoadingType::UIIcon)).As<engine::Sprite>();
    ASSERT_TRUE(fromTexture);
    EXPECT_EQ(fromTexture->rect(), engine::Rect(0, 0, 128, 128));
    EXPECT_EQ(fromTexture->pivot(), engine::Vector2(0, 0));
    // The default buff icon is found by its own name.
    auto unknown = Load(icons, std::make_shared<RequestItem>("unknown_skill", LoadingType::UIIcon)).As<engine::Sprite>();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->rect(), engine::Rect(0, 0, 64, 64));
}

// Every icon the sample ships (a texture, a sprite, or a sprite of a sheet)
// is found by its own name when nothing is cached yet: a screen may ask for
// any of them first, as the sign-in window asks for the gold icon item_10001.
TEST_F(GeneratorsTest, EverySampleIconLoadsByItsOwnNameIntoAnEmptyCache) {
    // The names are read from the sample's own pack list, so an icon added there is covered
    // without a change here.
    const std::filesystem::path sample = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample";
    std::ifstream in(sample / "patch.json");
    // Parsing without exceptions turns a file that is absent or malformed into a discarded value,
    // which is not an object and so fails the assertion below.
    const nlohmann::json pack = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(pack.is_object());
    std::vector<std::string> names;
    for (const nlohmann::json& folder : pack.value("folders", nlohmann::json::array())) {
        if (folder.value("folder", "") != "ui_icon") continue;
        for (const nlohmann::json& bundle : folder.value("bundles", nlohmann::json::array()))
            for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array())) {
                // A texture file that is not JSON parses to a discarded value. Since value()
                // throws on anything but an object, is_object() is asked first, and such a file
                // counts as having no sprites.
                std::ifstream file(sample / asset.value("file", ""));
                const nlohmann::json body = nlohmann::json::parse(file, nullptr, false);
                const nlohmann::json sprites = body.is_object() ? body.value("sprites", nlohmann::json::array())
                                                                : nlohmann::json::array();
                // An asset without sprites is requested by its own name. A sheet contributes the
                // names of its sprites instead, not the name of the sheet.
                if (sprites.empty()) names.push_back(asset.value("name", ""));
                for (const nlohmann::json& sprite : sprites) names.push_back(sprite.value("name", ""));
            }
    }
    // Guards the loop below, which would pass without checking anything if the list came out
    // empty.
    ASSERT_GT(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), "item_10001"), names.end());
    auto icons = Ready<UIIconGenerator>("ui_icon", "ui_icon");
    for (const std::string& name : names) {
        // Loading one sprite caches its whole sheet, so without this the later names of a sheet
        // would be answered from the cache and their own lookup would go untested.
        icons->UnLoadAssets();
        auto sprite = Load(icons, std::make_shared<RequestItem>(name, LoadingType::UIIcon)).As<engine::Sprite>();
        // The name is compared too, so that another sprite returned in place of the requested one
        // also counts as a failure.
        EXPECT_TRUE(sprite && sprite->name() == name) << name;
    }
    // No request may have raised a hint, so the list has to be empty after all the loads.
    EXPECT_EQ(m_Notice->hints, std::vector<std::string>());
}

TEST_F(GeneratorsTest, TablesScriptsWorldDataAndCutscenes) {
    auto db = Ready<DBGenerator>("db", "db");
    AssetHandle hero = Load(db, std::make_shared<RequestItem>("C_Hero", LoadingType::Table));
    auto table = hero.As<IQueryTableInfo>();
    ASSERT_TRUE(table);
    std::shared_ptr<IQueryTableInfo> byType, byName;
    // A table is cached under two names, that of its type and that of the request.
    EXPECT_TRUE(db->GetLoadedObj(table->GetTypeName(), byType));
    EXPECT_TRUE(db->GetLoadedObj("C_Hero", byName));
    EXPECT_EQ(byType, table);
    std::any version = Run(DBGenerator::RequestClientVersion());
    // The pointer form of any_cast gives null on a wrong type where the value form throws, so this
    // assertion protects the cast in the next line.
    ASSERT_TRUE(std::any_cast<std::string>(&version));
    EXPECT_NE(std::any_cast<std::string>(version).find("CLIENT_VERSION=180417"), std::string::npos);

    // Made without loading a table: the scripts are requested by bundle name, and no map is needed
    // to find them.
    auto lua = Make<LuaGenerator>("lua", "lua");
    Load(lua, std::make_shared<RequestItem>("luasrc", LoadingType::Lua));
    LuaGenerator::ScriptBytes scripts, second;
    // Called on the class and not on the object, so it depends on the load above having run first.
    // The scripts are keyed by file name with the extension.
    LuaGenerator::ProcessLuaFile(scripts, second);
    EXPECT_TRUE(scripts.contains("login.lua"));
    EXPECT_TRUE(scripts.contains("network.lua"));
    EXPECT_TRUE(scripts.contains("world.lua"));
    // Tied to the content of the sample: adding or removing a script there changes this number.
    EXPECT_EQ(scripts.size(), 15u);
    EXPECT_TRUE(second.empty());

    auto world = Ready<SceneWorldDataGenerator>("scene/world", "world");
    auto data = Load(world, std::make_shared<RequestItem>("1010", LoadingType::WorldData)).As<WorldDataStandIn>();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->fields.contains("m_bornPointData"));
    // Hands out a separate object of the same type, so its pointer must differ from that of the
    // loaded data.
    AssetHandle copy = world->GetLoadedCopy("1010");
    ASSERT_TRUE(copy.As<WorldDataStandIn>());
    EXPECT_NE(copy.As<WorldDataStandIn>(), data);

    auto cutscenes = Ready<CutsceneGenerator>("cutscene", "cutscene");
    Load(cutscenes, std::make_shared<RequestItem>("CS_Opening", LoadingType::Cutscene));
    // The request was lower-cased for the cache but this lookup is not, so the capitals used for
    // loading find nothing.
    EXPECT_FALSE(cutscenes->GetCutscenePack("CS_Opening"));
    std::shared_ptr<CutscenePack> pack = cutscenes->GetCutscenePack("cs_opening");
    ASSERT_TRUE(pack);
    ASSERT_TRUE(pack->m_cutsceneInstance);
    // The "(Clone)" suffix shows that the pack holds an instance made from the template, not the
    // template itself.
    EXPECT_EQ(pack->m_cutsceneInstance->name(), "cs_opening_prefab(Clone)");
    ASSERT_TRUE(pack->m_cutsceneData.As<CutsceneDataStandIn>());
    // Index 2 is the third component of the stored camera position.
    EXPECT_EQ(pack->m_cutsceneData.As<CutsceneDataStandIn>()->fields["m_mainCameraPosition"][2], -8);
}

TEST_F(GeneratorsTest, TemplatesEffectsItemsAudioTutorialAndScenes) {
    auto prefabs = Ready<PrefabGenerator>("prefab", "prefab");
    // The capitals of the request do not matter: the map is keyed in lower case.
    EXPECT_EQ(TemplateName(Load(prefabs, std::make_shared<RequestItem>("WorldItem_Chest", LoadingType::Prefab))),
              "worlditem_chest");

    auto effects = Ready<EffectGenerator>("effect", "effect");
    EXPECT_EQ(TemplateName(Load(effects, std::make_shared<RequestItem>("Eff_Hit01", LoadingType::Effect))), "eff_hit01");
    ObjectTemplatePtr tpl;
    EXPECT_FALSE(effects->GetLoadedObj("Eff_Hit01", tpl));  // cached under the lower-cased name
    EXPECT_TRUE(effects->GetLoadedObj("eff_hit01", tpl));

    auto items = Ready<ItemGenerator>("item", "item");
    // The id is the key for both the request and the cache, while the template inside is named
    // "21001_prefab".
    EXPECT_EQ(TemplateName(Load(items, std::make_shared<RequestItem>("21001", LoadingType::CharItem))), "21001_prefab");
    EXPECT_TRUE(items->GetLoadedObj("21001", tpl));

    auto audio = Ready<AudioGenerator>("audio", "audio");
    auto clip = Load(audio, std::make_shared<RequestItem>("bgm_login", LoadingType::Audio)).As<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 92.5f);
    const auto& sounds = AudioGenerator::FbxAnimationDependSound();
    // Has to hold before the find below, whose result is dereferenced without a check.
    ASSERT_TRUE(sounds.contains("m001"));
    // The key is a model id, and the order of the sound names is part of the comparison.
    EXPECT_EQ(sounds.find("m001")->second, (std::vector<std::string>{"ui_click", "ui_close"}));

    auto novice = Ready<NoviceTeachingDataGenerator>("noviceteaching", "noviceteaching");
    Load(novice, std::make_shared<RequestItem>("uinovice_menu", LoadingType::NoviceTeachingData));
    // The part is fetched by the name used in the request, after the load has put it into the
    // generator.
    EXPECT_TRUE(novice->GetLoadedPart("uinovice_menu").As<NovicePartStandIn>());

    auto scenes = Ready<SceneGenerator>("scene", "scene");
    // For a scene, success is read from the request's IsValid and not from the asset that Load
    // returns.
    auto login = std::make_shared<RequestScene>("Login", false);
    Load(scenes, login);
    EXPECT_TRUE(login->IsValid);
    // Works by name on a scene that is already loaded, so it has to follow the load above. It
    // returns that scene, which the scene manager must then report as the active one.
    engine::Scene scene = SceneGenerator::SetActiveScene("Login", false);
    ASSERT_TRUE(scene.IsValid());
    EXPECT_EQ(scene.name(), "Login");
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), scene);
    // Exactly one root is required before the next line indexes the list at 0.
    ASSERT_EQ(scene.rootCount(), 1);
    EXPECT_EQ(scene.GetRootObjects()[0]->name(), "LoginRoot");
}

}  // namespace
