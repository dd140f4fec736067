/*
 * Turns the JSON text of a tutorial asset into a NoviceTeachingPart and refuses it with a readable
 * message when something does not fit. RegisterAssetType installs the decoder, which checks the
 * nesting, parses the text and hands the tree to FromJson. That walks the parts in order and uses
 * ReadStep and ReadEnd for their contents. They fetch fields through a Reader, and the readers of
 * one tutorial write to the same error text, where an empty text means success and the first fault
 * stays. A field that is absent keeps the default of its structure.
 */
#include "tutorial/NoviceTeachingPart.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/AssetDataTypes.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/text/Format.h"

using json = nlohmann::json;

namespace {

// Reads the stored fields of one record; the first fault is kept in `error`.
class Reader {
public:
    // Keeps references to the object and the error text, so both must outlive the reader. The
    // error text has to be empty at the start, since ok() takes any content as a fault.
    Reader(const json& object, std::string where, std::string& error)
        : m_Object(object), m_Where(std::move(where)), m_Error(error) {}

    bool ok() const { return m_Error.empty(); }

    void Bool(const char* key, bool& out) {
        // An absent key leaves the default in place, but a key holding null is present and fails
        // the type test. The other field readers treat the two cases alike.
        if (const json* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Fail(key, "is no bool");
        }
    }
    void Int(const char* key, int& out) {
        if (const json* v = Find(key)) {
            // The range is tested on the 64-bit value before narrowing: 2147483648 is refused
            // instead of wrapping to a negative number. A value written as 1.0 is a float in JSON
            // terms and is refused too.
            if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
                out = v->get<int>();
            else Fail(key, "is no 32-bit integer");
        }
    }
    void Float(const char* key, float& out) {
        if (const json* v = Find(key)) {
            // Whole numbers are accepted as well, so both 1 and 1.0 are good for a float field.
            if (v->is_number()) out = v->get<float>();
            else Fail(key, "is no number");
        }
    }
    void Text(const char* key, std::string& out) {
        if (const json* v = Find(key)) {
            if (v->is_string()) out = v->get<std::string>();
            else Fail(key, "is no text");
        }
    }
    void Vector(const char* key, SerialVector3& out) {
        if (const json* v = Find(key)) ReadVector(*v, key, out);
    }
    void Colour(const char* key, engine::Color& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array() || v->size() != 4) return Fail(key, "is no colour [r, g, b, a]");
        // Collected here first, so the target colour changes only once four numbers have been
        // read.
        float c[4] = {};
        for (size_t i = 0; i < 4; ++i) {
            if (!(*v)[i].is_number()) return Fail(key, "is no colour [r, g, b, a]");
            c[i] = (*v)[i].get<float>();
        }
        out = engine::Color{c[0], c[1], c[2], c[3]};
    }
    void Rects(const char* key, std::vector<SerialRect>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fail(key, "is no list");
        for (const json& r : *v) {
            if (!r.is_array() || r.size() != 4) return Fail(key, "holds a rectangle that is no [x, y, width, height]");
            for (const json& n : r)
                if (!n.is_number()) return Fail(key, "holds a rectangle that is no [x, y, width, height]");
            // Rectangles are added as they are read, so a fault in the third leaves two in the
            // list. The recorded error then makes the caller refuse the whole step.
            out.emplace_back(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
        }
    }
    void Texts(const char* key, std::vector<std::string>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fail(key, "is no list");
        for (const json& t : *v) {
            if (!t.is_string()) return Fail(key, "holds an entry that is no text");
            out.push_back(t.get<std::string>());
        }
    }
    void Ints(const char* key, std::vector<int>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fail(key, "is no list");
        for (const json& n : *v) {
            if (!n.is_number_integer()) return Fail(key, "holds an entry that is no integer");
            out.push_back(n.get<int>());
        }
    }
    void Vectors(const char* key, std::vector<SerialVector3>& out) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fail(key, "is no list");
        for (const json& e : *v) {
            SerialVector3 p;
            // ReadVector has already recorded the fault, so nothing is added to it here.
            if (!ReadVector(e, key, p)) return;
            out.push_back(p);
        }
    }
    // An enumeration: its number, or its value name out of `names` (indexed
    // by value); anything else is refused.
    template <class E, size_t N>
    void Enum(const char* key, E& out, const std::string_view (&names)[N]) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (v->is_number_integer()) {
            // N is the size of the name table, so with the two guide types 0 and 1 pass and 2 is
            // refused. The cast therefore yields no value outside the table.
            if (v->get<int64_t>() >= 0 && v->get<int64_t>() < static_cast<int64_t>(N)) {
                out = static_cast<E>(v->get<int>());
                return;
            }
            return Fail(key, "is no value of its enumeration");
        }
        if (v->is_string()) {
            const std::string name = v->get<std::string>();
            // The position of the name is its value: "eTT_Move" stands at index 2 of the
            // transition names and reads as 2. The comparison is exact, including case.
            for (size_t i = 0; i < N; ++i)
                if (names[i] == name) {
                    out = static_cast<E>(static_cast<int>(i));
                    return;
                }
        }
        // Reached by unknown names and by values that are neither text nor integer, such as true
        // or 1.5.
        Fail(key, "is no value of its enumeration");
    }
    void Fail(const char* key, const char* why) {
        // Reading goes on after a fault, but only the first is kept, in a form such as "part 1
        // step 2: m_guideX is no bool".
        if (m_Error.empty()) m_Error = engine::Format("{0}: {1} {2}", m_Where, key, why);
    }
    const json* Find(const char* key) const {
        // The pointer leads into the parsed tree and is valid only as long as that tree is. On a
        // value that is no object the search finds nothing, so callers must check the kind
        // themselves.
        auto it = m_Object.find(key);
        return it == m_Object.end() ? nullptr : &*it;
    }

