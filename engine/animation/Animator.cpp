/*
 * Runs layered state machines whose states, transitions and clips come from a controller parsed
 * from JSON. StepAll calls Update on each enabled animator, which rebuilds its per-layer run data
 * when the controller was replaced and then steps the layers in order. A layer takes a ready
 * transition, advances its state's time and fires the clip events passed on the way. Parameters
 * are matched by name hash, and a change counter on them lets a layer skip transition checks that
 * cannot have a new result. State behaviours and event receivers may call back into the animator,
 * so the stepping code compares the controller and the layer's change number again after such
 * calls.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/assets/TemplateRefs.h"

namespace engine {

namespace {

// Builds the lookup table of the usual reflected CRC-32: entry i is byte i after eight shift
// steps. Byte 128 shifts down to 1 in seven steps and the eighth turns it into 0xEDB88320.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

// Loops of a looping clip whose events one step fires at most.
constexpr long kMaxLoopsPerStep = 64;

// The map lives inside the function so that it exists on first use, even when a type is registered
// during static initialisation. The transparent comparator lets Create look up a string_view
// without building a string.
std::map<std::string, std::function<std::shared_ptr<StateMachineBehaviour>()>, std::less<>>& BehaviourTypes() {
    static std::map<std::string, std::function<std::shared_ptr<StateMachineBehaviour>()>, std::less<>> types;
    return types;
}

float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A missing list counts as success. On failure out may already hold the names read before the bad
// entry, so callers have to drop the object they were filling.
bool ReadNames(const nlohmann::json& j, std::vector<std::string>& out, std::string& error) {
    auto it = j.find("behaviours");
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = "behaviours are a list of type names";
        return false;
    }
    for (const auto& n : *it) {
        if (!n.is_string()) {
            error = "behaviours are a list of type names";
            return false;
        }
        out.push_back(n.get<std::string>());
    }
    return true;
}

// As with the behaviour names, no list is fine, but one bad entry fails the whole clip. Time and
// function are required; the three parameters keep their defaults when absent or of another type.
bool ReadEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out, std::string& error) {
    auto it = j.find("events");
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = "the events of a clip are a list";
        return false;
    }
    for (const auto& e : *it) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string() || !e.contains("time") ||
            !e["time"].is_number()) {
            error = "an event needs its time and function";
            return false;
        }
        AnimationEvent ev;
        ev.time = e["time"].get<float>();
        ev.functionName = e["function"].get<std::string>();
        if (auto i = e.find("int"); i != e.end() && i->is_number_integer()) ev.intParameter = i->get<int>();
        ev.floatParameter = Number(e, "float", 0.0f);
        if (auto s = e.find("string"); s != e.end() && s->is_string()) ev.stringParameter = s->get<std::string>();
        out.push_back(std::move(ev));
    }
    return true;
}

std::shared_ptr<AnimationClip> ReadClip(const std::string& name, const nlohmann::json& j, std::string& error) {
    const float seconds = Number(j, "length", 1.0f);
    // Written as a negated comparison so that NaN is refused too. Clip lengths are used as
    // divisors when a layer is stepped, so 0 must not get through.
    if (!(seconds > 0.0f)) {
        error = "clip " + name + " needs a length above 0";
        return nullptr;
    }
    std::vector<AnimationEvent> events;
    if (!ReadEvents(j, events, error)) return nullptr;
    auto loop = j.find("loop");
    return std::make_shared<AnimationClip>(name, seconds, loop != j.end() && loop->is_boolean() && loop->get<bool>(),
                                           std::move(events));
}

// The match is exact, including case, and mode is left untouched when nothing matches.
bool ParseMode(std::string_view s, AnimatorConditionMode& mode) {
    static const std::pair<std::string_view, AnimatorConditionMode> names[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [n, m] : names)
        if (n == s) {
            mode = m;
            return true;
        }
    return false;
}

// Turns destination names into indexes into states, so the list must be complete and keep its
// order afterwards.
bool ReadTransitions(const nlohmann::json& list, const std::vector<AnimatorState>& states,
                     std::vector<AnimatorStateTransition>& out, std::string& error) {
    if (!list.is_array()) {
        error = "transitions are a list";
        return false;
    }
    for (const auto& t : list) {
        if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
            error = "a transition needs its destination (\"to\")";
            return false;
        }
        AnimatorStateTransition tr;
        const std::string to = t["to"].get<std::string>();
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == to) tr.destination = static_cast<int>(i);
        if (tr.destination < 0) {
            error = "a transition goes to " + to + ", which the layer does not have";
            return false;
        }
        // Exit times are in clip lengths, not seconds: 0.75 on a clip of 2 seconds means 1.5
        // seconds in. Having the field at all is what switches the exit time on, even with the
        // value 0.
        if (auto e = t.find("exitTime"); e != t.end() && e->is_number()) {
            tr.hasExitTime = true;
            tr.exitTime = e->get<float>();
        }
        if (auto s = t.find("canTransitionToSelf"); s != t.end() && s->is_boolean())
            tr.canTransitionToSelf = s->get<bool>();
        if (auto cs = t.find("conditions"); cs != t.end()) {
            if (!cs->is_array()) {
                error = "the conditions of a transition are a list";
                return false;
            }
            for (const auto& c : *cs) {
                AnimatorCondition cond;
                // The order of the tests matters: the size is known before the elements are
                // indexed, and ParseMode fills cond.mode as a side effect of the check. The
                // threshold may be left out, which suits If and IfNot.
                if (!c.is_array() || c.size() < 2 || !c[0].is_string() || !c[1].is_string() ||
                    !ParseMode(c[1].get<std::string>(), cond.mode) || (c.size() > 2 && !c[2].is_number())) {
                    error = "a condition is [parameter, If|IfNot|Greater|Less|Equals|NotEqual, threshold]";
                    return false;
                }
                // The name is not checked against the declared parameters. A condition on one that
                // is neither set nor declared is simply not met (see Holds).
                cond.parameterHash = Animator::StringToHash(c[0].get<std::string>());
                if (c.size() > 2) cond.threshold = c[2].get<float>();
                tr.conditions.push_back(cond);
            }
        }
        out.push_back(std::move(tr));
    }
    return true;
}

}  // namespace

// CRC-32 of the bytes of the name, case included, so ids can be computed once and reused. Hashes
// with the top bit set come out negative: "123456789" gives 0xCBF43926, which is -873187034. A
// negative id is therefore an ordinary one, not an error mark.
int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

// Accepts the bare state name as well as the path with its layer, such as "Run" or "Base
// Layer.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return shortNameHash == h || fullPathHash == h;
}
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return tagHash == Animator::StringToHash(tag); }

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : m_Name(std::move(name)), m_Length(length), m_Loop(loop), m_Events(std::move(events)) {
    // StepLayer fires events in the order they are stored, so they are sorted by time here. The
    // sort is stable, which keeps events of equal time in the order the controller listed them.
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// ---------------------------------------------------------------- behaviours

void StateMachineBehaviour::RegisterType(std::string name,
                                         std::function<std::shared_ptr<StateMachineBehaviour>()> make) {
    // Registering a name again replaces the earlier factory; behaviours already made are not
    // touched.
    BehaviourTypes()[std::move(name)] = std::move(make);
}

// Runs the registered factory on each call and gives null for an unknown name, which SyncLayers
// reports and skips.
std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto& types = BehaviourTypes();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second();
}

// ---------------------------------------------------------------- controller

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(int id) const {
    for (const AnimatorControllerParameter& p : m_Parameters)
        if (p.nameHash == id) return &p;
    return nullptr;
}

const AnimatorState* RuntimeAnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) return nullptr;
    for (const AnimatorState& s : m_Layers[static_cast<size_t>(layer)].states)
        if (s.name == name) return &s;
    return nullptr;
}

// Clips are compared by pointer, so one shared by several states is listed once, while two
// separate clips with the same name both appear.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& layer : m_Layers)
        for (const auto& s : layer.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

// Accepts a bare name or a full description. A bare name gives a controller without parameters or
// layers, on which an animator has nothing to step. Any error abandons the half-built controller
// and returns null with error set, so a caller gets a complete controller or none.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const nlohmann::json& j,
                                                                               std::string& error) {
    if (j.is_string()) return std::make_shared<RuntimeAnimatorController>(j.get<std::string>());
    if (!j.is_object()) {
        error = "a controller is its name or an object";
        return nullptr;
    }
    auto c = std::make_shared<RuntimeAnimatorController>(j.value("name", std::string()));
    if (auto params = j.find("parameters"); params != j.end()) {
        if (!params->is_array()) {
            error = "the parameters of a controller are a list";
            return nullptr;
        }
        for (const auto& p : *params) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                error = "a parameter needs its name";
                return nullptr;
            }
            AnimatorControllerParameter param;
            param.name = p["name"].get<std::string>();
            param.nameHash = Animator::StringToHash(param.name);
            const std::string type = p.value("type", std::string("float"));
            if (type == "float") param.type = AnimatorControllerParameterType::Float;
            else if (type == "int") param.type = AnimatorControllerParameterType::Int;
            else if (type == "bool") param.type = AnimatorControllerParameterType::Bool;
            else if (type == "trigger") param.type = AnimatorControllerParameterType::Trigger;
            else {
                error = "parameter " + param.name + " has the unknown type " + type;
                return nullptr;
            }
            // A number fills both numeric defaults whatever the declared type: 2.7 is stored as
            // float 2.7 and int 2. Only a JSON boolean sets the bool default, so a number given
            // for a bool or trigger does not change it.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultBool = d->get<bool>();
                else if (d->is_number()) {
                    param.defaultFloat = d->get<float>();
                    param.defaultInt = d->is_number_integer() ? d->get<int>() : static_cast<int>(param.defaultFloat);
                }
            }
            c->m_Parameters.push_back(std::move(param));
        }
    }
    // Shared clips are read before the layers because states refer to them by name.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (auto list = j.find("clips"); list != j.end()) {
        if (!list->is_array()) {
            error = "the clips of a controller are a list";
            return nullptr;
        }
        for (const auto& cj : *list) {
            if (!cj.is_object() || !cj.contains("name") || !cj["name"].is_string()) {
                error = "a clip needs its name";
                return nullptr;
            }
            auto clip = ReadClip(cj["name"].get<std::string>(), cj, error);
            if (!clip) return nullptr;
            clips.push_back(std::move(clip));
        }
    }
    auto layers = j.find("layers");
    if (layers == j.end()) return c;
    if (!layers->is_array()) {
        error = "the layers of a controller are a list";
        return nullptr;
    }
    for (const auto& lj : *layers) {
        AnimatorControllerLayer layer;
        // Unnamed layers get their name from their position: the first is "Base Layer", the next
        // "Layer 1". The name has to be settled before the states are read, since it is part of
        // their full path hash.
        layer.name = c->m_Layers.empty() ? "Base Layer" : "Layer " + std::to_string(c->m_Layers.size());
        // A layer may be a bare list of states or an object that holds the list under "states".
        // The pointer lets both forms share the loop below; only the object form can carry a name,
        // behaviours and any-state transitions.
        const nlohmann::json* states = &lj;
        if (lj.is_object()) {
            if (auto n = lj.find("name"); n != lj.end() && n->is_string()) layer.name = n->get<std::string>();
            if (!ReadNames(lj, layer.behaviours, error)) return nullptr;
            auto s = lj.find("states");
            if (s == lj.end()) {
                error = "layer " + layer.name + " has no states";
                return nullptr;
            }
            states = &*s;
        }
        if (!states->is_array()) {
            error = "a layer is a list of states";
            return nullptr;
        }
        for (const auto& s : *states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                error = "a state needs its name";
                return nullptr;
            }
            AnimatorState state;
            state.name = s["name"].get<std::string>();
            state.tag = s.value("tag", std::string());
            state.speed = Number(s, "speed", 1.0f);
            state.nameHash = Animator::StringToHash(state.name);
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            state.tagHash = Animator::StringToHash(state.tag);
            if (!ReadNames(s, state.behaviours, error)) return nullptr;
            if (auto clip = s.find("clip"); clip != s.end() && clip->is_string()) {
                const std::string clipName = clip->get<std::string>();
                for (const auto& known : clips)
                    if (known->name() == clipName) state.clip = known;
                // A clip name not found in the shared list defines a clip in place, with length,
                // loop and events read from the state's own fields. It is not added to the list,
                // so another state with the same name gets a clip of its own.
                if (!state.clip) {
                    state.clip = ReadClip(clipName, s, error);
                    if (!state.clip) return nullptr;
                }
            }
            layer.states.push_back(std::move(state));
        }
        // Transitions name states of the layer, so they are read once all are there.
        for (size_t i = 0; i < layer.states.size(); ++i) {
            // The indexes of the JSON list and of layer.states agree because each entry either
            // added exactly one state or ended the parse.
            const auto& s = (*states)[i];
            if (auto t = s.find("transitions"); t != s.end())
                if (!ReadTransitions(*t, layer.states, layer.states[i].transitions, error)) return nullptr;
        }
        if (lj.is_object())
            if (auto t = lj.find("anyState"); t != lj.end())
                if (!ReadTransitions(*t, layer.states, layer.anyStateTransitions, error)) return nullptr;
        c->m_Layers.push_back(std::move(layer));
    }
    return c;
}

// ---------------------------------------------------------------- parameters

Animator::Animator(const Animator& other)
    : Component(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      applyRootMotion(other.applyRootMotion),
      fireEvents(other.fireEvents),
      speed(other.speed),
      cullingMode(other.cullingMode),
      m_Params(other.m_Params) {}

// Finds the stored value for a setter or creates it. When the controller declares parameters, an
// id outside them is refused with a warning and null; with no controller or an empty declaration,
// any id is accepted and takes the setter's type.
Animator::Param* Animator::Writable(int id, AnimatorControllerParameterType kind) {
    const AnimatorControllerParameter* declared = nullptr;
    if (runtimeAnimatorController && !runtimeAnimatorController->parameters().empty()) {
        declared = runtimeAnimatorController->FindParameter(id);
        if (!declared) {
            Log::Warning("Animator" + (gameObject() ? " of " + gameObject()->name() : std::string()) +
                         ": parameter " + std::to_string(id) + " does not exist");
            return nullptr;
        }
    }
    Param* found = FindIn(m_Params, id);
    const bool made = found == nullptr;
    if (made) found = &m_Params.emplace_back(id, Param{}).second;
    Param& p = *found;
    // A new entry starts from the declared defaults, so a setter that writes one field leaves the
    // others as a read before it would have found them.
    if (made && declared) {
        p.f = declared->defaultFloat;
        p.i = declared->defaultInt;
        p.b = declared->defaultBool;
    }
    // The declared type wins over the type of the setter. A changed kind counts as a parameter
    // change because Holds picks the field to compare by it.
    const AnimatorControllerParameterType now = declared ? declared->type : kind;
    if (made || p.kind != now) ++m_ParamChanges;
    p.kind = now;
    return &p;
}

Animator::Param* Animator::FindIn(Params& params, int id) {
    for (auto& [key, p] : params)
        if (key == id) return &p;
    return nullptr;
}

const Animator::Param* Animator::FindIn(const Params& params, int id) {
    for (const auto& [key, p] : params)
        if (key == id) return &p;
    return nullptr;
}

// A value a condition reads that changes is counted (see ReadyTransition).
template <class T>
void Animator::Write(T& field, T value) {
    // NaN differs from itself, so writing it counts as a change each time; that costs an extra
    // transition check but hides nothing.
    const bool changed = !(field == value);
    field = value;
    if (changed) ++m_ParamChanges;
}

void Animator::SetFloat(int id, float value) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Float)) Write(p->f, value);
}

// Reading does not create an entry: an unset parameter answers with its declared default, or 0
// when there is none. GetInteger and GetBool follow the same order.
float Animator::GetFloat(int id) const {
    if (auto* p = FindIn(m_Params, id)) return p->f;
    const auto* d = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(id) : nullptr;
    return d ? d->defaultFloat : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Int)) Write(p->i, value);
}

int Animator::GetInteger(int id) const {
    if (auto* p = FindIn(m_Params, id)) return p->i;
    const auto* d = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(id) : nullptr;
    return d ? d->defaultInt : 0;
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Bool)) Write(p->b, value);
}

bool Animator::GetBool(int id) const {
    if (auto* p = FindIn(m_Params, id)) return p->b;
    const auto* d = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(id) : nullptr;
    return d && d->defaultBool;
}

// Setting a trigger that is already set does not queue a second one, but the count still rises:
// two calls before a step allow one consumption and leave TriggerCount two higher.
void Animator::SetTrigger(int id) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Trigger)) {
        Write(p->b, true);
        ++p->triggers;
    }
}

// Works only on a stored value of trigger kind, so it does not clear an ordinary bool and does not
// create a parameter.
void Animator::ResetTrigger(int id) {
    Param* p = FindIn(m_Params, id);
    if (p != nullptr && p->kind == AnimatorControllerParameterType::Trigger) Write(p->b, false);
}

bool Animator::IsTriggerSet(int id) const {
    auto* p = FindIn(m_Params, id);
    return p && p->kind == AnimatorControllerParameterType::Trigger && p->b;
}

// Counts calls to SetTrigger, not pending triggers; neither ResetTrigger nor a transition that
// consumes the trigger lowers it.
int Animator::TriggerCount(int id) const {
    auto* p = FindIn(m_Params, id);
    return p ? p->triggers : 0;
}

// A non-empty declaration alone decides. Without one, a parameter exists once a setter has stored
// it.
bool Animator::HasParameter(int id) const {
    if (runtimeAnimatorController && !runtimeAnimatorController->parameters().empty())
        return runtimeAnimatorController->FindParameter(id) != nullptr;
    return FindIn(m_Params, id) != nullptr;
}

// ---------------------------------------------------------------- states

void Animator::SyncLayers() {
    // Compares the controller object, not its content, so this costs next to nothing on a normal
    // frame. m_LayersOf shares ownership, which keeps the layer data the run state refers to alive
    // after the public field is replaced.
    if (m_LayersOf == runtimeAnimatorController) return;
    m_LayersOf = runtimeAnimatorController;
    m_Layers.clear();
    m_Behaviours.clear();
    if (!m_LayersOf) return;
    auto make = [&](const std::vector<std::string>& names, std::vector<std::shared_ptr<StateMachineBehaviour>>& into) {
        for (const std::string& n : names) {
            std::shared_ptr<StateMachineBehaviour> b = StateMachineBehaviour::Create(n);
            if (!b) {
                Log::Error("Animator" + (gameObject() ? " of " + gameObject()->name() : std::string()) +
                           ": no state behaviour type " + n);
                continue;
            }
            // The same object goes into the list of its layer or state, used for the callbacks,
            // and into the flat list of all behaviours of this animator.
            into.push_back(b);
            m_Behaviours.push_back(std::move(b));
        }
    };
    // Sized to match the controller, as is stateBehaviours below: layer and state indexes are used
    // on both sides without further checks.
    m_Layers.resize(m_LayersOf->layers().size());
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        const AnimatorControllerLayer& layer = m_LayersOf->layers()[l];
        make(layer.behaviours, m_Layers[l].layerBehaviours);
        m_Layers[l].stateBehaviours.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) make(layer.states[s].behaviours, m_Layers[l].stateBehaviours[s]);
    }
}

// Puts the layers back to "no state entered" and the parameters to their defaults. Exit callbacks
// are not run. Raising the change numbers makes a step or a round of behaviour calls in progress
// notice that its state is gone, and the parameter count outdates the remembered transition
// checks.
void Animator::ResetRun() {
    ++m_ParamChanges;
    for (LayerRun& run : m_Layers) {
        run.state = -1;
        run.time = 0.0f;
        run.fresh = true;
        ++run.change;
    }
    // Without declared parameters there are no defaults to return to, so the stored values are
    // kept as they are.
    if (!runtimeAnimatorController || runtimeAnimatorController->parameters().empty()) return;
    for (auto it = m_Params.begin(); it != m_Params.end();) {
        const AnimatorControllerParameter* d = runtimeAnimatorController->FindParameter(it->first);
        // Left over from a controller that did declare this id; the present one could neither set
        // nor default it.
        if (!d) {
            it = m_Params.erase(it);
            continue;
        }
        it->second.f = d->defaultFloat;
        it->second.i = d->defaultInt;
        it->second.b = d->defaultBool;
        ++it;
    }
}

// Being disabled ends the run, so an animator enabled again begins at the first state of each
// layer instead of resuming.
void Animator::OnDisable() { ResetRun(); }

// Serves the queries, which may come before the first step or just after the controller was
// replaced. In both cases it answers with the state the layer will start in, so callers get null
// only for a missing controller, a bad layer index or a layer without states.
const AnimatorState* Animator::StateOf(int layer) const {
    const std::shared_ptr<RuntimeAnimatorController>& c =
        m_LayersOf == runtimeAnimatorController ? m_LayersOf : runtimeAnimatorController;
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers().size())) return nullptr;
    const auto& states = c->layers()[static_cast<size_t>(layer)].states;
    if (states.empty()) return nullptr;
    // Not yet stepped with this controller: its layers start at their first state.
    if (m_LayersOf != runtimeAnimatorController || layer >= static_cast<int>(m_Layers.size())) return &states.front();
    const int s = m_Layers[static_cast<size_t>(layer)].state;
    return &states[static_cast<size_t>(s < 0 ? 0 : s)];
}

namespace {
// A state without a clip is timed as if it lasted one second, so its normalized time equals its
// seconds and exit times still work on it.
float LengthOf(const AnimatorState& s) { return s.clip ? s.clip->length() : 1.0f; }
}  // namespace

AnimatorStateInfo Animator::InfoOf(int layer, const AnimatorState& s, float time) const {
    (void)layer;
    AnimatorStateInfo info;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.length = s.clip ? s.clip->length() : 0.0f;
    // Not wrapped for loops: 2.5 means two full loops and half of the third.
    info.normalizedTime = time / LengthOf(s);
    info.speed = s.speed;
    info.loop = s.clip && s.clip->isLooping();
    return info;
}

int Animator::layerCount() const {
    return runtimeAnimatorController ? static_cast<int>(runtimeAnimatorController->layers().size()) : 0;
}

// Asked after each call into user code during a step, since such a call may destroy or disable the
// animator or its object.
bool Animator::Running() const { return IsAlive() && gameObject() && isActiveAndEnabled(); }

// Tests one condition against the stored value or, when the parameter was not set yet, against its
// declared default through a local copy, so that checking does not create entries.
bool Animator::Holds(const AnimatorCondition& c) const {
    auto* p = FindIn(m_Params, c.parameterHash);
    Param fallback;
    if (!p) {
        const auto* d = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(c.parameterHash) : nullptr;
        if (!d) return false;
        fallback.kind = d->type;
        fallback.f = d->defaultFloat;
        fallback.i = d->defaultInt;
        fallback.b = d->defaultBool;
        p = &fallback;
    }
    // Integers are compared as floats so that one threshold field serves both kinds. Any kind but
    // Int reads the float field.
    const float value = p->kind == AnimatorControllerParameterType::Int ? static_cast<float>(p->i) : p->f;
    switch (c.mode) {
        case AnimatorConditionMode::If: return p->b;
        case AnimatorConditionMode::IfNot: return !p->b;
        case AnimatorConditionMode::Greater: return value > c.threshold;
        case AnimatorConditionMode::Less: return value < c.threshold;
        case AnimatorConditionMode::Equals: return value == c.threshold;
        case AnimatorConditionMode::NotEqual: return value != c.threshold;
    }
    return false;
}

const AnimatorStateTransition* Animator::ReadyTransition(int layer) {
    const AnimatorControllerLayer& l = m_LayersOf->layers()[static_cast<size_t>(layer)];
    LayerRun& run = m_Layers[static_cast<size_t>(layer)];
    const AnimatorState& current = l.states[static_cast<size_t>(run.state)];
    const float normalized = run.time / LengthOf(current);
    const bool looping = current.clip && current.clip->isLooping();
    auto ready = [&](const AnimatorStateTransition& t, bool fromAny) {
        // A transition with neither conditions nor an exit time would be ready at once on every
        // check, so it is treated as inactive.
        if (t.destination < 0 || (t.conditions.empty() && !t.hasExitTime)) return false;
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination at each step.
        if (fromAny && t.destination == run.state && !t.canTransitionToSelf) return false;
        if (t.hasExitTime) {
            float n = normalized;
            // An exit time below 1 is a point within each loop: at 2.8 loops the fraction 0.8
            // passes an exit time of 0.75, at 3.1 it does not. An exit time of 1 or more counts
            // whole loops from the start, so 2 means after two loops.
            if (looping && t.exitTime < 1.0f) n -= std::floor(n);
            if (n < t.exitTime) return false;
        }
        for (const AnimatorCondition& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    // A transition without an exit time reads only the parameters and the
    // state: when none was ready and neither has changed since (nor the
    // controller whose defaults the parameters not yet set read), none is
    // ready now, and only those with an exit time are checked again.
    const bool sameController = runtimeAnimatorController.get() == m_LayersOf.get();
    const bool timelessNotReady = run.timelessNotReady && sameController && run.checkedChange == run.change &&
                                  run.checkedParams == m_ParamChanges;
    // Nothing relevant changed and the last full check saw no exit times, so even the loops can be
    // skipped.
    if (timelessNotReady && !run.checkedExitTimes) return nullptr;
    bool exitTimes = false;
    for (const auto& t : l.anyStateTransitions) {
        exitTimes = exitTimes || t.hasExitTime;
        if ((!timelessNotReady || t.hasExitTime) && ready(t, true)) return &t;
    }
    for (const auto& t : current.transitions) {
        exitTimes = exitTimes || t.hasExitTime;
        if ((!timelessNotReady || t.hasExitTime) && ready(t, false)) return &t;
    }
    // Reached only when both lists were walked to the end, so exitTimes covers them all and "none
    // ready" holds for them all. While the two controllers differ nothing is remembered, because
    // Holds reads defaults from the new one.
    run.timelessNotReady = sameController;
    run.checkedChange = run.change;
    run.checkedParams = m_ParamChanges;
    run.checkedExitTimes = exitTimes;
    return nullptr;
}

// Tells the behaviours of the layer first, then those of its current state. They all get the same
// info, taken before the first call.
void Animator::TellBehaviours(int layer, bool entering) {
    // Holding the controller here keeps its layers and states alive if a callback replaces it.
    const std::shared_ptr<RuntimeAnimatorController> c = m_LayersOf;
    const unsigned change = m_Layers[static_cast<size_t>(layer)].change;
    const int state = m_Layers[static_cast<size_t>(layer)].state;
    if (state < 0) return;
    const AnimatorStateInfo info = InfoOf(layer, c->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)],
                                          m_Layers[static_cast<size_t>(layer)].time);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0;; ++i) {
            // Checked before each call, because the previous one may have played another state or
            // replaced the controller; the remaining behaviours are then not told. The controller
            // comes first, since after a rebuild the layer index may no longer exist.
            if (m_LayersOf != c || m_Layers[static_cast<size_t>(layer)].change != change) return;
            LayerRun& run = m_Layers[static_cast<size_t>(layer)];
            const auto& list = pass == 0 ? run.layerBehaviours : run.stateBehaviours[static_cast<size_t>(state)];
            if (i >= list.size()) break;
            const std::shared_ptr<StateMachineBehaviour> b = list[i];  // kept through the call
            if (entering) detail::Guarded(this, "OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); });
            else detail::Guarded(this, "OnStateExit", [&] { b->OnStateExit(*this, info, layer); });
        }
}

// Behaviours hear of the exit while the old state is still current, and of the entry once the new
// state and its time are in place. The caller must pass indexes that are valid for m_LayersOf.
void Animator::ChangeState(int layer, int state, float normalizedTime) {
    const std::shared_ptr<RuntimeAnimatorController> c = m_LayersOf;
    if (m_Layers[static_cast<size_t>(layer)].state >= 0) {
        TellBehaviours(layer, false);
        // An exit callback replaced the controller, so the state index no longer means anything.
        if (m_LayersOf != c) return;
    }
    // Taken only after the exit callbacks, which may have rebuilt m_Layers and left an earlier
    // reference dangling.
    LayerRun& run = m_Layers[static_cast<size_t>(layer)];
    run.state = state;
    // Run time is kept in seconds: a normalized 0.5 on a clip of 2 seconds starts at 1.0.
    run.time = normalizedTime * LengthOf(c->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)]);
    // Makes the first step include events that lie exactly on the start time.
    run.fresh = true;
    // Raised even when the layer enters the state it was in, so loops further up the call stack
    // can tell a restart from no change.
    ++run.change;
    TellBehaviours(layer, true);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // A controller assigned since the last step must be in place first, or the index found below
    // would belong to other layers.
    SyncLayers();
    if (layer < 0) layer = 0;
    // The name is the bare state name; a path with the layer in front is not recognised here. When
    // nothing is found the layer keeps playing what it had.
    const AnimatorState* state = m_LayersOf ? m_LayersOf->FindState(layer, stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator.Play: no state " + std::string(stateName) + " on layer " + std::to_string(layer) +
                     (gameObject() ? " of " + gameObject()->name() : std::string()));
        return;
    }
    const auto& states = m_LayersOf->layers()[static_cast<size_t>(layer)].states;
    // FindState returns an address inside this same vector, so the difference is the state's
    // index. Exit and entry callbacks run before Play returns.
    ChangeState(layer, static_cast<int>(state - states.data()), normalizedTime);
}

// The argument only points at the event's string, so the event must outlive the call; StepLayer
// holds the clip for that reason.
void Animator::FireEvent(const AnimationEvent& e) {
    SceneObject* o = gameObject();
    if (!o) return;
    MethodArgument a;
    a.text = &e.stringParameter;
    a.intParameter = e.intParameter;
    a.floatParameter = e.floatParameter;
    // The message is sent as needing no receiver, and a count of 0 is reported here instead, which
    // lets the error name the animator's object and the event.
    if (o->SendMessageWithArgument(e.functionName, a, SendMessageOptions::DontRequireReceiver) == 0)
        Log::Error("Animator of " + o->name() + ": the event " + e.functionName + " has no receiver");
}

void Animator::StepLayer(int layer, float deltaTime) {
    // Keeps states, and the references into it, valid when a callback replaces the controller
    // during the step.
    const std::shared_ptr<RuntimeAnimatorController> c = m_LayersOf;
    const auto& states = c->layers()[static_cast<size_t>(layer)].states;
    if (states.empty()) return;
    // The first step, or the first after a reset, enters state 0 with its callbacks and then plays
    // this step's time in it.
    if (m_Layers[static_cast<size_t>(layer)].state < 0) {
        ChangeState(layer, 0, 0.0f);
        if (!Running() || m_LayersOf != c) return;
    }
    // Done before time advances, so a state entered here gets the full step.
    const bool took = TakeTransition(layer);
    if (!Running() || m_LayersOf != c) return;
    LayerRun& run = m_Layers[static_cast<size_t>(layer)];
    const AnimatorState& s = states[static_cast<size_t>(run.state)];
    // Clamped at 0: a negative speed holds the state still and does not play it backwards.
    const float step = std::max(0.0f, deltaTime * speed * s.speed);
    // The time is not wrapped for looping clips; it grows until the state changes, which is what
    // whole-loop exit times rely on.
    const float prev = run.time, next = prev + step;
    const bool fresh = run.fresh;
    // Stored before any event fires, so receivers see the time after the step and a Play called by
    // one of them is not overwritten.
    run.time = next;
    run.fresh = false;
    const unsigned change = run.change;
    if (fireEvents && s.clip && !s.clip->events().empty()) {
        // The clip is held separately because its events are being walked while receivers run.
        const std::shared_ptr<AnimationClip> clip = s.clip;
        const float length = clip->length();
        long first = 0, last = 0;
        if (clip->isLooping()) {
            // The loops this step touches. With length 2, going from 3.5 to 4.25 gives loops 1 and
            // 2, so an event at 0.25 is tried at 2.25, already past, and at 4.25, which fires.
            first = static_cast<long>(std::floor(prev / length));
            last = static_cast<long>(std::floor(next / length));
            // After a huge step only the latest loops count: for loops 0 to 100 the first becomes
            // 37, which leaves 64. Without the limit a very short clip could stall the frame
            // firing events.
            if (last - first >= kMaxLoopsPerStep) first = last - kMaxLoopsPerStep + 1;
        }
        for (long loop = first; loop <= last; ++loop)
            for (const AnimationEvent& e : clip->events()) {
                const float at = static_cast<float>(loop) * length + e.time;
                // Each step covers the times after prev up to and including next, so an event on
                // the border of two steps fires once. A fresh state includes prev as well;
                // otherwise an event at time 0 would be missed.
                if ((fresh ? at < prev : at <= prev) || at > next) continue;
                FireEvent(e);
                // The receiver may have stopped the animator, replaced the controller, changed
                // this layer's state or turned events off. The rest of the step belongs to a run
                // that is over, so the closing transition check is skipped too. The controller is
                // compared before m_Layers is indexed.
                if (!Running() || m_LayersOf != c || m_Layers[static_cast<size_t>(layer)].change != change ||
                    !fireEvents)
                    return;
            }
    }
    // A transition that became ready while the state played (its exit time, or
    // a parameter an event set) is taken in the same step, unless one was.
    if (!took) TakeTransition(layer);
}

// Takes the first ready transition, if there is one, and enters its destination from the start.
// StepLayer uses the result to allow one transition per layer and step, so a chain of ready states
// advances one link at a time.
bool Animator::TakeTransition(int layer) {
    const AnimatorStateTransition* t = ReadyTransition(layer);
    if (!t) return false;
    const int destination = t->destination;
    for (const AnimatorCondition& cond : t->conditions) {
        Param* p = FindIn(m_Params, cond.parameterHash);
        // Triggers are consumed before the state changes, so callbacks see them cleared and one
        // they set again stays for a later check. Only triggers named by this transition are
        // touched; others stay set.
        if (p != nullptr && p->kind == AnimatorControllerParameterType::Trigger) Write(p->b, false);
    }
    ChangeState(layer, destination, 0.0f);
    return true;
}

void Animator::Update(float deltaTime) {
    SyncLayers();
    if (!m_LayersOf) return;
    // Kept for the whole walk, since a layer's callbacks may replace the controller. The layers of
    // the new one then wait for the next update.
    const std::shared_ptr<RuntimeAnimatorController> c = m_LayersOf;
    for (size_t l = 0; l < c->layers().size(); ++l) {
        if (m_LayersOf != c) return;
        StepLayer(static_cast<int>(l), deltaTime);
        if (!IsAlive()) return;
    }
}

void Animator::StepAll(float deltaTime) {
    auto& list = detail::World::Get().frameLists[static_cast<size_t>(FrameList::Animators)];
    const size_t n = list.size();  // animators made by a step start in the next frame
    // The list is indexed afresh on each turn, because a step that creates animators may make it
    // grow and move.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        // The cast is unchecked: it relies on this list holding nothing but animators.
        auto* a = static_cast<Animator*>(c);
        detail::Guarded(a, "Animator.Update", [a, deltaTime] { a->Update(deltaTime); });
    }
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s || !s->clip) return {};
    // There is no blending between states, so the current clip carries the full weight.
    return {AnimatorClipInfo{s->clip, 1.0f}};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s) return {};
    float time = 0.0f;
    // The stored time belongs to the layers built for m_LayersOf. Until the next sync after a
    // controller change the state reported is the new one's first, at time 0. A negative layer
    // cannot get here, as StateOf gave null for it.
    if (m_LayersOf == runtimeAnimatorController && layer < static_cast<int>(m_Layers.size()))
        time = m_Layers[static_cast<size_t>(layer)].time;
    return InfoOf(layer, *s, time);
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? s->name : std::string();
}

// Only assigns the fields; the layers are built by the next Update or Play.
void Animator::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("controller"); it != fields.end()) {
        // The value is either a reference to a loaded controller, for which IdOf gives an id of 0
        // or more, or the controller's own description. In both cases a failure is logged and
        // leaves the animator without a controller, even if it had one before.
        if (const int64_t id = TemplateRefs::IdOf(*it); id >= 0) {
            runtimeAnimatorController = TemplateRefs::Find<RuntimeAnimatorController>(id);
            if (!runtimeAnimatorController)
                Log::Error("Animator" + (gameObject() ? " of " + gameObject()->name() : std::string()) +
                           ": its controller is no longer loaded");
        } else {
            std::string error;
            runtimeAnimatorController = RuntimeAnimatorController::FromJson(*it, error);
            if (!runtimeAnimatorController)
                Log::Error("Animator" + (gameObject() ? " of " + gameObject()->name() : std::string()) + ": " + error);
        }
    }
    if (auto it = fields.find("applyRootMotion"); it != fields.end() && it->is_boolean())
        applyRootMotion = it->get<bool>();
    if (auto it = fields.find("fireEvents"); it != fields.end() && it->is_boolean()) fireEvents = it->get<bool>();
}

}  // namespace engine
