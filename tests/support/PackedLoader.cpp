/*
 * Packs patch folders for tests and brings the resource loader up over one. PackPatch parses the
 * sample's description, swaps in the parts the spec names, writes the edited copy to disk and
 * hands it to the packer. A LoaderRun then points the loader at the folder and drives its start-up
 * routines by stepping engine frames on the kept host. The frame length is shared by the whole
 * process, so the static stepping functions use the one given to the newest LoaderRun.
 */
#include "support/PackedLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "BundlePack.h"
#include "assets/AssetBundleManager.h"
#include "assets/ResourceLoader.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/text/TextUtil.h"
#include "support/RoutineRun.h"

namespace fs = std::filesystem;

namespace tztest {

fs::path SamplePatch() { return fs::path(TZ_BINARY_DIR) / "content/sample/patch"; }

namespace {

// The files of a folder with that extension, sorted.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
    // Directory iteration has no defined order; sorting keeps the assets in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

fs::path PackPatch(const PackSpec& spec, const fs::path& out) {
    const fs::path sample = fs::path(TZ_SOURCE_DIR) / "content/sample";
    std::ifstream in(sample / "patch.json");
    nlohmann::json description = nlohmann::json::parse(in);
    // An empty path in the spec leaves that part of the sample's description as it was. Scripts
    // replace the whole bundle list of the "lua" folder with the one bundle "luasrc".
    if (!spec.scripts.empty()) {
        nlohmann::json assets = nlohmann::json::array();
        for (const fs::path& f : FilesOf(spec.scripts, ".lua"))
            assets.push_back({{"file", fs::absolute(f).string()}, {"kind", "text"}, {"name", f.filename().string()}});
        for (nlohmann::json& folder : description["folders"])
            if (folder["folder"] == "lua") folder["bundles"] = {{{"name", "luasrc"}, {"assets", assets}}};
    }
    if (!spec.uiTemplates.empty()) {
        const std::vector<fs::path> files = FilesOf(spec.uiTemplates, ".json");
        nlohmann::json bundles = nlohmann::json::array();
        for (const fs::path& f : files) {
            // The bundle name is lowered but the asset name keeps its case: "UIShop.json" gives
            // the bundle "uishop" holding the asset "UIShop".
            const std::string name = f.stem().string();
            // The packer reads a file by its path below the source folder;
            // an absolute path stands for itself.
            bundles.push_back({{"name", engine::ToLower(name)},
                               {"assets", {{{"file", fs::absolute(f).string()}, {"kind", "template"}, {"name", name}}}}});
        }
        for (nlohmann::json& folder : description["folders"])
            if (folder["folder"] == "ui") folder["bundles"] = bundles;
    }
    // Just the file of the bundle's first asset changes; its other fields stay as the sample
    // describes them.
    if (!spec.clientVersion.empty()) {
        for (nlohmann::json& folder : description["folders"])
            if (folder["folder"] == "db")
                for (nlohmann::json& bundle : folder["bundles"])
                    if (bundle["name"] == "clientversion") bundle["assets"][0]["file"] = fs::absolute(spec.clientVersion).string();
    }
    if (!spec.lessons.empty()) {
        for (nlohmann::json& folder : description["folders"]) {
            if (folder["folder"] != "noviceteaching") continue;
            nlohmann::json& assets = folder["bundles"][0]["assets"];
            for (const fs::path& f : FilesOf(spec.lessons, ".json")) {
                const nlohmann::json entry = {{"file", fs::absolute(f).string()},
                                              {"kind", "data"},
                                              {"name", f.stem().string()},
                                              {"type", "NoviceTeachingPart"}};
                // Lessons are merged by asset name: one the sample already has is overwritten in
                // place, so no name is listed twice, and a new one goes at the end.
                auto same = std::find_if(assets.begin(), assets.end(),
                                         [&entry](const nlohmann::json& a) { return a["name"] == entry["name"]; });
                if (same != assets.end()) *same = entry;
                else assets.push_back(entry);
            }
        }
    }
    fs::create_directories(out);
    // The description lands beside the output folder, not inside it: "dir/patch" gives
    // "dir/patch.pack.json".
    const fs::path descriptionFile = out.parent_path() / (out.filename().string() + ".pack.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Pack is given its path.
    std::ofstream(descriptionFile) << description.dump(1);
    bundlepack::PackOptions options;
    options.description = descriptionFile;
    options.source = sample;
    options.tables = spec.tables.empty() ? fs::path(TZ_BINARY_DIR) / "content/sample/db" : spec.tables;
    options.out = out;
    const bundlepack::PackResult result = bundlepack::Pack(options);
    // ADD_FAILURE does not return, so each packing error is reported and the path is still given
    // back.
    for (const std::string& e : result.errors) ADD_FAILURE() << "packing the test's patch folder: " << e;
    return out;
}

namespace {
float g_FrameSeconds = 1.0f / 30.0f;
}  // namespace

LoaderRun::LoaderRun(const fs::path& patchFolder, float frameSeconds) {
    g_FrameSeconds = frameSeconds;
    // A data folder the test has set itself is kept; the temporary one is made only while the
    // default path is in force, and m_Cache owns it for as long as this object lives.
    if (engine::Paths::PersistentDataPath() == engine::Paths::kDefaultPersistentDataPath) {
        m_Cache = std::make_unique<TempDir>();
        engine::Paths::SetPersistentDataPath(m_Cache->Path());
    }
    engine::WebRequest::SetCompleteWithinFrame(true);
    engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("LoaderHost");
    engine::Object::DontDestroyOnLoad(host.get());
    host->AddComponent<AssetBundles::AssetBundleManager>();
    m_Host = host->AddComponent<LoaderHost>();
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH("file://" + fs::absolute(patchFolder).string() + "/");
    ResourceLoader::Init(m_Host.get());
    // Run starts its routine on m_Host, so the host must be set by now. Each call steps frames
    // until its routine ends, so bundle start-up is over before the tables are asked for.
    Run(ResourceLoader::AssetBundleReady(true));
    Run(ResourceLoader::LoadTable());
}

bool LoaderRun::StepUntil(const std::function<bool()>& done, int maxFrames) {
    return StepFramesUntil(done, maxFrames, g_FrameSeconds);
}

bool LoaderRun::Settle(int maxFrames) {
    // No adapter at all counts as settled, since there is nothing to wait for.
    return StepUntil([] {
        ILoadAdapter* loader = ResourceLoader::Adapter();
        return loader == nullptr || loader->IsReady();
    }, maxFrames);
}

// A routine that is still running after maxFrames fails the test inside RunRoutine, and the value
// given back is then an empty std::any.
std::any LoaderRun::Run(engine::Routine routine, int maxFrames) {
    return RunRoutine(*m_Host, std::move(routine),
                      [maxFrames](const std::function<bool()>& done) { return StepUntil(done, maxFrames); });
}

void LoaderRun::LoadTables() {
    engine::Ref<QueryDB> holder = QueryDB::instance();
    ILoadAdapter* loader = ResourceLoader::Adapter();
    // ASSERT_NE returns from this function when there is no loader, so the dereference below is
    // not reached; it also requires the function to return void.
    ASSERT_NE(loader, nullptr);
    Run(holder->InitDB(*loader));
}

}  // namespace tztest
