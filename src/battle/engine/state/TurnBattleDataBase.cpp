/*
 * Owns the combatants of a battle and answers questions about them by uid, by side and by
 * opponent. The map m_BattleBioDB holds the shared pointers, while the two teams and
 * m_HeroAttrList hold bare pointers to the same objects, so these have to be emptied together.
 * Init finds the scene's stand points and makes the leader, Reset gives fresh sides, and InitTeam
 * then fills one side at a time. The stand point getters go through DummySet, which chooses by
 * battle type.
 */
#include "battle/engine/state/TurnBattleDataBase.h"

#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IFightDummyCollection.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/state/BattleRewardData.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/rules/RulePool.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/IBioData.h"
#include "engine/SceneObject.h"

namespace TzTurnBattle {

// Both sides exist from construction on, which lets the team getters dereference them without a
// check.
TurnBattleDataBase::TurnBattleDataBase()
    : m_HomeTeam(std::make_shared<TurnBattleTeam>(eBBTT_HomeTeam)),
      m_AwayTeam(std::make_shared<TurnBattleTeam>(eBBTT_AwayTeam)),
      m_RewardData(std::make_shared<BattleRewardData>()) {}

TurnBattleDataBase::~TurnBattleDataBase() = default;

void TurnBattleDataBase::Init(engine::SceneObject* battleSceneRoot) {
    m_HeroAttrList.clear();
    PlayerTeam = eBBTT_HomeTeam;
    // A null root skips the stand points and keeps the present sets, but the leader character is
    // still rebuilt below.
    if (battleSceneRoot != nullptr) {
        IBattlePresentation& presentation = Service<IBattlePresentation>::Get();
        m_BossFightDummyCollection = presentation.NewFightDummyCollection();
        m_NormalFightDummyCollection = presentation.NewFightDummyCollection();
        engine::Ref<engine::SceneObject> dummy = battleSceneRoot->FindChild("Dummy");
        if (!dummy) {
            UDebug::LogError("can't Find Dummy Pos");
            return;
        }
        engine::Ref<engine::SceneObject> normal = dummy->FindChild("NormalFight");
        if (!normal) {
            UDebug::LogError("can't Find NormalFight Dummy Pos");
            return;
        }
        engine::Ref<engine::SceneObject> boss = dummy->FindChild("BossFight");
        if (!boss) {
            UDebug::LogError("can't Find BossFight Dummy Pos");
            return;
        }
        // Both nodes have been found by now, so a missing one leaves neither set filled and the
        // leader character unchanged.
        if (m_BossFightDummyCollection) m_BossFightDummyCollection->FillDummy(boss->transform());
        if (m_NormalFightDummyCollection) m_NormalFightDummyCollection->FillDummy(normal->transform());
    }
    const CharDB* chars = DB::instance()->CharDB();
    m_BattleCharacter = std::make_shared<TrunBattleCharacter>(chars != nullptr ? chars->CharData().get() : nullptr);
}

void TurnBattleDataBase::Reset() {
    // The sides are replaced, not emptied, so a reference taken earlier from HomeTeam or
    // GetBattleTeam must not be used after this. BattleType and PlayerTeam keep their values.
    m_HomeTeam = MakePooled<TurnBattleTeam>(eBBTT_HomeTeam);
    m_AwayTeam = MakePooled<TurnBattleTeam>(eBBTT_AwayTeam);
    m_BattleBioDB.clear();
    m_HeroAttrList.clear();
    m_RewardData = MakePooled<BattleRewardData>();
}

void TurnBattleDataBase::Clear() {
    // The sides let go of their members' buffs before the members go.
    m_HomeTeam->DestroyTeamActor();
    m_AwayTeam->DestroyTeamActor();
    // These are bare pointers to combatants the map owns, so they are dropped before the owner
    // lets go.
    m_HeroAttrList.clear();
    m_BattleBioDB.clear();
}

void TurnBattleDataBase::InitTeam(TurnBattleManager* manager, EBattleTeamType teamType,
                                  const SBattlePrePareTeamData* teamData) {
    if (teamData == nullptr) return;
    TurnBattleTeam& team = GetBattleTeam(teamType);
    for (const SBattlePrePareBioData& record : teamData->BioDataList()) {
        if (!record.GetBioData()) continue;
        // The uid is drawn against the combatants already stored, so each one must enter the map
        // before the next record is handled.
        const int uid = GenBattleUID(record.GetBioData()->ID());
        auto attr = std::make_shared<BattleAttrData>(manager, teamType, uid, record);
        attr->m_StandLoc = record.m_StandLoc;
        team.AddActor(attr.get());
        if (teamType == eBBTT_HomeTeam) m_HeroAttrList.push_back(attr.get());
        // This comes last because the move empties attr. The combatant itself stays where it is,
        // so the bare pointers handed out above remain valid as long as the map keeps it.
        m_BattleBioDB[uid] = std::move(attr);
    }
}

// The map covers both sides, so a uid is unique across the whole battle. Three creatures of id 12
// get 12, 1201 and 1202 in the order they are added.
int TurnBattleDataBase::GenBattleUID(int bioID) const {
    if (!m_BattleBioDB.contains(bioID)) return bioID;
    for (int n = 1;; ++n) {
        const int uid = bioID * 100 + n;
        if (!m_BattleBioDB.contains(uid)) return uid;
    }
}

// Compares creature ids, not battle uids: a home combatant with uid 1201 built from creature 12 is
// found by 12.
bool TurnBattleDataBase::IsPlayer(int bioID) const {
    for (const BattleAttrData* attr : m_HeroAttrList)
        if (attr->BioID == bioID) return true;
    return false;
}

TurnBattleTeam& TurnBattleDataBase::GetMyTeam(const BattleAttrData* attr) {
    // A null combatant counts as home, and GetEnemyTeam matches this by giving the away side for
    // null.
    return attr != nullptr && attr->TeamType == eBBTT_AwayTeam ? *m_AwayTeam : *m_HomeTeam;
}

TurnBattleTeam& TurnBattleDataBase::GetEnemyTeam(const BattleAttrData* attr) {
    return GetEnemyTeam(attr != nullptr ? attr->TeamType : eBBTT_None);
}

TurnBattleTeam& TurnBattleDataBase::GetEnemyTeam(EBattleTeamType myTeamType) {
    return myTeamType == eBBTT_AwayTeam ? *m_HomeTeam : *m_AwayTeam;
}

TurnBattleTeam& TurnBattleDataBase::GetBattleTeam(EBattleTeamType teamType) {
    return teamType == eBBTT_AwayTeam ? *m_AwayTeam : *m_HomeTeam;
}

const std::vector<IBattleAttrData*>& TurnBattleDataBase::GetMyTeamAttrList(IBaseAttr* attr) {
    const BattleAttrData* combatant = AsCombatant(attr);
    if (combatant == nullptr) {
        Util::ErrorProcess("UnProcess Error");
        // The result is a reference, so the empty list has to be a member that outlives the call.
        return m_NoMembers;
    }
    return GetMyTeam(combatant).TeamAttrList();
}

const std::vector<IBattleAttrData*>& TurnBattleDataBase::GetEnemyTeamAttrList(IBaseAttr* attr) {
    const BattleAttrData* combatant = AsCombatant(attr);
    if (combatant == nullptr) {
        Util::ErrorProcess("UnProcess Error");
        return m_NoMembers;
    }
    return GetEnemyTeam(combatant).TeamAttrList();
}

BattleAttrData* TurnBattleDataBase::GetBattleActor(int uid) {
    for (TurnBattleTeam* team : {m_HomeTeam.get(), m_AwayTeam.get()})
        if (BattleAttrData* attr = team->GetAttr(uid)) return attr->CurrentHp() > 0 ? attr : nullptr;
    return nullptr;
}

BattleAttrData* TurnBattleDataBase::GetBattleBioAttr(int uid) const {
    auto it = m_BattleBioDB.find(uid);
    return it != m_BattleBioDB.end() ? it->second.get() : nullptr;
}

bool TurnBattleDataBase::HasHurtAttr(EBattleTeamType teamType) const {
    const TurnBattleTeam& team = teamType == eBBTT_AwayTeam ? *m_AwayTeam : *m_HomeTeam;
    for (BattleAttrData* attr : team.TeamActor())
        if (attr->RealNowHpPercent() < 1.0f) return true;
    return false;
}

void TurnBattleDataBase::NotifyUniqueSpell() {
    for (BattleAttrData* attr : m_HeroAttrList) attr->NotifyUniqueSkillSpell();
}

IFightDummyCollection* TurnBattleDataBase::DummySet() {
    switch (BattleType) {
        case eBAT_Normal:
        case eBAT_Elite:
            return m_NormalFightDummyCollection.get();
        case eBAT_Boss:
            return m_BossFightDummyCollection.get();
        default:
            // Another battle type has no set, so the four getters below return null and their
            // callers must expect it.
            return nullptr;
    }
}

engine::Transform* TurnBattleDataBase::GetDummy(EBattleTeamType teamType, EBioType bioType, int loc) {
    IFightDummyCollection* set = DummySet();
    return set != nullptr ? set->GetDummy(teamType, bioType, loc) : nullptr;
}

engine::Transform* TurnBattleDataBase::GetShoot2Dummy(EBattleTeamType teamType) {
    IFightDummyCollection* set = DummySet();
    return set != nullptr ? set->GetShoot2Dummy(teamType) : nullptr;
}

engine::Transform* TurnBattleDataBase::CenterDummy() {
    IFightDummyCollection* set = DummySet();
    return set != nullptr ? set->Center() : nullptr;
}

engine::Transform* TurnBattleDataBase::CamLook() {
    IFightDummyCollection* set = DummySet();
    return set != nullptr ? set->CamLook() : nullptr;
}

}  // namespace TzTurnBattle
