/*
 * Shows damage progress on the coin stage's slider, with a number label for each stage. Init binds
 * the nodes and works out the labels, so it comes before SetHIDActor, which subscribes to the
 * record and its buffs. Each notice from the record leads to RefreshHUD, which moves the slider
 * and raises the win event once.
 */
#include "ui/screens/battle/TrunBattleStageCoinHID.h"

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/rules/BuffController.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

void TrunBattleStageCoinHID::Init(engine::Transform* root) {
    m_Root = root != nullptr ? root->gameObject() : nullptr;
    m_CoinSlider = Get<engine::Slider>(root, "progress_coin");
    m_DamgeCountRoot = Node(root, "progress_coin/area_number");
    if (m_DamgeCountRoot) m_DamgeCountRoot->SetActive(true);
    m_DamgeCountGoal = Get<engine::Text>(root, "progress_coin/area_number/txt_goal");
    if (m_DamgeCountGoal) m_DamgeCountGoal->gameObject()->SetActive(false);
    m_ListImages.clear();
    for (int i = 1; i <= STAGE_AMOUNT; ++i)
        m_ListImages.push_back(Get<engine::Image>(root, engine::Format("progress_coin/area_number/image{0:D2}", i)));
    const SceneQueryRow* scene = HUDTables::StageScene();
    // Without a scene row a first Init leaves the label list empty, and the index check in
    // RefreshHUD then stops at any index from 0 up.
    if (scene == nullptr) return;
    m_ListTexts.clear();
    for (int i = 1; i <= STAGE_AMOUNT; ++i)
        m_ListTexts.push_back(Get<engine::Text>(root, engine::Format("progress_coin/area_number/txt_stage{0:D2}", i)));
    if (engine::Ref<engine::SceneObject> buff = Node(root, "buff")) {
        m_buffIconControler = buff->GetComponent<TurnBuffIconControler>();
        if (!m_buffIconControler) m_buffIconControler = buff->AddComponent<TurnBuffIconControler>();
        m_buffIconControler->Init(root);
        buff->SetActive(true);
    }
    if (!scene->IsCoinUI()) return;
    // A percentage: 100 leaves the amounts unchanged, and only activity indexes 1 to 4 replace it
    // with a table value.
    int multiplier = 100;
    if (std::shared_ptr<ActiviesData> activity = CharacterManager::GetActiviesData()) {
        const int index = activity->ActiviesBuffIndex();
        if (index >= 1 && index <= 4) multiplier = HUDTables::ParamInt(m_buffParameter[index]);
    }
    for (std::size_t i = 0; i < m_ListTexts.size(); ++i) {
        // A label needs an entry in both lists, though only m_Variable3 supplies its number.
        if (!m_ListTexts[i] || i >= scene->m_Variable1.size() || i >= scene->m_Variable3.size()) continue;
        int entry = 0;
        engine::TryParseInt(scene->m_Variable3[i], entry);
        // Multiplied before dividing, and the fraction is dropped: 33 at 150 gives 4950 / 100 =
        // 49.
        m_ListTexts[i]->SetText(std::to_string(entry * multiplier / 100));
    }
}

void TrunBattleStageCoinHID::SetHIDActor(BattleAttrData* record) {
    if (record == nullptr) return;
    record->AddObserver(this);
    if (m_buffIconControler && record->BuffIntegrate) {
        record->BuffIntegrate->AddBuffObserver(m_buffIconControler.get());
        // Draws the buffs already present, without waiting for the next change.
        record->BuffIntegrate->NotifyAll();
    }
    RefreshHUD(record);
}

void TrunBattleStageCoinHID::Notify(ISubject* subject) {
    if (auto* record = dynamic_cast<BattleAttrData*>(subject)) RefreshHUD(record);
}

void TrunBattleStageCoinHID::SetVisible(bool visible) {
    if (m_Root) m_Root->SetActive(visible);
}

void TrunBattleStageCoinHID::RefreshHUD(BattleAttrData* record) {
    if (record == nullptr) return;
    gameObject()->SetActive(true);
    TurnBattleManager* manager = record->Manager();
    // Outside damage-total mode the object is still activated above, but the slider and the win
    // check are left alone.
    if (!Service<ITurnBattleStage>::Get().HasStageAdapter() || manager == nullptr || !manager->TotalDamgeMode) return;
    const SceneQueryRow* scene = HUDTables::StageScene();
    if (scene != nullptr && scene->m_sceneType == ESceneType::eST_ActivityBattle && m_DamgeCountRoot)
        m_DamgeCountRoot->SetActive(true);
    // An index past the last label ends the refresh before both the slider and the win check.
    if (manager->DamgeEvaluateIndex() >= static_cast<int>(m_ListTexts.size())) return;
    // The small offset keeps the slider above zero from the start: no damage gives 0.01 and half
    // gives 0.51.
    if (m_CoinSlider) m_CoinSlider->SetValue(manager->NowDamgePer() + 0.01f);
    // The win is told once, when the target is first reached.
    if (manager->CheckTotalDamgeModeEnd() && !manager->TotalDamgeEndModeDone) {
        // Set before the event, so a refresh from within a listener finds the win already told.
        manager->TotalDamgeEndModeDone = true;
        EventNote::Invoke(EventKeys::EVENT_WIN_BATTLE);
    }
}

}  // namespace TzTurnBattle
