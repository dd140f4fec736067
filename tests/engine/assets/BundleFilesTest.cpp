// Bundle files, manifests and hashes: what is written is read back, and
// anything else is refused with a reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Hash128.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::AssetKind;
using engine::BundleEntry;

// The characters become bytes one for one with no terminating zero, so a payload is exactly as
// long as its text.
std::vector<uint8_t> B(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The order of the entries matters: the number before the bytes is the index of the parent entry,
// with -1 for none. Both sprites name 2, the sheet, and a test below changes entry 3, so an entry
// inserted before these means changing those numbers too.
engine::BundleContents Sample() {
    engine::BundleContents c;
    c.entries.push_back({"ui/Window_Tip.prefab", AssetKind::Template, "", -1, B(R"({"name": "window_tip"})")});
    c.entries.push_back({"notes.lua.txt", AssetKind::Text, "", -1, B("print(1)")});
    c.entries.push_back({"sheet", AssetKind::Texture, "", -1, B(R"({"width": 64, "height": 32})")});
    c.entries.push_back({"sheet_0", AssetKind::Sprite, "", 2, B(R"({"rect": [0, 0, 32, 32], "pivot": [16, 16]})")});
    c.entries.push_back({"sheet_1", AssetKind::Sprite, "", 2, B(R"({"rect": [32, 0, 32, 32]})")});
    return c;
}

TEST(BundleFiles, WhatIsWrittenLoadsByNameStemOrFileNameInAnyCase) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::AssetBundleFile::Write(Sample()), "b", error);
    ASSERT_TRUE(bundle) << error;
    // Five entries were written but three names come back: the sprites belong to the sheet and are
    // not listed. Names keep the case they were written in, although lookups ignore it.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"ui/Window_Tip.prefab", "notes.lua.txt", "sheet"}));
    for (const char* name : {"ui/Window_Tip.prefab", "window_tip", "WINDOW_TIP.PREFAB", "ui/window_tip"})
        EXPECT_TRUE(bundle->LoadAsset(name, AssetKind::Template)) << name;
    // The name exists but its kind is Template, so asking for Text finds nothing rather than an
    // asset of the wrong type.
    EXPECT_FALSE(bundle->LoadAsset("window_tip", AssetKind::Text));
    EXPECT_FALSE(bundle->LoadAsset("sheet_0"));  // sub-assets are not found by name
    auto text = bundle->LoadAsset("notes.lua.txt").As<engine::TextAsset>();
    ASSERT_TRUE(text);
    // Only the last extension is dropped: "notes.lua.txt" becomes "notes.lua", not "notes".
    EXPECT_EQ(text->name(), "notes.lua");
    EXPECT_EQ(text->text(), "print(1)");
    // One object per asset; the sprites of a sheet know their texture.
    EXPECT_TRUE(bundle->LoadAsset("window_tip").SameObject(bundle->LoadAsset("window_tip")));
    // The kind filters the result, so the texture itself is left out and just its two sprites
    // remain, in the order written.
    std::vector<engine::Asset> sprites = bundle->LoadAssetWithSubAssets("sheet", AssetKind::Sprite);
    ASSERT_EQ(sprites.size(), 2u);
    auto s0 = sprites[0].As<engine::Sprite>();
    EXPECT_EQ(s0->name(), "sheet_0");
    // The parent index in the file has become a reference to the very texture that a lookup by
    // name returns.
    EXPECT_EQ(s0->texture(), bundle->LoadAsset("sheet").As<engine::Texture2D>());
    EXPECT_EQ(s0->pivot(), engine::Vector2(16, 16));
    // Unloading keeps what was loaded valid and loads nothing more.
    bundle->Unload(false);
    EXPECT_EQ(text->text(), "print(1)");
    EXPECT_FALSE(bundle->LoadAsset("notes.lua.txt"));
}

