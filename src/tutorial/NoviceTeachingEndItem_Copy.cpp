// The copy of a step's target control above the dim layer, the tap on the
// copy carried out on the real control, and overlay pointer events passed on
// to the controls beneath.
#include <cmath>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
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
#include "ui/lists/ElementItem.h"
#include "ui/lists/TriggerItem.h"
#include "ui/screens/adventure/ElementStage.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/TeamUI.h"
#include "ui/screens/hero/TriggerAvater.h"
#include "ui/screens/hero/TriggerAvaterChoose.h"

using TzUI::MainUI;

namespace {

// PassDragEvent recognises a draggable avatar by this object name alone, so renaming the object
// that the pointer hits would stop formation drags from being taken.
constexpr const char* kAvatar = "avatar";
constexpr const char* kBattleScreen = "ui_game";
constexpr const char* kMapScreen = "ui_map";
// The deferred copy of a control of a map screen made for the step.
constexpr const char* kMapCopy = "T0";
constexpr float kMapCopyDelay = 3.0f;

// Null for a null object and for one with a plain transform; callers then leave out the rectangle
// part of their work.
engine::RectTransform* RectOf(engine::SceneObject* o) {
    return o != nullptr ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// The copy shows the texts the control shows now: each text below the copy
// takes the string of the control's text at the same place and name.
void CopyTexts(engine::SceneObject* copy, engine::SceneObject* target) {
    const std::vector<engine::Ref<engine::Text>> mine = copy->GetComponentsInChildren<engine::Text>(true);
    const std::vector<engine::Ref<engine::Text>> theirs = target->GetComponentsInChildren<engine::Text>(true);
    // The texts are paired by their index in the two lists. If the counts differ, an index no
    // longer means the same place, so nothing is copied rather than strings landing in the wrong
    // fields.
    if (mine.empty() || mine.size() != theirs.size()) return;
    for (std::size_t k = 0; k < mine.size(); ++k)
        if (mine[k] && theirs[k] && mine[k]->gameObject()->name() == theirs[k]->gameObject()->name())
            mine[k]->SetText(theirs[k]->text());
}

}  // namespace

// ---------------------------------------------------------------- the copy

engine::SceneObject* NoviceTeachingEndItem::OpenSource(const std::string& uiName) {
    // A window is looked for before a screen, so it wins when both bear the name. Without a UI
    // manager the battle HUD below can still be found.
    if (MainUI::main() != nullptr) {
        if (TzUI::WindowUI* window = MainUI::GetWindowUI(uiName)) return window->gameObject();
        if (TzUI::UI* screen = MainUI::GetUI(uiName)) return screen->gameObject();
    }
    // The battle screen is the running battle's HUD, which the screen
    // manager does not stack.
    if (uiName != kBattleScreen) return nullptr;
    // Each link from the stage to the HUD may be absent when no battle runs, and any gap gives
    // null. The cast is needed because the viewer hands out an interface, while the scene object
    // hangs on the component.
    TzTurnBattle::TurnBattleManager* battle = Service<TzTurnBattle::ITurnBattleStage>::Get().TurnManager();
    TzTurnBattle::IBattleViewer* viewer = battle != nullptr ? battle->Viewer() : nullptr;
    auto* hud = viewer != nullptr ? dynamic_cast<engine::Component*>(viewer->BattleUI()) : nullptr;
    return hud != nullptr ? hud->gameObject() : nullptr;
}

void NoviceTeachingEndItem::FromTemplate(const std::string& uiName, std::function<bool(engine::SceneObject*, bool)> use) {
    ILoadAdapter* loader = ResourceLoader::Adapter();
    // Without a loader `use` does not run at all, so no copy and no dim layer are made.
    if (loader == nullptr) {
        engine::Log::Error("NoviceTeachingEndItem: \"" + uiName + "\" is not open and cannot be loaded");
        return;
    }
    // The answer may come after this item is destroyed. The reference then reads as empty and
    // `use` is not called, which matters because the callers' lambdas hold a bare `this`.
    engine::Ref<NoviceTeachingEndItem> self(this);
    loader->RequestUI(uiName, [self, uiName, use = std::move(use)](ObjectTemplatePtr asset) {
        if (!self || !asset) return;
        engine::Ref<engine::SceneObject> clone = engine::Object::Instantiate(*asset);
        if (!clone) return;
        // CopyComponentNotUI compares this name with "ui_game" to choose its layout, so it must be
        // set before `use` runs.
        clone->SetName(uiName);
        // The clone only serves as the source of what is taken from it,
        // unless it became a screen of its own.
        if (!use(clone.get(), static_cast<bool>(clone->GetComponent<TzUI::UI>()))) clone->SetActive(false);
    });
}

void NoviceTeachingEndItem::SetUISort() {
    // Cleared first, so every early return below leaves it false and CopyComponent does not wait a
    // second time for nothing.
    m_UIUpdate = false;
    if (MainUI::GetTopUI() == nullptr) return;
    INoviceTeachingOverlay* overlay = Overlay();
    // Without an overlay the type falls to eNT_None, which takes the default branch and leaves the
    // player's sort untouched.
    const ENoviceType type = overlay != nullptr ? overlay->NowType() : ENoviceType::eNT_None;
    const char* sort = nullptr;
    bool formation = false;
    switch (type) {
    // Only this lesson works on the formation screen; `formation` sends the refresh to TeamUI,
    // while the other lessons refresh ArmyUI.
    case ENoviceType::eNT_TeamFormation: sort = "9;1"; formation = true; break;
    case ENoviceType::eNT_HeroLvUp:
    case ENoviceType::eNT_HeroEquipUpGrade: sort = "9;1"; break;
    case ENoviceType::eNT_SpellUpgrade:
    case ENoviceType::eNT_GemInlay: sort = "1;1"; break;
    default: return;
    }
    GlobalPlayerSetting* setting = GlobalPlayerSetting::IsValid() ? GlobalPlayerSetting::instance() : nullptr;
    // With the wanted sort already stored there is no refresh, and m_UIUpdate stays false.
    if (setting == nullptr || setting->HeroSort() == sort) return;
    // Stored before the refresh, so a list that reads the setting in UpdateSort finds the new
    // value.
    setting->SetHeroSort(sort);
    if (formation) {
        if (TzUI::TeamUI* team = MainUI::GetUI<TzUI::TeamUI>(TzUI::UIName::EUI::ui_team)) team->UpdateSort();
    } else if (TzUI::ArmyUI* army = MainUI::GetUI<TzUI::ArmyUI>(TzUI::UIName::EUI::ui_army)) {
        army->UpdateSort();
    }
    // Tells CopyComponent to wait once more before it reads the control's position, as the
    // re-sorted list may have moved it.
    m_UIUpdate = true;
}

engine::Routine NoviceTeachingEndItem::DoENTE_UIComponet(std::string uiName, std::string componentName) {
    // The wait comes before the lookup, so a screen still on its way is found open instead of
    // being loaded a second time from its template.
    co_await MainUI::WaitLoading();
    SetUISort();
    if (engine::SceneObject* source = OpenSource(uiName)) {
        // The bare pointer is wrapped in a reference because the copy waits, and the screen may be
        // closed meanwhile.
        co_await CopyComponent(engine::Ref<engine::SceneObject>(source), componentName);
        co_return;
    }
    FromTemplate(uiName, [this, uiName, componentName](engine::SceneObject* clone, bool isScreen) {
        // Only a map template without a screen component takes this path. The true keeps the clone
        // active, since it serves as a real screen from then on.
        if (!isScreen && engine::ToLower(uiName) == kMapScreen) {
            MapCopyLater(clone, componentName);
            return true;
        }
        // The lambda is no coroutine and cannot await, so the copy runs as a routine of this item.
        // The clone is hidden as soon as the lambda returns false; the copy still shows, because
        // LayOutCopy activates it.
        if (isScreen) StartRoutine(CopyComponent(engine::Ref<engine::SceneObject>(clone), componentName));
        else CopyComponentNotUI(clone, componentName);
        return false;
    });
}

void NoviceTeachingEndItem::MapCopyLater(engine::SceneObject* clone, const std::string& componentName) {
    // The map's stage buttons are laid out by its screen: the clone becomes
    // a map screen, and its control is copied once the screen stands.
    engine::Log::Error("is ui_map");
    engine::Ref<TzUI::MapUI> map = clone->AddComponent<TzUI::MapUI>();
    if (!map) return;
    // The loader is handed over before SetUI brings the screen up.
    map->IALoader = ResourceLoader::Adapter();
    MainUI::SetUI(map.get());
    // Invoke calls T0 by name and without arguments, so the clone and the control's name are kept
    // in fields until then.
    m_go = engine::Ref<engine::SceneObject>(clone);
    m_name = componentName;
    // Registered once per item; later calls reuse the entry.
    if (!HasMethod(kMapCopy)) RegisterMethod(kMapCopy, &NoviceTeachingEndItem::T0);
    // A fixed delay, not a signal from the map. If the control does not exist by then,
    // CopyComponent logs an error and makes no copy.
    Invoke(kMapCopy, kMapCopyDelay);
}

void NoviceTeachingEndItem::T0() {
    engine::Log::Error("T0");
    // CopyComponent does its own wait and tests the reference, so a clone destroyed during the
    // delay is tolerated.
    StartRoutine(CopyComponent(m_go, m_name));
}

engine::Routine NoviceTeachingEndItem::DoENTE_UIComponetList(std::string uiName, std::vector<std::string> names,
                                                             std::vector<ENoviceTeachingUIEffectType> effects) {
    co_await MainUI::WaitLoading();
    if (engine::SceneObject* source = OpenSource(uiName)) {
        co_await CopyComponentList(engine::Ref<engine::SceneObject>(source), names, effects);
        co_return;
    }
    // The names and effects are captured by value: this routine ends before the template arrives,
    // and its parameters end with it.
    FromTemplate(uiName, [this, names, effects](engine::SceneObject* clone, bool isScreen) {
        if (isScreen) StartRoutine(CopyComponentList(engine::Ref<engine::SceneObject>(clone), names, effects));
        else CopyComponentListNotUI(clone, names, effects);
        return false;
    });
}

void NoviceTeachingEndItem::MakeDimLayer(float alpha, bool catchesPointer) {
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* blocker = overlay != nullptr ? overlay->MaskTemplate() : nullptr;
    // Without a template there is simply no layer; CopyComponent and CopyComponentList carry on
    // with their copies.
    if (blocker == nullptr) return;
    // Becomes a child of this item, as the copies do. It has to be made before them, since later
    // siblings are drawn above earlier ones.
    engine::Ref<engine::SceneObject> dim = engine::Object::Instantiate(blocker, transform());
    if (!dim) return;
    dim->SetActive(true);
    if (engine::RectTransform* rt = RectOf(dim.get())) {
        rt->SetPivot({0.5f, 0.5f});
        rt->SetLocalScale({1.0f, 1.0f, 1.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        // The overlay's root, three levels above this item.
        engine::Transform* root = transform();
        // Stops early when there are fewer than three levels: with two parents above this item the
        // second one is used.
        for (int k = 0; k < 3 && root != nullptr && root->parent(); ++k) root = root->parent().get();
        if (auto* rootRect = dynamic_cast<engine::RectTransform*>(root)) {
            // The size is set outright from the root's rectangle, so the layer covers the whole
            // overlay whatever anchors the template has.
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rootRect->rect().width);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rootRect->rect().height);
        }
    }
    if (engine::Ref<engine::Image> image = dim->GetComponent<engine::Image>()) {
        // Replaces the template's colour with black. Alpha 0.6 leaves 40 percent of the picture
        // beneath visible, and the 0.85 of the list steps leaves 15 percent.
        image->color = engine::Color(0.0f, 0.0f, 0.0f, alpha);
        // Only switched off, never on: a layer meant to catch the pointer relies on the template's
        // own setting.
        if (!catchesPointer) image->raycastTarget = false;
    }
}

void NoviceTeachingEndItem::LayOutCopy(engine::SceneObject* target, engine::SceneObject* copy, bool anchorRule) {
    engine::RectTransform* from = RectOf(target);
    engine::RectTransform* to = RectOf(copy);
    if (anchorRule && from != nullptr && to != nullptr) {
        // True for a control stretched over the full height of its parent, anchors 0 to 1. The
        // comparison allows a small tolerance because anchors are floats.
        const bool spans = std::fabs(from->anchorMin().y) < 1e-5f && std::fabs(from->anchorMax().y - 1.0f) < 1e-5f;
        if (spans) {
            const engine::Rect shown = from->rect();
            // A stretched control takes its height from its parent, and the copy has another one.
            // A button filling a row 120 high would grow to 1080 under a full-screen item of that
            // height. Anchoring the copy at mid-height and setting the size keeps it at 120.
            to->SetAnchorMin({to->anchorMin().x, 0.5f});
            to->SetAnchorMax({to->anchorMax().x, 0.5f});
            // Must follow the anchor change, since the size is worked out against the anchors in
            // force.
            to->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, shown.width);
            to->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, shown.height);
        }
    }
    // World position, because the copy and the target hang below different parents. It is set
    // after the size, so resizing cannot shift the copy off the target.
    copy->transform()->SetPosition(target->transform()->position());
    copy->transform()->SetLocalRotation(target->transform()->localRotation());
    copy->transform()->SetLocalScale(target->transform()->localScale());
    // The copy shows even when the target itself is switched off.
    copy->SetActive(true);
}

