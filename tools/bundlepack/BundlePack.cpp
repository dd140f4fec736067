/*
 * Builds a patch folder of asset bundles from a JSON description. Packer::Run reads the
 * description into folders of bundles whose entries already carry the asset bytes, adds the
 * generated map bundles, checks names and dependencies over the whole set, then writes the bundles
 * and one manifest per folder. Most problems do not stop the reading: they collect in the result's
 * error list, and writing starts only when that list is empty. The output is built in a temporary
 * folder and moved into place last.
 */
#include "BundlePack.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetDecode.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Hash128.h"

namespace bundlepack {

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::BundleEntry;
using nlohmann::json;

namespace {

// The order of entries matters, since a sprite refers to its texture by index into this list:
// appending keeps the indices right, sorting or erasing would break them.
struct Bundle {
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<BundleEntry> entries;
};

// Describes the index bundle generated for a folder. The member folder says where that bundle is
// placed, which may be another folder than the one it lists. keys and subAssets have an effect in
// the "mapping" format only.
struct MapSpec {
    std::string name;
    std::string folder;
    std::string keys = "stem";      // "stem" or "name"
    std::string format = "mapping";  // "mapping" or "units"
    bool subAssets = false;
};

struct Folder {
    std::string folder;
    std::string manifest;
    bool hasMap = false;
    MapSpec map;
    std::vector<Bundle> bundles;
};

class Packer {
public:
    explicit Packer(const PackOptions& o) : m_O(o) {
        m_Source = o.source.empty() ? o.description.parent_path() : o.source;
    }
    PackResult Run();

private:
    void Error(std::string text) { m_R.errors.push_back(std::move(text)); }
    bool ReadFile(const fs::path& file, std::vector<uint8_t>& out);
    fs::path Resolve(const std::string& file) const;
    bool ReadFolder(const json& j);
    bool ReadBundle(const json& j, Folder& folder, Bundle& bundle);
    bool ReadAsset(const json& j, const std::string& where, Bundle& bundle);
    void ReadTables(const json& j, Folder& folder);
    void MakeMaps();
    void Check();
    void Write();

