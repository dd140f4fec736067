#include "engine/ui/InputReplay.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr const char* kHook = "engine.input-replay";

struct ReplayState {
    std::vector<InputReplay::Step> steps;
    std::size_t next = 0;
    float since = 0.0f;  // unscaled time the previous step was played
    bool started = false;
    Ref<SceneObject> seen;  // the pending step's node, once found ready
    int seenFrame = -1;
    // A hold under way: the finger went down at `from` and moves to `to`.
    bool holding = false;
    Vector2 from, to;
    int moved = 0;  // moves fed so far
    float pressedAt = 0.0f;
};

// The frames a hold takes to move its finger to the end point.
constexpr int kHoldMoves = 4;
// How far a slide's finger moves in its first frame (past the event
// system's drag threshold).
constexpr float kPickUp = 12.0f;

ReplayState& State() {
    static ReplayState state = [] {
        App::RegisterReset([] { InputReplay::Stop(); });
        return ReplayState{};
    }();
    return state;
}

// A path part "name#n": the n-th child of that name (from 1); 0 when the
// part names no such child.
int SiblingNumber(const std::string& part, std::string& name) {
    const std::size_t hash = part.rfind('#');
    name = part.substr(0, hash);
    if (hash == std::string::npos) return 1;
    const std::string digits = part.substr(hash + 1);
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

SceneObject* FindPlainNode(const std::string& path);

// A path with "name#n" parts: the part before the first of them as any
// path, then each part a child of the node found so far.
SceneObject* FindNumberedNode(const std::string& path, std::size_t hash) {
    const std::size_t cut = path.rfind('/', hash);
    if (cut == std::string::npos) return nullptr;  // the first part is named plainly
    SceneObject* node = FindPlainNode(path.substr(0, cut));
    for (std::size_t from = cut + 1; node != nullptr && from <= path.size();) {
        const std::size_t slash = path.find('/', from);
        std::string name;
        int left = SiblingNumber(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from), name);
        SceneObject* next = nullptr;
        for (int k = 0; left > 0 && k < node->transform()->childCount(); ++k) {
            SceneObject* child = node->transform()->GetChild(k)->gameObject();
            if (child != nullptr && child->name() == name && --left == 0) next = child;
        }
        node = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return node;
}

// The node a step names: the path from a root, else the path below any
// object whose name is its first part; "name#n" picks the n-th child of
// that name.
SceneObject* FindNode(const std::string& path) {
    if (const std::size_t hash = path.find('#'); hash != std::string::npos) return FindNumberedNode(path, hash);
    return FindPlainNode(path);
}

SceneObject* FindPlainNode(const std::string& path) {
    if (Ref<SceneObject> o = SceneObject::FindByName(path)) return o.get();
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    Ref<SceneObject> first = SceneObject::FindByName(path.substr(0, slash));
    Ref<SceneObject> below = first ? first->FindChild(path.substr(slash + 1)) : Ref<SceneObject>();
    return below.get();
}

const char* KindName(InputReplay::Kind kind) {
    switch (kind) {
        case InputReplay::Kind::Tap: return "tap";
        case InputReplay::Kind::Drag: return "drag";
        case InputReplay::Kind::Hold: return "hold";
        case InputReplay::Kind::Key: return "key";
        case InputReplay::Kind::Gone: return "gone";
        case InputReplay::Kind::Slide: return "slide";
        case InputReplay::Kind::Shown: return "shown";
        case InputReplay::Kind::Type: return "type";
        case InputReplay::Kind::Sweep: return "sweep";
    }
    return "";
}

// Whether a finger at the node's centre would touch it: the front-most UI
// hit there is the node, a part of it or what holds it; a node that draws
// nothing itself (the field behind the UI, say) is touched where no UI is.
bool Uncovered(const SceneObject* node, const Vector2& at) {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) return true;
    const std::vector<RaycastResult> hits = events->RaycastAll(at);
    if (hits.empty()) return !node->GetComponent<Graphic>();
    const SceneObject* hit = hits.front().gameObject.get();
    return hit->transform()->IsChildOf(node->transform()) || node->transform()->IsChildOf(hit->transform());
}

// The centre of a shown node, or nothing.
std::optional<Vector2> CentreOf(const SceneObject* node) {
    if (node == nullptr || !node->activeInHierarchy()) return std::nullopt;
    const auto* rect = dynamic_cast<const RectTransform*>(node->transform());
    if (rect == nullptr) return std::nullopt;
    return rect->worldRect().center();
}

// Where a step's finger lands: the centre of its node, or for a slide
// pressed over another node the centre of that one.
std::optional<Vector2> PressPoint(const InputReplay::Step& step, const SceneObject* node) {
    return CentreOf(step.over.empty() ? node : FindNode(step.over));
}

