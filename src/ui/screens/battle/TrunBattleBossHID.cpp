/*
 * Binds the boss bar's nodes and redraws them from the battle record and its shield. Init finds
 * the nodes and must come before SetHIDActor, which subscribes to both subjects and draws them
 * once. Later notices pass through Notify to RefreshHUD or RefreshShield by the subject's type.
 * RefreshHUD shows either damage progress or hit points, and both go through SetHpSlider, which
 * spreads one fraction over the layered bars.
 */
#include "ui/screens/battle/TrunBattleBossHID.h"

#include <cmath>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/ShiledData.h"
#include "battle/view/TrunBattleActor.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UtilIcons.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/GuildDB.h"
#include "data/player/IBioData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/TurnBattleHID.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

namespace {

// Null when the record, its controller, the result or the shield is missing. The result keeps
// ownership of the shield; the caller gets a plain pointer.
ShiledData* ShieldOf(BattleAttrData* record) {
    BattleInstControler* inst = record != nullptr ? record->InstControler() : nullptr;
    if (inst == nullptr) return nullptr;
    const std::shared_ptr<BattleInstTriggerResult>& result = inst->GenBattleInstTriggerResult(record->UId);
    return result ? result->Shiled.get() : nullptr;
}

bool IsGuildRaid(const SceneQueryRow* scene) {
    return scene != nullptr && scene->m_sceneType == ESceneType::eST_FamilysBattle;
}

}  // namespace

void TrunBattleBossHID::Init(engine::Transform* root) {
    // Without a stage adapter no node is bound, which is why the other methods test each reference
    // before using it.
    if (!Service<ITurnBattleStage>::Get().HasStageAdapter()) return;
    m_Root = root != nullptr ? root->gameObject() : nullptr;
    m_BossHpSlider.clear();
    // Only sliders that exist are kept, so the list can be shorter than five and its indexes
    // follow the found bars.
    for (int i = 1; i <= SCORE_STAGE_AMOUNT; ++i)
        if (auto slider = Get<engine::Slider>(root, engine::Format("progress_boss{0:00}", i))) m_BossHpSlider.push_back(slider);
    m_BossHpPercent = Get<engine::Text>(root, "percent_boss");
    m_ScoreRoot = Node(root, "area_raid");
    m_ScoreGoalText = Get<engine::Text>(root, "area_raid/txt_goal");
    const SceneQueryRow* scene = HUDTables::StageScene();
    // One threshold per label, lowest first; the leading 0 belongs to the first label.
    const std::vector<int> grades{0, HUDTables::ParamInt(EParamIndex::e314_GuildRaid_Total_Damage_C),
                                  HUDTables::ParamInt(EParamIndex::e315_GuildRaid_Total_Damage_B),
                                  HUDTables::ParamInt(EParamIndex::e316_GuildRaid_Total_Damage_A),
                                  HUDTables::ParamInt(EParamIndex::e317_GuildRaid_Total_Damage_S)};
    m_ListImages.clear();
    m_ListTexts.clear();
    for (int i = 0; i < SCORE_STAGE_AMOUNT; ++i) {
        m_ListImages.push_back(Get<engine::Image>(root, engine::Format("area_raid/image{0:D2}", i + 1)));
        engine::Ref<engine::Text> text = Get<engine::Text>(root, engine::Format("area_raid/txt_stage{0:D2}", i + 1));
        // Stored even when missing, so that the list index stays equal to the stage index.
        m_ListTexts.push_back(text);
        if (!text) continue;
        const auto index = static_cast<std::size_t>(i);
        // Raid labels show whole ten-thousands, rounded down: 25000 becomes "2w". Other stages
        // take the number from the scene row, and a label past the end of m_Variable1 keeps the
        // text it had.
        if (IsGuildRaid(scene)) {
            text->SetText(grades[index] == 0 ? std::string("0") : engine::Format("{0}w", grades[index] / 10000));
        } else if (scene != nullptr && index < scene->m_Variable1.size()) {
            int value = 0;
            engine::TryParseInt(scene->m_Variable1[index], value);
            text->SetText(std::to_string(value));
        }
    }
    if (engine::Ref<engine::SceneObject> buff = Node(root, "buff")) {
        m_BuffIconController = buff->GetComponent<TurnBuffIconControler>();
        // A controller already on the node is reused, so a second Init does not add another.
        if (!m_BuffIconController) m_BuffIconController = buff->AddComponent<TurnBuffIconControler>();
        m_BuffIconController->Init(root);
        buff->SetActive(true);
    }
    m_bossShieldRoot = Node(root, "shild_boss");
    m_BossShieldSlider = Get<engine::Slider>(root, "shild_boss");
    m_BossShieldCountRoot = Node(root, "shild_boss/area_shild");
    m_BossShieldCountText = Get<engine::Text>(root, "shild_boss/area_shild/num_es");
    LastshieldCount = 0;
    LastshieldValue = 0.0f;
}

