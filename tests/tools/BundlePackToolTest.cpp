// The bundle packer as the build runs it, the packed sample patch folder, and
// the sample server serving that folder over loopback HTTP.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/net/WebRequest.h"
#include "support/SampleServerProcess.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Null when the bytes do not load as a bundle; the error text is dropped, so callers have to
// report the file themselves.
std::shared_ptr<engine::AssetBundleManifest> ManifestOf(const fs::path& file) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(ReadAll(file), file.filename().string(), error);
    if (!bundle) return nullptr;
    return bundle->LoadAsset(engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest)
        .As<engine::AssetBundleManifest>();
}

// Compares each folder on disk with its manifest in two passes: the first finds the bundles that
// sit in a subfolder but belong to the manifest above, the second checks names and hashes.
TEST(SamplePatchFolder, ThirtyOneFoldersUnderFourteenEachWithAManifestThatHashesEveryBundle) {
    const fs::path root = fs::path(TZ_BINARY_DIR) / "content/sample/patch/Android";
    const char* entries[] = {
        "audio/audio", "audio/anisound/anisound", "audio/info/info", "biology/biology",
        "biology/biologyunit/biologyunit", "char/char", "char/base/base", "char/element/element",
        "cutscene/cutscene", "cutscene/info/info", "db/db", "db/info/info", "effect/effect", "effect/info/info",
        "hero/hero", "hero/herounit/herounit", "item/item", "item/info/info", "lua/lua",
        "noviceteaching/noviceteaching", "noviceteaching/info/info", "prefab/prefab", "prefab/info/info",
        "scene/scene", "scene/info/info", "scene/world/world", "scene/world/info/info", "ui/ui", "ui/info/info",
        "ui_icon/ui_icon", "ui_icon/info/info"};
    // Bundles listed with a subfolder ("element/bf001s01.unity3d") sit below
    // their folder and belong to its manifest, not to that subfolder's.
    std::map<fs::path, fs::path> nested;  // bundle file -> the folder whose manifest lists it
    // Filled for all entries before any folder is compared, so the order of the array does not
    // matter. If char/char lists "element/bf001s01.unity3d", the key is that file under
    // root/char/element and the owner is root/char. A manifest that does not load is passed over
    // here and fails the assertion in the second loop.
    for (const char* entry : entries)
        if (auto manifest = ManifestOf(root / entry))
            for (const std::string& b : manifest->GetAllAssetBundles())
                if (b.find('/') != std::string::npos)
                    nested.emplace((root / entry).parent_path() / b, (root / entry).parent_path());
    std::set<std::string> tops;
    for (const char* entry : entries) {
        const fs::path manifestFile = root / entry;
        auto manifest = ManifestOf(manifestFile);
        ASSERT_TRUE(manifest) << entry;
        // The first part of the entry: "scene/world/info/info" counts as "scene", so the four
        // scene entries add one name to the set.
        tops.insert(fs::path(entry).begin()->string());
        std::set<std::string> files;
        // The iterator does not descend, so files in subfolders are left to their own entries. The
        // manifest file is skipped because the set is compared with the bundles it lists, and
        // nested files because the folder above answers for them.
        for (const auto& e : fs::directory_iterator(manifestFile.parent_path()))
            if (e.is_regular_file() && e.path() != manifestFile && !nested.count(e.path()))
                files.insert(e.path().filename().string());
        // Adds the owner's nested bundles under the name its manifest uses, relative and with
        // forward slashes. One that is listed but not on disk stays out and so shows up as a
        // difference below.
        for (const auto& [file, owner] : nested)
            if (owner == manifestFile.parent_path() && fs::is_regular_file(file))
                files.insert(fs::relative(file, owner).generic_string());
        std::set<std::string> listed(manifest->GetAllAssetBundles().begin(), manifest->GetAllAssetBundles().end());
        // Equal sets catch both directions: a file that no manifest lists and a listed bundle that
        // has no file.
        EXPECT_EQ(files, listed) << entry;
        // The hash is taken over the whole file as it lies on disk, so a bundle rewritten without
        // its manifest fails here.
        for (const std::string& b : listed)
            EXPECT_EQ(manifest->GetAssetBundleHash(b), engine::Hash128::Compute(ReadAll(manifestFile.parent_path() / b)))
                << entry << " " << b;
    }
    EXPECT_EQ(tops.size(), 14u);
    // A map absent from both the disk and the manifest would pass the comparison above, so these
    // files are asked for by name.
    for (const char* map : {"ui/info/ui_ab_map", "ui_icon/info/icon_ab_map", "scene/world/info/worlddata_ab_map",
                            "db/info/db_ab_map", "prefab/info/prefab_ab_map", "effect/info/effect_ab_map",
                            "item/info/item_ab_map", "audio/info/audio_ab_map", "scene/info/scene_ab_map",
                            "cutscene/info/cutscene_ab_map", "noviceteaching/info/noviceteaching_ab_map",
                            "hero/herounitdatabase", "biology/biologyunitdatabase"})
        EXPECT_TRUE(fs::is_regular_file(root / map)) << map;
    // The manifest can be used without a null check, since the loop has already asserted that this
    // entry loads. Comparing vectors also fixes the order of the dependencies.
    EXPECT_EQ(ManifestOf(root / "hero/herounit/herounit")->GetAllDependencies("m001_prefab"),
              (std::vector<std::string>{"hero_material", "hero_animator"}));
}