bool Ready(const InputReplay::Step& step, const SceneObject* node) {
    if (node == nullptr || !node->activeInHierarchy()) return false;
    // A sweep's finger is read from the pointer itself: what UI lies over
    // its node does not matter.
    if (step.kind == InputReplay::Kind::Sweep) return CentreOf(node).has_value();
    for (const Ref<Selectable>& s : node->GetComponents<Selectable>())
        if (s && (!s->isActiveAndEnabled() || !s->IsInteractable())) return false;
    if (dynamic_cast<const RectTransform*>(node->transform()) == nullptr) return false;
    const std::optional<Vector2> at = PressPoint(step, node);
    return at && Uncovered(node, *at);
}

// The node a finger step presses: its path, or of the paths it lists apart
// with "|" the first whose node is ready (the first one's node when none is).
SceneObject* FindPressed(const InputReplay::Step& step) {
    const std::string& paths = step.path;
    SceneObject* first = nullptr;
    for (std::size_t from = 0;;) {
        const std::size_t bar = paths.find('|', from);
        SceneObject* node = FindNode(paths.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (Ready(step, node)) return node;
        if (from == 0) first = node;
        if (bar == std::string::npos) return first;
        from = bar + 1;
    }
}

// Whether a step could be played now (its node ready, or gone for a wait).
bool CanPlay(const InputReplay::Step& step) {
    if (step.kind == InputReplay::Kind::Key) return true;
    if (step.kind != InputReplay::Kind::Gone && step.kind != InputReplay::Kind::Shown) return Ready(step, FindPressed(step));
    const SceneObject* node = FindNode(step.path);
    if (step.kind == InputReplay::Kind::Gone) return node == nullptr || !node->activeInHierarchy();
    return node != nullptr && node->activeInHierarchy();
}

// An optional step that cannot be played is passed over once the first
// step after it that is not optional can be; true when it was.
bool PassOver(ReplayState& s, const InputReplay::Step& step, float now) {
    if (!step.optional) return false;
    std::size_t after = s.next + 1;
    while (after < s.steps.size() && s.steps[after].optional) ++after;
    if (after >= s.steps.size() || !CanPlay(s.steps[after])) return false;
    Log::Info("InputReplay: line " + std::to_string(step.line) + " passed over (" + KindName(step.kind) + " " +
              step.path + ")");
    ++s.next;
    s.since = now;
    s.seen = nullptr;
    return true;
}

}  // namespace