    PackOptions m_O;
    fs::path m_Source;
    PackResult m_R;
    std::string m_Platform = "Android";
    std::vector<Folder> m_Folders;
};

bool SafeSegment(const std::string& s) {
    return !engine::BundleCache::FileNameOf(s).empty() && s.find('$') == std::string::npos;
}

bool SafeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    size_t start = 0;
    // "a/b/c" is tested as a, b and c; finding no further slash marks the last part, which is
    // tested before the loop ends. A leading, doubled or trailing slash yields an empty part,
    // which goes through the same test.
    while (true) {
        size_t slash = folder.find('/', start);
        std::string part = folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!SafeSegment(part)) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Only A to Z change, whatever the locale, so the bytes of other UTF-8 characters pass through
// untouched: C_Item becomes c_item.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string StringField(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool Packer::ReadFile(const fs::path& file, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Error("cannot read " + file.string());
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

fs::path Packer::Resolve(const std::string& file) const {
    const std::string prefix = "@tables/";
    // rfind from position 0 can match at the start only, which makes it a prefix test:
    // "@tables/C_Item.table" gives C_Item.table in the tables folder.
    if (file.rfind(prefix, 0) == 0) return m_O.tables / file.substr(prefix.size());
    return m_Source / file;
}

// Appends one entry to the bundle, or a texture followed by one entry per sprite. On false an
// error has been recorded and some entries may already be added; ReadFolder then drops the whole
// bundle.
bool Packer::ReadAsset(const json& j, const std::string& where, Bundle& bundle) {
    if (!j.is_object()) {
        Error(where + ": an asset must be an object");
        return false;
    }
    const std::string file = StringField(j, "file");
    if (file.empty() || file.find("..") != std::string::npos) {
        Error(where + ": an asset needs a file inside the source folder");
        return false;
    }
    BundleEntry e;
    e.name = StringField(j, "name");
    if (e.name.empty()) e.name = fs::path(file).filename().string();
    const std::string kindName = StringField(j, "kind");
    // Write makes the manifest entries itself, so a description may not list one; Any is refused
    // as well.
    if (!engine::ParseAssetKind(kindName, e.kind) || e.kind == AssetKind::Any || e.kind == AssetKind::Manifest) {
        Error(where + ": asset " + e.name + " has no kind it can be packed as (\"" + kindName + "\")");
        return false;
    }
    if (e.kind == AssetKind::Data) {
        e.dataType = StringField(j, "type");
        if (e.dataType.empty()) {
            Error(where + ": data asset " + e.name + " needs its type");
            return false;
        }
    }
    if (!ReadFile(Resolve(file), e.bytes)) return false;
    // Names are compared without case, so Bag.png and bag.png clash; MakeMaps lowercases its keys,
    // where the two would become one.
    for (const BundleEntry& other : bundle.entries)
        if (Lower(other.name) == Lower(e.name)) {
            Error(where + ": asset " + e.name + " is named twice");
            return false;
        }
    const bool jsonKind = e.kind == AssetKind::Template || e.kind == AssetKind::Texture ||
                          e.kind == AssetKind::AudioClip || e.kind == AssetKind::Scene;
    json parsed;
    if (jsonKind) {
        // With exceptions turned off, bad text comes back as a discarded value, which the next
        // test catches.
        parsed = json::parse(e.bytes.begin(), e.bytes.end(), nullptr, false);
        if (parsed.is_discarded() || (e.kind == AssetKind::Scene ? !parsed.is_array() : !parsed.is_object())) {
            Error(where + ": " + file + " is not the JSON of a " + kindName);
            return false;
        }
    }
    // parsed is still null for kinds that are not JSON, so the kind is tested first and contains
    // is reached for a texture alone.
    if (e.kind != AssetKind::Texture || !parsed.contains("sprites")) {
        if (e.kind != AssetKind::Scene && e.kind != AssetKind::Data) {
            std::string error;
            // A trial decode whose result is thrown away: an asset that cannot be decoded fails
            // here, at packing time. Scenes and data are packed without it.
            if (!engine::DecodeAsset(e.kind, {}, e.name, e.bytes, nullptr, error)) {
                Error(where + ": " + file + ": " + error);
                return false;
            }
        }
        bundle.entries.push_back(std::move(e));
        return true;
    }
    // A sprite sheet: the texture, then each sprite as its sub-asset.
    const json sprites = parsed["sprites"];
    // The list was copied above, so it survives the erase. The texture is stored without it, as
    // the sprites become entries of their own.
    parsed.erase("sprites");
    e.bytes = Bytes(parsed.dump());
    // Must be taken before the push: with 2 entries present the texture gets index 2, and its
    // sprites, from index 3 on, carry parent 2.
    const int parent = static_cast<int>(bundle.entries.size());
    bundle.entries.push_back(std::move(e));
    if (!sprites.is_array()) {
        Error(where + ": the sprites of " + file + " must be a list");
        return false;
    }
    for (const json& s : sprites) {
        BundleEntry sprite;
        sprite.name = s.is_object() ? StringField(s, "name") : std::string();
        sprite.kind = AssetKind::Sprite;
        sprite.parent = parent;
        if (sprite.name.empty() || !s.contains("rect")) {
            Error(where + ": a sprite of " + file + " needs a name and a rect");
            return false;
        }
        json body = {{"rect", s["rect"]}, {"pivot", s.contains("pivot") ? s["pivot"] : json::array({0, 0})}};
        sprite.bytes = Bytes(body.dump());
        std::string error;
        if (!engine::DecodeAsset(AssetKind::Sprite, {}, sprite.name, sprite.bytes, nullptr, error)) {
            Error(where + ": sprite " + sprite.name + ": " + error);
            return false;
        }
        bundle.entries.push_back(std::move(sprite));
    }
    return true;
}

bool Packer::ReadBundle(const json& j, Folder& folder, Bundle& bundle) {
    bundle.name = j.is_object() ? StringField(j, "name") : std::string();
    const std::string where = folder.folder + "/" + bundle.name;
    // A bundle may sit in a subfolder of its folder ("element/bf001s01.unity3d").
    if (!SafeFolder(bundle.name)) {
        Error("folder " + folder.folder + ": a bundle needs a plain name (\"" + bundle.name + "\")");
        return false;
    }
    if (auto d = j.find("dependencies"); d != j.end()) {
        if (!d->is_array()) {
            Error(where + ": dependencies must be a list");
            return false;
        }
        for (const json& dep : *d)
            if (dep.is_string()) bundle.dependencies.push_back(dep.get<std::string>());
    }
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_array() || assets->empty()) {
        Error(where + ": a bundle needs its assets");
        return false;
    }
    bool ok = true;
    // ReadAsset stands to the left of &&, so it runs for each asset even after one has failed, and
    // each bad asset gets its message.
    for (const json& a : *assets) ok = ReadAsset(a, where, bundle) && ok;
    return ok;
}

void Packer::ReadTables(const json& j, Folder& folder) {
    std::string dir = StringField(j, "dir");
    fs::path path = dir == "@tables" ? m_O.tables : m_Source / dir;
    std::error_code ec;
    std::vector<fs::path> files;
    // With ec passed, a missing folder gives the end iterator instead of an exception; the loop is
    // skipped and the test below reports it.
    for (const auto& e : fs::directory_iterator(path, ec))
        if (e.is_regular_file() && e.path().extension() == ".table") files.push_back(e.path());
    if (ec || files.empty()) {
        Error("folder " + folder.folder + ": no table assets in " + path.string());
        return;
    }
    // Directory order is unspecified; sorting gives the same bundle order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        Bundle b;
        // C_Item.table becomes the bundle c_item, holding an entry named C_Item.table.
        b.name = Lower(f.stem().string());
        BundleEntry e;
        e.name = f.filename().string();
        e.kind = AssetKind::Data;
        e.dataType = "TableAsset";
        if (!ReadFile(f, e.bytes)) continue;
        b.entries.push_back(std::move(e));
        folder.bundles.push_back(std::move(b));
    }
}