void NoviceTeachingEndItem::HookCopy(engine::SceneObject* copy) {
    // Empty when the target has no button; onCopyBtnClick then leaves out that part.
    Btn = m_targetObject ? m_targetObject->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    // One tap hook: the copy's own button, toggle, event triggers and item
    // press keep no actions (they would run the real control's actions a
    // second time), the forwarder calls the tap.
    if (engine::Ref<engine::Button> own = copy->GetComponent<engine::Button>()) own->onClick.RemoveAllListeners();
    if (engine::Ref<engine::Toggle> toggle = copy->GetComponent<engine::Toggle>()) toggle->onValueChanged.RemoveAllListeners();
    // The entries stay in place and only their callbacks are emptied.
    for (const engine::Ref<engine::EventTrigger>& trigger : copy->GetComponents<engine::EventTrigger>())
        if (trigger)
            for (engine::EventTrigger::Entry& entry : trigger->triggers) entry.callback.RemoveAllListeners();
    if (engine::Ref<TzUI::TriggerItem> item = copy->GetComponent<TzUI::TriggerItem>()) item->m_PressDelegate = nullptr;
    if (TzUI::EventTriggerListener* listener = TzUI::EventTriggerListener::Get(copy))
        listener->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(engine::Ref<NoviceTeachingEndItem>(this), &NoviceTeachingEndItem::onCopyBtnClick));
    // The copy shows the sprite the control has now, which may differ from the one it was built
    // with. m_targetObject is used without a test here, so HookCopy may only be called once the
    // target is set.
    if (engine::Ref<engine::Image> image = copy->GetComponent<engine::Image>())
        if (engine::Ref<engine::Image> shown = m_targetObject->GetComponent<engine::Image>()) image->SetSprite(shown->sprite());
}

