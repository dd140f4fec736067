#pragma once
// Hero copies: other players' heroes and heroes made up from the tables, by
// record id, with the offline enemy team and the two PvP teams.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class BioHeroData;
class IBioData;

class BioHeroDB {
public:
    // Stores the copy under its record id, replacing the previous copy of
    // the same owner and hero. The id rule (hero id + 70000 + owner id) can
    // give two owners' copies one id (hero 5 of owner 123 and hero 6 of
    // owner 122): a copy whose id another owner's copy already holds is
    // given the next free id above it (AssignRecordID keeps its hero id).
    bool SetHeroData(std::shared_ptr<BioHeroData> heroData);
    // The copy; null, with a logged error, when there is none.
    std::shared_ptr<BioHeroData> GetHeroDataByID(int id) const;
    bool AddToOffLineEnemyTeam(std::shared_ptr<BioHeroData> heroData);
    // Forgets the team's ids; the copies stay.
    void ClearOffLineEnemyTeam() { m_OffLineEnemyTeamID.clear(); }
    void AddToPvpSelfTeam(std::shared_ptr<BioHeroData> heroData);
    void AddToPvpEnemyTeam(std::shared_ptr<BioHeroData> heroData);
    void ClearPvpSelfTeam();
    void ClearPvpEnemyTeam();
    std::vector<std::shared_ptr<IBioData>> GetPvpSelfTeam() const;
    std::vector<std::shared_ptr<IBioData>> GetPvpEnemyTeam() const;
    const std::vector<int>& OffLineEnemyTeamID() const { return m_OffLineEnemyTeamID; }
    // Empties the copies by record id only.
    void Clear() {
        m_HomeHeroListMapping.clear();
        m_RecordIDByOwner.clear();
    }

private:
    std::unordered_map<int, std::shared_ptr<BioHeroData>> m_HomeHeroListMapping;
    // (owner, hero id) to the record id its copy is filed under.
    std::unordered_map<uint64_t, int> m_RecordIDByOwner;
    std::vector<int> m_OffLineEnemyTeamID;
    std::vector<std::shared_ptr<BioHeroData>> m_PvpEnemyHeroListMapping;
    std::vector<int> m_PvpEnemyTeamID;
    std::vector<std::shared_ptr<BioHeroData>> m_PvpSelfHeroListMapping;
    std::vector<int> m_PvpSelfTeamID;
};
