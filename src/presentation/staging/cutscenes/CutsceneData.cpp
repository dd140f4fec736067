/*
 * Turns the stored JSON of a cutscene's data asset into a CutsceneData object. RegisterAssetType
 * installs a decoder that parses the bytes, lets FromJson fill a fresh object through the readers
 * below, and wraps it as an asset. Missing fields keep their defaults, while a field of the wrong
 * form stops the reading, and its place travels up through the error text.
 */
#include "presentation/staging/cutscenes/CutsceneData.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/AssetDataTypes.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/text/Format.h"

using nlohmann::json;

namespace {

// An absent key counts as success and leaves out untouched. On a bad element the earlier ones are
// already written, so the callers pass a local array and copy it only on success.
bool ReadFloats(const json& object, const char* key, float* out, std::size_t n, const std::string& where,
                std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != n) {
        error = engine::Format("{0}.{1}: expected {2} numbers", where, key, n);
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) {
            error = engine::Format("{0}.{1}[{2}]: not a number", where, key, i);
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

bool ReadVector(const json& o, const char* key, engine::Vector3& v, const std::string& where, std::string& error) {
    // Filled with the present value, so that an absent key writes the same value back; a missing
    // m_initScale stays (1, 1, 1).
    float f[3] = {v.x, v.y, v.z};
    if (!ReadFloats(o, key, f, 3, where, error)) return false;
    v = engine::Vector3(f[0], f[1], f[2]);
    return true;
}

// The four numbers are stored in the order x, y, z, w and are taken as they are, without
// normalising.
bool ReadRotation(const json& o, const char* key, engine::Quaternion& q, const std::string& where,
                  std::string& error) {
    float f[4] = {q.x, q.y, q.z, q.w};
    if (!ReadFloats(o, key, f, 4, where, error)) return false;
    q = engine::Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

bool ReadActors(const json& o, const char* key, std::vector<CutsceneActorData>& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_array()) {
        error = engine::Format("{0}: not a list", key);
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        // Gives errors an exact place, for example "m_mainActorList[2].m_initScale[1]: not a
        // number".
        const std::string where = engine::Format("{0}[{1}]", key, i);
        if (!e.is_object()) {
            error = where + ": not an object";
            return false;
        }
        CutsceneActorData actor;
        if (auto n = e.find("m_actorName"); n != e.end()) {
            if (!n->is_string()) {
                error = where + ".m_actorName: not a text";
                return false;
            }
            actor.m_actorName = n->get<std::string>();
        }
        if (auto t = e.find("m_actorType"); t != e.end()) {
            // The integer test must come first, since get<int> throws on a text. The range test
            // then keeps the cast below within the enum's values.
            if (!t->is_number_integer() || t->get<int>() < eCADT_None || t->get<int>() > eCADT_Director) {
                error = where + ".m_actorType: not a kind from 0 to 12";
                return false;
            }
            actor.m_actorType = static_cast<ECutsceneActorDataType>(t->get<int>());
        }
        if (!ReadVector(e, "m_initPosition", actor.m_initPosition, where, error) ||
            !ReadRotation(e, "m_initRotation", actor.m_initRotation, where, error) ||
            !ReadVector(e, "m_initScale", actor.m_initScale, where, error))
            return false;
        // An entry without name or type is still added, because dropping it would shift later
        // entries away from their groups.
        out.push_back(std::move(actor));
    }
    return true;
}

}  // namespace

bool CutsceneData::FromJson(const json& json, CutsceneData& out, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return false;
    }
    // The chain stops at the first failure, so error keeps the first bad field. Whatever was read
    // before it stays in out, and the decoder discards that object.
    return ReadVector(json, "m_mainCameraPosition", out.m_mainCameraPosition, "data", error) &&
           ReadRotation(json, "m_mainCameraRoatation", out.m_mainCameraRoatation, "data", error) &&
           ReadActors(json, "m_mainActorList", out.m_mainActorList, error) &&
           ReadActors(json, "m_subActorList", out.m_subActorList, error);
}

void CutsceneData::RegisterAssetType() {
    // The static's initialiser runs once, however often this function is called.
    static const bool registered = [] {
        engine::DataAssetTypes::Register(
            kCutsceneDataType, [](std::span<const uint8_t> bytes, std::string_view name, std::string& error) {
                // The last argument turns exceptions off, so malformed text comes back as a
                // discarded value, tested next.
                const json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (parsed.is_discarded()) {
                    error = engine::Format("cutscene data {0} is no JSON", name);
                    return engine::Asset();
                }
                auto data = std::make_shared<CutsceneData>();
                std::string reason;
                if (!FromJson(parsed, *data, reason)) {
                    // Puts the asset's name before the reason, as in "cutscene data x:
                    // m_subActorList: not a list".
                    error = engine::Format("cutscene data {0}: {1}", name, reason);
                    return engine::Asset();
                }
                return engine::Asset::Make(data);
            });
        return true;
    }();
    (void)registered;
}
