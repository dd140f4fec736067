// Cost of a frame of 1,000 live actors whose models step the sample hero
// animator (two layers, transitions on the shared parameters, clip events to
// the model behaviour, the layer controllers' reports to the actor), a
// quarter of them starting an attack every second, against the plainest code
// giving the same result: the same controller read once into flat lists
// (parameters by position, conditions, transitions, clip events), each actor
// stepping its two layers as an animator does (the first ready transition
// from any state or the state's own, the time moved on, the clip's events
// passed called through a virtual call, a transition ready after the step)
// and its state behaviours' rule (entering a tagged state sets the battle
// mode) with a virtual call for each report. "same_ends" is 1 when the two
// end as many actions over the same frames; "x_clips" is the former limit,
// moving 1,000 clip times on and comparing each with its clip's end (no
// floor: it checks no transition and fires no event).
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Limit.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/IActor.h"

namespace {

// The plain stepping of the same controller (see above).
class PlainAnimators {
public:
    // The model's side: a clip event by its handler's number, a state's report.
    struct Receiver {
        virtual ~Receiver() = default;
        virtual void Event(int handler) = 0;
        // The state is a position within its layer, not in the flat list of all states.
        virtual void Report(int layer, int state, bool entering) = 0;
    };

    // Flattens the controller into shared lists; each layer and state keeps a first position and a
    // count into them. Parameters must be read first because AddTransition looks up their
    // positions, and the entries of one owner must be appended without a gap.
    explicit PlainAnimators(const engine::RuntimeAnimatorController& c) {
        for (const engine::AnimatorControllerParameter& p : c.parameters()) {
            m_ParamIds.push_back(p.nameHash);
            Param v;
            v.kind = p.type;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            v.b = p.defaultBool;
            m_Defaults.push_back(v);
        }
        const int battleTag = engine::Animator::StringToHash("battle");
        for (const engine::AnimatorControllerLayer& l : c.layers()) {
            Layer layer;
            layer.firstState = static_cast<int>(m_States.size());
            layer.states = static_cast<int>(l.states.size());
            layer.firstAny = static_cast<int>(m_Transitions.size());
            for (const engine::AnimatorStateTransition& t : l.anyStateTransitions) AddTransition(t);
            layer.anys = static_cast<int>(m_Transitions.size()) - layer.firstAny;
            layer.reports = !l.behaviours.empty();
            m_Layers.push_back(layer);
            for (const engine::AnimatorState& st : l.states) {
                State state;
                // A state without a clip counts as one second long, so its normalized time equals
                // its seconds.
                state.length = st.clip ? st.clip->length() : 1.0f;
                state.loop = st.clip && st.clip->isLooping();
                state.speed = st.speed;
                // No tag leaves the battle mode alone, the battle tag turns it on and another tag
                // turns it off.
                state.tag = st.tagHash == 0 ? 0 : st.tagHash == battleTag ? 1 : 2;
                state.modeRule = !st.behaviours.empty();
                state.firstTransition = static_cast<int>(m_Transitions.size());
                for (const engine::AnimatorStateTransition& t : st.transitions) AddTransition(t);
                state.transitions = static_cast<int>(m_Transitions.size()) - state.firstTransition;
                state.firstEvent = static_cast<int>(m_Events.size());
                if (st.clip)
                    for (const engine::AnimationEvent& e : st.clip->events()) {
                        const std::string& f = e.functionName;
                        // Handlers are told apart by suffix alone: AttackEnd gives 1 and counts as
                        // an action's end, while a name of just End has size 3 and gives 0.
                        const bool ends = f.size() > 3 && f.compare(f.size() - 3, 3, "End") == 0;
                        m_Events.push_back({e.time, ends ? 1 : 0});
                    }
                state.events = static_cast<int>(m_Events.size()) - state.firstEvent;
                m_States.push_back(state);
            }
        }
        m_ActionId = Position(engine::Animator::StringToHash("ActionID"));
        m_Trigger = Position(engine::Animator::StringToHash("Trigger"));
        m_Loop = Position(engine::Animator::StringToHash("Loop"));
        m_Battle = Position(engine::Animator::StringToHash("Battle"));
    }

