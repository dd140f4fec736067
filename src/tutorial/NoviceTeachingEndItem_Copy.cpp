// The copy of a step's target control above the dim layer, the tap on the
// copy carried out on the real control, and overlay pointer events passed on
// to the controls beneath.
#include <cmath>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/TriggerItem.h"
#include "ui/screens/hero/TriggerAvater.h"
#include "ui/screens/hero/TriggerAvaterChoose.h"

using TzUI::MainUI;

namespace {

constexpr const char* kAvatar = "avatar";

engine::RectTransform* RectOf(engine::SceneObject* o) {
    return o != nullptr ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// The texts below a node, depth-first.
std::vector<engine::Ref<engine::Text>> TextsBelow(engine::SceneObject* o) {
    return o->GetComponentsInChildren<engine::Text>(true);
}

}  // namespace

// ---------------------------------------------------------------- the copy

engine::Routine NoviceTeachingEndItem::DoENTE_UIComponet(std::string uiName, std::string componentName) {
    co_await MainUI::WaitLoading();
    engine::SceneObject* source = nullptr;
    if (TzUI::WindowUI* window = MainUI::GetWindowUI(uiName)) source = window->gameObject();
    else if (TzUI::UI* screen = MainUI::GetUI(uiName)) source = screen->gameObject();
    if (source != nullptr) {
        co_await CopyComponent(engine::Ref<engine::SceneObject>(source), componentName);
        co_return;
    }
    // Not open: the template serves as the source of the copy.
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) {
        engine::Log::Error("NoviceTeachingEndItem: \"" + uiName + "\" is not open and cannot be loaded");
        co_return;
    }
    engine::Ref<NoviceTeachingEndItem> self(this);
    loader->RequestUI(uiName, [self, uiName, componentName](ObjectTemplatePtr asset) {
        if (!self || !asset) return;
        engine::Ref<engine::SceneObject> clone = engine::Object::Instantiate(*asset);
        if (!clone) return;
        clone->SetName(uiName);
        if (engine::Ref<TzUI::UI> screen = clone->GetComponent<TzUI::UI>())
            self->StartRoutine(self->CopyComponent(engine::Ref<engine::SceneObject>(screen->gameObject()), componentName));
        else
            self->CopyComponentNotUI(clone.get(), componentName);
        clone->SetActive(false);
    });
}

void NoviceTeachingEndItem::MakeDimLayer(float alpha, bool catchesPointer) {
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* blocker = overlay != nullptr ? overlay->MaskTemplate() : nullptr;
    if (blocker == nullptr) return;
    engine::Ref<engine::SceneObject> dim = engine::Object::Instantiate(blocker, transform());
    if (!dim) return;
    dim->SetActive(true);
    if (engine::RectTransform* rt = RectOf(dim.get())) {
        rt->SetPivot({0.5f, 0.5f});
        rt->SetLocalScale({1.0f, 1.0f, 1.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        // The overlay's root, three levels above this item.
        engine::Transform* root = transform();
        for (int k = 0; k < 3 && root != nullptr && root->parent(); ++k) root = root->parent().get();
        if (auto* rootRect = dynamic_cast<engine::RectTransform*>(root)) {
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rootRect->rect().width);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rootRect->rect().height);
        }
    }
    if (engine::Ref<engine::Image> image = dim->GetComponent<engine::Image>()) {
        image->color = engine::Color(0.0f, 0.0f, 0.0f, alpha);
        if (!catchesPointer) image->raycastTarget = false;
    }
}

void NoviceTeachingEndItem::LayOutCopy(engine::SceneObject* target, engine::SceneObject* copy, bool anchorRule) {
    engine::RectTransform* from = RectOf(target);
    engine::RectTransform* to = RectOf(copy);
    if (anchorRule && from != nullptr && to != nullptr) {
        const bool spans = std::fabs(from->anchorMin().y) < 1e-5f && std::fabs(from->anchorMax().y - 1.0f) < 1e-5f;
        if (spans) {
            const engine::Rect shown = from->rect();
            to->SetAnchorMin({to->anchorMin().x, 0.5f});
            to->SetAnchorMax({to->anchorMax().x, 0.5f});
            to->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, shown.width);
            to->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, shown.height);
        }
    }
    copy->transform()->SetPosition(target->transform()->position());
    copy->transform()->SetLocalRotation(target->transform()->localRotation());
    copy->transform()->SetLocalScale(target->transform()->localScale());
    copy->SetActive(true);
}