bool Packer::ReadFolder(const json& j) {
    Folder f;
    f.folder = j.is_object() ? StringField(j, "folder") : std::string();
    f.manifest = j.is_object() ? StringField(j, "manifest") : std::string();
    // A description that is not an object leaves both names empty and is refused here, so the
    // lookups below work on an object.
    if (!SafeFolder(f.folder) || !SafeSegment(f.manifest)) {
        Error("a folder needs a plain folder path and manifest name (\"" + f.folder + "\")");
        return false;
    }
    for (const Folder& other : m_Folders)
        if (other.folder == f.folder) {
            Error("folder " + f.folder + " is described twice");
            return false;
        }
    if (auto m = j.find("map"); m != j.end()) {
        f.hasMap = true;
        f.map.name = StringField(*m, "name");
        f.map.folder = StringField(*m, "folder");
        if (std::string k = StringField(*m, "keys"); !k.empty()) f.map.keys = k;
        if (std::string fm = StringField(*m, "format"); !fm.empty()) f.map.format = fm;
        f.map.subAssets = m->value("subAssets", false);
        if (!SafeSegment(f.map.name) || !SafeFolder(f.map.folder) || (f.map.keys != "stem" && f.map.keys != "name") ||
            (f.map.format != "mapping" && f.map.format != "units")) {
            Error("folder " + f.folder + ": a bad map description");
            return false;
        }
    }
    if (auto t = j.find("tables"); t != j.end()) ReadTables(*t, f);
    if (auto bs = j.find("bundles"); bs != j.end() && bs->is_array()) {
        for (const json& b : *bs) {
            Bundle bundle;
            if (ReadBundle(b, f, bundle)) f.bundles.push_back(std::move(bundle));
        }
    }
    m_Folders.push_back(std::move(f));
    return true;
}

