/*
 * Builds the starting list of tutorial states from a fixed table, whose order becomes the list's
 * order.
 */
#include "data/player/NoviceTeachingStateData.h"

NoviceTeachingStateData::NoviceTeachingStateData() {
    using T = ENoviceType;
    static const T types[] = {
        T::eNT_FirstRoll,       T::eNT_MissionHero,         T::eNT_TeamFormation,
        T::eNT_Map1010,         T::eNT_HeroLvUp,            T::eNT_HeroEquipUpGrade,
        T::eNT_MissionAltar,    T::eNT_MapSelect,           T::eNT_SpellUpgrade,
        T::eNT_MissionKasina,   T::eNT_Dispatch,            T::eNT_TowerGuide,
        T::eNT_GuildTeaching,   T::eNT_PointTip,            T::eNT_GemInlay,
        T::eNT_MissionLord,     T::eNT_MissionCrystalMine,  T::eNT_MissionDragonValley,
        T::eNT_MissionKnight,
    };
    for (T type : types) {
        const bool unlocked = type == T::eNT_FirstRoll || type == T::eNT_MissionHero ||
                              type == T::eNT_TeamFormation || type == T::eNT_Map1010;
        // The last argument is the locked flag, hence the negation: eNT_FirstRoll gets seen false
        // and locked false, eNT_HeroLvUp seen false and locked true.
        m_noviceStateList.push_back(std::make_shared<NoviceTeachingState>(type, false, !unlocked));
    }
}