void NoviceTeachingEndItem::HookCopy(engine::SceneObject* copy) {
    Btn = m_targetObject ? m_targetObject->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    // One tap hook: the copy's own button keeps no actions (they would run the
    // real control's actions a second time), the forwarder calls the tap.
    if (engine::Ref<engine::Button> own = copy->GetComponent<engine::Button>()) own->onClick.RemoveAllListeners();
    if (TzUI::EventTriggerListener* listener = TzUI::EventTriggerListener::Get(copy))
        listener->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(engine::Ref<NoviceTeachingEndItem>(this), &NoviceTeachingEndItem::onCopyBtnClick));
    if (engine::Ref<engine::Image> image = copy->GetComponent<engine::Image>())
        if (engine::Ref<engine::Image> shown = m_targetObject->GetComponent<engine::Image>()) image->SetSprite(shown->sprite());
}

engine::Routine NoviceTeachingEndItem::CopyComponent(engine::Ref<engine::SceneObject> ui, std::string componentName) {
    co_await MainUI::WaitLoading();
    MakeDimLayer(0.6f, true);
    if (m_UIUpdate) co_await MainUI::WaitLoading();
    if (!ui) co_return;
    if (!m_targetObject)
        if (engine::Ref<engine::Transform> found = ui->transform()->Find(componentName))
            m_targetObject = engine::Ref<engine::SceneObject>(found->gameObject());
    if (!m_targetObject) {
        engine::Log::Error("NoviceTeachingEndItem: \"" + ui->name() + "\" has no control \"" + componentName + "\"");
        co_return;
    }
    m_newObject = engine::Object::Instantiate(m_targetObject.get(), transform());
    if (!m_newObject) co_return;
    LayOutCopy(m_targetObject.get(), m_newObject.get(), true);
    HookCopy(m_newObject.get());
    // The copy does not switch the real toggle group, and shows the texts the
    // control shows now.
    if (engine::Ref<engine::Toggle> toggle = m_newObject->GetComponent<engine::Toggle>()) toggle->SetGroup(nullptr);
    const std::vector<engine::Ref<engine::Text>> mine = TextsBelow(m_newObject.get());
    const std::vector<engine::Ref<engine::Text>> theirs = TextsBelow(m_targetObject.get());
    if (!mine.empty() && mine.size() == theirs.size())
        for (std::size_t k = 0; k < mine.size(); ++k)
            if (mine[k] && theirs[k] && mine[k]->gameObject()->name() == theirs[k]->gameObject()->name())
                mine[k]->SetText(theirs[k]->text());
}

void NoviceTeachingEndItem::CopyComponentNotUI(engine::SceneObject* ui, const std::string& componentName) {
    MakeDimLayer(0.6f, true);
    if (ui == nullptr) return;
    engine::Ref<engine::Transform> found = ui->transform()->Find(componentName);
    if (!found) return;
    m_targetObject = engine::Ref<engine::SceneObject>(found->gameObject());
    m_newObject = engine::Object::Instantiate(m_targetObject.get(), transform());
    if (!m_newObject) return;
    if (ui->name() == "ui_game") {
        engine::RectTransform* from = RectOf(m_targetObject.get());
        if (engine::RectTransform* to = RectOf(m_newObject.get()); from != nullptr && to != nullptr) {
            to->SetAnchoredPosition(from->anchoredPosition());
            to->SetOffsetMin(from->offsetMin());
            to->SetOffsetMax(from->offsetMax());
        }
        m_newObject->transform()->SetLocalRotation(m_targetObject->transform()->localRotation());
        m_newObject->transform()->SetLocalScale(m_targetObject->transform()->localScale());
        m_newObject->SetActive(true);
    } else {
        LayOutCopy(m_targetObject.get(), m_newObject.get(), false);
    }
    Btn = m_targetObject->GetComponent<engine::Button>();
    if (engine::Ref<engine::Button> own = m_newObject->GetComponent<engine::Button>()) {
        own->onClick.RemoveAllListeners();
        if (TzUI::EventTriggerListener* listener = TzUI::EventTriggerListener::Get(m_newObject.get()))
            listener->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(engine::Ref<NoviceTeachingEndItem>(this), &NoviceTeachingEndItem::onCopyBtnClick));
    }
}

// ---------------------------------------------------------------- the tap on the copy

