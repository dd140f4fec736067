/*
 * Keeps a floating bar in step with one combatant: its hit points, shield and job icon are redrawn
 * when the observed data changes, and its place on the canvas is worked out again in LateUpdate.
 * Init binds the widgets of both sides and must run before SetHIDActor, which registers the
 * observers and picks the side whose widgets go into the m_Use members. Notify then routes a
 * change to RefreshHUD or RefreshShilde, which draw through those members. The shield drawing is a
 * free function that takes its widgets and its remembered state from the caller.
 */
#include "ui/screens/battle/TurnBattleHID.h"

#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/ShiledData.h"
#include "battle/view/TrunBattleActor.h"
#include "core/UtilIcons.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Show.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

using TzUI::Show;

namespace {

// A missing link in the chain gives null, which RefreshShilde treats as having no shield. The raw
// pointer carries no ownership, so the shield has to be kept alive elsewhere while the bar uses
// it.
ShiledData* ShieldOf(BattleAttrData* record) {
    BattleInstControler* inst = record != nullptr ? record->InstControler() : nullptr;
    if (inst == nullptr) return nullptr;
    const std::shared_ptr<BattleInstTriggerResult>& result = inst->GenBattleInstTriggerResult(record->UId);
    return result ? result->Shiled.get() : nullptr;
}

}  // namespace

// The caller owns lastCount and lastValue and must keep them between calls, because effects play
// when the new state differs from them in being none or some. Charges going 0, 3, 2, 0 give get
// and keep at 3, just a new number at 2, and release at the last 0. Widgets and actor may be null;
// the remembered values are still updated.
void RefreshHIDShield(ShiledData& shield, const HIDShieldParts& parts, TrunBattleActor* actor, int& lastCount,
                      float& lastValue) {
    auto effect = [actor](TrunBattleActor::EShieldState state) {
        if (actor != nullptr) actor->SetShieldEffect(state);
    };
    auto show = [](engine::SceneObject* node, bool visible) {
        if (node != nullptr) node->SetActive(visible);
    };
    const int count = shield.NowShiledCount();
    if (count < 1) {
        if (lastCount > 0) effect(TrunBattleActor::ESS_ReleaseCountShield);
        show(parts.countRoot, false);
        lastCount = 0;
    } else {
        if (lastCount == 0) {
            effect(TrunBattleActor::ESS_GetCountShield);
            effect(TrunBattleActor::ESS_KeepCountShield);
        }
        show(parts.shieldRoot, true);
        show(parts.countRoot, true);
        if (parts.countText != nullptr) parts.countText->SetText(std::to_string(count));
        lastCount = count;
    }
    // The amount is tracked apart from the charges, so losing one plays no effect for the other.
    // Going from 0 to 0.4 plays get and keep, 0.4 to 0.2 moves the slider, and reaching 0 plays
    // release.
    const float amount = shield.ShiledPer();
    if (amount > 0.0f) {
        if (lastValue == 0.0f) {
            effect(TrunBattleActor::ESS_GetValueShield);
            effect(TrunBattleActor::ESS_KeepValueShield);
        }
        show(parts.shieldRoot, true);
        if (parts.amount != nullptr) {
            parts.amount->gameObject()->SetActive(true);
            parts.amount->SetValue(amount);
        }
        lastValue = amount;
    } else {
        if (lastValue > 0.0f) effect(TrunBattleActor::ESS_ReleaseValueShield);
        if (parts.amount != nullptr) parts.amount->gameObject()->SetActive(false);
        lastValue = 0.0f;
    }
}

void TurnBattleHID::Init(engine::Transform* root) {
    m_Root = root != nullptr ? root->gameObject() : nullptr;
    m_HUD = root;
    m_armyHpSlider = Get<engine::Slider>(root, "hp");
    m_enermyHpSlider = Get<engine::Slider>(root, "hp_enermy");
    m_armyIconJob = Get<engine::Image>(root, "hp/icon_job");
    m_enemyIconJob = Get<engine::Image>(root, "hp_enermy/icon_job");
    m_armyShildHp = Get<engine::Slider>(root, "hp/es_army");
    m_enermyShildHp = Get<engine::Slider>(root, "hp_enermy/es_army");
    m_armyShildCountRoot = Node(root, "hp/area_shild");
    m_enermyShildCountRoot = Node(root, "hp_enermy/area_shild");
    m_armyShildCountTxt = Get<engine::Text>(root, "hp/area_shild/num_es");
    m_enermyShildCountTxt = Get<engine::Text>(root, "hp_enermy/area_shild/num_es");
    if (engine::Ref<engine::SceneObject> buff = Node(root, "buff")) {
        m_buffIconControler = buff->GetComponent<TurnBuffIconControler>();
        // A row already on the node is reused, so this step does not put a second one beside it.
        if (!m_buffIconControler) m_buffIconControler = buff->AddComponent<TurnBuffIconControler>();
        m_buffIconControler->Init(root);
    }
    // Zero stands for no shield seen yet, so the first refresh that finds one plays its get and
    // keep effects.
    LastshieldCount = 0;
    LastshieldValue = 0.0f;
}