private:
    bool ReadVector(const json& v, const char* key, SerialVector3& out) {
        // The array and size tests come first, so the indexing after them stays within three
        // elements. On failure the target is left untouched.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Fail(key, "is no vector [x, y, z]");
            return false;
        }
        out = SerialVector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        return true;
    }

    const json& m_Object;
    std::string m_Where;
    std::string& m_Error;
};

// In this and the following tables the index is the stored value, so entries must keep the order
// of their enumeration, and a new one has to go where its value puts it. Inserting a name in the
// middle would shift the ones after it.
constexpr std::string_view kTransitionNames[] = {"eTT_None", "eTT_Fade", "eTT_Move"};
constexpr std::string_view kExecuteNames[] = {"ENTE_Mask",         "ENTE_Guide",       "ENTE_GuideText",
                                              "ENTE_DialogEnd",    "ENTE_PopOutWindow", "ENTE_UIComponent",
                                              "ENTE_BubbleBox",    "ENTE_BattleAction", "ENTE_UIComponentList",
                                              "ENTE_HintLine",     "ENTE_UIHintText"};
constexpr std::string_view kGuideTypeNames[] = {"ENTG_StaticImage", "ENTG_Effect"};
constexpr std::string_view kGuideActionNames[] = {"ENTA_Position", "ENTA_Alpha", "ENTA_Scale", "ENTA_Rotation"};
constexpr std::string_view kPlayNames[] = {"ENTP_PlayForever", "ENTP_StopWhenForwardToEnding",
                                           "ENTP_StopWhenBackToBeginning", "ENTP_BothStop"};
constexpr std::string_view kLoopNames[] = {"ENTL_Clamp", "ENTL_Loop", "ENTL_PingPong"};
constexpr std::string_view kSpeedNames[] = {"ENTS_Linear", "ENTS_Accelerate", "ENTS_Decelerate",
                                            "ENTS_AccelerateDecelerate", "ENTS_Sine"};
constexpr std::string_view kBattleActionNames[] = {"ENBA_Stop", "ENBA_Continue"};
constexpr std::string_view kEffectNames[] = {"ENTE_None", "ENTE_Effec01", "ENTE_Effec02"};
// Shares several names with the execute table but is a list of its own: index 7 is
// ENTE_BattleJudge here and ENTE_BattleAction there.
constexpr std::string_view kEndNames[] = {"ENTE_Click",          "ENTE_Drag",         "ENTE_Skip",
                                          "ENTE_DialogEnd",      "ENTE_PopOutWindow", "ENTE_UIComponent",
                                          "ENTE_BubbleBox",      "ENTE_BattleJudge",  "ENTE_MainMenuTrigger",
                                          "ENTE_MapTrigger",     "ENTE_GachaTrigger"};

