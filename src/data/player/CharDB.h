#pragma once
// The store of the signed-in character: the character record and the side
// records of one character (activities, hero assignments, feature locks,
// tutorials, costume offers, the hero teams shown on the adventure map and
// the teams of the current PvP fight and friend duel).
#include <cstdint>
#include <memory>
#include <vector>

class ActiviesData;
class BioHeroPlayerData;
class CharData;
class CostumeData;
class HeroAssignedData;
class NoviceTeachingStateData;
class NoviceTeachingTable;
class NoviceTeachingUITable;
class SystemLockData;
class SystemLockTable;

// What a hero team record of the character store is used for.
enum EHeroTeamUsage : std::int32_t {
    eHTU_Map = 0,
    eHTU_Pvp = 1,
    eHTU_FriendPvp = 2,
    eHTU_SlefPvp = 3,
    eHTU_PvpHistory = 4,
    eHTU_End = 5,
};

class CharDB {
public:
    CharDB();
    ~CharDB();

    const std::shared_ptr<::CharData>& CharData() const { return m_CharData; }
    void SetCharData(std::shared_ptr<::CharData> value) { m_CharData = std::move(value); }
    const std::shared_ptr<::ActiviesData>& ActiviesData() const { return m_ActiviesData; }
    void SetActiviesData(std::shared_ptr<::ActiviesData> value) { m_ActiviesData = std::move(value); }
    const std::shared_ptr<::HeroAssignedData>& HeroAssignedData() const { return m_HeroAssignedData; }
    void SetHeroAssignedData(std::shared_ptr<::HeroAssignedData> value) { m_HeroAssignedData = std::move(value); }
    const std::shared_ptr<SystemLockTable>& LockTable() const { return m_lockTable; }
    const std::shared_ptr<::SystemLockData>& SystemLockData() const { return m_sysLockData; }
    void SetSystemLockData(std::shared_ptr<::SystemLockData> value) { m_sysLockData = std::move(value); }
    const std::shared_ptr<NoviceTeachingTable>& NoviceTable() const { return m_noviceTable; }
    const std::shared_ptr<NoviceTeachingStateData>& NoviceStateData() const { return m_noviceStateData; }
    void SetNoviceStateData(std::shared_ptr<NoviceTeachingStateData> value) { m_noviceStateData = std::move(value); }
    const std::shared_ptr<NoviceTeachingUITable>& UINoviceTable() const { return m_uinoviceTable; }
    const std::shared_ptr<::CostumeData>& CostumeData() const { return m_CostumeData; }

    // The duel team record of a usage (made once, refilled in place); null
    // for any other usage.
    std::shared_ptr<BioHeroPlayerData> GetBioHeroData(EHeroTeamUsage usage) const;
    // Empties the map team list (a stage node is entered).
    void CleanMapBioHeroData() { m_BioHeroPlayerDataList.clear(); }
    void AddMapBioHeroData(std::shared_ptr<BioHeroPlayerData> playerData);
    std::vector<std::shared_ptr<BioHeroPlayerData>>& GetMapBioHeroData() { return m_BioHeroPlayerDataList; }
    // The first map team with that generate index (null when none), with a
    // warning line either way.
    bool GetMapBioHeroData(int GenerateID, std::shared_ptr<BioHeroPlayerData>& playData) const;

private:
    std::shared_ptr<::CharData> m_CharData;
    std::shared_ptr<::ActiviesData> m_ActiviesData;
    std::shared_ptr<::HeroAssignedData> m_HeroAssignedData;
    std::shared_ptr<SystemLockTable> m_lockTable;
    std::shared_ptr<::SystemLockData> m_sysLockData;
    std::shared_ptr<NoviceTeachingTable> m_noviceTable;
    std::shared_ptr<NoviceTeachingStateData> m_noviceStateData;
    std::shared_ptr<NoviceTeachingUITable> m_uinoviceTable;
    std::shared_ptr<::CostumeData> m_CostumeData;
    std::vector<std::shared_ptr<BioHeroPlayerData>> m_BioHeroPlayerDataList;
    std::shared_ptr<BioHeroPlayerData> m_PvpBioHeroPlayerData;
    std::shared_ptr<BioHeroPlayerData> m_PvpSelfBioHeroPlayerData;
    std::shared_ptr<BioHeroPlayerData> m_FriendPvpBioHeroPlayerData;
};
