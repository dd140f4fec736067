/*
 * Turns the stored JSON table of patch bundles into a FirstPatchInfoHolder, all or nothing: one
 * bad row fails the whole asset with an error text and no partial list. RegisterType hands the
 * decoder to the engine under the holder's type name.
 */
#include "shell/FirstPatchInfo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssetTypes.h"

namespace {

engine::Asset DecodePatchInfo(std::span<const uint8_t> bytes, std::string_view, std::string& error) {
    // Parsing runs with exceptions off; broken text comes back as a discarded value, tested first
    // below.
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_array()) {
        error = "no content list";
        return {};
    }
    auto holder = std::make_shared<FirstPatchInfoHolder>();
    for (const nlohmann::json& row : j["content"]) {
        auto name = row.is_object() ? row.find("m_BundleName") : row.end();
        auto type = row.is_object() ? row.find("m_type") : row.end();
        if (!row.is_object() || name == row.end() || !name->is_string() || type == row.end() ||
            !type->is_number_integer()) {
            error = "a row without m_BundleName or m_type";
            return {};
        }
        const int value = type->get<int>();
        // Checked before the cast, so no value outside the enum reaches m_type.
        if (value != e_Manifest_AB && value != e_Asset_AB) {
            error = "a row of an unknown m_type " + std::to_string(value);
            return {};
        }
        holder->content.push_back(FirstPatchInfo{name->get<std::string>(), static_cast<EPatchInfoType>(value)});
    }
    return engine::Asset::Make(holder);
}

}  // namespace

void FirstPatchInfoHolder::RegisterType() {
    static const bool done = [] {
        engine::DataAssetTypes::Register(kTypeName, DecodePatchInfo);
        return true;
    }();
    (void)done;
}