void TrunBattleBossHID::SetHIDActor(BattleAttrData* record, engine::Transform* actor) {
    m_ActorTransform = actor;
    m_Actor = actor != nullptr ? actor->gameObject()->GetComponent<TrunBattleActor>() : engine::Ref<TrunBattleActor>();
    // The actor is stored even when there is no record; the subscriptions and the drawing need
    // one.
    if (record == nullptr) return;
    record->AddObserver(this);
    if (m_BuffIconController && record->BuffIntegrate) {
        record->BuffIntegrate->AddBuffObserver(m_BuffIconController.get());
        // Notifying right after subscribing lets the icon row draw buffs the record already
        // carries.
        record->BuffIntegrate->NotifyAll();
    }
    ShiledData* shield = ShieldOf(record);
    if (shield != nullptr) shield->AddObserver(this);
    RefreshHUD(record);
    // Called with null as well, which hides the shield nodes of a record without a shield.
    RefreshShield(shield);
}

void TrunBattleBossHID::Notify(ISubject* subject) {
    if (auto* record = dynamic_cast<BattleAttrData*>(subject)) RefreshHUD(record);
    else if (auto* shield = dynamic_cast<ShiledData*>(subject)) RefreshShield(shield);
}

void TrunBattleBossHID::SetVisible(bool visible) {
    if (m_Root) m_Root->SetActive(visible);
}

// In damage-total mode this returns before the hit point part, so the percentage text stays hidden
// and the score area shown; otherwise it is the other way round.
void TrunBattleBossHID::RefreshHUD(BattleAttrData* record) {
    if (record == nullptr) return;
    gameObject()->SetActive(true);
    TurnBattleManager* manager = record->Manager();
    if (manager != nullptr && manager->TotalDamgeMode) {
        const SceneQueryRow* scene = HUDTables::StageScene();
        const bool raid = IsGuildRaid(scene);
        if (m_ScoreRoot) m_ScoreRoot->SetActive(true);
        if (m_BossHpPercent) m_BossHpPercent->gameObject()->SetActive(false);
        const int grade = manager->DamgeEvaluateIndex();
        if (m_ScoreGoalText)
            m_ScoreGoalText->SetText(raid ? Util::GetFamilysBattleRankStr(grade) : Util::GetRankStr(grade));
        if (raid) {
            // The guild's damage figure is written to the manager before any progress value is
            // asked of it; keep this ahead of the calls below.
            if (::GuildDB* guild = CharacterManager::GetGuildDB()) manager->m_TotalDamge = guild->GuildRaidBattleBaseDamage;
            // SetHpSlider also writes the first bar, so the total progress has to be set after it
            // or it would be overwritten.
            SetHpSlider(manager->NowDamgePer(), record);
            if (!m_BossHpSlider.empty()) m_BossHpSlider[0]->SetValue(manager->NowTotalDamgePer());
        } else {
            SetHpSlider(manager->NowDamgePer(), record);
            // Here too the first bar is set last: with several layers SetHpSlider gives it only
            // its own layer's share, and this puts the whole fraction back.
            if (scene != nullptr && scene->m_sceneType == ESceneType::eST_ActivityBattle && !m_BossHpSlider.empty())
                m_BossHpSlider[0]->SetValue(manager->NowDamgePer());
        }
        // The win is told once, when the target is first reached.
        if (manager->CheckTotalDamgeModeEnd() && !manager->TotalDamgeEndModeDone) {
            // The flag is set before the event goes out, so a refresh started by a listener cannot
            // raise the win again.
            manager->TotalDamgeEndModeDone = true;
            EventNote::Invoke(EventKeys::EVENT_WIN_BATTLE);
        }
        return;
    }
    int maxHp = 0;
    // An unreadable or zero maximum gives 0 instead of a division by zero. Both numbers become
    // floats first, so 30 of 120 gives 0.25 and not 0.
    const float f = record->TryGetMaxHp(maxHp) && maxHp > 0
                        ? static_cast<float>(record->ViewerHp()) / static_cast<float>(maxHp)
                        : 0.0f;
    SetHpSlider(f, record);
    if (m_ScoreRoot) m_ScoreRoot->SetActive(false);
    if (m_BossHpPercent) {
        m_BossHpPercent->SetText(engine::Format("{0:D}%", static_cast<int>(Util::HpShow(f))));
        m_BossHpPercent->gameObject()->SetActive(true);
    }
}