using EndType = NoviceTeachingEndData::ENoviceTeachingEndType;

void ReadEndType(Reader& r, EndType& out) {
    const json* v = r.Find("m_endType");
    if (v == nullptr) return;
    // The end types past the step kinds have names and numbers of their own.
    const std::pair<EndType, std::string_view> specials[] = {{EndType::ENT_DontEndType, "ENT_DontEndType"},
                                                             {EndType::ENTE_ComponentList, "ENTE_ComponentList"},
                                                             {EndType::ENTE_HintLine, "ENTE_HintLine"}};
    // Tried before the table, because Enum accepts just the names and indexes of kEndNames and
    // would refuse these. Each may be given by name or by number.
    for (const auto& [special, name] : specials) {
        if ((v->is_string() && v->get<std::string>() == name) ||
            (v->is_number_integer() && v->get<int64_t>() == static_cast<int64_t>(special)))
            return void(out = special);
    }
    r.Enum("m_endType", out, kEndNames);
}

bool ReadStep(const json& j, const std::string& where, NoviceTeachingExecuteData& s, std::string& error) {
    // Needed because Find yields nothing on a list or a number; without this test such a step
    // would pass with its defaults and no error.
    if (!j.is_object()) {
        error = where + " is no object";
        return false;
    }
    Reader r(j, where, error);
    r.Enum("m_transitionType", s.m_transitionType, kTransitionNames);
    r.Enum("m_excuteType", s.m_excuteType, kExecuteNames);
    r.Colour("m_maskBackgroundColor", s.m_maskBackgroundColor);
    r.Rects("m_maskAryRect", s.m_maskAryRect);
    r.Bool("m_maskAttendEndJudge", s.m_maskAttendEndJudge);
    r.Texts("m_maskComponentNames", s.m_maskComponentNames);
    r.Text("m_maskUIName", s.m_maskUIName);
    r.Text("m_guideName", s.m_guideName);
    r.Vector("m_guideInitLocation", s.m_guideInitLocation);
    r.Vector("m_guideInitScale", s.m_guideInitScale);
    r.Vector("m_guideInitRotation", s.m_guideInitRotation);
    r.Enum("m_guideImageType", s.m_guideImageType, kGuideTypeNames);
    r.Enum("m_guideActionType", s.m_guideActionType, kGuideActionNames);
    r.Enum("m_guidePlayType", s.m_guidePlayType, kPlayNames);
    r.Enum("m_guideLoopType", s.m_guideLoopType, kLoopNames);
    r.Enum("m_guideSpeedType", s.m_guideSpeedType, kSpeedNames);
    r.Float("m_guideStartDelay", s.m_guideStartDelay);
    r.Float("m_guideDuration", s.m_guideDuration);
    r.Vector("m_guideFromAryRect", s.m_guideFromAryRect);
    r.Vector("m_guideToAryRect", s.m_guideToAryRect);
    r.Float("m_guideFromAlpha", s.m_guideFromAlpha);
    r.Float("m_guideToAlpha", s.m_guideToAlpha);
    r.Bool("m_guideX", s.m_guideX);
    r.Bool("m_guideY", s.m_guideY);
    r.Bool("m_guideZ", s.m_guideZ);
    r.Int("m_guideTextID", s.m_guideTextID);
    r.Bool("m_guideTextImage", s.m_guideTextImage);
    r.Text("m_guideTextComponentUI", s.m_guideTextComponentUI);
    r.Text("m_guideTextComponent", s.m_guideTextComponent);
    r.Int("m_dialogGroupID", s.m_dialogGroupID);
    r.Text("m_uIName", s.m_uIName);
    r.Text("m_uIComponentName", s.m_uIComponentName);
    r.Vector("m_bubbleLocation", s.m_bubbleLocation);
    r.Float("m_bubbleLocationValue", s.m_bubbleLocationValue);
    r.Bool("m_bubbleGradually", s.m_bubbleGradually);
    r.Float("m_bubbleGraduallyTime", s.m_bubbleGraduallyTime);
    r.Texts("m_popOutWindowData", s.m_popOutWindowData);
    r.Ints("m_popOutWindowData2", s.m_popOutWindowData2);
    r.Enum("m_battleActionType", s.m_battleActionType, kBattleActionNames);
    r.Bool("m_attendEndJudge", s.m_attendEndJudge);
    r.Texts("m_uIComponentNames", s.m_uIComponentNames);
    if (const json* effects = r.Find("m_uiComponentEffect")) {
        if (!effects->is_array()) {
            r.Fail("m_uiComponentEffect", "is no list");
        } else {
            for (size_t i = 0; i < effects->size(); ++i) {
                // Each entry is wrapped in an object with the single key "e", so the Enum reader
                // for fields can check list entries too. The object must be a named local, because
                // the reader keeps a reference to it.
                json one = json::object({{"e", (*effects)[i]}});
                Reader er(one, where + ".m_uiComponentEffect", error);
                ENoviceTeachingUIEffectType e = ENoviceTeachingUIEffectType::ENTE_None;
                er.Enum("e", e, kEffectNames);
                // Added even after a fault, with the default effect. This does no harm to the
                // result, as the reader shares the error text and the step is refused at the end.
                s.m_uiComponentEffect.push_back(e);
            }
        }
    }
    r.Texts("m_HintLineComponentNames", s.m_HintLineComponentNames);
    r.Vectors("m_HintLineStart", s.m_HintLineStart);
    r.Vectors("m_HintLineEnd", s.m_HintLineEnd);
    r.Int("m_HintTextTitleID", s.m_HintTextTitleID);
    r.Bool("m_bIsUseComponent", s.m_bIsUseComponent);
    // The reads above do not stop at a fault; this single test covers them and the effect entries.
    return r.ok();
}