// Runs after all folders are read, since a map may go to a folder described later, and before
// Check, so that the generated bundles pass the same name checks as the others.
void Packer::MakeMaps() {
    for (const Folder& f : m_Folders) {
        if (!f.hasMap) continue;
        // The content is collected before the new bundle is appended, so a map placed in its own
        // folder does not list itself. Folders are handled in order: a map placed in a later
        // folder that has its own map is listed there.
        json content = json::array();
        for (const Bundle& b : f.bundles) {
            if (f.map.format == "units") {
                json files = json::array();
                for (const BundleEntry& e : b.entries)
                    if (e.parent < 0) files.push_back(e.name);
                content.push_back({{"m_bundleName", b.name}, {"m_Files", files}});
                continue;
            }
            for (const BundleEntry& e : b.entries) {
                if (e.parent >= 0 && !f.map.subAssets) continue;
                // A sprite is keyed by its own name whatever keys says. Other entries use the stem
                // or, with "name", the full name: UI_Bag.prefab then gives ui_bag.prefab.
                std::string key = f.map.keys == "name" || e.parent >= 0 ? e.name : engine::AssetStem(e.name);
                content.push_back({{"m_AssetName", Lower(key)}, {"m_BundleName", b.name}});
            }
        }
        Bundle map;
        map.name = f.map.name;
        BundleEntry e;
        e.name = f.map.name + ".asset";
        e.kind = AssetKind::Data;
        e.dataType = f.map.format == "units" ? "BiologyUnitHolder" : "AssetMappingBundleInfoHolder";
        e.bytes = Bytes(json({{"content", content}}).dump(1));
        map.entries.push_back(std::move(e));
        auto target = std::find_if(m_Folders.begin(), m_Folders.end(),
                                   [&](const Folder& t) { return t.folder == f.map.folder; });
        if (target == m_Folders.end()) {
            Error("folder " + f.folder + ": its map goes to " + f.map.folder + ", which is not described");
            continue;
        }
        target->bundles.push_back(std::move(map));
    }
}

void Packer::Check() {
    std::map<std::string, std::string> owner;  // bundle name -> folder
    std::set<std::string> folders, manifests;
    for (const Folder& f : m_Folders) {
        folders.insert(f.folder);
        manifests.insert(f.manifest);
    }
    for (const Folder& f : m_Folders) {
        std::map<std::string, const Bundle*> byName;
        for (const Bundle& b : f.bundles) {
            if (manifests.count(b.name)) Error(f.folder + "/" + b.name + " has the name of a folder manifest");
            // A bundle b in folder a and a folder a/b would need the path a/b to be a file and a
            // directory at once.
            if (folders.count(f.folder + "/" + b.name)) Error(f.folder + "/" + b.name + " has the name of a folder");
            if (!byName.emplace(b.name, &b).second) Error(f.folder + "/" + b.name + " is described twice");
            auto [it, fresh] = owner.emplace(b.name, f.folder);
            // A repeat within one folder is already reported above, so this covers different
            // folders only.
            if (!fresh && it->second != f.folder)
                Error("bundle " + b.name + " is in both " + it->second + " and " + f.folder +
                      " (bundle names are unique across the patch)");
        }
        if (folders.count(f.folder + "/" + f.manifest)) Error(f.folder + ": its manifest has the name of a folder");
        // A second pass, because a dependency may be listed after the bundle that needs it. byName
        // holds this folder's bundles, so a dependency on another folder's bundle is an error.
        for (const Bundle& b : f.bundles)
            for (const std::string& dep : b.dependencies)
                if (!byName.count(dep)) Error(f.folder + "/" + b.name + " depends on " + dep + ", not in its folder");
        // No cycles among dependencies.
        std::map<std::string, int> state;
        std::function<bool(const std::string&)> visit = [&](const std::string& n) {
            // The reference stays valid while the nested visits insert, as std::map does not move
            // its elements.
            int& s = state[n];
            if (s == 1) return false;
            if (s == 2) return true;
            s = 1;
            auto it = byName.find(n);
            if (it != byName.end())
                for (const std::string& dep : it->second->dependencies)
                    if (!visit(dep)) return false;
            state[n] = 2;
            return true;
        };
        for (const Bundle& b : f.bundles)
            if (!visit(b.name)) {
                Error(f.folder + "/" + b.name + " is part of a dependency cycle");
                // Names on the failed path stay at 1, so a further visit could take them for a new
                // cycle; one report per folder is given.
                break;
            }
    }
}