std::vector<InputReplay::Step> InputReplay::Parse(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line);
        Step step;
        step.line = number;
        std::string kind;
        auto bad = [&](const std::string& why) {
            Log::Error("InputReplay: line " + std::to_string(number) + " skipped (" + why + "): " + line);
        };
        if (!(words >> step.delay) || step.delay < 0.0f) {
            bad("no wait in seconds");
            continue;
        }
        if (!(words >> kind)) {
            bad("no action");
            continue;
        }
        if (kind.size() > 1 && kind.back() == '?') {
            step.optional = true;
            kind.pop_back();
        }
        if (kind == "slide") {
            step.kind = Kind::Slide;
            if (!(words >> step.path >> step.to)) {
                bad("a slide needs its node and the node it ends on");
                continue;
            }
            if (const std::size_t at = step.path.find('@'); at != std::string::npos) {
                step.over = step.path.substr(at + 1);
                step.path.resize(at);
                if (step.path.empty() || step.over.empty()) {
                    bad("a slide pressed over a node names both nodes");
                    continue;
                }
            }
            if (!(words >> step.held) || step.held < 0.0f) {
                bad("a slide needs the seconds it is held");
                continue;
            }
        } else if (kind == "tap" || kind == "drag" || kind == "hold" || kind == "sweep") {
            step.kind = kind == "tap" ? Kind::Tap : kind == "drag" ? Kind::Drag : kind == "hold" ? Kind::Hold : Kind::Sweep;
            if (!(words >> step.path)) {
                bad("no path");
                continue;
            }
            if (step.kind != Kind::Tap && !(words >> step.dx >> step.dy)) {
                bad("a " + kind + " needs dx and dy");
                continue;
            }
            if ((step.kind == Kind::Hold || step.kind == Kind::Sweep) && (!(words >> step.held) || step.held < 0.0f)) {
                bad("a " + kind + " needs the seconds it is held");
                continue;
            }
        } else if (kind == "gone" || kind == "shown") {
            step.kind = kind == "gone" ? Kind::Gone : Kind::Shown;
            if (!(words >> step.path)) {
                bad("no path");
                continue;
            }
        } else if (kind == "type") {
            step.kind = Kind::Type;
            if (!(words >> step.path)) {
                bad("no path");
                continue;
            }
            std::getline(words >> std::ws, step.text);
            if (step.text.empty()) {
                bad("a type needs its text");
                continue;
            }
        } else if (kind == "key") {
            step.kind = Kind::Key;
            if (!(words >> step.key) || (step.key != "escape" && step.key != "s")) {
                bad("the keys are escape and s");
                continue;
            }
        } else {
            bad("unknown action \"" + kind + "\"");
            continue;
        }
        std::string extra;
        if (words >> extra) {
            bad("text after the step");
            continue;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

bool InputReplay::Start(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the input file " + file;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    StartSteps(Parse(text.str()));
    return true;
}

void InputReplay::StartSteps(std::vector<Step> steps) {
    ReplayState& s = State();
    s.steps = std::move(steps);
    s.next = 0;
    s.started = false;
    App::SetInputHook(kHook, &InputReplay::Tick);
}

int InputReplay::Played() { return static_cast<int>(State().next); }
bool InputReplay::Done() { return State().next >= State().steps.size(); }

void InputReplay::Stop() {
    App::RemoveInputHook(kHook);
    State() = ReplayState{};
}

void InputReplay::Tick() {
    ReplayState& s = State();
    const float now = Time::unscaledTime();
    if (!s.started) {
        s.started = true;
        s.since = now;
    }
    if (s.next >= s.steps.size()) return;
    const Step& step = s.steps[s.next];
    if (s.holding) {
        // The finger stays down between the moves and until the time is up.
        const bool slide = step.kind == Kind::Slide;
        if (s.moved < kHoldMoves + (slide ? 1 : 0)) {
            // A slide aims at its end node as it moves (it may have come with the press).
            if (slide) {
                const SceneObject* target = FindNode(step.to);
                if (const auto* rect = target != nullptr && target->activeInHierarchy()
                                           ? dynamic_cast<const RectTransform*>(target->transform())
                                           : nullptr)
                    s.to = rect->worldRect().center();
            }
            Vector2 at;
            if (slide && s.moved == 0) {
                // A slide's finger first moves a little, picking up what it
                // drags where it pressed, then on to its end.
                const Vector2 way = s.to - s.from;
                const float length = way.Magnitude();
                at = length > kPickUp ? s.from + way * (kPickUp / length) : s.to;
            } else {
                at = Vector2::LerpUnclamped(s.from, s.to, static_cast<float>(slide ? s.moved : s.moved + 1) / kHoldMoves);
            }
            ++s.moved;
            InputSource::PointerMove(at);
            return;
        }
        if (now - s.pressedAt < step.held) return;
        InputSource::PointerUp(s.to);
        s.holding = false;
    } else if (now - s.since < step.delay) {
        return;
    } else if (step.kind == Kind::Key) {
        InputSource::PressKey(step.key == "escape" ? KeyCode::Escape : KeyCode::S);
    } else if (step.kind == Kind::Gone) {
        const SceneObject* node = FindNode(step.path);
        if (node != nullptr && node->activeInHierarchy()) return;
    } else if (step.kind == Kind::Shown) {
        if (!CanPlay(step)) {
            PassOver(s, step, now);
            return;
        }
    } else {
        SceneObject* node = FindPressed(step);
        if (!Ready(step, node)) {
            s.seen = nullptr;
            PassOver(s, step, now);
            return;
        }
        // A node is tapped from the frame after it was first found ready, so
        // the screen it belongs to has set itself up.
        if (s.seen.get() != node) {
            s.seen = Ref<SceneObject>(node);
            s.seenFrame = Time::frameCount();
            return;
        }
        if (Time::frameCount() <= s.seenFrame) return;
        const Vector2 at = PressPoint(step, node).value_or(Vector2());
        if (step.kind == Kind::Hold || step.kind == Kind::Sweep || step.kind == Kind::Slide) {
            InputSource::PointerDown(at);
            s.holding = true;
            s.from = at;
            s.to = at + Vector2(step.dx, step.dy);
            s.moved = 0;
            s.pressedAt = now;
            return;
        }
        if (step.kind == Kind::Type) {
            if (const Ref<InputField> field = node->GetComponent<InputField>()) {
                field->ActivateInputField();
                field->Type(step.text);
                field->EndEdit();
            } else {
                Log::Error("InputReplay: line " + std::to_string(step.line) + ": no text field at " + step.path);
            }
        } else if (step.kind == Kind::Tap) {
            InputSource::Tap(at);
        } else {
            InputSource::Drag(at, at + Vector2(step.dx, step.dy));
        }
    }
    Log::Info("InputReplay: line " + std::to_string(step.line) + " played (" +
              (step.kind == Kind::Key ? "key " + step.key : std::string(KindName(step.kind)) + " " + step.path) +
              ")");
    ++s.next;
    s.since = now;
    s.seen = nullptr;
}

}  // namespace engine
