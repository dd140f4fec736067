/*
 * Turns the JSON of a field map into typed records and copies such data deeply. FromJson reads one
 * list after another through ReadList, which makes a FieldReader for each entry and hands it to
 * the Read overload of the record's type. All readers of a list report into one error string, and
 * a non-empty string is the sign of failure that stops further reading. The decoder registered by
 * RegisterAssetType parses the bytes and passes them on to FromJson.
 */
#include "world/scene/WorldData.h"

#include <nlohmann/json.hpp>

#include "assets/AssetDataTypes.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/text/Format.h"

namespace {

using nlohmann::json;

// Reads the fields of one record; the first field of the wrong kind is the error.
class FieldReader {
public:
    // Keeps references to the object and the error string, so both must outlive the reader. An
    // error that is already set makes the new reader skip its fields.
    FieldReader(const json& object, std::string where, std::string& error)
        : m_Object(object), m_Where(std::move(where)), m_Error(error) {}

    bool Ok() const { return m_Error.empty(); }

    // A key that is absent leaves the default of the record in place; this holds for the other
    // field kinds too.
    void Int(const char* key, int& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // The value is compared as 64 bits before it is narrowed, so 2147483648 is refused instead
        // of turning into a negative int.
        if (!v->is_number_integer() || v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX) {
            Fail(key, "a 32-bit integer");
            return;
        }
        out = v->get<int>();
    }
    template <class E>
    void Enum(const char* key, E& out) {
        // Starts from the present value, so an absent or wrong field writes the same enumerator
        // back.
        int value = static_cast<int>(out);
        Int(key, value);
        out = static_cast<E>(value);
    }
    void Float(const char* key, float& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // Whole numbers pass as well, so 5 is read as 5.0.
        if (!v->is_number()) {
            Fail(key, "a number");
            return;
        }
        out = v->get<float>();
    }
    void Bool(const char* key, bool& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_boolean()) {
            Fail(key, "true or false");
            return;
        }
        out = v->get<bool>();
    }
    void Text(const char* key, std::string& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_string()) {
            Fail(key, "a text");
            return;
        }
        out = v->get<std::string>();
    }
    void Vector(const char* key, std::optional<SerialVector3>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // An explicit null clears the value, while an absent key leaves it as it was.
        if (v->is_null()) {
            out.reset();
            return;
        }
        // Read into a local array first, so a list such as [1, 2, "a"] fails without changing the
        // target.
        float c[3] = {};
        if (!Floats(*v, c, 3)) {
            Fail(key, "[x, y, z]");
            return;
        }
        out = SerialVector3(c[0], c[1], c[2]);
    }
    void Rotation(const char* key, std::optional<SerialQuaternion>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (v->is_null()) {
            out.reset();
            return;
        }
        // The order is x, y, z, w, with w last.
        float c[4] = {};
        if (!Floats(*v, c, 4)) {
            Fail(key, "[x, y, z, w]");
            return;
        }
        out = SerialQuaternion(c[0], c[1], c[2], c[3]);
    }
    // The entries of a list field, each an object.
    const json* List(const char* key) {
        // Null means either that the key is absent, which is fine, or that the field is wrong; Ok
        // tells the two apart. The pointer leads into the parsed JSON and is valid only as long as
        // that is.
        const json* v = Find(key);
        if (v == nullptr) return nullptr;
        if (!v->is_array()) {
            Fail(key, "a list");
            return nullptr;
        }
        // All entries are checked before the first is used, so callers can make a reader for each
        // one without testing it.
        for (const json& e : *v)
            if (!e.is_object()) {
                Fail(key, "a list of objects");
                return nullptr;
            }
        return v;
    }
    const std::string& Where() const { return m_Where; }
    // Takes the error of a nested record's reader as its own.
    void Adopt(const std::string& nested) {
        // An error this reader found itself takes precedence over the nested one.
        if (Ok() && !nested.empty()) m_Error = nested;
    }