void Packer::Write() {
    fs::path tmp = m_O.out;
    tmp += ".tmp";
    std::error_code ec;
    fs::remove_all(tmp, ec);
    for (const Folder& f : m_Folders) {
        fs::path dir = tmp / m_Platform / f.folder;
        fs::create_directories(dir, ec);
        engine::AssetBundleManifest manifest;
        for (const Bundle& b : f.bundles) {
            engine::BundleContents contents;
            contents.entries = b.entries;
            contents.sceneBundle = std::all_of(b.entries.begin(), b.entries.end(),
                                               [](const BundleEntry& e) { return e.kind == AssetKind::Scene; });
            std::vector<uint8_t> bytes = engine::AssetBundleFile::Write(contents);
            fs::create_directories((dir / b.name).parent_path(), ec);
            if (!WriteFile(dir / b.name, bytes)) Error("cannot write " + (dir / b.name).string());
            // The hash covers the same bytes that go into the file.
            manifest.Add(b.name, engine::Hash128::Compute(bytes), b.dependencies);
            ++m_R.bundles;
        }
        engine::BundleContents m;
        BundleEntry e;
        e.name = engine::AssetBundleManifest::kAssetName;
        e.kind = AssetKind::Manifest;
        e.bytes = Bytes(manifest.ToJson());
        m.entries.push_back(std::move(e));
        if (!WriteFile(dir / f.manifest, engine::AssetBundleFile::Write(m)))
            Error("cannot write " + (dir / f.manifest).string());
        // The manifest file counts as a bundle too: a folder with 3 bundles adds 4.
        ++m_R.bundles;
        ++m_R.folders;
    }
    // Up to here only the temporary folder has changed, so after an error the previous output is
    // still in place.
    if (!m_R.errors.empty()) {
        fs::remove_all(tmp, ec);
        return;
    }
    // A rename cannot replace a folder that has files in it, so the old output goes first.
    fs::remove_all(m_O.out, ec);
    fs::create_directories(m_O.out.parent_path(), ec);
    fs::rename(tmp, m_O.out, ec);
    // rename sets ec afresh, so this tests the move alone and not the calls before it.
    if (ec) Error("cannot move the patch folder into place: " + ec.message());
}

PackResult Packer::Run() {
    std::vector<uint8_t> bytes;
    if (!ReadFile(m_O.description, bytes)) return m_R;
    json d = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (d.is_discarded() || !d.is_object() || !d.contains("folders") || !d["folders"].is_array()) {
        Error(m_O.description.string() + " is not a pack description (a JSON object with a folder list)");
        return m_R;
    }
    if (std::string p = StringField(d, "platform"); !p.empty()) m_Platform = p;
    if (!SafeSegment(m_Platform)) Error("a bad platform folder " + m_Platform);
    // The result is not needed: a refused folder has left its error, and the others are still
    // read.
    for (const json& f : d["folders"]) ReadFolder(f);
    MakeMaps();
    Check();
    if (m_R.errors.empty()) Write();
    // Clears the counts of a Write that failed partway, so a result with errors claims no output.
    if (!m_R.errors.empty()) {
        m_R.folders = 0;
        m_R.bundles = 0;
    }
    return m_R;
}

PackResult Pack(const PackOptions& options) { return Packer(options).Run(); }

}  // namespace bundlepack
