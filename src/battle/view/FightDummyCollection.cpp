/*
 * Collects a scene's stand points once from named child nodes and then answers lookups by index.
 * The collection splits the root into two sides and passes each lookup on to the TeamDummy of the
 * side asked for.
 */
#include "battle/view/FightDummyCollection.h"

namespace TzTurnBattle {

namespace {

// Child order becomes the place number that GetDummy takes. Places are added at the end, so
// filling again does not replace earlier ones.
void AppendChildren(engine::Transform* group, std::vector<engine::Ref<engine::Transform>>& places) {
    if (group == nullptr) return;
    for (int i = 0; i < group->childCount(); ++i) places.push_back(group->GetChild(i));
}

}  // namespace

void TeamDummy::FillDummy(engine::Transform* side) {
    if (side == nullptr) return;
    AppendChildren(side->Find("Monster").get(), m_MonsterDummy);
    AppendChildren(side->Find("Hero").get(), m_HeroDummy);
    m_Shoot2Dummy = side->Find("Shoot2");
}

engine::Transform* TeamDummy::GetDummy(EBioType bioType, int loc) const {
    const std::vector<engine::Ref<engine::Transform>>* places = nullptr;
    // Monster, elite and boss share one list, and both hero kinds share the other.
    switch (bioType) {
        case EBioType::eBT_Monster:
        case EBioType::eBT_Elite:
        case EBioType::eBT_Boss: places = &m_MonsterDummy; break;
        case EBioType::eBT_BioHero:
        case EBioType::eBT_Hero: places = &m_HeroDummy; break;
        default: return nullptr;
    }
    // With three places, 0 to 2 are valid and 3 gives null.
    if (loc < 0 || loc >= static_cast<int>(places->size())) return nullptr;
    return (*places)[static_cast<std::size_t>(loc)].get();
}

void FightDummyCollection::FillDummy(engine::Transform* root) {
    if (root == nullptr) return;
    // A missing side node arrives as null, and that side simply stays empty.
    m_HomeTeamDummy.FillDummy(root->Find("Home").get());
    m_AwayTeamDummy.FillDummy(root->Find("Away").get());
    m_CamLook = root->Find("CameraLook");
    m_Center = root->Find("Center");
}

engine::Transform* FightDummyCollection::GetDummy(EBattleTeamType team, EBioType bioType, int loc) {
    return Side(team).GetDummy(bioType, loc);
}

engine::Transform* FightDummyCollection::GetShoot2Dummy(EBattleTeamType team) { return Side(team).Shoot2Dummy(); }

}  // namespace TzTurnBattle