    // The receiver is not owned and must stay at the same address while the actors are stepped.
    // Each actor gets its own copy of the parameter defaults.
    void AddActor(Receiver* receiver) {
        Actor a;
        a.receiver = receiver;
        a.params = m_Defaults;
        a.runs.resize(m_Layers.size());
        m_Actors.push_back(std::move(a));
    }

    // What SwitchAnState(Attack1) sets on the model's animator.
    void Attack(size_t actor) {
        // Both parameters must be declared by the controller, as their positions are used
        // directly. The trigger stays set until a transition conditioned on it is taken, so an
        // attack can wait over several steps.
        Actor& a = m_Actors[actor];
        a.params[static_cast<size_t>(m_ActionId)].i = 201;
        a.params[static_cast<size_t>(m_Trigger)].b = true;
    }

    // Layers go in order within an actor because they share its parameters: a trigger used up by
    // layer 0 is already clear when layer 1 looks.
    void Step(float dt) {
        for (Actor& a : m_Actors)
            for (size_t l = 0; l < m_Layers.size(); ++l) StepLayer(a, static_cast<int>(l), dt);
    }

private:
    // The kind tells which field counts; triggers and booleans both live in b.
    struct Param {
        engine::AnimatorControllerParameterType kind = engine::AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Condition {
        int param;  // position, -1: not declared (never holds)
        engine::AnimatorConditionMode mode;
        float threshold;
    };
    // The destination is a position within the layer; a negative one is never taken.
    struct Transition {
        int to, firstCondition, conditions;
        bool hasExitTime, toSelf;
        float exitTime;
    };
    struct Event {
        float time;
        int handler;
    };
    struct State {
        float length, speed;
        bool loop, modeRule;
        int tag;  // 0 none, 1 battle, 2 another
        int firstTransition, transitions, firstEvent, events;
    };
    struct Layer {
        int firstState, states, firstAny, anys;
        bool reports;
    };
    // The state is a position within the layer, -1 before the first step. Time is counted from
    // entry and is not wrapped for looping clips. A fresh state has not been moved on yet, so an
    // event at time 0 can still fire.
    struct Run {
        int state = -1;
        float time = 0.0f;
        bool fresh = true;
    };
    struct Actor {
        Receiver* receiver = nullptr;
        std::vector<Param> params;
        std::vector<Run> runs;
    };

    // A linear search, used just while the controller is being read; the steps work with the
    // stored positions.
    int Position(int id) const {
        for (size_t k = 0; k < m_ParamIds.size(); ++k)
            if (m_ParamIds[k] == id) return static_cast<int>(k);
        return -1;
    }
    void AddTransition(const engine::AnimatorStateTransition& t) {
        // The size is taken before the conditions are appended, which makes it the position of the
        // first one: with 5 already held, a transition with 2 conditions gets first 5 and covers 5
        // and 6.
        Transition r{t.destination, static_cast<int>(m_Conditions.size()), static_cast<int>(t.conditions.size()),
                     t.hasExitTime, t.canTransitionToSelf, t.exitTime};
        for (const engine::AnimatorCondition& c : t.conditions) m_Conditions.push_back({Position(c.parameterHash), c.mode, c.threshold});
        m_Transitions.push_back(r);
    }

    static bool Holds(const Actor& a, const Condition& c) {
        // An undeclared parameter fails every mode, IfNot and NotEqual included.
        if (c.param < 0) return false;
        const Param& p = a.params[static_cast<size_t>(c.param)];
        // Integers are compared as floats because the thresholds are floats: 201 equals a
        // threshold of 201.0 exactly.
        const float value = p.kind == engine::AnimatorControllerParameterType::Int ? static_cast<float>(p.i) : p.f;
        switch (c.mode) {
            case engine::AnimatorConditionMode::If: return p.b;
            case engine::AnimatorConditionMode::IfNot: return !p.b;
            case engine::AnimatorConditionMode::Greater: return value > c.threshold;
            case engine::AnimatorConditionMode::Less: return value < c.threshold;
            case engine::AnimatorConditionMode::Equals: return value == c.threshold;
            case engine::AnimatorConditionMode::NotEqual: return value != c.threshold;
        }
        return false;
    }