// Each layer covers an equal share of the fraction, and the first bar holds the lowest share, so
// it empties last. With 2 layers and 0.75, the first bar has 0.75 left, above its share of 0.5,
// and is full; the second has 0.75 - 0.5 = 0.25 and shows 2 * 0.25 = 0.5.
void TrunBattleBossHID::SetHpSlider(float value, BattleAttrData* record) {
    int layers = 1;
    // Only creatures of the boss type read a layer count; everything else, a missing row, and a
    // count below 1 use one layer.
    if (record != nullptr && record->GetBioType() == EBioType::eBT_Boss) {
        if (const BioQueryTable* creatures = QueryDB::Biology())
            if (const BioQueryRow* row = creatures->GetDataByID(record->BioQueryID))
                layers = std::max(1, row->m_HpLayer);
    }
    // Bars beyond the layer count are emptied, since an earlier call may have filled them.
    for (std::size_t i = static_cast<std::size_t>(layers); i < m_BossHpSlider.size(); ++i) m_BossHpSlider[i]->SetValue(0.0f);
    if (layers == 1) {
        if (!m_BossHpSlider.empty()) m_BossHpSlider[0]->SetValue(value);
        return;
    }
    const float l = static_cast<float>(layers);
    // Bounded by the bars found as well, so layers without a bar are not drawn.
    for (int i = 0; i < layers && i < static_cast<int>(m_BossHpSlider.size()); ++i) {
        const float v = value - static_cast<float>(i) / l;
        m_BossHpSlider[static_cast<std::size_t>(i)]->SetValue(v < 0.0f ? 0.0f : v <= 1.0f / l ? l * v : 1.0f);
    }
}

void TrunBattleBossHID::RefreshShield(ShiledData* shield) {
    // Everything is hidden first and shown again only as needed, so a missing or used-up shield
    // leaves nothing behind from the last refresh.
    if (m_bossShieldRoot) m_bossShieldRoot->SetActive(false);
    if (m_BossShieldCountRoot) m_BossShieldCountRoot->SetActive(false);
    if (m_BossShieldSlider) m_BossShieldSlider->gameObject()->SetActive(false);
    if (shield == nullptr) return;
    HIDShieldParts parts;
    parts.countRoot = m_BossShieldCountRoot.get();
    parts.countText = m_BossShieldCountText.get();
    parts.shieldRoot = m_bossShieldRoot.get();
    RefreshHIDShield(*shield, parts, m_Actor.get(), LastshieldCount, LastshieldValue);
    // The slider is the shield node itself: shown with a positive amount.
    if (m_BossShieldSlider && shield->ShiledPer() > 0.0f) {
        m_bossShieldRoot->SetActive(true);
        m_BossShieldSlider->SetValue(shield->ShiledPer());
    }
}

}  // namespace TzTurnBattle
