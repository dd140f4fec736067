/*
 * Drives the battle HUD's action order bar, where each combatant's icon slides toward the bottom
 * as its turn comes near. Init binds the icon slots and must run before the rest; SetActionBarInfo
 * then loads the teams of a battle, whose list index ties an actor to its slot. From there Update
 * works in one of two ways: the normal bar places icons by action value each frame, while the PVP
 * bar rebuilds them from the waiting commands and slides them one step. Notify, ShowSkillEffect
 * and SkillEnd add and remove the skill glow, whose effect ids are kept per combatant UId, or
 * under 0 in PVP.
 */
#include "ui/screens/battle/TurnBattleUIActionBar.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/commands/BattleSpellAttackCommand.h"
#include "battle/engine/commands/BattleUniqueSkillCommand.h"
#include "battle/engine/record/BattleAttackResultData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/SpellUseInfo.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattleViewer.h"
#include "data/player/BioHeroData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "presentation/actors/EffectManager.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

namespace {

bool IsHeroType(EBioType type) { return type == EBioType::eBT_Hero || type == EBioType::eBT_BioHero; }

// Null when there is no combatant or when its BioData is not hero data, so callers test the result
// before reading HeroIcon.
const BioHeroData* HeroRecord(BattleAttrData* attr) {
    return attr != nullptr ? dynamic_cast<const BioHeroData*>(attr->BioData.get()) : nullptr;
}

// The icon name comes from the creature table by BioQueryID, and is empty when the table or the
// row is missing. The combatant itself must not be null.
std::string MapIcon(BattleAttrData* attr) {
    const BioQueryTable* creatures = QueryDB::Biology();
    const BioQueryRow* row = creatures != nullptr ? creatures->GetDataByID(attr->BioQueryID) : nullptr;
    return row != nullptr ? std::string(row->m_MapIcon) : std::string();
}

// Bounds-checked access, since a team can be longer than the list of slots or icons bound from the
// scene; null then means there is nothing to fill.
template <class T>
const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void TurnBattleUIActionBar::Awake() { m_Ts = transform(); }

void TurnBattleUIActionBar::SetBattleUI(TurnBattleUI* ui) { m_BattleUI = engine::Ref<TurnBattleUI>(ui); }

// Appends to the slot and icon lists without clearing them, so a second call would list every slot
// twice. The bar height is set here too, and both placement modes compute with it.
void TurnBattleUIActionBar::Init(engine::Transform* root) {
    (void)root;
    m_BarTotalHeight = BAR_TOP - BAR_DOWN;
    engine::Transform* own = transform();
    for (int i = 1; i <= HERO_AMOUNT; ++i) {
        m_playerGroupTs = Node(own, "IconPlayer");
        // Without the group node no slot can be found, so the loop ends; a single missing slot is
        // only passed over.
        if (!m_playerGroupTs) break;
        engine::Ref<engine::SceneObject> slot = Node(m_playerGroupTs->transform(), engine::Format("icon_p{0}", i));
        if (!slot) continue;
        if (auto image = Get<engine::Image>(slot->transform(), "icon_hero")) m_IconPlayerList.push_back(image);
        m_PlayerTsList.push_back(slot);
    }
    for (int j = 1; j <= MONSTER_AMOUNT; ++j) {
        m_monsterGroupTs = Node(own, "IconMonster");
        if (!m_monsterGroupTs) break;
        engine::Ref<engine::SceneObject> slot = Node(m_monsterGroupTs->transform(), engine::Format("icon_m{0}", j));
        if (!slot) continue;
        engine::Ref<engine::Image> image = Get<engine::Image>(slot->transform(), "icon_monster");
        // The last numbered monster slot is the boss's. It stays out of m_MonsterTsList, which
        // therefore holds at most MONSTER_AMOUNT - 1 slots.
        if (j < MONSTER_AMOUNT) {
            if (image) m_IconMonsterList.push_back(image);
            m_MonsterTsList.push_back(slot);
        } else {
            m_IconBoss = image;
            m_BossTs = slot;
        }
    }
    // Slots stay hidden until an update finds a combatant or a command for them.
    DisableAll();
}

void TurnBattleUIActionBar::DisableAll() {
    for (const auto& slot : m_PlayerTsList) slot->SetActive(false);
    for (const auto& slot : m_MonsterTsList) slot->SetActive(false);
    if (m_BossTs) m_BossTs->SetActive(false);
}

void TurnBattleUIActionBar::SetActionBarInfo(IBattleViewer* viewer) {
    // The effects go before the map is cleared, because the map holds the ids needed to remove
    // them. RemoveAllEffect leaves the map filled, so this pair of calls belongs together.
    RemoveAllEffect();
    m_effectInstanceID.clear();
    m_homeTeamActors.clear();
    m_awayTeamActors.clear();
    auto* view = dynamic_cast<TurnBattleViewer*>(viewer);
    // With any other kind of viewer both teams stay empty and the bar has nothing to place.
    if (view == nullptr) return;
    // A null actor still takes its place in the list, so the indices after it keep pointing at the
    // right slots.
    for (TrunBattleActor* actor : view->BattleActorList(eBBTT_HomeTeam)) m_homeTeamActors.emplace_back(actor);
    for (TrunBattleActor* actor : view->BattleActorList(eBBTT_AwayTeam)) m_awayTeamActors.emplace_back(actor);
    // In PVP a slot stands for a queued command rather than a fixed actor, so SetPvpPos requests
    // the icons there.
    if (m_barType != eBAB_Normal) return;
    for (std::size_t i = 0; i < m_homeTeamActors.size(); ++i) {
        BattleAttrData* attr = m_homeTeamActors[i] ? m_homeTeamActors[i]->AttrData() : nullptr;
        if (attr == nullptr || !IsHeroType(attr->GetBioType())) continue;
        if (const BioHeroData* hero = HeroRecord(attr))
            if (const auto* image = At(m_IconPlayerList, i)) HUDTables::RequestIcon(hero->HeroIcon, *image);
    }
    for (std::size_t i = 0; i < m_awayTeamActors.size(); ++i) {
        BattleAttrData* attr = m_awayTeamActors[i] ? m_awayTeamActors[i]->AttrData() : nullptr;
        if (attr == nullptr) continue;
        const EBioType type = attr->GetBioType();
        if (IsHeroType(type)) {
            if (const BioHeroData* hero = HeroRecord(attr))
                if (const auto* image = At(m_IconMonsterList, i)) HUDTables::RequestIcon(hero->HeroIcon, *image);
        } else if (type == EBioType::eBT_Monster || type == EBioType::eBT_Elite) {
            if (const auto* image = At(m_IconMonsterList, i)) HUDTables::RequestIcon(MapIcon(attr), *image);
        } else if (type == EBioType::eBT_Boss) {
            // The boss has one image of its own, whatever its index in the team.
            HUDTables::RequestIcon(MapIcon(attr), m_IconBoss);
        }
    }
}

// Maps the action value to a share of the bar, measured from the top, along an exponential curve:
// an empty value gives 1 / SCALE_FACTOR and a full one gives 1. With a factor of 4, for instance,
// ratios 0, 0.5 and 1 would give 0.25, 0.5 and 1. A missing record or a limit of zero or less
// yields a fixed 0.1, which also avoids the division.
float TurnBattleUIActionBar::GetActionPosProportion(BattleAttrData* record) {
    if (record == nullptr || record->ActionValueLimit <= 0.0f) return 0.1f;
    const float ratio = engine::Mathf::Clamp01(record->NowActionValue / record->ActionValueLimit);
    return engine::Mathf::Clamp01(std::pow(SCALE_FACTOR, ratio) / SCALE_FACTOR);
}

bool TurnBattleUIActionBar::CheckAlive(BattleAttrData* record) { return record != nullptr && record->GetHp() > 0; }

void TurnBattleUIActionBar::Update() {
    if (m_barType == eBAB_Normal) {
        UpdateTeam(m_homeTeamActors, m_PlayerTsList, false);
        UpdateTeam(m_awayTeamActors, m_MonsterTsList, true);
    } else if (m_barType == eBAB_PVP) {
        UpdatePvp();
    }
    // Has to follow UpdateTeam, which reorders the slots every frame and would otherwise push the
    // skill user's icon back among the others.
    SkillShowTop();
}

BattleCommandProcess* TurnBattleUIActionBar::Process() const {
    TurnBattleManager* manager = m_BattleUI ? m_BattleUI->Manager() : nullptr;
    return manager != nullptr ? manager->GerProcess() : nullptr;
}

// Alternates between two phases: while a slide runs, only the icons move and changes in the queue
// wait; once it is over, a changed number of waiting commands triggers a new layout. An empty
// queue stops both, so a running slide pauses too.
void TurnBattleUIActionBar::UpdatePvp() {
    BattleCommandProcess* process = Process();
    if (process == nullptr || process->WaitingCommands().empty()) return;
    // Despite its name, m_PvpMoveEnd is true while the slide is running: SetPvpPos raises it and
    // SetPvpMove drops it when the time is up.
    if (m_PvpMoveEnd) {
        SetPvpMove();
        return;
    }
    const int count = static_cast<int>(process->WaitingCommands().size());
    if (count == m_PvpCommandCount) return;
    m_PvpCommandCount = count;
    PvpPosCompute();
    if (m_PvpNewCommand) SetPvpPos();
}

// Turns the next attacks of the queue into bar entries, each with a start and an end height.
// m_PvpNewCommand tells UpdatePvp whether the head changed and the icons need placing again.
void TurnBattleUIActionBar::PvpPosCompute() {
    m_PvpposDataList.clear();
    BattleCommandProcess* process = Process();
    TurnBattleManager* manager = process != nullptr ? process->GetManager() : nullptr;
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (database == nullptr) return;
    // The waiting entries hold the head last.
    const std::vector<BattleCommandProcessData>& waiting = process->WaitingCommands();
    // The head is still the one already shown, so the list stays empty and the cleared flag keeps
    // UpdatePvp from calling SetPvpPos; the icons remain where they are.
    if (m_PvpFirstCommand != nullptr && !waiting.empty() && waiting.back().m_BattleCommand.get() == m_PvpFirstCommand) {
        m_PvpNewCommand = false;
        return;
    }
    // Walking backwards gives turn order: waiting entries C, B, A yield A, B, C. Only normal,
    // spell and unique-skill attacks with an attack result become entries, up to HERO_AMOUNT of
    // them.
    for (auto it = waiting.rbegin(); it != waiting.rend() && m_PvpposDataList.size() < HERO_AMOUNT; ++it) {
        const auto* result = std::get_if<BattleAttackResultData>(&it->m_BattleCommandResultData);
        const EBattleCommandName name = it->m_BattleCommandName;
        if (!it->m_BattleCommand || result == nullptr ||
            (name != eBCN_BattleNormalAttack && name != eBCN_BattleSpellAttack && name != eBCN_BattleUniqueSkill))
            continue;
        // The pointer is kept only to recognise the same head at the next layout; it is compared
        // and never dereferenced here.
        if (m_PvpposDataList.empty()) {
            m_PvpNewCommand = true;
            m_PvpFirstCommand = it->m_BattleCommand.get();
        }
        BattleAttrData* attacker = database->GetBattleBioAttr(result->m_AttackerUID);
        if (attacker == nullptr) continue;
        // k counts the entries accepted so far, so skipped commands leave no gap on the bar.
        const float k = static_cast<float>(m_PvpposDataList.size());
        // Each entry starts one step above its end: k = 0 goes from one step above BAR_DOWN to
        // BAR_DOWN, k = 1 from two steps to one. The cap keeps the start from passing BAR_TOP.
        const float start = std::min((k + 1.0f) / TOTAL_AMOUT, 1.0f) * m_BarTotalHeight + BAR_DOWN;
        const float end = k / TOTAL_AMOUT * m_BarTotalHeight + BAR_DOWN;
        const std::vector<engine::Ref<TrunBattleActor>>& actors =
            attacker->TeamType == eBBTT_HomeTeam ? m_homeTeamActors : m_awayTeamActors;
        for (std::size_t i = 0; i < actors.size(); ++i) {
            BattleAttrData* attr = actors[i] ? actors[i]->AttrData() : nullptr;
            if (attr == nullptr || attr->UId != attacker->UId) continue;
            m_PvpposDataList.emplace_back(static_cast<int>(i), start, end, false, attacker->TeamType,
                                          name != eBCN_BattleNormalAttack);
            break;
        }
    }
}

// Hands out each side's slots in order of appearance, so an actor with two queued attacks takes
// two slots. The caller starts both counters at 0 and walks the whole list; SetPvpPos and
// SetPvpMove do this alike and so reach the same slot for the same entry. The counter advances
// even when the side has run out of slots and null is returned.
engine::SceneObject* TurnBattleUIActionBar::PvpSlot(const ActionPosData& entry, std::size_t& home,
                                                    std::size_t& away) const {
    const bool awaySide = entry.m_teamType == eBBTT_AwayTeam;
    const std::vector<engine::Ref<engine::SceneObject>>& slots = awaySide ? m_MonsterTsList : m_PlayerTsList;
    std::size_t& next = awaySide ? away : home;
    const std::size_t at = next++;
    return at < slots.size() ? slots[at].get() : nullptr;
}

BattleAttrData* TurnBattleUIActionBar::EntryActor(const ActionPosData& entry) const {
    const std::vector<engine::Ref<TrunBattleActor>>& actors =
        entry.m_teamType == eBBTT_AwayTeam ? m_awayTeamActors : m_homeTeamActors;
    const auto i = static_cast<std::size_t>(entry.m_index);
    return i < actors.size() && actors[i] ? actors[i]->AttrData() : nullptr;
}

void TurnBattleUIActionBar::SetPvpPos() {
    RemoveAllEffect();
    m_effectInstanceID.clear();
    std::size_t home = 0;
    std::size_t away = 0;
    for (std::size_t n = 0; n < m_PvpposDataList.size(); ++n) {
        const ActionPosData& entry = m_PvpposDataList[n];
        engine::SceneObject* slot = PvpSlot(entry, home, away);
        if (slot == nullptr) continue;
        BattleAttrData* attr = EntryActor(entry);
        if (attr != nullptr && IsHeroType(attr->GetBioType()))
            if (const BioHeroData* hero = HeroRecord(attr))
                HUDTables::RequestIcon(hero->HeroIcon, Get<engine::Image>(slot->transform(),
                                                                          entry.m_teamType == eBBTT_AwayTeam
                                                                              ? "icon_monster"
                                                                              : "icon_hero"));
        slot->SetActive(true);
        engine::Vector3 place = slot->transform()->localPosition();
        place.y = entry.m_pos;
        slot->transform()->SetLocalPosition(place);
        // Only the head entry is about to act. A skill gets the glow under the fixed key 0, which
        // is enough for a single effect; a normal attack advances the round text instead.
        if (n == 0) {
            if (entry.m_isSkill) AddSkillEffect(slot->transform(), 0);
            else if (m_BattleUI) m_BattleUI->SetRoundText(1);
        }
        slot->transform()->SetAsLastSibling();
    }
    // After the loop the counters say how many slots each side used; the rest may still show from
    // the previous layout.
    for (std::size_t i = home; i < m_PlayerTsList.size(); ++i) m_PlayerTsList[i]->SetActive(false);
    for (std::size_t i = away; i < m_MonsterTsList.size(); ++i) m_MonsterTsList[i]->SetActive(false);
    m_PvpTimer = 0.0f;
    m_PvpMoveEnd = true;
}

// Moves the icons toward their end heights by a fixed fraction of the remaining distance per
// frame, until the timer passes PVP_MOVE_TIME. Clearing the flag lets UpdatePvp look at the queue
// again.
void TurnBattleUIActionBar::SetPvpMove() {
    if (m_PvpTimer > PVP_MOVE_TIME) {
        m_PvpMoveEnd = false;
        return;
    }
    std::size_t home = 0;
    std::size_t away = 0;
    for (const ActionPosData& entry : m_PvpposDataList) {
        engine::SceneObject* slot = PvpSlot(entry, home, away);
        if (slot == nullptr) continue;
        engine::Vector3 place = slot->transform()->localPosition();
        place.y = engine::Mathf::Lerp(place.y, entry.m_pos2, PVP_MOVE_LERP);
        slot->transform()->SetLocalPosition(place);
    }
    m_PvpTimer += engine::Time::deltaTime();
}

// Places one team's icons by action value, hides the dead and then orders the overlap.
// m_PosDataList is scratch space, refilled for each team in turn.
void TurnBattleUIActionBar::UpdateTeam(const std::vector<engine::Ref<TrunBattleActor>>& actors,
                                       const std::vector<engine::Ref<engine::SceneObject>>& slots, bool awaySide) {
    m_PosDataList.clear();
    auto slotOf = [&](std::size_t i, bool boss) -> engine::SceneObject* {
        if (boss) return m_BossTs.get();
        return i < slots.size() ? slots[i].get() : nullptr;
    };
    for (std::size_t i = 0; i < actors.size(); ++i) {
        BattleAttrData* attr = actors[i] ? actors[i]->AttrData() : nullptr;
        if (attr == nullptr) continue;
        const bool boss = awaySide && attr->GetBioType() == EBioType::eBT_Boss;
        engine::SceneObject* slot = slotOf(i, boss);
        if (slot == nullptr) continue;
        const bool alive = CheckAlive(attr);
        slot->SetActive(alive);
        if (!alive) continue;
        const float y = BAR_TOP - GetActionPosProportion(attr) * m_BarTotalHeight;
        engine::Vector3 place = slot->transform()->localPosition();
        // A boss slot borrows the column of the ordinary slot at its index; if the index lies
        // beyond the slots, it keeps its own x and z.
        if (i < slots.size()) {
            const engine::Vector3 column = slots[i]->transform()->localPosition();
            place.x = column.x;
            place.z = column.z;
        }
        place.y = y;
        slot->transform()->SetLocalPosition(place);
        m_PosDataList.emplace_back(static_cast<int>(i), y, boss);
    }
    // Sorted from highest to lowest, so the icon nearest the bottom, next to act, is made last
    // sibling at the end and lies over its neighbours. The stable sort keeps icons of equal height
    // in team order, so they do not swap from frame to frame.
    std::stable_sort(m_PosDataList.begin(), m_PosDataList.end(),
                     [](const ActionPosData& a, const ActionPosData& b) { return a.m_pos > b.m_pos; });
    for (const ActionPosData& entry : m_PosDataList)
        if (engine::SceneObject* slot = slotOf(static_cast<std::size_t>(entry.m_index), entry.m_isBoss))
            slot->transform()->SetAsLastSibling();
}

void TurnBattleUIActionBar::SkillShowTop() {
    if (m_showTop) m_showTop->transform()->SetAsLastSibling();
}

// Follows the command process as it moves to a new command, for the normal bar only. The acting
// team's group is raised for any command with a known combatant; spell attacks and unique skills
// also get the glow and are kept on top by SkillShowTop.
void TurnBattleUIActionBar::Notify(ISubject* subject) {
    auto* process = dynamic_cast<BattleCommandProcess*>(subject);
    if (process == nullptr || m_barType != eBAB_Normal) return;
    IBattleCommand* command = process->GetNowBattleCommand();
    if (command == nullptr) return;
    TurnBattleManager* manager = process->GetManager();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    BattleAttrData* attr = database != nullptr ? database->GetBattleBioAttr(command->GetID()) : nullptr;
    if (attr != nullptr) GroupHierarchy(attr->TeamType);
    if (attr != nullptr && (dynamic_cast<BattleSpellAttackCommand*>(command) != nullptr ||
                            dynamic_cast<BattleUniqueSkillCommand*>(command) != nullptr)) {
        AddSkillEffect(attr);
        if (engine::Transform* slot = GetTransform(attr)) m_showTop = slot->gameObject();
    }
}

void TurnBattleUIActionBar::GroupHierarchy(EBattleTeamType team) {
    engine::SceneObject* group = team == eBBTT_HomeTeam ? m_playerGroupTs.get() : m_monsterGroupTs.get();
    if (group != nullptr) group->transform()->SetAsLastSibling();
}

// Marks the home team's chosen skills on the bar. Other spell classes are passed over, and a
// combatant that already glows gets no second effect.
void TurnBattleUIActionBar::ShowSkillEffect(const std::vector<SpellUseInfo>& uses) {
    for (const SpellUseInfo& use : uses) {
        if (use.m_SpellClass != eSC_NormalSkill1 && use.m_SpellClass != eSC_UniqueSkill) continue;
        for (const engine::Ref<TrunBattleActor>& actor : m_homeTeamActors) {
            BattleAttrData* attr = actor ? actor->AttrData() : nullptr;
            if (attr != nullptr && attr->UId == use.m_uid) AddSkillEffect(attr);
        }
    }
}

void TurnBattleUIActionBar::SkillEnd(BattleAttrData* attr) {
    if (attr == nullptr) return;
    RemoveEffect(attr->UId);
    RemoveShowTop();
}

// Finds the slot by the record's position in its team, comparing record pointers. An away boss
// resolves to its own slot; the result is null when the record is not listed or has no slot.
engine::Transform* TurnBattleUIActionBar::GetTransform(BattleAttrData* record) {
    if (record == nullptr) return nullptr;
    const bool home = record->TeamType == eBBTT_HomeTeam;
    const std::vector<engine::Ref<TrunBattleActor>>& actors = home ? m_homeTeamActors : m_awayTeamActors;
    for (std::size_t i = 0; i < actors.size(); ++i) {
        if (!actors[i] || actors[i]->AttrData() != record) continue;
        if (!home && record->GetBioType() == EBioType::eBT_Boss) return m_BossTs ? m_BossTs->transform() : nullptr;
        const std::vector<engine::Ref<engine::SceneObject>>& slots = home ? m_PlayerTsList : m_MonsterTsList;
        return i < slots.size() ? slots[i]->transform() : nullptr;
    }
    return nullptr;
}

void TurnBattleUIActionBar::AddSkillEffect(BattleAttrData* record) {
    if (record == nullptr || ConstainsEffect(record->UId)) return;
    engine::Transform* slot = GetTransform(record);
    if (slot == nullptr) return;
    AddSkillEffect(slot, record->UId);
}

// Overwrites any id stored under uid, after which the earlier effect could no longer be removed.
// The callers prevent that: the overload taking a record checks ConstainsEffect, and SetPvpPos
// empties the map first.
void TurnBattleUIActionBar::AddSkillEffect(engine::Transform* slot, int uid) {
    if (slot == nullptr) return;
    EffectManager* effects = EffectManager::instance();
    const int id = effects->AddEffectOnDummy(SKILL_EFFECT, slot, -2.0f, true, false, true);
    m_effectInstanceID[uid] = id;
    // As first sibling the effect lies beneath the slot's icon instead of covering it.
    if (engine::Ref<engine::SceneObject> effect = effects->GetEffectObject(id)) effect->transform()->SetAsFirstSibling();
}

void TurnBattleUIActionBar::RemoveEffect(int uid) {
    auto it = m_effectInstanceID.find(uid);
    if (it == m_effectInstanceID.end()) return;
    // The manager may already be gone, for example during teardown; the map entry is dropped
    // either way.
    if (EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(it->second);
    m_effectInstanceID.erase(it);
}

void TurnBattleUIActionBar::RemoveAllEffect() {
    if (!EffectManager::IsValid()) return;
    for (const auto& [uid, id] : m_effectInstanceID) EffectManager::instance()->RemoveEffectByInstanceID(id);
}

}  // namespace TzTurnBattle
