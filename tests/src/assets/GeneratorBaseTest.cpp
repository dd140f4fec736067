// The generator base: the pending-unload list, map tables, failure hints, and
// the small naming rules of the members; the built-in resource loader.
#include <fstream>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioGenerator.h"
#include "assets/GameResourceLoader.h"
#include "assets/PrefabGenerator.h"
#include "assets/UIGenerator.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"

namespace {

using AssetBundles::AssetBundleManager;
namespace fs = std::filesystem;

// A generator whose flush is observable.
class FlushCounter : public BaseGenerator {
public:
    // The co_return is what makes this empty body a coroutine. It ends at once and leaves the
    // request item untouched, as these tests never load through this class.
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem>) override { co_return; }
    void UnLoadBundles() override {}
    // Replaces the flush of the base. Emptying the list is part of the job: the "pending" column
    // below expects 0 after a flush. The true returned here is what UnloadResource hands back when
    // the fifth name triggers the flush, while the non-automatic path flushes too but still
    // reports false.
    bool UnLoadListAssets() override {
        ++flushes;
        m_ReadyUnload.clear();
        return true;
    }
    // Number of flushes so far, read directly by the test.
    int flushes = 0;
};

// Each case feeds its names to UnloadResource one by one, then checks the last result, the number
// of flushes and what is left pending.
TEST(GeneratorBase, AutomaticReleasesFlushAtFivePendingNamesUnlessLocked) {
    // One row of the table: lastResult is the return value of the final call only, flushes and
    // pending are the state after all calls.
    struct Case {
        const char* what;
        std::vector<std::string> names;
        bool autoRecycle;
        bool locked;
        bool lastResult;
        int flushes;
        size_t pending;
    };
    // Traced for the second row: "a" to "d" leave four names pending, "e" makes five, so the flush
    // runs once, returns true and leaves 0. In the third row five calls hold just four distinct
    // names, so the limit is not reached.
    const Case cases[] = {
        {"four automatic", {"a", "b", "c", "d"}, true, false, false, 0, 4},
        {"the fifth flushes", {"a", "b", "c", "d", "e"}, true, false, true, 1, 0},
        {"a name twice is held once", {"a", "a", "b", "c", "d"}, true, false, false, 0, 4},
        {"locked: held back", {"a", "b", "c", "d", "e", "f"}, true, true, false, 0, 6},
        {"not automatic: at once, also locked, and false", {"a"}, false, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        // A new generator for each row, so that neither the counter nor the pending names carry
        // over.
        auto g = std::make_shared<FlushCounter>();
        bool last = false;
        for (const std::string& n : c.names) last = g->UnloadResource(n, c.autoRecycle, c.locked);
        EXPECT_EQ(last, c.lastResult) << c.what;
        EXPECT_EQ(g->flushes, c.flushes) << c.what;
        EXPECT_EQ(g->ReadyUnload().size(), c.pending) << c.what;
    }
    // A member keeping the base flush only collects the names.
    auto audio = std::make_shared<AudioGenerator>();
    // Six calls with "a" given twice leave five names. Reaching five does not empty the list here,
    // and the result stays false.
    for (const char* n : {"a", "b", "c", "d", "e", "a"}) EXPECT_FALSE(audio->UnloadResource(n, true, false));
    EXPECT_EQ(audio->ReadyUnload().size(), 5u);
}

TEST(GeneratorBase, MemberNamingRules) {
    AudioGenerator audio;
    // A name containing "bgm" in any letter case is its own bundle, lower-cased, even when the
    // "bgm" is not at the start. "UI_Click" is grouped by its first four characters: "ui_c" behind
    // "audio_". The four-character "abcd" stays as it is.
    const std::pair<const char*, const char*> bundles[] = {
        {"BGM_Login", "bgm_login"}, {"xbgm_y", "xbgm_y"}, {"abcd", "abcd"}, {"UI_Click", "audio_ui_c"}};
    for (const auto& [name, bundle] : bundles) EXPECT_EQ(audio.GetBundleName(name), bundle) << name;
    ObjectTemplatePtr none;
    EXPECT_FALSE(audio.GetLoadedObj("bgm_login", none));  // the base: not supported
    // The message names the generator class after "LoadingType:", not a LoadingType value as the
    // not-found hint does.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "LoadingType:AudioGenerator Name:bgm_login not support GetLoadedObj method"));
    PrefabGenerator prefabs;
    // No table was loaded, so the name is unknown. The logged "chest" shows that the name is
    // lower-cased before the lookup is reported.
    EXPECT_FALSE(prefabs.IsDownloaded("Chest"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "LoadingType:PrefabGenerator Name:chest IsDownloaded false"));
}

// A patch folder made by the test, read through file://.
class HandMadePatch : public BundleFixture {
protected:
    // Packs the entries into one bundle file below m_Root and returns the hash of exactly the
    // bytes written, which the caller puts into the folder's manifest.
    engine::Hash128 WriteBundle(const std::string& folder, const std::string& name,
                                std::vector<engine::BundleEntry> entries) {
        // An ofstream does not create missing folders, so they have to exist before the file is
        // opened.
        fs::create_directories(m_Root / folder);
        engine::BundleContents c;
        c.entries = std::move(entries);
        std::vector<uint8_t> bytes = engine::AssetBundleFile::Write(c);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anyone reads it. Binary mode keeps the bytes free of newline
        // translation.
        std::ofstream(m_Root / folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return engine::Hash128::Compute(bytes);
    }
    // A manifest is itself a bundle: its JSON is the single entry, stored under the fixed name
    // kAssetName. An empty list of bundles gives a manifest that names none.
    void WriteManifest(const std::string& folder, const std::string& name,
                       const std::vector<std::pair<std::string, engine::Hash128>>& bundles) {
        engine::AssetBundleManifest m;
        for (const auto& [b, h] : bundles) m.Add(b, h, {});
        std::string json = m.ToJson();
        WriteBundle(folder, name, {{engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest, "", -1,
                                    std::vector<uint8_t>(json.begin(), json.end())}});
    }
    // Makes a data entry from the JSON text. The type string travels with the bytes and tells
    // which kind of data asset they hold.
    static engine::BundleEntry Data(std::string name, std::string type, const nlohmann::json& j) {
        std::string s = j.dump();
        return {std::move(name), engine::AssetKind::Data, std::move(type), -1, std::vector<uint8_t>(s.begin(), s.end())};
    }
    // The URL stops at "handmade/" while the files go into "handmade/Android": the platform folder
    // is added when a path is resolved, so it must not be part of the URL.
    void SetUp() override {
        BundleFixture::SetUp();
        m_Root = fs::path(m_Data.Path()) / "handmade" / "Android";
        AssetBundleManager::SetSourceAssetBundleURL("file://" + m_Data.Path() + "/handmade/");
    }
    // Root of the hand-made patch; the folder arguments of the two writers are relative to it.
    fs::path m_Root;
};

TEST_F(HandMadePatch, AMapKeepsTheFirstRecordOfAnAssetInAnyLetterCase) {
    // The first two records differ only in the letter case of the asset name, so they collide once
    // keys are lower-cased. The third is there to show that reading goes on after a duplicate.
    nlohmann::json records = {{"content",
                               {{{"m_AssetName", "Chest"}, {"m_BundleName", "Chest_Bundle"}},
                                {{"m_AssetName", "chest"}, {"m_BundleName", "other"}},
                                {{"m_AssetName", "gate"}, {"m_BundleName", "gates"}}}}};
    // The map has to be written before its manifest, because the manifest stores the hash of the
    // finished file.
    auto mapHash = WriteBundle("prefab/info", "prefab_ab_map",
                               {Data("prefab_ab_map.asset", "AssetMappingBundleInfoHolder", records)});
    WriteManifest("prefab/info", "info", {{"prefab_ab_map", mapHash}});
    // The folder's own manifest can stay empty: the test looks names up but loads none of the
    // mapped bundles.
    WriteManifest("prefab", "prefab", {});
    auto g = Make<PrefabGenerator>("prefab", "prefab");
    Run(g->LoadTable());
    // Three records give two keys, "chest" and "gate".
    EXPECT_EQ(g->BundleInfoDict().size(), 2u);
    EXPECT_EQ(g->MappedBundle("chest"), "Chest_Bundle");  // keys lower-cased, bundle names as stored
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "CreateBundleInfoDict prefab/info ContainsKey chest"), 1);
    // The count is that of the records read, with the duplicate included, so it is 3 although the
    // dictionary holds 2.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Load prefab/info Table : count 3"));

    // A name the map does not know: the not-found hint, no asset.
    auto item = std::make_shared<RequestItem>("Barrel", LoadingType::Prefab);
    // The hint repeats the name as requested, with its capital, and not the lower-cased key.
    EXPECT_FALSE(Load(g, item));
    EXPECT_EQ(m_Notice->hints.back(), "Error Message|LoadAsset Not Find! Type:Prefab Name:Barrel");
}