engine::Routine NoviceTeachingEndItem::CopyComponent(engine::Ref<engine::SceneObject> ui, std::string componentName) {
    co_await MainUI::WaitLoading();
    // The pointer is caught, so the controls beneath the layer take no taps and the copy above it
    // is the one to press.
    MakeDimLayer(0.6f, true);
    if (m_UIUpdate) co_await MainUI::WaitLoading();
    // The screen may have been closed during the waits.
    if (!ui) co_return;
    // A target that is already set is kept and the name is not looked up, so calling this again on
    // the same item copies the first control anew.
    if (!m_targetObject)
        if (engine::Ref<engine::Transform> found = ui->transform()->Find(componentName))
            m_targetObject = engine::Ref<engine::SceneObject>(found->gameObject());
    if (!m_targetObject) {
        engine::Log::Error("NoviceTeachingEndItem: \"" + ui->name() + "\" has no control \"" + componentName + "\"");
        co_return;
    }
    m_newObject = CopyOf(m_targetObject.get());
    if (!m_newObject) co_return;
    // The copied actions are stripped before the steps below change the copy, so that switching or
    // refilling it does not set off the real control's actions.
    HookCopy(m_newObject.get());
    // The copy does not switch the real toggle group.
    if (engine::Ref<engine::Toggle> toggle = m_newObject->GetComponent<engine::Toggle>()) toggle->SetGroup(nullptr);
    // A hero avatar shows the target's hero.
    if (engine::Ref<TzUI::ElementAvatar> mine = m_newObject->GetComponent<TzUI::ElementAvatar>())
        if (engine::Ref<TzUI::ElementAvatar> theirs = m_targetObject->GetComponent<TzUI::ElementAvatar>()) {
            // The hero's data must be in place before Init and UpdateAvatar, which build the
            // picture.
            mine->AvatarShowType = theirs->AvatarShowType;
            mine->HeroTampleID = theirs->HeroTampleID;
            mine->SetOutsideData(theirs->OutsideData());
            mine->Init(ResourceLoader::Adapter());
            mine->UpdateAvatar();
        }
    AdaptItemCopy(m_newObject.get(), m_targetObject.get());
    // Comes after AdaptItemCopy, so the strings on the real control win over any number written
    // there.
    CopyTexts(m_newObject.get(), m_targetObject.get());
    AdaptStageCopy(m_newObject.get(), m_targetObject.get());
}

