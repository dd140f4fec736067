/*
 * Turns the raw bytes of data assets into typed holder objects wrapped as engine assets. Three
 * decoders read a JSON object whose "content" member is an array of records, sharing one helper
 * for that outer shape and one for string fields; the fourth hands its bytes to TableAsset.
 * Decoding is all or nothing: the first bad record sets the error text and returns an empty asset,
 * dropping the records gathered so far. RegisterAssetDataTypes ties the decoders to their type
 * names, so it must run before a lookup by those names can find them.
 */
#include "assets/AssetDataTypes.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/AssetMappingBundleInfoHolder.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/TableAsset.h"
#include "engine/assets/DataAssetTypes.h"

namespace {

// Parsing runs with exceptions off, so malformed JSON comes back as a discarded value and ends in
// the same error as a wrong shape. On failure the list is left untouched; an empty array passes
// and later gives an empty holder.
bool ReadContent(std::span<const uint8_t> bytes, nlohmann::json& list, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_array()) {
        error = "no content list";
        return false;
    }
    list = std::move(j["content"]);
    return true;
}

// Only ever clears ok, never sets it, so one flag can cover several fields and be tested once. An
// empty string counts as present.
std::string Text(const nlohmann::json& record, const char* key, bool& ok) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_string()) {
        ok = false;
        return {};
    }
    return it->get<std::string>();
}

engine::Asset DecodeMapping(std::span<const uint8_t> bytes, std::string_view, std::string& error) {
    nlohmann::json list;
    if (!ReadContent(bytes, list, error)) return {};
    auto holder = std::make_shared<AssetMappingBundleInfoHolder>();
    for (const nlohmann::json& r : list) {
        // With {"m_AssetName":"a"} the first read succeeds, the second clears ok, and the whole
        // asset is rejected.
        bool ok = r.is_object();
        std::string asset = ok ? Text(r, "m_AssetName", ok) : std::string();
        std::string bundle = ok ? Text(r, "m_BundleName", ok) : std::string();
        if (!ok) {
            error = "a record without m_AssetName and m_BundleName";
            return {};
        }
        holder->content.emplace_back(std::move(asset), std::move(bundle));
    }
    return engine::Asset::Make(holder);
}

engine::Asset DecodeBiologyUnits(std::span<const uint8_t> bytes, std::string_view, std::string& error) {
    nlohmann::json list;
    if (!ReadContent(bytes, list, error)) return {};
    auto holder = std::make_shared<BiologyUnitHolder>();
    for (const nlohmann::json& r : list) {
        bool ok = r.is_object();
        std::string bundle = ok ? Text(r, "m_bundleName", ok) : std::string();
        std::vector<std::string> files;
        if (ok) {
            auto f = r.find("m_Files");
            // An empty m_Files array is accepted and gives a unit without files; a missing one is
            // an error.
            ok = f != r.end() && f->is_array();
            if (ok)
                for (const nlohmann::json& file : *f) {
                    if (!file.is_string()) {
                        ok = false;
                        // Leaves only the inner loop; the ok test below then rejects the asset.
                        break;
                    }
                    files.push_back(file.get<std::string>());
                }
        }
        if (!ok) {
            error = "a unit without m_bundleName and m_Files";
            return {};
        }
        holder->content.emplace_back(std::move(bundle), std::move(files));
    }
    return engine::Asset::Make(holder);
}

engine::Asset DecodeAnimationSounds(std::span<const uint8_t> bytes, std::string_view, std::string& error) {
    nlohmann::json list;
    if (!ReadContent(bytes, list, error)) return {};
    auto holder = std::make_shared<AnimationSoundHolder>();
    for (const nlohmann::json& r : list) {
        bool ok = r.is_object();
        std::string fbx = ok ? Text(r, "m_FbxName", ok) : std::string();
        // This per-record m_content is a plain string, stored unparsed, unlike the outer "content"
        // array.
        std::string sounds = ok ? Text(r, "m_content", ok) : std::string();
        if (!ok) {
            error = "a record without m_FbxName and m_content";
            return {};
        }
        holder->content.emplace_back(std::move(fbx), std::move(sounds));
    }
    return engine::Asset::Make(holder);
}

// The one decoder that uses the asset's name, passing it on with the bytes; a null table becomes
// the error.
engine::Asset DecodeTable(std::span<const uint8_t> bytes, std::string_view name, std::string& error) {
    std::shared_ptr<IQueryTableInfo> table = TableAsset::Decode(bytes, name);
    if (!table) {
        error = "not a table asset";
        return {};
    }
    return engine::Asset::Make(table);
}

}  // namespace

void RegisterAssetDataTypes() {
    // The initializer of a function-local static runs once, so repeated calls register nothing
    // twice.
    static const bool registered = [] {
        engine::DataAssetTypes::Register(AssetMappingBundleInfoHolder::kTypeName, DecodeMapping);
        engine::DataAssetTypes::Register(BiologyUnitHolder::kTypeName, DecodeBiologyUnits);
        engine::DataAssetTypes::Register(AnimationSoundHolder::kTypeName, DecodeAnimationSounds);
        engine::DataAssetTypes::Register(kTableAssetDataType, DecodeTable);
        return true;
    }();
    (void)registered;
}
