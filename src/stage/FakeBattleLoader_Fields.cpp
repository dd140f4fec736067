// The opening battle's loader as its scene configures it: the node, the
// character look, the line-ups, the spell-buff overrides and the loader's
// camera. A field that is missing keeps its default; a field of the wrong
// shape keeps it too, with an error line naming it.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "stage/BattleUseBuffInject.h"
#include "stage/FakeBattleLoader.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

namespace TzTurnBattle {

namespace {

using nlohmann::json;

// The field `key` as T into `out`; false (with the error line) when it is
// there but of another shape.
template <class T>
bool Read(const json& fields, std::string_view key, T& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return true;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) fits = it->is_string();
    else if constexpr (std::is_enum_v<T>) fits = it->is_number_integer();
    else fits = it->is_number_integer();
    if (!fits) {
        engine::Log::Error("FakeBattleLoader: the field " + std::string(key) + " is not of its kind");
        return false;
    }
    if constexpr (std::is_enum_v<T>) out = static_cast<T>(it->get<std::int32_t>());
    else out = it->get<T>();
    return true;
}

// An object field (or an array field) of the fields; null when missing or of
// another shape (with the error line).
const json* Part(const json& fields, std::string_view key, bool array) {
    auto it = fields.find(key);
    if (it == fields.end()) return nullptr;
    if (array ? it->is_array() : it->is_object()) return &*it;
    engine::Log::Error("FakeBattleLoader: the field " + std::string(key) + " is not of its kind");
    return nullptr;
}

void ReadTeam(const json& fields, FakeTeamData& team) {
    Read(fields, "m_FakeTeamType", team.m_FakeTeamType);
    const json* members = Part(fields, "m_TeamData", true);
    if (members == nullptr) return;
    team.m_TeamData.clear();
    for (const json& entry : *members) {
        if (!entry.is_object()) {
            engine::Log::Error("FakeBattleLoader: a member of m_TeamData is not a record");
            continue;
        }
        FakeTeamMemberData member;
        Read(entry, "m_Row", member.m_Row);
        Read(entry, "m_Col", member.m_Col);
        Read(entry, "m_ID", member.m_ID);
        Read(entry, "m_Lv", member.m_Lv);
        Read(entry, "m_Star", member.m_Star);
        team.m_TeamData.push_back(member);
    }
}

void ReadInjectData(const json& entry, BattleUseBuffInjectData& data) {
    Read(entry, "m_BuffAction", data.m_BuffAction);
    Read(entry, "m_BuffEffect", data.m_BuffEffect);
    Read(entry, "m_BuffEffectLoc", data.m_BuffEffectLoc);
    Read(entry, "m_EffectRange", data.m_EffectRange);
    Read(entry, "m_BuffStack", data.m_BuffStack);
    Read(entry, "m_TransInst", data.m_TransInst);
    Read(entry, "m_TransMethod", data.m_TransMethod);
    Read(entry, "m_TransTime", data.m_TransTime);
    Read(entry, "m_TransProb", data.m_TransProb);
    Read(entry, "m_BuffTransitionType", data.m_BuffTransitionType);
    const json* variables = Part(entry, "m_InstVariables", true);
    if (variables == nullptr) return;
    for (const json& v : *variables) {
        InstVariables inst;
        if (!v.is_object() || !Read(v, "m_InstID", inst.m_InstID)) continue;
        if (const json* values = Part(v, "m_InstVar", true))
            for (const json& value : *values)
                if (value.is_number()) inst.m_InstVar.push_back(value.get<float>());
        data.m_InstVariables.push_back(std::move(inst));
    }
}

void ReadInject(const json& fields, BattleUseBuffInject& inject) {
    Read(fields, "m_NowInjectIndex", inject.m_NowInjectIndex);
    Read(fields, "m_IsSelfBuff", inject.m_IsSelfBuff);
    Read(fields, "m_BuffProb", inject.m_BuffProb);
    Read(fields, "m_BuffID", inject.m_BuffID);
    Read(fields, "m_BuffTurn", inject.m_BuffTurn);
    const json* entries = Part(fields, "m_BattleUseBuffInjectDataList", true);
    if (entries == nullptr) return;
    inject.m_BattleUseBuffInjectDataList.clear();
    for (const json& entry : *entries) {
        if (!entry.is_object()) {
            engine::Log::Error("FakeBattleLoader: an entry of m_BattleUseBuffInjectDataList is not a record");
            continue;
        }
        // An entry's own defaults where the scene leaves a field out.
        BattleUseBuffInjectData data;
        data.m_BuffEffectLoc = "L01";
        data.m_BuffStack = 2;
        data.m_TransTime = 1;
        data.m_TransProb = 100;
        ReadInjectData(entry, data);
        inject.m_BattleUseBuffInjectDataList.push_back(std::move(data));
    }
}

}  // namespace

void FakeBattleLoader::Deserialize(const nlohmann::json& fields) {
    Read(fields, "m_NodeID", m_NodeID);
    Read(fields, "m_SceneType", m_SceneType);
    Read(fields, "m_ChName", m_ChName);
    Read(fields, "m_BonPoint", m_BonPoint);
    Read(fields, "m_MissionID", m_MissionID);
    Read(fields, "m_MonsterTeamID", m_MonsterTeamID);
    Read(fields, "m_UsingFakeBattle", m_UsingFakeBattle);
    Read(fields, "m_TwoTeamFakeMode", m_TwoTeamFakeMode);
    Read(fields, "m_PlayerTeam", m_PlayerTeam);
    if (const json* battle = Part(fields, "m_FakeTurnBattleData", false)) {
        if (const json* home = Part(*battle, "m_HomeTeam", false)) ReadTeam(*home, m_FakeTurnBattleData.m_HomeTeam);
        if (const json* away = Part(*battle, "m_AwayTeam", false)) ReadTeam(*away, m_FakeTurnBattleData.m_AwayTeam);
    }
    if (const json* inject = Part(fields, "m_BattleUseBuffInject", false)) {
        if (!m_BattleUseBuffInject) m_BattleUseBuffInject = std::make_shared<BattleUseBuffInject>();
        ReadInject(*inject, *m_BattleUseBuffInject);
    }
    // The loader's camera: an object below the loader by path, else one of the scene by name.
    std::string camera;
    if (Read(fields, "m_FakeLoaderCam", camera) && !camera.empty()) {
        engine::Ref<engine::SceneObject> object = gameObject()->FindChild(camera);
        if (!object) object = engine::SceneObject::FindByName(camera);
        m_FakeLoaderCam = object ? object->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>();
        if (!m_FakeLoaderCam) engine::Log::Error("FakeBattleLoader: no camera " + camera);
    }
}

}  // namespace TzTurnBattle