void NoviceTeachingEndItem::AdaptItemCopy(engine::SceneObject* copy, engine::SceneObject* target) {
    // An item icon shows the target's amount and icon, and its detail window
    // opens by the copy.
    engine::Ref<TzUI::TriggerItem> trigger = copy->GetComponent<TzUI::TriggerItem>();
    // The trigger component marks an item icon; any other control is left as it is.
    if (!trigger) return;
    engine::Ref<TzUI::ElementItem> mine = copy->GetComponent<TzUI::ElementItem>();
    engine::Ref<TzUI::ElementItem> theirs = target->GetComponent<TzUI::ElementItem>();
    // The amount has to be set before SetNumber below, which would otherwise work with the clone's
    // own amount.
    if (mine && theirs) mine->SetAmount(theirs->Amount());
    // Points the trigger at the copy's rectangle instead of the one below the dim layer.
    if (engine::RectTransform* rect = RectOf(copy)) trigger->WindowItemTS = engine::Ref<engine::RectTransform>(rect);
    if (!mine) return;
    mine->SetNumber();
    if (theirs) mine->m_Icon = theirs->m_Icon;
}

void NoviceTeachingEndItem::AdaptStageCopy(engine::SceneObject* copy, engine::SceneObject* target) {
    // A stage button shows the target's stage.
    engine::Ref<TzUI::ElementStage> mine = copy->GetComponent<TzUI::ElementStage>();
    engine::Ref<TzUI::ElementStage> theirs = target->GetComponent<TzUI::ElementStage>();
    // Both sides need the component: without the target's there is nothing to take over, and the
    // copy stays as cloned.
    if (!mine || !theirs) return;
    copy->SetName(target->name());
    // All fields are filled before Init and SetMission, so both work on the target's stage rather
    // than on what the clone carried.
    mine->ID = theirs->ID;
    mine->Name = theirs->Name;
    mine->ButtonIconName = theirs->ButtonIconName;
    mine->AreaIconName = theirs->AreaIconName;
    mine->IsMap = theirs->IsMap;
    mine->MapLevel = theirs->MapLevel;
    mine->Type = theirs->Type;
    mine->Init(ResourceLoader::Adapter());
    mine->SetMission();
    // CopyOf has already placed the button. The position is set once more because Init and
    // SetMission ran in between, and the copy must lie exactly over the real button.
    copy->transform()->SetPosition(target->transform()->position());
}

