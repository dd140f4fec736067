// The hint line step: the points of its lines worked out from the source's
// controls, drawn by a clone of the tutorial's line template.
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "ui/framework/MainUI.h"

namespace {

// Builds the hint line of a tutorial step from parallel lists of control names, start points and
// end points. The entry routine looks for an open source first and otherwise goes through a
// template clone, which is drawn as screen UI or as a non-UI object. Both drawing paths clone the
// line template under this item, fill its Draw2DLine and activate it last.
constexpr const char* kNone = "None";

}  // namespace

// The lists are taken by value because the routine suspends, and references to the caller's
// arguments could be dangling by the time it resumes.
engine::Routine NoviceTeachingEndItem::DoENTE_HintLine(std::string uiName, std::vector<std::string> names,
                                                       std::vector<engine::Vector3> starts, std::vector<engine::Vector3> ends) {
    co_await TzUI::MainUI::WaitLoading();
    if (engine::SceneObject* source = OpenSource(uiName)) {
        co_await HintLine(engine::Ref<engine::SceneObject>(source), names, starts, ends);
        co_return;
    }
    // The lambda keeps its own copies of the lists, so it does not depend on this routine's frame.
    FromTemplate(uiName, [this, names, starts, ends](engine::SceneObject* clone, bool isScreen) {
        if (isScreen) StartRoutine(HintLine(engine::Ref<engine::SceneObject>(clone), names, starts, ends));
        else HintLineNotUI(clone, names, starts, ends);
        return false;
    });
}

engine::Routine NoviceTeachingEndItem::HintLine(engine::Ref<engine::SceneObject> ui, std::vector<std::string> names,
                                                std::vector<engine::Vector3> starts, std::vector<engine::Vector3> ends) {
    co_await TzUI::MainUI::WaitLoading();
    if (m_UIUpdate) co_await TzUI::MainUI::WaitLoading();
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* lineTemplate = overlay != nullptr ? overlay->LineTemplate() : nullptr;
    // The source is tested only after the waits, since it can disappear while the routine is
    // suspended.
    if (lineTemplate == nullptr || !ui) co_return;
    engine::Ref<engine::SceneObject> line = engine::Object::Instantiate(lineTemplate, transform());
    if (!line) co_return;
    line->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    line->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine::Ref<Draw2DLine> drawer = line->GetComponent<Draw2DLine>();
    if (!drawer) {
        engine::Log::Error("NoviceTeachingEndItem: the hint line template carries no Draw2DLine");
        co_return;
    }
    const float s = transform()->lossyScale().x;
    // The shortest list sets the limit, so with 3 names, 3 starts and 2 ends only indices 0 and 1
    // are read.
    const std::size_t count = std::min({names.size(), starts.size(), ends.size()});
    for (std::size_t k = 0; k < count; ++k) {
        // An entry named "None" has no control to follow, so its points are used exactly as given,
        // without the scale factor.
        if (names[k] == kNone) {
            drawer->StartLocation.push_back(starts[k]);
            drawer->EndLocation.push_back(ends[k]);
            continue;
        }
        engine::Ref<engine::Transform> control = ui->transform()->Find(names[k]);
        // A name that is not found drops only its own segment. Start and end are pushed together,
        // so the two lists stay paired.
        if (!control) continue;
        // Offsets are scaled by this item's world x scale: with a control at x 100, an offset of
        // 20 and a scale of 0.5, the point lands at x 110.
        drawer->StartLocation.push_back(control->position() + starts[k] * s);
        drawer->EndLocation.push_back(control->position() + ends[k] * s);
    }
    line->SetActive(true);
}

// Does its work at once, without waiting. Unlike HintLine, it also scales the "None" points, so a
// start of x 40 at scale 0.5 becomes 20.
void NoviceTeachingEndItem::HintLineNotUI(engine::SceneObject* ui, const std::vector<std::string>& names,
                                          const std::vector<engine::Vector3>& starts, const std::vector<engine::Vector3>& ends) {
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* lineTemplate = overlay != nullptr ? overlay->LineTemplate() : nullptr;
    if (lineTemplate == nullptr || ui == nullptr) return;
    engine::Ref<engine::SceneObject> line = engine::Object::Instantiate(lineTemplate, transform());
    if (!line) return;
    engine::Ref<Draw2DLine> drawer = line->GetComponent<Draw2DLine>();
    if (!drawer) return;
    const float s = transform()->lossyScale().x;
    const std::size_t count = std::min({names.size(), starts.size(), ends.size()});
    for (std::size_t k = 0; k < count; ++k) {
        if (names[k] == kNone) {
            drawer->StartLocation.push_back(starts[k] * s);
            drawer->EndLocation.push_back(ends[k] * s);
            continue;
        }
        engine::Ref<engine::Transform> control = ui->transform()->Find(names[k]);
        // A missing control stops the whole line before anything is shown.
        if (!control) return;
        drawer->StartLocation.push_back(control->position() + starts[k] * s);
        drawer->EndLocation.push_back(control->position() + ends[k] * s);
    }
    line->SetActive(true);
}