private:
    const json* Find(const char* key) {
        // After the first error each further lookup finds nothing, which is why the Read functions
        // can name their fields in a row without checking in between.
        if (!Ok()) return nullptr;
        auto it = m_Object.find(key);
        return it == m_Object.end() ? nullptr : &*it;
    }
    static bool Floats(const json& v, float* out, size_t n) {
        // The length has to match exactly; a longer list is refused, not cut.
        if (!v.is_array() || v.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    void Fail(const char* key, const char* what) {
        // A bad scale in the third wall gives "m_wallData[2]._scale should be [x, y, z]".
        m_Error = engine::Format("{0}.{1} should be {2}", m_Where, key, what);
    }

    const json& m_Object;
    std::string m_Where;
    std::string& m_Error;
};

// The number and place that map items share. Checks and actions of an event have neither, so their
// Read overloads do not call this.
void ReadItem(FieldReader& r, IWorldItemData& d) {
    r.Int("m_objNo", d.m_objNo);
    r.Vector("_objPos", d._objPos);
}

// The keys are the member names as they are spelled, so renaming a key here makes stored data fall
// back to the default without an error. ReadList picks the overload by record type; a new kind of
// item needs its own.
void Read(FieldReader& r, BornPointData& d) {
    ReadItem(r, d);
    r.Float("m_borndir", d.m_borndir);
    r.Float("m_bornPointRange", d.m_bornPointRange);
    r.Text("m_bornPointNote", d.m_bornPointNote);
}
void Read(FieldReader& r, WallData& d) {
    ReadItem(r, d);
    r.Rotation("_rotation", d._rotation);
    r.Vector("_scale", d._scale);
}
void Read(FieldReader& r, RoadsignData& d) {
    ReadItem(r, d);
    r.Int("m_roadsignIndex", d.m_roadsignIndex);
}
void Read(FieldReader& r, TriggerPointData& d) {
    ReadItem(r, d);
    r.Float("m_radius", d.m_radius);
    r.Int("m_switch", d.m_switch);
    r.Int("m_roadsignNo", d.m_roadsignNo);
    r.Text("m_effectName", d.m_effectName);
}
void Read(FieldReader& r, SoundData& d) {
    ReadItem(r, d);
    r.Text("m_soundName", d.m_soundName);
    r.Float("m_range", d.m_range);
}
void Read(FieldReader& r, SpawnBiologyData& d) {
    ReadItem(r, d);
    r.Int("m_biologyMode", d.m_biologyMode);
    r.Float("m_moveRange", d.m_moveRange);
    r.Float("m_chaseRange", d.m_chaseRange);
    r.Float("m_detectRange", d.m_detectRange);
    r.Float("m_battleDistance", d.m_battleDistance);
    r.Float("m_moveSpeed", d.m_moveSpeed);
    r.Float("m_chaseSpeed", d.m_chaseSpeed);
    r.Float("m_moveProb", d.m_moveProb);
    r.Int("m_genSwitch", d.m_genSwitch);
    r.Int("m_NPCEventNo", d.m_NPCEventNo);
    r.Text("m_bornEffect", d.m_bornEffect);
    r.Enum("m_bornAnimState", d.m_bornAnimState);
    r.Bool("m_loopBorn", d.m_loopBorn);
    // The nested readers share this local string, since the one of r is private to it; Adopt hands
    // the result over at the end. Without that step a bad point or team would go unreported.
    std::string error;
    if (const json* points = r.List("m_genPoints")) {
        for (const json& e : *points) {
            GenPointData p;
            FieldReader pr(e, r.Where() + ".m_genPoints", error);
            pr.Bool("m_foldout", p.m_foldout);
            pr.Bool("m_accupy", p.m_accupy);
            pr.Vector("_genPos", p._genPos);
            // Added even after a failed read; ReadList then drops the whole record, so the
            // half-filled entry goes with it.
            d.m_genPoints.push_back(p);
        }
    }
    if (const json* teams = r.List("m_genTeams")) {
        for (const json& e : *teams) {
            GenTeamData t;
            FieldReader tr(e, r.Where() + ".m_genTeams", error);
            tr.Int("m_battleTeamNo", t.m_battleTeamNo);
            tr.Float("m_genProb", t.m_genProb);
            tr.Int("m_teamType", t.m_teamType);
            d.m_genTeams.push_back(t);
        }
    }
    r.Adopt(error);
}

void Read(FieldReader& r, WEAData& a) {
    r.Enum("m_WEAState", a.m_WEAState);
    r.Int("m_mapNo", a.m_mapNo);
    r.Bool("m_donotShowIcon", a.m_donotShowIcon);
    r.Int("m_bornPointNo", a.m_bornPointNo);
    r.Int("m_randomNumber", a.m_randomNumber);
    r.Int("m_genNo", a.m_genNo);
    r.Int("m_genSwitch", a.m_genSwitch);
    r.Int("m_monsterClear", a.m_monsterClear);
    r.Int("m_eventNo", a.m_eventNo);
    r.Int("m_eventSwitch", a.m_eventSwitch);
    r.Float("m_delaySeconds", a.m_delaySeconds);
    r.Text("m_cutsceneName", a.m_cutsceneName);
    r.Int("m_triggerPointNo", a.m_triggerPointNo);
    r.Int("m_triggerPointSwitch", a.m_triggerPointSwitch);
    r.Int("m_conversationID", a.m_conversationID);
    r.Int("m_teamID", a.m_teamID);
    r.Int("m_effectID", a.m_effectID);
    r.Text("m_effectName", a.m_effectName);
    r.Int("m_effectNo", a.m_effectNo);
    r.Int("m_cutsceneTextID", a.m_cutsceneTextID);
    r.Enum("m_BuffTarget", a.m_BuffTarget);
    r.Int("m_BuffID", a.m_BuffID);
    r.Float("m_ExistTimer", a.m_ExistTimer);
    r.Int("m_RandomVarNo", a.m_RandomVarNo);
    r.Int("m_RandomVarMin", a.m_RandomVarMin);
    r.Int("m_RandomVarMax", a.m_RandomVarMax);
    r.Int("m_TriggerEffectPointSwitch", a.m_TriggerEffectPointSwitch);
    r.Int("m_ModifyVarNo", a.m_ModifyVarNo);
    r.Int("m_ModifyVarWay", a.m_ModifyVarWay);
    r.Int("m_ModifyVarValue", a.m_ModifyVarValue);
    r.Int("m_CompleteAchievementID", a.m_CompleteAchievementID);
    r.Int("m_AddTime", a.m_AddTime);
    r.Int("m_AddScore", a.m_AddScore);
    r.Int("m_MonsterTeamType", a.m_MonsterTeamType);
}

void Read(FieldReader& r, WEDData& c) {
    r.Enum("m_WEDState", c.m_WEDState);
    r.Int("m_genNo", c.m_genNo);
    r.Int("m_genState", c.m_genState);
    r.Enum("m_condition", c.m_condition);
    r.Int("m_monsterAmount", c.m_monsterAmount);
    r.Int("m_eventNo", c.m_eventNo);
    r.Int("m_eventState", c.m_eventState);
    r.Int("m_VarNo", c.m_VarNo);
    r.Int("m_VarConditionNum", c.m_VarConditionNum);
    r.Enum("m_PlayerLevelCondition", c.m_PlayerLevelCondition);
    r.Int("m_PlayerLevelCheck", c.m_PlayerLevelCheck);
    r.Int("m_CheckBuffID", c.m_CheckBuffID);
    r.Enum("m_BuffCheckCondition", c.m_BuffCheckCondition);
    r.Int("m_BuffCheckStack", c.m_BuffCheckStack);
    r.Enum("m_MissionCheckCondition", c.m_MissionCheckCondition);
    r.Int("m_MissionIDCheck", c.m_MissionIDCheck);
    r.Int("m_AchievementCheckCondition", c.m_AchievementCheckCondition);
    r.Int("m_AchievementIDCheck", c.m_AchievementIDCheck);
}

void Read(FieldReader& r, WorldEventData& d) {
    ReadItem(r, d);
    r.Int("m_eventSwitch", d.m_eventSwitch);
    r.Bool("m_polling", d.m_polling);
    r.Int("m_maxTriggerTimes", d.m_maxTriggerTimes);
    std::string error;
    if (const json* checks = r.List("m_WEDList"))
        for (const json& e : *checks) {
            FieldReader cr(e, r.Where() + ".m_WEDList", error);
            // The check is created in the list with its defaults and filled in place.
            Read(cr, d.m_WEDList.emplace_back());
        }
    if (const json* actions = r.List("m_WEAList"))
        for (const json& e : *actions) {
            FieldReader ar(e, r.Where() + ".m_WEAList", error);
            Read(ar, d.m_WEAList.emplace_back());
        }
    r.Adopt(error);
}

// An absent key succeeds and leaves out absent, while an empty list gives a present vector without
// records.
template <class T>
bool ReadList(const json& root, const char* key, WorldData::List<T>& out, std::string& error) {
    FieldReader top(root, "WorldData", error);
    const json* list = top.List(key);
    // Has to come before the null test, because List also returns null for a field of the wrong
    // kind.
    if (!top.Ok()) return false;
    if (list == nullptr) return true;
    out.emplace();
    size_t index = 0;
    for (const json& e : *list) {
        auto record = std::make_shared<T>();
        // The index becomes part of the error text and counts from 0.
        FieldReader r(e, engine::Format("{0}[{1}]", key, index++), error);
        Read(r, *record);
        // The first bad record ends the list; the records before it stay in out, which FromJson
        // discards with its local data.
        if (!r.Ok()) return false;
        out->push_back(std::move(record));
    }
    return true;
}

// Makes a new record for each one, so changes to the copy do not reach the source. Absent lists
// stay absent and null entries stay null.
template <class T>
void DeepCopy(const WorldData::List<T>& from, WorldData::List<T>& to) {
    to.reset();
    if (!from) return;
    to.emplace();
    to->reserve(from->size());
    for (const auto& r : *from) to->push_back(r ? std::make_shared<T>(*r) : nullptr);
}

}  // namespace

