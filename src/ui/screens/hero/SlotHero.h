#pragma once
// TzUI::SlotHero: the data of one hero avatar (which hero, where its values
// come from, and the values), a list element that fills itself in SetData
// from its source:
//   eADS_Self            the owned hero of HeroTampleID (level, star, job,
//                        icon, experience, the five attributes, power and,
//                        on the abyss screens or in a battle, hit points);
//   eADS_FriendMainHero  the FriendData in OutsideData: its main hero;
//   eADS_FriendTeam      the FriendData: its team member at InTeamPos;
//   eADS_GWar, eADS_Pvp  the BioHeroData in OutsideData (displayed level,
//                        or the stored level for PvP);
//   eADS_Gacha           exactly a GachaAvatarData in OutsideData (level 5);
//   eADS_Query           the hero table row of HeroTampleID with Level and
//                        Star as the owner wrote them;
//   eADS_AbyssEnemy      as eADS_Query, with the abyss rival's hit points.
// A source that cannot supply its values makes SetData answer false and
// leaves the data as it was.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/tables/EBioJobType.h"
#include "ui/framework/IElement.h"

class BioHeroData;

namespace TzUI {

// What an avatar's extra bar shows.
enum class EAvatarShowType : std::int32_t { eAST_None = 0, eAST_GetExp = 1, eAST_Hp = 2 };

// Where an avatar's values come from.
enum class EAvatarDataSource : std::int32_t {
    eADS_Self = 0,
    eADS_FriendMainHero = 1,
    eADS_FriendTeam = 2,
    eADS_GWar = 3,
    eADS_Pvp = 4,
    eADS_Gacha = 5,
    eADS_Query = 6,
    eADS_AbyssEnemy = 7,
};

// One hero of a gacha result as the avatar reads it.
struct GachaAvatarData {
    GachaAvatarData() = default;
    GachaAvatarData(int heroID, int heroStarLv, EBioJobType jobType, std::string heroIcon)
        : m_heroID(heroID), m_heroStarLv(heroStarLv), m_jobType(jobType), m_heroIcon(std::move(heroIcon)) {}
    int m_heroID = 0;
    int m_heroStarLv = 0;
    EBioJobType m_jobType = eBJT_None;
    std::string m_heroIcon;
};

class SlotHero : public IElement {
public:
    SlotHero() = default;
    SlotHero(const SlotHero&) = default;

    std::string HeroIconName;
    std::string ClassIconName;   // "edge_role{0:00}" with the job
    std::string ClassFrameName;  // "frame_role{0:00}" with the job
    int HeroTampleID = 0;        // 0: an empty slot
    int Star = 0;
    int OldLevel = 0;
    int Level = 0;
    uint32_t Exp = 0;
    uint32_t GetExp = 0;         // gained and not yet animated
    EBioJobType Class = eBJT_Defense;
    float Blood = 0.0f;
    float BloodPer = 1.0f;
    int Power = 0;
    EAvatarShowType AvatarShowType = EAvatarShowType::eAST_None;

    EAvatarDataSource AvatarDataSource() const { return m_avatarDataSource; }
    void SetAvatarDataSource(EAvatarDataSource value) { m_avatarDataSource = value; }
    // The record of the outside sources (a std::shared_ptr of FriendData,
    // of a BioHeroData kind, or of GachaAvatarData); an empty one is ignored.
    const std::any& OutsideData() const { return m_outsideData; }
    void SetOutsideData(std::any value) {
        if (value.has_value()) m_outsideData = std::move(value);
    }
    // Forgets the outside record (team rows reuse their avatars).
    void ClearOutsideData() { m_outsideData.reset(); }
    int InTeamPos() const { return m_InTeamPos; }
    void SetInTeamPos(int value) { m_InTeamPos = value; }
    bool IsCheckNewHero() const { return m_IsCheckNewHero; }
    void SetIsCheckNewHero(bool value) { m_IsCheckNewHero = value; }

    // Attributes by index: 0 maximum HP, 1 attack, 2 defence, 3 critical,
    // 4 attack speed (filled by the own-roster source).
    void SetValue(int index, int value) { m_Values[index] = value; }
    int GetValue(int index) const;

    // Empties the data; OldLevel, GetExp, AvatarShowType and the outside
    // record stay.
    void Clear();
    bool SetData() override;

    // The abyss screen or the abyss team screen is open (hit points are the
    // expedition's there).
    static bool AbyssScreenOpen();

protected:
    // The base values from explicit values (OldLevel stays) or from a
    // record (OldLevel from the record too).
    void SetBaseValues(int id, int level, int star, EBioJobType job, const std::string& icon);
    void SetBaseValues(const BioHeroData& record, int level);

    EAvatarDataSource m_avatarDataSource = EAvatarDataSource::eADS_Self;
    std::any m_outsideData;
    int m_InTeamPos = 0;
    bool m_IsCheckNewHero = false;
    std::map<int, int> m_Values;

private:
    bool SetSelf();
    bool SetQuery();
    // The hit points of the rival hero HeroTampleID, from the rival of the
    // abyss screen's selected stage (unchanged without one).
    void SetByAbyss();
};

}  // namespace TzUI