    // Gives the first transition that may be taken now, or null. Order decides between several:
    // the layer's any-state list, then the state's own. The run must already be in a state, since
    // its position is used as an index.
    const Transition* Ready(const Actor& a, const Layer& layer, const Run& run) const {
        const State& s = m_States[static_cast<size_t>(layer.firstState + run.state)];
        const float normalized = run.time / s.length;
        auto ready = [&](const Transition& t, bool fromAny) {
            // With neither a condition nor an exit time a transition would be ready on every step,
            // so it is never taken.
            if (t.to < 0 || (t.conditions == 0 && !t.hasExitTime)) return false;
            // Otherwise an any-state transition whose conditions still hold would restart its own
            // state again and again.
            if (fromAny && t.to == run.state && !t.toSelf) return false;
            if (t.hasExitTime) {
                float n = normalized;
                // An exit time below 1 is met in each loop, so only the fraction counts: 3.0 s
                // into a 1.2 s loop is 2.5, hence 0.5, short of 0.75. From 1 up whole loops count,
                // so 2.0 would be met.
                if (s.loop && t.exitTime < 1.0f) n -= std::floor(n);
                if (n < t.exitTime) return false;
            }
            for (int k = 0; k < t.conditions; ++k)
                if (!Holds(a, m_Conditions[static_cast<size_t>(t.firstCondition + k)])) return false;
            return true;
        };
        for (int k = 0; k < layer.anys; ++k)
            if (const Transition& t = m_Transitions[static_cast<size_t>(layer.firstAny + k)]; ready(t, true)) return &t;
        for (int k = 0; k < s.transitions; ++k)
            if (const Transition& t = m_Transitions[static_cast<size_t>(s.firstTransition + k)]; ready(t, false)) return &t;
        return nullptr;
    }

    // Leaving is reported before the state is replaced and entering after it. The first entry,
    // from -1, reports no leaving.
    void Change(Actor& a, int l, int to) {
        const Layer& layer = m_Layers[static_cast<size_t>(l)];
        Run& run = a.runs[static_cast<size_t>(l)];
        if (run.state >= 0 && layer.reports) a.receiver->Report(l, run.state, false);
        run.state = to;
        run.time = 0.0f;
        run.fresh = true;
        if (layer.reports) a.receiver->Report(l, to, true);
        const State& s = m_States[static_cast<size_t>(layer.firstState + to)];
        if (!s.modeRule) return;
        // The state behaviour: a looping action plays again, else the tag sets the mode.
        if (m_Loop >= 0 && a.params[static_cast<size_t>(m_Loop)].b) {
            // Setting the trigger again lets a transition conditioned on it be taken once more;
            // the return leaves the battle mode as it was.
            if (m_Trigger >= 0) a.params[static_cast<size_t>(m_Trigger)].b = true;
            return;
        }
        // The tag comes from layer 0 whichever layer changed. If layer 0 itself changed, its run
        // already holds the new state; a layer 0 still at -1 is read as its first state.
        const State& base = m_States[static_cast<size_t>(m_Layers[0].firstState + std::max(0, a.runs[0].state))];
        if (base.tag != 0 && m_Battle >= 0) a.params[static_cast<size_t>(m_Battle)].f = base.tag == 1 ? 1.0f : 0.0f;
    }