// The lists start out absent, so the assignment can do all the work. A new list must be added to
// the assignment, or copies will lack it.
WorldData::WorldData(const WorldData& other) { *this = other; }

WorldData& WorldData::operator=(const WorldData& other) {
    // DeepCopy resets its target first, so assigning an object to itself would otherwise lose its
    // lists.
    if (this == &other) return *this;
    DeepCopy(other.m_triggerPointData, m_triggerPointData);
    DeepCopy(other.m_bornPointData, m_bornPointData);
    DeepCopy(other.m_spawnBioData, m_spawnBioData);
    DeepCopy(other.m_worldEventData, m_worldEventData);
    DeepCopy(other.m_soundData, m_soundData);
    DeepCopy(other.m_wallData, m_wallData);
    DeepCopy(other.m_roadsignData, m_roadsignData);
    return *this;
}

bool WorldData::FromJson(const nlohmann::json& json, WorldData& out, std::string& error) {
    // A message left by an earlier call would count as a failure and keep the readers from
    // reading.
    error.clear();
    if (!json.is_object()) {
        error = "WorldData should be a JSON object";
        return false;
    }
    // Read into a local object, so a failure in a later list leaves out untouched.
    WorldData data;
    if (!ReadList(json, "m_triggerPointData", data.m_triggerPointData, error) ||
        !ReadList(json, "m_bornPointData", data.m_bornPointData, error) ||
        !ReadList(json, "m_spawnBioData", data.m_spawnBioData, error) ||
        !ReadList(json, "m_worldEventData", data.m_worldEventData, error) ||
        !ReadList(json, "m_soundData", data.m_soundData, error) ||
        !ReadList(json, "m_wallData", data.m_wallData, error) ||
        !ReadList(json, "m_roadsignData", data.m_roadsignData, error))
        return false;
    // The class declares copy operations and no move, so this goes through operator= and copies
    // the records.
    out = std::move(data);
    return true;
}

void WorldData::RegisterAssetType() {
    // The initializer of a local static runs once, even with several threads, so repeated calls
    // register nothing more.
    static const bool registered = [] {
        engine::DataAssetTypes::Register(
            kWorldDataType, [](std::span<const uint8_t> bytes, std::string_view name, std::string& error) {
                // With exceptions switched off by the last argument, bad JSON comes back as a
                // discarded value to be tested below.
                const json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (parsed.is_discarded()) {
                    error = engine::Format("world data {0} is no JSON", name);
                    return engine::Asset();
                }
                auto data = std::make_shared<WorldData>();
                if (!FromJson(parsed, *data, error)) return engine::Asset();
                return engine::Asset::Make(data);
            });
        return true;
    }();
    (void)registered;
}
