/*
 * Decodes the stored JSON element table into CharacterElement rows and derives the asset name of a
 * row's model. RegisterType enters DecodeElements under kTypeName, which is how a load of that
 * data type ends in a CharacterElementHolder. A single row that cannot be read rejects the whole
 * table.
 */
#include "assets/CharacterElement.h"

#include <nlohmann/json.hpp>

#include "assets/BaseGenerator.h"
#include "engine/assets/DataAssetTypes.h"

std::string CharacterElement::ModelAssetName() const {
    // Cuts at the last dot: "bf001s01.unity3d" gives "bf001s01", and a name without a dot is used
    // whole.
    const size_t dot = m_bundleName.rfind('.');
    return AssetKey(dot == std::string::npos ? std::string_view(m_bundleName) : std::string_view(m_bundleName).substr(0, dot));
}

namespace {

engine::Asset DecodeElements(std::span<const uint8_t> bytes, std::string_view, std::string& error) {
    // Exceptions are switched off, so malformed text comes back as a discarded value and shares
    // the error path below.
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_array()) {
        error = "no content list";
        return {};
    }
    auto holder = std::make_shared<CharacterElementHolder>();
    for (const nlohmann::json& r : j["content"]) {
        static const char* const keys[] = {"m_objectName", "m_matName", "m_matName2", "m_bundleName", "m_hash"};
        std::string v[5];
        for (int i = 0; i < 5; ++i) {
            auto it = r.is_object() ? r.find(keys[i]) : r.end();
            // A missing m_matName2 leaves v[2] empty, but one that is present and not a string is
            // refused.
            if (r.is_object() && it != r.end() && it->is_string()) {
                v[i] = it->get<std::string>();
            } else if (!(i == 2 && r.is_object() && it == r.end())) {  // the second material may be left out
                error = std::string("an element without ") + keys[i];
                return {};
            }
        }
        holder->content.push_back(std::make_shared<CharacterElement>(v[0], v[1], v[2], v[3], v[4]));
    }
    return engine::Asset::Make(holder);
}

}  // namespace

void CharacterElementHolder::RegisterType() {
    static const bool done = [] {
        engine::DataAssetTypes::Register(kTypeName, DecodeElements);
        return true;
    }();
    (void)done;
}