void NoviceTeachingEndItem::CopyComponentNotUI(engine::SceneObject* ui, const std::string& componentName) {
    MakeDimLayer(0.6f, true);
    if (ui == nullptr) return;
    engine::Ref<engine::Transform> found = ui->transform()->Find(componentName);
    // A missing control ends the method without a log line, unlike in CopyComponent.
    if (!found) return;
    // Replaces any earlier target, whereas CopyComponent keeps the first one.
    m_targetObject = engine::Ref<engine::SceneObject>(found->gameObject());
    m_newObject = engine::Object::Instantiate(m_targetObject.get(), transform());
    if (!m_newObject) return;
    // For the battle HUD the place is taken over as anchored position and offsets, relative to the
    // parent's edges. Other templates use the world position through LayOutCopy.
    if (ui->name() == "ui_game") {
        engine::RectTransform* from = RectOf(m_targetObject.get());
        if (engine::RectTransform* to = RectOf(m_newObject.get()); from != nullptr && to != nullptr) {
            // The offsets are written after the anchored position and have the last word, as they
            // fix both the place and the size of the rectangle.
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
    // Kept for onCopyBtnClick, which presses the real button through it.
    Btn = m_targetObject->GetComponent<engine::Button>();
    // On this path the tap is hooked only for a control that has a button. Its copied actions are
    // cleared first, so that a tap does not run them beside onCopyBtnClick.
    if (engine::Ref<engine::Button> own = m_newObject->GetComponent<engine::Button>()) {
        own->onClick.RemoveAllListeners();
        if (TzUI::EventTriggerListener* listener = TzUI::EventTriggerListener::Get(m_newObject.get()))
            listener->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(engine::Ref<NoviceTeachingEndItem>(this), &NoviceTeachingEndItem::onCopyBtnClick));
    }
}

engine::Ref<engine::SceneObject> NoviceTeachingEndItem::CopyOf(engine::SceneObject* target) {
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(target, transform());
    // The anchor rule is on here, so controls stretched over their parent's height keep their
    // shown size. The result is null when cloning failed, which both callers test.
    if (copy) LayOutCopy(target, copy.get(), true);
    return copy;
}

void NoviceTeachingEndItem::AddHighlight(engine::SceneObject* copy, ENoviceTeachingUIEffectType effect) {
    // Both effect values lead to the same highlight; any other value shows none.
    if (effect != ENoviceTeachingUIEffectType::ENTE_Effec01 && effect != ENoviceTeachingUIEffectType::ENTE_Effec02) return;
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* highlight = overlay != nullptr ? overlay->EffectTemplate() : nullptr;
    if (highlight == nullptr) return;
    // Made a child of the copy, so it moves and disappears together with it.
    engine::Ref<engine::SceneObject> shown = engine::Object::Instantiate(highlight, copy->transform());
    if (!shown) return;
    // Puts the highlight at the copy's own origin in its natural size, whatever place the template
    // had.
    shown->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    shown->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    shown->SetActive(true);
}

engine::Routine NoviceTeachingEndItem::CopyComponentList(engine::Ref<engine::SceneObject> ui, std::vector<std::string> names,
                                                         std::vector<ENoviceTeachingUIEffectType> effects) {
    // This layer lets the pointer through, so the player can go on using the real controls while
    // the copies are shown.
    MakeDimLayer(0.85f, false);
    co_await MainUI::WaitLoading();
    if (m_UIUpdate) co_await MainUI::WaitLoading();
    if (!ui) co_return;
    for (std::size_t k = 0; k < names.size(); ++k) {
        engine::Ref<engine::Transform> found = ui->transform()->Find(names[k]);
        // A missing control is skipped and k moves on, so names and effects stay paired: with the
        // second of three names missing, the third still gets effects[2].
        if (!found) continue;
        // The field is reused for each copy and holds the last one after the loop. The earlier
        // copies live on as children of this item.
        m_newObject = CopyOf(found->gameObject());
        if (!m_newObject) continue;
        CopyTexts(m_newObject.get(), found->gameObject());
        if (engine::Ref<engine::Text> own = m_newObject->GetComponent<engine::Text>())
            if (engine::Ref<engine::Text> shown = found->gameObject()->GetComponent<engine::Text>()) own->SetText(shown->text());
        // The effect list may be shorter than the names; the controls beyond its end get no
        // highlight.
        if (k < effects.size()) AddHighlight(m_newObject.get(), effects[k]);
    }
}

void NoviceTeachingEndItem::CopyComponentListNotUI(engine::SceneObject* ui, const std::vector<std::string>& names,
                                                   const std::vector<ENoviceTeachingUIEffectType>& effects) {
    INoviceTeachingOverlay* overlay = Overlay();
    // Here the whole step is left out when no dim layer can be made, while CopyComponentList would
    // still show its copies.
    if (overlay == nullptr || overlay->MaskTemplate() == nullptr || ui == nullptr) return;
    MakeDimLayer(0.85f, false);
    for (std::size_t k = 0; k < names.size(); ++k) {
        engine::Ref<engine::Transform> found = ui->transform()->Find(names[k]);
        if (!found) return;  // the list stops at a missing control
        // Unlike CopyComponentList, this takes no texts over: the copy shows what the template
        // holds.
        m_newObject = engine::Object::Instantiate(found->gameObject(), transform());
        if (!m_newObject) return;
        LayOutCopy(found->gameObject(), m_newObject.get(), false);
        if (k < effects.size()) AddHighlight(m_newObject.get(), effects[k]);
    }
}

// ---------------------------------------------------------------- the tap on the copy

void NoviceTeachingEndItem::onCopyBtnClick(engine::SceneObject*) {
    // The copy stays tappable after the first tap; this keeps a second one from running the real
    // control's action again.
    if (m_bExecuteEnd) return;
    if (engine::SceneObject* target = m_targetObject.get()) {
        // A blank event carries no tap position, so the handlers below must not depend on where
        // the copy was touched.
        engine::PointerEventData empty(engine::EventSystem::current());
        if (engine::Ref<TzUI::TriggerAvater> avatar = target->GetComponent<TzUI::TriggerAvater>()) avatar->OnPointerClick(empty);
        if (engine::Ref<TzUI::TriggerAvaterChoose> choose = target->GetComponent<TzUI::TriggerAvaterChoose>())
            choose->OnPointerDown(empty);
        if (engine::Ref<TzUI::TriggerItem> item = target->GetComponent<TzUI::TriggerItem>()) item->OnPointerDown(empty);
        // An avatar view that is also the new style runs it twice, as both.
        if (target->GetComponent<TzUI::ElementAvatar>()) UITrigger();
        if (target->GetComponent<TzUI::ElementAvatarNew>()) UITrigger();
        // The real toggle is switched only if the copy has a toggle too. It is set to on, not
        // flipped, so a tab that is already chosen stays chosen.
        if (m_newObject)
            if (engine::Ref<engine::Toggle> toggle = target->GetComponent<engine::Toggle>())
                if (m_newObject->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
        for (const engine::Ref<engine::EventTrigger>& trigger : target->GetComponents<engine::EventTrigger>()) {
            if (!trigger) continue;
            // With no entries to tell which event is wanted, the click is sent outright, with the
            // target as the selected object.
            if (trigger->triggers.empty()) {
                engine::PointerEventData data(engine::EventSystem::current());
                data.SetSelectedObject(target);
                trigger->OnPointerClick(data);
                continue;
            }
            // The first press or click entry decides, and the trigger is called once. With entries
            // click, press only the click is sent; two click entries still make one call, as the
            // trigger itself goes through its entries.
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
    // Runs after the component handlers. The reference is empty if the target had no button or if
    // one of those handlers destroyed it.
    if (Btn) Btn->onClick.Invoke();
    // Set even when the target no longer exists, so the lesson does not hang on a control that has
    // gone.
    m_bExecuteEnd = true;
}

void NoviceTeachingEndItem::UITrigger() {
    TzUI::UI* top = MainUI::GetTopUI();
    if (top == nullptr) return;
    const std::string& name = top->gameObject()->name();
    if (name == TzUI::UIName::GetUIName(TzUI::UIName::EUI::ui_map_maze)) {
        TzUI::MapMazeUI* maze = MainUI::GetUI<TzUI::MapMazeUI>(TzUI::UIName::EUI::ui_map_maze);
        // A group that is already assigned needs no choice of heroes, so the roster stays closed.
        if (maze == nullptr || maze->GetNowGroupIsAssigned()) return;
        MainUI::LoadUI<TzUI::ArmyUI>(TzUI::UIName::EUI::ui_army, false, [](TzUI::ArmyUI* army) {
            if (army == nullptr) return;
            // The type must be set before SetUI, so that the roster comes up as the one for the
            // maze.
            army->Type = TzUI::EArmyType::eMapMazeUI;
            MainUI::SetUI(army);
        });
    } else if (name == TzUI::UIName::GetUIName(TzUI::UIName::EUI::ui_map_tower) &&
               MainUI::IsExistUI(TzUI::UIName::EUI::ui_map_tower)) {
        TzUI::TeamUI::Open(ETeamType::eTT_Tower);
    }
}

// ---------------------------------------------------------------- passing events on

template <class H>
void NoviceTeachingEndItem::PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> handler) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) return;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(data, hits);
    engine::Log::Info(engine::Format("RaycastAll count:{0}", static_cast<int>(hits.size())));
    // The object that received the event lies on top of the hits. It and this item are skipped
    // below, or the event would come straight back to the overlay.
    const engine::SceneObject* receiver = data.pointerCurrentRaycast.gameObject.get();
    for (const engine::RaycastResult& hit : hits) {
        engine::SceneObject* beneath = hit.gameObject.get();
        if (beneath == nullptr || beneath == receiver || beneath == gameObject()) continue;
        // Only the first object beneath gets the event; the loop returns after it, so controls
        // further down are not touched.
        engine::ExecuteEvents::Execute(beneath, data, handler);
        INoviceTeachingOverlay* overlay = Overlay();
        // In a battle lesson the bare event is enough. This also keeps passed-on presses and
        // releases away from FindEvent, which always performs a full tap.
        if (overlay != nullptr && overlay->IsBattleTeach()) return;
        // An object with a button has had its click from Execute. Without one, the hit may be a
        // picture or label inside a control, so the action is looked for up its parents.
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
            // The first object beneath decides: an avatar covered by another control is not taken,
            // and the search does not go deeper.
            if (beneath->name() != kAvatar) return;
            // From here on OnDrag and OnEndDrag send their events to this object, until OnEndDrag
            // clears it.
            m_DragObj = hit.gameObject;
            engine::ExecuteEvents::Execute(beneath, data, handler);
            return;
        }
    }
}

