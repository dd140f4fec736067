#pragma once
// One past arena battle of the replay list.
#include <memory>
#include <string>

class BioHeroPlayerData;

class PvPReviewData {
public:
    PvPReviewData();
    ~PvPReviewData();

    int m_HistoryIndex = 0;  // position in the list, renumbered by the replay screen
    int m_CharID = 0;
    int m_Time = 0;  // battle time: the battle's key and its review file's name
    int m_Point = 0;  // points after the battle
    int m_PointChange = 0;
    int m_Rainking = 0;  // place after the battle
    int m_RainkingChange = 0;
    // The recorded battle for replay; empty for a battle read from its file.
    std::string m_ReplayCmds;
    std::shared_ptr<BioHeroPlayerData> m_selfPlayerData;
    std::shared_ptr<BioHeroPlayerData> m_matchPlayerData;
};