void TurnBattleHID::SetHIDActor(BattleAttrData* record, engine::Transform* actor, engine::Transform* canvas) {
    m_Canvas = canvas;
    m_ActorTransform = actor;
    m_Actor = actor != nullptr ? actor->gameObject()->GetComponent<TrunBattleActor>() : engine::Ref<TrunBattleActor>();
    if (record == nullptr) {
        RefreshHUD(nullptr);
        return;
    }
    record->AddObserver(this);
    ShiledData* shield = ShieldOf(record);
    if (shield != nullptr) shield->AddObserver(this);
    if (m_buffIconControler && record->BuffIntegrate) {
        record->BuffIntegrate->AddBuffObserver(m_buffIconControler.get());
        // The row is registered first and then notified, so it hears of buffs that were there
        // before it joined.
        record->BuffIntegrate->NotifyAll();
    }
    UID = record->UId;
    TurnBattleManager* manager = record->Manager();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    // Without a manager or database this is false and the "hp_enermy" set is used. The choice must
    // be made before the two refreshes below, since both draw through the m_Use members.
    const bool own = database != nullptr && record->TeamType == database->PlayerTeam;
    if (m_armyHpSlider) m_armyHpSlider->gameObject()->SetActive(own);
    if (m_enermyHpSlider) m_enermyHpSlider->gameObject()->SetActive(!own);
    if (m_enemyIconJob) m_enemyIconJob->gameObject()->SetActive(!own);
    m_UseHpSlider = own ? m_armyHpSlider : m_enermyHpSlider;
    m_UseIconJob = own ? m_armyIconJob : m_enemyIconJob;
    m_UseShildHp = own ? m_armyShildHp : m_enermyShildHp;
    m_UseShildCountRoot = own ? m_armyShildCountRoot : m_enermyShildCountRoot;
    m_UseShildCountTxt = own ? m_armyShildCountTxt : m_enermyShildCountTxt;
    RefreshHUD(record);
    RefreshShilde(shield);
}

void TurnBattleHID::Notify(ISubject* subject) {
    if (auto* record = dynamic_cast<BattleAttrData*>(subject)) RefreshHUD(record);
    else if (auto* shield = dynamic_cast<ShiledData*>(subject)) RefreshShilde(shield);
}

void TurnBattleHID::RefreshHUD(BattleAttrData* record) {
    if (record == nullptr) {
        if (m_Root) m_Root->SetActive(false);
        return;
    }
    if (m_Root) m_Root->SetActive(true);
    // At zero the slider is hidden while the root stays active; a fraction above zero shows it
    // again.
    const float fraction = record->NowHPPercent();
    if (m_UseHpSlider) {
        m_UseHpSlider->gameObject()->SetActive(fraction > 0.0f);
        m_UseHpSlider->SetValue(fraction);
    }
    HUDTables::RequestIcon(Util::GetJobIcon(record->GetJobType()), m_UseIconJob);
}

void TurnBattleHID::RefreshShilde(ShiledData* shield) {
    if (shield == nullptr) {
        Show(m_UseShildCountRoot, false);
        Show(m_UseShildHp, false);
        return;
    }
    HIDShieldParts parts;
    parts.countRoot = m_UseShildCountRoot.get();
    parts.countText = m_UseShildCountTxt.get();
    parts.amount = m_UseShildHp.get();
    RefreshHIDShield(*shield, parts, m_Actor.get(), LastshieldCount, LastshieldValue);
}

void TurnBattleHID::LateUpdate() {
    if (!m_HUD) return;
    if (!m_Canvas || !m_ActorTransform) {
        m_HUD->gameObject()->SetActive(false);
        return;
    }
    m_HUD->gameObject()->SetActive(true);
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) {
        // With no main camera the first of all cameras is used; with none at all the bar stays
        // where it was.
        std::vector<engine::Ref<engine::Camera>> all = engine::Camera::allCameras();
        if (!all.empty()) camera = all.front();
    }
    if (!camera) return;
    engine::Vector3 world = m_ActorTransform->position();
    world.y += HEIGHT_ABOVE_ACTOR;
    m_ScreenTempPos = camera->WorldToScreenPoint(world);
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(m_Canvas.get());
    auto* bar = dynamic_cast<engine::RectTransform*>(m_HUD.get());
    // A depth of zero or less means the point is not in front of the camera, where the projected
    // position would be misleading, so the bar is not moved.
    if (canvasRect == nullptr || bar == nullptr || m_ScreenTempPos.z <= 0.0f) return;
    if (!canvasRect->ScreenPointToLocalPoint({m_ScreenTempPos.x, m_ScreenTempPos.y}, m_TempPos)) return;
    bar->SetAnchoredPosition(m_TempPos);
}

}  // namespace TzTurnBattle