bool ReadEnd(const json& j, const std::string& where, NoviceTeachingEndData& e, std::string& error) {
    if (!j.is_object()) {
        error = where + " is no object";
        return false;
    }
    Reader r(j, where, error);
    ReadEndType(r, e.m_endType);
    r.Int("m_slideCutX", e.m_slideCutX);
    r.Int("m_slideCutY", e.m_slideCutY);
    r.Int("m_slideStartX", e.m_slideStartX);
    r.Int("m_slideStartY", e.m_slideStartY);
    r.Int("m_slideEndX", e.m_slideEndX);
    r.Int("m_slideEndY", e.m_slideEndY);
    r.Text("m_battleJudge", e.m_battleJudge);
    // Wrong field kinds are reported first, so the checks below judge values that were properly
    // read or left at their defaults.
    if (!r.ok()) return false;
    // A drag grid without cells divides the screen by nothing, and a battle
    // condition needs its camp, place, type and value.
    if (e.m_endType == EndType::ENTE_Drag && !NoviceTeachingEndItem::IsValidDragGrid(e.m_slideCutX, e.m_slideCutY)) {
        error = engine::Format("{0}: a drag end needs at least one cut each way ({1} x {2})", where, e.m_slideCutX,
                               e.m_slideCutY);
        return false;
    }
    if (e.m_endType == EndType::ENTE_BattleJudge && !NoviceTeachingEndItem::IsValidBattleCondition(e.m_battleJudge)) {
        error = engine::Format("{0}: the battle condition \"{1}\" has fewer than four fields", where, e.m_battleJudge);
        return false;
    }
    return true;
}