// Runs the built packer as a child process inside a temporary folder of the test's own. Every Run
// writes to the same Out(), which lets a test see what a refused description does to the output of
// an earlier run.
class BundlePackTool : public ::testing::Test {
protected:
    // Returns the exit code, or -1 when the command did not exit normally, so a crash is not
    // mistaken for a refusal. err is replaced on each call and holds only that run's messages.
    int Run(const std::string& description, std::string& err) {
        const fs::path d = fs::path(m_Dir.Path()) / "pack.json";
        // The unnamed stream is closed at the end of the statement, so the description is fully
        // written before the packer starts.
        std::ofstream(d) << description;
        const fs::path errFile = fs::path(m_Dir.Path()) / "stderr.txt";
        const std::string cmd = std::string(TZ_BINARY_DIR) + "/tools/bundlepack/bundlepack -o " + Out().string() +
                                " " + d.string() + " 2> " + errFile.string() + " > /dev/null";
        const int status = std::system(cmd.c_str());
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Out() const { return fs::path(m_Dir.Path()) / "patch"; }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((fs::path(m_Dir.Path()) / name).parent_path());
        std::ofstream(fs::path(m_Dir.Path()) / name) << text;
    }
    tztest::TempDir m_Dir;
};

nlohmann::json Folder(const char* folder, const char* manifest, nlohmann::json bundles) {
    return {{"folder", folder}, {"manifest", manifest}, {"bundles", std::move(bundles)}};
}
// A bundle with a single asset; the extra braces make "assets" an array of one object. The default
// for deps is an explicit empty array because a default-built json value is null.
nlohmann::json Bundle(const char* name, const char* file, nlohmann::json deps = nlohmann::json::array()) {
    return {{"name", name}, {"dependencies", deps}, {"assets", {{{"file", file}, {"kind", "template"}}}}};
}

TEST_F(BundlePackTool, PacksFoldersWithMapsAndRefusesBadDescriptionsLeavingTheOutputAsItWas) {
    Write("a.json", R"({"name": "a"})");
    // "one" depends on "two" in the same folder, which is allowed. The second folder has no
    // bundles of its own and is there to receive the map.
    nlohmann::json good = {{"folders",
                            {{{"folder", "prefab"},
                              {"manifest", "prefab"},
                              {"map", {{"name", "prefab_ab_map"}, {"folder", "prefab/info"}}},
                              {"bundles", {Bundle("one", "a.json", {"two"}), Bundle("two", "a.json")}}},
                             {{"folder", "prefab/info"}, {"manifest", "info"}}}}};
    std::string err;
    ASSERT_EQ(Run(good.dump(), err), 0) << err;
    EXPECT_TRUE(fs::is_regular_file(Out() / "Android/prefab/one"));
    EXPECT_TRUE(fs::is_regular_file(Out() / "Android/prefab/info/prefab_ab_map"));
    EXPECT_EQ(ManifestOf(Out() / "Android/prefab/prefab")->GetDirectDependencies("one"), (std::vector<std::string>{"two"}));

    struct Case {
        const char* what;
        nlohmann::json description;
        // A part of the message expected on standard error.
        const char* error;
    };
    // Each case breaks one rule, so that the message found is the one for that rule. The cycle is
    // the smallest one between two bundles: "one" needs "two" and "two" needs "one".
    const Case cases[] = {
        {"a missing file", {{"folders", {Folder("p", "p", {Bundle("one", "none.json")})}}}, "cannot read"},
        {"a dependency outside the folder", {{"folders", {Folder("p", "p", {Bundle("one", "a.json", {"zz"})})}}},
         "depends on zz"},
        {"a cycle",
         {{"folders", {Folder("p", "p", {Bundle("one", "a.json", {"two"}), Bundle("two", "a.json", {"one"})})}}},
         "dependency cycle"},
        {"one bundle name in two folders",
         {{"folders", {Folder("p", "p", {Bundle("one", "a.json")}), Folder("q", "q", {Bundle("one", "a.json")})}}},
         "unique across the patch"},
        {"a bundle named like a manifest", {{"folders", {Folder("p", "p", {Bundle("p", "a.json")})}}},
         "name of a folder manifest"},
        {"a folder that leaves the patch", {{"folders", {Folder("../x", "x", nlohmann::json::array())}}},
         "plain folder path"},
    };
    for (const Case& c : cases) {
        // Exactly 1 is expected: a shell that cannot find the program gives 127, and that must not
        // pass as a refusal.
        EXPECT_EQ(Run(c.description.dump(), err), 1) << c.what;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
        // None of the bad cases describes a folder named prefab, so this file can only come from
        // the good run.
        EXPECT_TRUE(fs::is_regular_file(Out() / "Android/prefab/one")) << c.what << ": the last good output stays";
    }
}

TEST(SampleServerHttp, ServesThePackedPatchFolderOverLoopbackHttp) {
    SampleServerProcess server;
    const fs::path patch = fs::path(TZ_BINARY_DIR) / "content/sample/patch";
    SampleServerProcess::Options options;
    options.args = {"--patch-dir", patch.string()};
    std::string error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    ASSERT_GT(server.HttpPort(), 0);
    auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(server.HttpPort()) +
                                           "/Android/lua/luasrc?p=12345671234567");
    // The count bounds the wait: if the request is not done after 2000 turns, the assertion below
    // fails instead of the test hanging.
    for (int i = 0; i < 2000 && !request->isDone(); ++i) {
        engine::WebRequest::WaitForActivity(5);
        engine::App::Step(0.03f);
    }
    ASSERT_TRUE(request->isDone());
    // Checked ahead of the data so that a failed transfer shows its reason and not just a mismatch
    // of bytes.
    EXPECT_TRUE(request->error().empty()) << request->error();
    // The body has to be the file byte for byte, although the address asked for carries a query
    // after the path.
    EXPECT_EQ(request->data(), ReadAll(patch / "Android/lua/luasrc"));
    engine::App::ResetWorld();  // closes the kept-alive connection
    server.Stop();
}

}  // namespace