    bool Take(Actor& a, int l) {
        const Layer& layer = m_Layers[static_cast<size_t>(l)];
        const Transition* t = Ready(a, layer, a.runs[static_cast<size_t>(l)]);
        if (t == nullptr) return false;
        // Triggers are used up before Change runs, because Change can set Trigger again for a
        // looping action and clearing it afterwards would undo that. Plain booleans keep their
        // value.
        for (int k = 0; k < t->conditions; ++k) {
            const int p = m_Conditions[static_cast<size_t>(t->firstCondition + k)].param;
            if (p >= 0 && a.params[static_cast<size_t>(p)].kind == engine::AnimatorControllerParameterType::Trigger)
                a.params[static_cast<size_t>(p)].b = false;
        }
        Change(a, l, t->to);
        return true;
    }

    // Takes at most one transition per step: before the time moves, or after it if the first look
    // found none. The first call enters state 0 of the layer.
    void StepLayer(Actor& a, int l, float dt) {
        const Layer& layer = m_Layers[static_cast<size_t>(l)];
        if (layer.states == 0) return;
        if (a.runs[static_cast<size_t>(l)].state < 0) Change(a, l, 0);
        const bool took = Take(a, l);
        // Run and state are read after Take, which may have put the layer in another state with
        // its time at 0.
        Run& run = a.runs[static_cast<size_t>(l)];
        const State& s = m_States[static_cast<size_t>(layer.firstState + run.state)];
        // A negative speed holds the time still instead of running it back, so next is never below
        // prev.
        const float prev = run.time, next = prev + std::max(0.0f, dt * s.speed);
        const bool fresh = run.fresh;
        run.time = next;
        run.fresh = false;
        if (s.events > 0) {
            // The loops this step touches: in a 1.2 s clip, going from 1.19 to 1.22 spans loops 0
            // and 1, so an event at 0 fires at 1.2. A clip that does not loop stays at loop 0 and
            // fires an event at most once per entry.
            long first = 0, last = 0;
            if (s.loop) {
                first = static_cast<long>(std::floor(prev / s.length));
                last = static_cast<long>(std::floor(next / s.length));
            }
            for (long loop = first; loop <= last; ++loop)
                for (int k = 0; k < s.events; ++k) {
                    const Event& e = m_Events[static_cast<size_t>(s.firstEvent + k)];
                    const float at = static_cast<float>(loop) * s.length + e.time;
                    // The window leaves out prev and includes next, so an event on the border of
                    // two steps fires once. A fresh state includes prev too, or an event at time 0
                    // would be lost.
                    if ((fresh ? at < prev : at <= prev) || at > next) continue;
                    a.receiver->Event(e.handler);
                }
        }
        // Comes after the events, so those the old clip passed are delivered before the state is
        // left. A state entered here stays fresh, at time 0, until the next step.
        if (!took) Take(a, l);
    }

