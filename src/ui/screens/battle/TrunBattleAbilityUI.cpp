/*
 * Draws the character's abilities into three slots and turns taps on the button, the slots, the
 * badge and the space node into bar movement, skill windows and an ability choice. The character's
 * notices arrive in Notify and end in RefreshSkill, while all taps meet in OnClick, which tells
 * the sources apart by node. No flag records whether the bar is open: IsOpen compares the button's
 * x with the rest position that Init stored. Init must therefore run before SetCharacter, since it
 * also builds the slots that RefreshSkill fills.
 */
#include "ui/screens/battle/TrunBattleAbilityUI.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/state/CharInitiativeAbility.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "engine/Mathf.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/UGUILongPress.h"
#include "ui/screens/battle/ButtonAnimation.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace TzTurnBattle {

using HUDNodes::Node;

namespace {

// Null for a missing node and for one whose transform is not a RectTransform, so callers need just
// one check.
engine::RectTransform* RectOf(engine::SceneObject* go) {
    return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

void TrunBattleAbilityUI::Init(engine::Transform* root) {
    using Click = TzUI::EventTriggerListener::VoidDelegate;
    m_AbilityUIRoot = Node(root, "ui_root/bottom/btn_skill");
    m_BtnSkillTrans = m_AbilityUIRoot;
    if (m_BtnSkillTrans) TzUI::EventTriggerListener::Get(m_BtnSkillTrans.get())->onClick.Append(Click(this, &TrunBattleAbilityUI::OnClick));
    m_AbilitySpace = Node(root, "ui_root/bottom/btn_skill/space");
    if (m_AbilitySpace) {
        // The space node is active only while the bar is open. A tap on it matches neither the
        // button nor a slot in OnClick, so it just closes the bar.
        m_AbilitySpace->SetActive(false);
        TzUI::EventTriggerListener::Get(m_AbilitySpace.get())->onClick.Append(Click(this, &TrunBattleAbilityUI::OnClick));
    }
    engine::Ref<engine::SceneObject> badge = Node(root, "ui_root/bottom/btn_skill/btn_skill03");
    // The element is made even when the badge node is missing, so later code has to test its
    // Root() as well as the pointer.
    m_WaitUseAbility = std::make_unique<TurnAbilityUIElement>(badge.get());
    if (badge) {
        badge->SetActive(false);
        TzUI::EventTriggerListener::Get(badge.get())->onClick.Append(Click(this, &TrunBattleAbilityUI::OnClick));
    }
    m_OrderAbility = HUDNodes::Get<engine::Image>(root, "ui_root/bottom/btn_skill/btn_skill03/order/icon_order");

    m_SkillElementList.clear();
    engine::Ref<engine::SceneObject> first;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) first = loader->FetchUI(ELEMENT_TEMPLATE);
    engine::Transform* own = transform();
    for (int k = 1; k <= 3; ++k) {
        engine::Ref<engine::SceneObject> parent = Node(own, "ui_root/bottom/btn_skill/area_skill/" + std::to_string(k));
        engine::Ref<engine::SceneObject> slot;
        if (first && parent) {
            // Slot 1 takes the fetched template itself; slots 2 and 3 are instantiated from it.
            slot = k == 1 ? first : engine::Object::Instantiate(first.get(), parent->transform());
            slot->transform()->SetParent(parent->transform(), false);
            slot->SetName(ELEMENT_TEMPLATE);
            using NodeEvent = TzUI::UGUILongPress::NodeEvent;
            engine::Ref<TzUI::UGUILongPress> press = slot->AddComponent<TzUI::UGUILongPress>();
            press->_onEnterWithData.AddListener(NodeEvent::Listener(this, &TrunBattleAbilityUI::OnEnter));
            press->_onClickWithData.AddListener(NodeEvent::Listener(this, &TrunBattleAbilityUI::OnClick));
            press->_onDownWithData.AddListener(NodeEvent::Listener(this, &TrunBattleAbilityUI::OnDown));
            press->_onExitWithData.AddListener(NodeEvent::Listener(this, &TrunBattleAbilityUI::OnExit));
        } else if (k == 1 && first) {
            engine::Object::Destroy(first.get());
        }
        // An element is added even without a node, so that list index k - 1 keeps matching the
        // ability of the same index.
        m_SkillElementList.push_back(std::make_unique<TurnAbilityUIElement>(slot.get()));
    }
    // The rest position must be read before anything slides the button: IsOpen, the slide targets
    // and the snap back are all measured from it.
    if (engine::RectTransform* rect = RectOf(m_BtnSkillTrans.get())) m_SourcePosX = rect->anchoredPosition().x;
    m_NowSkillCount = 0;
}

// The elements release their resources before the slots are destroyed and the node references
// dropped.
void TrunBattleAbilityUI::OnDestroyTemplateMethod() {
    if (m_WaitUseAbility) m_WaitUseAbility->ReleaseResource();
    for (const auto& slot : m_SkillElementList) slot->ReleaseResource();
    m_SkillElementList.clear();
    m_BtnSkillTrans = {};
    m_OrderAbility = {};
    m_AbilityUIRoot = {};
    m_AbilitySpace = {};
}

// The character is held weakly, so this gives null before SetCharacter and after the character is
// gone; callers check for it.
TrunBattleCharacter* TrunBattleAbilityUI::Character() const {
    std::shared_ptr<ISubject> subject = m_Character.lock();
    return dynamic_cast<TrunBattleCharacter*>(subject.get());
}

TurnBattleUI* TrunBattleAbilityUI::HUD() const { return GetComponent<TurnBattleUI>().get(); }

// Without a RectTransform the rest position is returned, which makes IsOpen false.
float TrunBattleAbilityUI::ButtonX() const {
    engine::RectTransform* rect = RectOf(m_BtnSkillTrans.get());
    return rect != nullptr ? rect->anchoredPosition().x : m_SourcePosX;
}

void TrunBattleAbilityUI::PutButtonAt(float x) {
    if (engine::RectTransform* rect = RectOf(m_BtnSkillTrans.get()))
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void TrunBattleAbilityUI::SetActive(bool active) {
    if (m_AbilityUIRoot) m_AbilityUIRoot->SetActive(active);
}

// Puts the button back at once, without a slide. The slots and the observed character stay as they
// are.
void TrunBattleAbilityUI::Reset() {
    m_NowSkillCount = 0;
    if (m_WaitUseAbility && m_WaitUseAbility->Root() != nullptr) m_WaitUseAbility->Root()->SetActive(false);
    PutButtonAt(m_SourcePosX);
}

void TrunBattleAbilityUI::SetCharacter(TrunBattleCharacter* ch) {
    if (ch == nullptr) return;
    // The character must be owned by a shared_ptr, otherwise the weak reference stays empty and
    // Character() returns null.
    m_Character = ch->weak_from_this();
    ch->AddObserver(this);
    RefreshSkill(ch);
}

void TrunBattleAbilityUI::Notify(ISubject* subject) {
    if (auto* ch = dynamic_cast<TrunBattleCharacter*>(subject)) RefreshSkill(ch);
}

// Slot i shows ability i. With two abilities, slots 1 and 2 are drawn, the count ends at 2 and
// slot 3 is hidden; abilities past the last slot are not drawn. The count later sets how far the
// bar slides.
void TrunBattleAbilityUI::RefreshSkill(TrunBattleCharacter* ch) {
    if (ch == nullptr) return;
    const auto& abilities = ch->CharInitiativeAbilityList();
    for (std::size_t i = 0; i < m_SkillElementList.size(); ++i) {
        TurnAbilityUIElement& slot = *m_SkillElementList[i];
        if (i < abilities.size()) {
            if (slot.Root() != nullptr) slot.Root()->SetActive(true);
            slot.Refresh(abilities[i].get());
            m_NowSkillCount = static_cast<int>(i) + 1;
        } else if (slot.Root() != nullptr) {
            slot.Root()->SetActive(false);
        }
    }
    // The order icon shows only as long as UseAbilityed is false.
    if (m_OrderAbility) m_OrderAbility->SetEnabled(!ch->UseAbilityed);
    CharInitiativeAbility* waiting = ch->NowUseAbility();
    engine::SceneObject* badge = m_WaitUseAbility ? m_WaitUseAbility->Root() : nullptr;
    if (waiting == nullptr) {
        if (badge != nullptr) badge->SetActive(false);
        return;
    }
    // The badge is drawn only for an ability that sits in one of the slots, matched by address
    // rather than by content.
    for (const auto& slot : m_SkillElementList) {
        if (slot->Ability != waiting) continue;
        m_WaitUseAbility->Refresh(waiting);
        if (badge != nullptr) badge->SetActive(true);
        break;
    }
}

// selectState is eWSSS_None or a slot index plus 1, so slot index 0 selects state 1. The spells
// are passed last slot first, and a slot without an ability passes null.
void TrunBattleAbilityUI::OpenWindows(int selectState) {
    TurnBattleUI* hud = HUD();
    if (hud == nullptr) return;
    auto spellOf = [this](std::size_t i) -> const SpellQueryRow* {
        if (i >= m_SkillElementList.size() || m_SkillElementList[i]->Ability == nullptr) return nullptr;
        return m_SkillElementList[i]->Ability->Spell();
    };
    hud->SetSkillWindows(true, eWSSS_All, static_cast<EWindowSkillSelectState>(selectState), spellOf(2), spellOf(1),
                         spellOf(0));
}

void TrunBattleAbilityUI::CloseWindows() {
    if (TurnBattleUI* hud = HUD()) hud->SetSkillWindows(false, eWSSS_All, eWSSS_None, nullptr, nullptr, nullptr);
}

// A null node never matches, although a slot built without a node has a null Root() too.
int TrunBattleAbilityUI::SlotIndex(engine::SceneObject* go) const {
    for (std::size_t i = 0; i < m_SkillElementList.size(); ++i)
        if (go != nullptr && m_SkillElementList[i]->Root() == go) return static_cast<int>(i);
    return -1;
}

void TrunBattleAbilityUI::OnClick(engine::SceneObject* go) {
    TrunBattleCharacter* ch = Character();
    engine::SceneObject* badge = m_WaitUseAbility ? m_WaitUseAbility->Root() : nullptr;
    if (go != nullptr && go == m_BtnSkillTrans.get()) {
        // The button is ignored while a chosen ability waits, and while a ButtonAnimation is still
        // attached, so two slides never overlap.
        if ((ch != nullptr && ch->NowUseAbility() != nullptr) || m_BtnSkillTrans->GetComponent<TzUI::ButtonAnimation>())
            return;
        engine::Ref<TzUI::ButtonAnimation> slide = m_BtnSkillTrans->AddComponent<TzUI::ButtonAnimation>();
        engine::RectTransform* rect = RectOf(m_BtnSkillTrans.get());
        const engine::Vector2 from = rect != nullptr ? rect->anchoredPosition() : engine::Vector2{};
        if (!IsOpen()) {
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
            OpenWindows(eWSSS_None);
            if (badge != nullptr) badge->SetActive(false);
            // The target counts from the rest position, not from the current one: at rest x 100
            // with 3 abilities it is 100 + 3 * 185 = 655.
            slide->SetPos(from, {m_SourcePosX + static_cast<float>(m_NowSkillCount) * ONE_SPELL_MOVE_POS, from.y},
                          TzUI::ButtonAnimation::ButtonBoundType::eBBT_None, 0.0f);
            if (m_AbilitySpace) m_AbilitySpace->SetActive(true);
        } else {
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
            CloseWindows();
            if (badge != nullptr) badge->SetActive(false);
            slide->SetPos(from, {m_SourcePosX, from.y}, TzUI::ButtonAnimation::ButtonBoundType::eBBT_None, 0.0f);
            if (m_AbilitySpace) m_AbilitySpace->SetActive(false);
        }
        return;
    }
    // Everything but the button comes here. A slot, the badge and the space node all close the
    // bar, and only a ready slot also picks an ability.
    const int index = SlotIndex(go);
    if (index >= 0 && ch != nullptr) {
        TurnAbilityUIElement& slot = *m_SkillElementList[static_cast<std::size_t>(index)];
        // Ready means a countdown of 0 or less; at 1 the tap picks nothing but still closes the
        // bar.
        if (slot.Ability != nullptr && slot.Ability->NowCountDownTurn() < 1) {
            // The slot holds a plain pointer, so the character's own list entry is looked up to
            // hand over.
            for (const auto& ability : ch->CharInitiativeAbilityList())
                if (ability.get() == slot.Ability) ch->SetNowUseAbility(ability);
            // A slide still running is removed at once, before PutButtonAt below. Left in place it
            // could move the button again, and it would block the next tap on the button.
            if (m_BtnSkillTrans)
                if (engine::Ref<TzUI::ButtonAnimation> slide = m_BtnSkillTrans->GetComponent<TzUI::ButtonAnimation>())
                    engine::Object::DestroyImmediate(slide.get());
        }
    }
    if (m_AbilitySpace) m_AbilitySpace->SetActive(false);
    PutButtonAt(m_SourcePosX);
    CloseWindows();
    EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
}

void TrunBattleAbilityUI::OnDown(engine::SceneObject* go) {
    const int index = SlotIndex(go);
    // A press selects only while the bar is open, judged by position; OnEnter and OnExit look for
    // a time scale of 0 instead.
    if (index < 0 || !IsOpen()) return;
    OpenWindows(index + 1);
}

void TrunBattleAbilityUI::OnEnter(engine::SceneObject* go) {
    const int index = SlotIndex(go);
    if (index < 0 || !engine::Mathf::Approximately(engine::Time::timeScale(), 0.0f)) return;
    OpenWindows(index + 1);
}

void TrunBattleAbilityUI::OnExit(engine::SceneObject* go) {
    if (SlotIndex(go) < 0 || !engine::Mathf::Approximately(engine::Time::timeScale(), 0.0f)) return;
    // Leaving a slot clears the selection but keeps the windows open.
    OpenWindows(eWSSS_None);
}

}  // namespace TzTurnBattle