// The deepest nesting of lists and objects in a JSON text (brackets inside
// texts not counted), without parsing it.
size_t NestingDepth(std::span<const uint8_t> bytes) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inText = false;
    bool escaped = false;
    // One pass over the bytes with a state for texts. For [{"a":"]"}] the result is 2: the bracket
    // in the text is ignored.
    for (const uint8_t c : bytes) {
        if (inText) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // text and a doubled backslash does not escape what follows it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Raised first and then compared, so a single opening bracket already counts as depth
            // 1.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool NoviceTeachingPart::FromJson(const json& j, NoviceTeachingPart& out, std::string& error) {
    // Starts from the defaults, so nothing of an earlier content survives. After a failure the
    // target may hold the parts read up to then and should not be used.
    out = NoviceTeachingPart();
    if (!j.is_object()) {
        error = "a tutorial is a JSON object";
        return false;
    }
    Reader r(j, "tutorial", error);
    r.Bool("m_skip", out.m_skip);
    if (!r.ok()) return false;
    const json* parts = r.Find("m_teachingGroupDatas");
    // A tutorial without this list is valid and has no parts; the manager ends such a lesson as
    // soon as it starts.
    if (parts == nullptr) return true;
    if (!parts->is_array()) {
        error = "tutorial: m_teachingGroupDatas is no list";
        return false;
    }
    // Tested before a part is read; a list of exactly kMaxParts still passes.
    if (parts->size() > kMaxParts) {
        error = engine::Format("tutorial: {0} parts are more than a lesson holds ({1})", parts->size(), kMaxParts);
        return false;
    }
    for (size_t p = 0; p < parts->size(); ++p) {
        const json& pj = (*parts)[p];
        // Messages count from one, so index 0 is reported as "part 1". Steps are numbered the same
        // way.
        const std::string where = engine::Format("part {0}", p + 1);
        if (!pj.is_object()) {
            error = where + " is no object";
            return false;
        }
        NoviceTeachingPartData part;
        // Absent steps are allowed and give a part with an empty step list; a value of another
        // kind is an error.
        if (auto steps = pj.find("m_teachingDatas"); steps != pj.end()) {
            if (!steps->is_array()) {
                error = where + ": m_teachingDatas is no list";
                return false;
            }
            if (steps->size() > kMaxSteps) {
                error = engine::Format("{0}: {1} steps are more than a part holds ({2})", where, steps->size(), kMaxSteps);
                return false;
            }
            for (size_t s = 0; s < steps->size(); ++s) {
                NoviceTeachingExecuteData step;
                // The first bad step ends the whole reading, with the place and field already in
                // the error text.
                if (!ReadStep((*steps)[s], engine::Format("{0} step {1}", where, s + 1), step, error)) return false;
                part.m_teachingDatas.push_back(std::move(step));
            }
        }
        // A part without end data keeps the default end, which is not put through the checks in
        // ReadEnd.
        if (auto end = pj.find("m_endData"); end != pj.end())
            if (!ReadEnd(*end, where + " end", part.m_endData, error)) return false;
        // Added only after the steps and the end have been read, so the list never holds a
        // half-read part.
        out.m_teachingGroupDatas.push_back(std::move(part));
    }
    return true;
}

void NoviceTeachingPart::RegisterAssetType() {
    // The initialiser of a function static runs once, so repeated calls register the decoder a
    // single time.
    static const bool registered = [] {
        engine::DataAssetTypes::Register(
            kNoviceTeachingPartType, [](std::span<const uint8_t> bytes, std::string_view name, std::string& error) {
                // Done on the raw bytes before parsing, so a text nested too deeply is turned away
                // without a tree being built for it. A depth of exactly kMaxDepth is accepted.
                if (NestingDepth(bytes) > kMaxDepth) {
                    error = engine::Format("tutorial {0} nests deeper than {1} levels", name, kMaxDepth);
                    return engine::Asset();
                }
                // The last argument switches exceptions off: broken text gives a discarded value,
                // which is tested next, instead of a throw out of the decoder.
                const json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (parsed.is_discarded()) {
                    error = engine::Format("tutorial {0} is no JSON", name);
                    return engine::Asset();
                }
                auto part = std::make_shared<NoviceTeachingPart>();
                // A fresh text, because FromJson takes a non-empty one as a fault that has already
                // happened. Its message is then put behind the tutorial's name.
                std::string why;
                if (!FromJson(parsed, *part, why)) {
                    error = engine::Format("tutorial {0}: {1}", name, why);
                    return engine::Asset();
                }
                // Reached only when the whole tutorial was read, so a partly filled one never
                // becomes an asset.
                return engine::Asset::Make(part);
            });
        return true;
    }();
    (void)registered;
}
