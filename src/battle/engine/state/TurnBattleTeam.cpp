/*
 * Keeps one side's members in order, its energy, and the energy reserved per uid. Members are bare
 * pointers owned by the battle database, held in two parallel lists so that rule code can read
 * them through the interface type. Energy changes go through SetNowEp, which clamps the value,
 * tells the listeners and refreshes the unique skill buttons. Reserved energy is noted with
 * AddUnUseEp and later either forgotten or given back through the same setter.
 */
#include "battle/engine/state/TurnBattleTeam.h"

#include <algorithm>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "engine/Mathf.h"

namespace TzTurnBattle {

namespace {

bool Alive(const BattleAttrData* attr) { return attr != nullptr && attr->CurrentHp() > 0; }

}  // namespace

TurnBattleTeam::TurnBattleTeam(EBattleTeamType teamType) : TeamType(teamType) {
    // Eight is only the initial capacity; a larger side still fits.
    m_TeamActor.reserve(8);
    m_TeamAttrList.reserve(8);
}

void TurnBattleTeam::SetNowEp(float value) {
    const float clamped = std::clamp(value, 0.0f, MAX_EP);
    const bool changed = !engine::Mathf::Approximately(clamped, m_NowEp);
    // Stored before the change is told, so its listeners read the new energy.
    m_NowEp = clamped;
    // The event needs a real change, but the observers and the skill buttons are told even when
    // the value is the same.
    if (changed) EventNote::Invoke(EventKeys::EVENT_NOVICE_EP_CHANGE, TeamType);
    NotifyAll();
    if (TurnBattleManager* manager = Service<ITurnBattleStage>::Get().TurnManager())
        if (TurnBattleDataBase* database = manager->DataBase()) database->NotifyUniqueSpell();
}

void TurnBattleTeam::SetPreviewGainEp(float value) {
    m_PreviewGainEp = value;
    NotifyAll();
}

void TurnBattleTeam::AddActor(BattleAttrData* attr) {
    if (attr == nullptr) return;
    // Seq is taken before the push, so it equals the member's index. Both lists must grow together
    // to stay parallel.
    attr->Seq = static_cast<int>(m_TeamActor.size());
    m_TeamActor.push_back(attr);
    m_TeamAttrList.push_back(attr);
}

BattleAttrData* TurnBattleTeam::GetAttr(int uid) const {
    for (BattleAttrData* attr : m_TeamActor)
        if (attr != nullptr && attr->UId == uid) return attr;
    return nullptr;
}

std::vector<int> TurnBattleTeam::GetIDList() const {
    std::vector<int> ids;
    ids.reserve(m_TeamActor.size());
    for (const BattleAttrData* attr : m_TeamActor) ids.push_back(attr->UId);
    return ids;
}

int TurnBattleTeam::GetTeamSeq(const BattleAttrData* actor) const {
    for (std::size_t k = 0; k < m_TeamActor.size(); ++k)
        if (m_TeamActor[k] == actor) return static_cast<int>(k);
    return -1;
}

std::vector<BattleAttrData*> TurnBattleTeam::GetAliveActorList() const {
    std::vector<BattleAttrData*> alive;
    alive.reserve(m_TeamActor.size());
    GetAliveActorList(alive);
    return alive;
}

void TurnBattleTeam::GetAliveActorList(std::vector<BattleAttrData*>& out) const {
    out.clear();
    for (BattleAttrData* attr : m_TeamActor)
        if (Alive(attr)) out.push_back(attr);
}

bool TurnBattleTeam::AllDead() const {
    return std::none_of(m_TeamActor.begin(), m_TeamActor.end(), Alive);
}

int TurnBattleTeam::GetDeadCount() const {
    int dead = 0;
    for (const BattleAttrData* attr : m_TeamActor)
        if (attr != nullptr && attr->CurrentHp() < 1) ++dead;
    return dead;
}

BattleAttrData* TurnBattleTeam::FirstAliveAttr() const {
    // Hit points of 0 or more, not above 0: as they never go below 0, this is
    // the first member, dead or alive.
    for (BattleAttrData* attr : m_TeamActor)
        if (attr != nullptr && attr->CurrentHp() >= 0) return attr;
    return nullptr;
}

BattleAttrData* TurnBattleTeam::FindAliveActor(int& index) const {
    const int count = static_cast<int>(m_TeamActor.size());
    if (count == 0) return nullptr;
    // Wraps any index, negative ones included, into the list: with 3 members, 4 becomes 1 and -1
    // becomes 2.
    const int start = ((index % count) + count) % count;
    for (int step = 0; step < count; ++step) {
        const int k = (start + step) % count;
        if (Alive(m_TeamActor[static_cast<std::size_t>(k)])) {
            // The caller's index moves to the member found; when nobody is alive it is left as it
            // was.
            index = k;
            return m_TeamActor[static_cast<std::size_t>(k)];
        }
    }
    return nullptr;
}

// The search moves the shared cursor, so repeated calls return the same hero until it dies or
// ToNextAutoUseUniqueSpellHero steps on.
BattleAttrData* TurnBattleTeam::GetNowCanUseSpellHero() { return FindAliveActor(m_NowAutoUseUniqueSkillHeroIndex); }

void TurnBattleTeam::ToNextAutoUseUniqueSpellHero() {
    ++m_NowAutoUseUniqueSkillHeroIndex;
    if (m_NowAutoUseUniqueSkillHeroIndex >= static_cast<int>(m_TeamActor.size())) m_NowAutoUseUniqueSkillHeroIndex = 0;
}

bool TurnBattleTeam::CheckExistJob(EBioJobType job) const {
    for (BattleAttrData* attr : m_TeamActor)
        if (Alive(attr) && attr->GetJobType() == job) return true;
    return false;
}

EBioJobType TurnBattleTeam::FindNeastJob(EBioJobType job) const {
    if (job < eBJT_Defense || job > eBJT_Heal) return job;
    if (CheckExistJob(job)) return job;
    // Lower jobs are tried before higher ones, whatever the distance. If job j is absent while j -
    // 2 and j + 1 are present, j - 2 is returned.
    for (int j = job - 1; j >= eBJT_Defense; --j)
        if (CheckExistJob(static_cast<EBioJobType>(j))) return static_cast<EBioJobType>(j);
    for (int j = job + 1; j <= eBJT_Heal; ++j)
        if (CheckExistJob(static_cast<EBioJobType>(j))) return static_cast<EBioJobType>(j);
    return eBJT_None;
}

// A second reservation for a uid replaces the first instead of adding to it, and the current
// energy is not touched here.
void TurnBattleTeam::AddUnUseEp(int uid, int ep) { m_UseEpMapping.insert_or_assign(uid, ep); }

void TurnBattleTeam::ClearUnUseEp(int uid) { m_UseEpMapping.erase(uid); }

void TurnBattleTeam::RevertUnUseEP(int uid) {
    const int* reserved = m_UseEpMapping.get(uid);
    if (reserved == nullptr) return;
    // The amount is copied because the pointer leads into the map. The entry goes before the
    // energy is raised, so listeners already see it gone and a second revert adds nothing.
    const int ep = *reserved;
    m_UseEpMapping.erase(uid);
    SetNowEp(m_NowEp + static_cast<float>(ep));
}

void TurnBattleTeam::RevertUnUseEP() {
    // The reservations are moved out first, so a listener that changes the map during SetNowEp
    // cannot disturb the loop. Energy 1 with 2 and 3 reserved goes to 3 and then 6, clamped at
    // MAX_EP on each step.
    engine::OrderedMap<int, int> reserved = std::move(m_UseEpMapping);
    m_UseEpMapping.clear();
    for (const auto& [uid, ep] : reserved) SetNowEp(m_NowEp + static_cast<float>(ep));
}

int TurnBattleTeam::UnUseEp(int uid) const {
    const int* reserved = m_UseEpMapping.get(uid);
    return reserved != nullptr ? *reserved : 0;
}

void TurnBattleTeam::InitEP(const SBattlePrePareTeamData* teamData, IDataObserver* observer) {
    const bool staged = Service<ITurnBattleStage>::Get().HasStageAdapter();
    SetNowEp(staged && teamData != nullptr ? static_cast<float>(teamData->m_NowEP) : 0.0f);
    m_UseEpMapping.clear();
    // Added after SetNowEp, so that call does not notify a newly added observer of the starting
    // energy.
    if (observer != nullptr) AddObserver(observer);
}

void TurnBattleTeam::DestroyTeamActor() {
    // The combatants are still owned by the database here, so this must run before its map is
    // cleared; only the pointers are dropped below.
    for (BattleAttrData* attr : m_TeamActor) BuffProcessStrategy::RemoveBattleBuff(attr);
    m_TeamActor.clear();
    m_TeamAttrList.clear();
}

}  // namespace TzTurnBattle