TEST(BundleFiles, MalformedBundlesAreRefusedWithAReason) {
    const std::vector<uint8_t> good = engine::AssetBundleFile::Write(Sample());
    struct Case {
        const char* what;
        // Each damage is done to a fresh copy of the good bundle, so exactly one thing is wrong at
        // a time.
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"no header", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "no TZAB header"},
        {"another version", [](std::vector<uint8_t>& b) { b[4] = 9; }, "format version"},
        {"cut in the index", [](std::vector<uint8_t>& b) { b.resize(20); }, "truncated index"},
        {"cut in the data", [](std::vector<uint8_t>& b) { b.pop_back(); }, "do not match the file length"},
        {"bytes after the data", [](std::vector<uint8_t>& b) { b.push_back(0); }, "do not match the file length"},
        {"too many entries", [](std::vector<uint8_t>& b) { b[11] = 0x7f; }, "too many entries"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        engine::BundleContents out;
        std::string error;
        EXPECT_FALSE(engine::AssetBundleFile::Read(bytes, out, error)) << c.what;
        // The reason is compared as well, since a bundle refused by some other check would
        // otherwise pass for the case meant here.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    engine::BundleContents badParent = Sample();
    // Index 0 does exist, so a range check alone would accept it; the parent's kind has to be
    // looked at. Write does not object, which leaves the refusal to Read.
    badParent.entries[3].parent = 0;  // a sprite of a template
    engine::BundleContents out;
    std::string error;
    EXPECT_FALSE(engine::AssetBundleFile::Read(engine::AssetBundleFile::Write(badParent), out, error));
    EXPECT_NE(error.find("bad parent"), std::string::npos);
}

TEST(BundleFiles, ManifestsGiveHashesAndAllDependenciesAndRefuseBadLists) {
    engine::AssetBundleManifest m;
    const engine::Hash128 h = engine::Hash128::Compute(B("x"));
    // The graph has a shared dependency, d, reached through both b and c, and a cycle, so a walk
    // that did not remember what it had visited would repeat d or never end.
    m.Add("a", h, {"b", "c"});
    m.Add("b", h, {"d"});
    m.Add("c", h, {"d", "a"});  // a cycle back to a
    m.Add("d", h, {});
    std::string error;
    std::string json = m.ToJson();
    auto read = engine::AssetBundleManifest::Parse(B(json), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(read->GetAssetBundleHash("c"), h);
    // An unknown name gives an invalid hash rather than a failure, so callers have to test
    // isValid.
    EXPECT_FALSE(read->GetAssetBundleHash("zz").isValid());
    // The walk goes depth first: b, then b's own d, then c. From c, d is already listed and a is
    // the bundle asked about, so neither is added again.
    EXPECT_EQ(read->GetAllDependencies("a"), (std::vector<std::string>{"b", "d", "c"}));
    EXPECT_EQ(read->GetDirectDependencies("c"), (std::vector<std::string>{"d", "a"}));

    // In turn: a hash that is too short, the same name twice, a dependency on a bundle that is not
    // in the list, and a top level that is not an object.
    const char* bad[] = {
        R"({"bundles": [{"name": "a", "hash": "123"}]})",
        R"({"bundles": [{"name": "a", "hash": "00112233445566778899aabbccddeeff"},
                        {"name": "a", "hash": "00112233445566778899aabbccddeeff"}]})",
        R"({"bundles": [{"name": "a", "hash": "00112233445566778899aabbccddeeff", "dependencies": ["q"]}]})",
        R"([1, 2])",
    };
    for (const char* text : bad) EXPECT_FALSE(engine::AssetBundleManifest::Parse(B(text), error)) << text;

    EXPECT_EQ(engine::Hash128::Parse(h.ToString()), h);
    EXPECT_EQ(h.ToString().size(), 32u);
    // The length is right at 32 characters, but the last one, g, is not a hex digit.
    EXPECT_FALSE(engine::Hash128::Parse("00112233445566778899aabbccddeefg"));
}

TEST(BundleFiles, AScenesBundleMakesItsScenesLoadableByNameWhileLoaded) {
    engine::BundleContents c;
    // The flag marks a bundle of scenes; its entries are then reported as scene paths and not as
    // asset names.
    c.sceneBundle = true;
    c.entries.push_back({"Login", AssetKind::Scene, "", -1, B(R"([{"name": "LoginRoot"}])")});
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::AssetBundleFile::Write(c), "login", error);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Login"}));
    ASSERT_TRUE(engine::SceneManager::CanLoad("LOGIN"));
    engine::SceneManager::LoadScene("LOGIN");
    // The active scene is looked at only after a frame has run, since LoadScene is followed by a
    // step before the new scene is relied on.
    engine::App::Step(0.1f);
    // The name comes back as the bundle spells it, not as the caller typed it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Login");
    EXPECT_TRUE(engine::SceneObject::FindByName("LoginRoot"));
    bundle->Unload(false);
    // Loadability ends with the bundle: after Unload the name is gone, even though its scene had
    // been loaded before.
    EXPECT_FALSE(engine::SceneManager::CanLoad("Login"));
}

}  // namespace