    std::vector<int> m_ParamIds;
    std::vector<Param> m_Defaults;
    std::vector<Condition> m_Conditions;
    std::vector<Transition> m_Transitions;
    std::vector<Event> m_Events;
    std::vector<State> m_States;
    std::vector<Layer> m_Layers;
    std::vector<Actor> m_Actors;
    int m_ActionId = -1, m_Trigger = -1, m_Loop = -1, m_Battle = -1;
};

struct PlainModel final : PlainAnimators::Receiver {
    int ends = 0;
    void Event(int handler) override {
        if (handler == 1) ++ends;
    }
    // Nothing reads the reports, so this keeps their work from being optimised away.
    void Report(int layer, int state, bool entering) override { benchmark::DoNotOptimize(layer + state + entering); }
};

class BenchActor : public IActor {
public:
    int ends = 0;
    void IActionEnd() override { ++ends; }
};

// A file that cannot be read leaves the text empty, and parsing that throws.
std::shared_ptr<engine::RuntimeAnimatorController> SampleController() {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/hero/hero_animator.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    nlohmann::json j = nlohmann::json::parse(text.str());
    j["name"] = "hero_animator";
    return engine::RuntimeAnimatorController::FromJson(j, error);
}

void BM_FrameOfActorsSteppingAnimators(benchmark::State& state) {
    engine::App::ResetWorld();
    RegisterActorComponents();
    const int n = static_cast<int>(state.range(0));
    auto controller = SampleController();
    std::vector<engine::Ref<BenchActor>> actors;
    for (int i = 0; i < n; ++i) {
        engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("m2" + std::to_string(10 + i % 80));
        engine::Ref<engine::Animator> animator = model->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        engine::Ref<ActorModelData> data = model->AddComponent<ActorModelData>();
        data->m_InitEnd = true;
        engine::Ref<BenchActor> actor = engine::SceneObject::Create("actor")->AddComponent<BenchActor>();
        model->transform()->SetParent(actor->transform(), false);
        actor->SetActorData(model.get(), EBioType::eBT_Monster);
        actors.push_back(actor);
    }
    // Each side takes one step before the first attack, so their frame counts stay equal.
    engine::App::Step(1.0f / 30.0f);
    PlainAnimators plain(*controller);
    // Sized once, because the plain actors keep pointers into it.
    std::vector<PlainModel> models(static_cast<size_t>(n));
    for (PlainModel& m : models) plain.AddActor(&m);
    plain.Step(1.0f / 30.0f);
    int frame = 0;
    // The attacks are set before the step. Frame 0 takes actors 0, 4, 8 and so on, frame 30 takes
    // 1, 5, 9, and frame 120 returns to the first group.
    auto step = [&] {
        // Every second a quarter of the actors attack (each one every four seconds).
        if (frame % 30 == 0)
            for (int i = (frame / 30) % 4; i < n; i += 4) actors[static_cast<size_t>(i)]->SwitchAnState(IActorAnimState::Attack1);
        ++frame;
        engine::App::Step(1.0f / 30.0f);
    };
    // A counter of its own keeps the attack timing right however often each side is run.
    int plainFrame = 0;
    auto limit = [&] {
        if (plainFrame % 30 == 0)
            for (int i = (plainFrame / 30) % 4; i < n; i += 4) plain.Attack(static_cast<size_t>(i));
        ++plainFrame;
        plain.Step(1.0f / 30.0f);
    };
    // The same frames on both sides from the start: as many actions end.
    auto ends = [&] {
        int path = 0, floor = 0;
        for (const auto& a : actors) path += a->ends;
        for (const PlainModel& m : models) floor += m.ends;
        return std::pair{path, floor};
    };
    // These 240 frames are 8 seconds, so eight groups attack and each actor is told to attack
    // twice.
    for (int k = 0; k < 240; ++k) {
        step();
        limit();
    }
    // Compared here because the timed loop moves only the real side on. Asking for more than zero
    // ends keeps two idle sides from counting as equal.
    const auto [pathEnds, floorEnds] = ends();
    state.counters["same_ends"] = pathEnds == floorEnds && pathEnds > 0 ? 1 : 0;
    for (auto _ : state) step();
    // An item is one actor stepped for one frame.
    state.SetItemsProcessed(state.iterations() * n);

    struct Clip {
        float time = 0.0f, length = 1.2f;
        int loops = 0;
    };
    std::vector<Clip> clips(static_cast<size_t>(n));
    auto moveClips = [&clips] {
        for (Clip& c : clips) {
            c.time += 1.0f / 30.0f;
            if (c.time >= c.length) {
                // Subtracting the length, not setting 0, keeps the overshoot; a 1.2 s clip wraps
                // about every 36 frames.
                c.time -= c.length;
                ++c.loops;
            }
            benchmark::DoNotOptimize(c);
        }
    };
    tzbench::ReportLimit(state, step, moveClips);
    // Saved before the second ReportLimit, which reports the plain stepping under the same counter
    // names.
    const double clipsNs = state.counters["limit_ns"];
    tzbench::ReportLimit(state, step, limit);
    state.counters["x_clips"] = clipsNs > 0 ? state.counters["path_ns"] / clipsNs : 0.0;
    // Counted from the first frame on, so this total grows with the number of iterations.
    state.counters["action_ends"] = ends().first;
    engine::App::ResetWorld();
}
BENCHMARK(BM_FrameOfActorsSteppingAnimators)->Arg(1000);

}  // namespace