void NoviceTeachingEndItem::onCopyBtnClick(engine::SceneObject*) {
    if (m_bExecuteEnd) return;
    if (engine::SceneObject* target = m_targetObject.get()) {
        engine::PointerEventData empty(engine::EventSystem::current());
        if (engine::Ref<TzUI::TriggerAvater> avatar = target->GetComponent<TzUI::TriggerAvater>()) avatar->OnPointerClick(empty);
        if (engine::Ref<TzUI::TriggerAvaterChoose> choose = target->GetComponent<TzUI::TriggerAvaterChoose>())
            choose->OnPointerDown(empty);
        if (engine::Ref<TzUI::TriggerItem> item = target->GetComponent<TzUI::TriggerItem>()) item->OnPointerDown(empty);
        if (m_newObject)
            if (engine::Ref<engine::Toggle> toggle = target->GetComponent<engine::Toggle>())
                if (m_newObject->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
        for (const engine::Ref<engine::EventTrigger>& trigger : target->GetComponents<engine::EventTrigger>()) {
            if (!trigger) continue;
            if (trigger->triggers.empty()) {
                engine::PointerEventData data(engine::EventSystem::current());
                data.SetSelectedObject(target);
                trigger->OnPointerClick(data);
                continue;
            }
            for (const engine::EventTrigger::Entry& entry : trigger->triggers) {
                if (entry.eventID == engine::EventTriggerType::PointerDown) {
                    trigger->OnPointerDown(empty);
                    break;
                }
                if (entry.eventID == engine::EventTriggerType::PointerClick) {
                    trigger->OnPointerClick(empty);
                    break;
                }
            }
        }
    }
    if (Btn) Btn->onClick.Invoke();
    m_bExecuteEnd = true;
}

// ---------------------------------------------------------------- passing events on

template <class H>
void NoviceTeachingEndItem::PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> handler) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) return;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(data, hits);
    engine::Log::Info(engine::Format("RaycastAll count:{0}", static_cast<int>(hits.size())));
    const engine::SceneObject* receiver = data.pointerCurrentRaycast.gameObject.get();
    for (const engine::RaycastResult& hit : hits) {
        engine::SceneObject* beneath = hit.gameObject.get();
        if (beneath == nullptr || beneath == receiver || beneath == gameObject()) continue;
        engine::ExecuteEvents::Execute(beneath, data, handler);
        INoviceTeachingOverlay* overlay = Overlay();
        if (overlay != nullptr && overlay->IsBattleTeach()) return;
        if (!beneath->GetComponent<engine::Button>()) FindEvent(beneath, data);
        return;
    }
}

template <class H>
void NoviceTeachingEndItem::PassDragEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> handler) {
    if constexpr (!std::is_same_v<H, engine::IBeginDragHandler>) {
        (void)data;
        (void)handler;
        return;
    } else {
        engine::EventSystem* system = engine::EventSystem::current();
        if (system == nullptr) return;
        std::vector<engine::RaycastResult> hits;
        system->RaycastAll(data, hits);
        const engine::SceneObject* receiver = data.pointerCurrentRaycast.gameObject.get();
        for (const engine::RaycastResult& hit : hits) {
            engine::SceneObject* beneath = hit.gameObject.get();
            if (beneath == nullptr || beneath == receiver || beneath == gameObject()) continue;
            if (beneath->name() != kAvatar) return;
            m_DragObj = hit.gameObject;
            engine::ExecuteEvents::Execute(beneath, data, handler);
            return;
        }
    }
}

template void NoviceTeachingEndItem::PassEvent<engine::IPointerClickHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerClickHandler>);
template void NoviceTeachingEndItem::PassEvent<engine::IPointerDownHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerDownHandler>);
template void NoviceTeachingEndItem::PassEvent<engine::IPointerUpHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerUpHandler>);
template void NoviceTeachingEndItem::PassDragEvent<engine::IBeginDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IBeginDragHandler>);
template void NoviceTeachingEndItem::PassDragEvent<engine::IDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IDragHandler>);
template void NoviceTeachingEndItem::PassDragEvent<engine::IEndDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IEndDragHandler>);

void NoviceTeachingEndItem::FindEvent(engine::SceneObject* object, engine::PointerEventData& data) {
    for (engine::SceneObject* o = object; o != nullptr;) {
        engine::Transform* parent = o->transform()->parent().get();
        // The root of the hierarchy is not examined.
        if (parent == nullptr) return;
        if (engine::Ref<engine::EventTrigger> trigger = o->GetComponent<engine::EventTrigger>()) {
            trigger->OnPointerDown(data);
            trigger->OnPointerClick(data);
            return;
        }
        if (engine::Ref<engine::Toggle> toggle = o->GetComponent<engine::Toggle>()) {
            toggle->SetIsOn(true);
            return;
        }
        if (o->GetComponent<TzUI::TriggerAvater>()) {
            engine::ExecuteEvents::Execute(o, data, engine::ExecuteEvents::pointerClickHandler);
            return;
        }
        if (o->GetComponent<TzUI::TriggerItem>()) {
            engine::ExecuteEvents::Execute(o, data, engine::ExecuteEvents::pointerClickHandler);
            return;
        }
        o = parent->gameObject();
    }
}