// The template bodies stand only in this file while the pointer handlers in
// NoviceTeachingEndItem.cpp call them. Passing on a further handler type needs its own line here,
// or the program does not link.
template void NoviceTeachingEndItem::PassEvent<engine::IPointerClickHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerClickHandler>);
template void NoviceTeachingEndItem::PassEvent<engine::IPointerDownHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerDownHandler>);
template void NoviceTeachingEndItem::PassEvent<engine::IPointerUpHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IPointerUpHandler>);
template void NoviceTeachingEndItem::PassDragEvent<engine::IBeginDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IBeginDragHandler>);
// Needed although the body is empty for this type, because OnDrag still calls it.
template void NoviceTeachingEndItem::PassDragEvent<engine::IDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IDragHandler>);
template void NoviceTeachingEndItem::PassDragEvent<engine::IEndDragHandler>(
    engine::PointerEventData&, engine::ExecuteEvents::EventFunction<engine::IEndDragHandler>);

void NoviceTeachingEndItem::FindEvent(engine::SceneObject* object, engine::PointerEventData& data) {
    // Climbs from the object hit and stops at the first one with a known component. The nearest
    // wins, and on one object the order is event trigger, toggle, avatar, item.
    for (engine::SceneObject* o = object; o != nullptr;) {
        engine::Transform* parent = o->transform()->parent().get();
        // The root of the hierarchy is not examined.
        if (parent == nullptr) return;
        if (engine::Ref<engine::EventTrigger> trigger = o->GetComponent<engine::EventTrigger>()) {
            // Only a click was passed on, so the press is supplied here for triggers that listen
            // to pointer-down.
            trigger->OnPointerDown(data);
            trigger->OnPointerClick(data);
            return;
        }
        if (engine::Ref<engine::Toggle> toggle = o->GetComponent<engine::Toggle>()) {
            // Always switches on: a tap on a toggle that is already on does not clear it.
            toggle->SetIsOn(true);
            return;
        }
        // When the hit was a child of the avatar, Execute in PassEvent reached only that child, so
        // the click is run here on the object that carries the component.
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