TEST(GeneratorBase, ReleasingAnUncachedUiTemplateStillReleasesUnusedAssets) {
    auto ui = std::make_shared<UIGenerator>();
    // The counter is shared by the whole process and earlier tests may have raised it, so only the
    // difference is compared.
    const int before = engine::Resources::UnloadUnusedAssetsCount();
    // Nothing was loaded, so there is no template to drop and the result is false. With
    // autoRecycle off the release is immediate, which is why the pending list stays empty.
    EXPECT_FALSE(ui->UnloadResource("ui_menu", false, false));
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), before + 1);
    EXPECT_TRUE(ui->ReadyUnload().empty());
}

TEST(GameResourceLoaderTest, LoadsBuiltInResourcesByFolderPrefixInResourceModeOnly) {
    using L = GameResourceLoader;
    tztest::TempDir dir;
    // From here on resource paths are resolved below the temporary folder, which lasts until the
    // end of the test.
    engine::Resources::SetRoot(dir.Path());
    fs::create_directories(fs::path(dir.Path()) / "hero/model");
    std::ofstream(fs::path(dir.Path()) / "hero/model/1001.json") << R"({"name": "1001"})";
    std::ofstream(fs::path(dir.Path()) / "bare.json") << R"({"name": "bare"})";
    fs::create_directories(fs::path(dir.Path()) / "audio/sound");
    std::ofstream(fs::path(dir.Path()) / "audio/sound/rain.json") << R"({"length": 3})";

    // The folder value supplies the prefix "hero/model/", so "1001" is read from
    // hero/model/1001.json; the caller gives no extension.
    auto hero = L::LoadResource<const nlohmann::json>("1001", L::EFileFolder::eFF_HeroModel, L::EFileType::eFT_Prefab,
                                                      L::EResourceLoaderMode::eRLS_Resource);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->value("name", ""), "1001");
    // The file type has no effect; other modes give nothing.
    EXPECT_TRUE(L::LoadResource<const nlohmann::json>("1001", L::EFileFolder::eFF_HeroModel, L::EFileType::eFT_Wav,
                                                      L::EResourceLoaderMode::eRLS_Resource));
    for (auto mode : {L::EResourceLoaderMode::eRLS_None, L::EResourceLoaderMode::eRLS_AssetDatabase})
        EXPECT_FALSE(L::LoadResource<const nlohmann::json>("1001", L::EFileFolder::eFF_HeroModel,
                                                           L::EFileType::eFT_Prefab, mode));
    // A folder value outside the list loads the bare name.
    EXPECT_TRUE(L::LoadResource<const nlohmann::json>("bare", static_cast<L::EFileFolder>(99), L::EFileType::eFT_Prefab,
                                                      L::EResourceLoaderMode::eRLS_Resource));
    // A sound is described by JSON too: the clip gets its length of 3 from the "length" field of
    // rain.json.
    auto clip = L::LoadResource<engine::AudioClip>("rain", L::EFileFolder::eFF_Sound, L::EFileType::eFT_Ogg,
                                                   L::EResourceLoaderMode::eRLS_Resource);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f);
    // A wrong type or a path that leaves the folder gives nothing.
    EXPECT_FALSE(L::LoadResource<engine::AudioClip>("1001", L::EFileFolder::eFF_HeroModel, L::EFileType::eFT_Ogg,
                                                    L::EResourceLoaderMode::eRLS_Resource));
    // Joined to the prefix this is hero/model/../model/1001, which would resolve to the file that
    // exists. The load is thus refused because of the "..", not because a file is absent.
    EXPECT_FALSE(L::LoadResource<const nlohmann::json>("../model/1001", L::EFileFolder::eFF_HeroModel,
                                                       L::EFileType::eFT_Prefab, L::EResourceLoaderMode::eRLS_Resource));
    // A prefix ends in a slash, since the name is appended directly, and keeps its capitals, as in
    // "effect/Prefab/normal/".
    const std::pair<L::EFileFolder, const char*> prefixes[] = {
        {L::EFileFolder::eFF_BioAnimator, "biology/animator/"}, {L::EFileFolder::eFF_Database, "db/"},
        {L::EFileFolder::eFF_Effect, "effect/Prefab/normal/"}, {L::EFileFolder::eFF_NoviceTeaching, "NoviceTeaching/"}};
    for (const auto& [folder, prefix] : prefixes) EXPECT_EQ(L::Prefix(folder), prefix);
}

}  // namespace
