#pragma once
// The arena store: the player's and the matched opponent's ranking
// entries, the season ranking list (shown in pages of 20), the season end
// and state, the outcome of the last fight and the past battles the replay
// screen lists, which the review cache keeps on the device as well.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/PvPRankingData.h"
#include "data/player/PvPReviewData.h"

class IBattleSceneStrategy;

// The ranking pages (the page kind is not used to pick entries).
enum EPvpRankPage : std::int32_t {
    EPRP_ThisSeason = 0,
    EPRP_Friend = 1,
    EPRP_Famous = 2,
};

class PvpDB {
public:
    static constexpr int PageSize = 20;

    PvpDB();
    ~PvpDB();

    // A new list of the ranking entries of page `_NowPage` (20 each), as far as they exist.
    void GetPvpDataFromType(EPvpRankPage _type, int _NowPage, std::vector<std::shared_ptr<PvPRankingData>>& allInfo) const;
    // Synchronises the review cache in the script bridge's data folder with
    // the history list for the signed-in character (see PvPReviewCache);
    // true when the list holds any battle afterwards.
    bool SaveAndLoadPvPReviewDB();

    const std::shared_ptr<::PvPRankingData>& PvPRankingData() const { return m_PvPRankingData; }
    void SetPvPRankingData(std::shared_ptr<::PvPRankingData> value) { m_PvPRankingData = std::move(value); }
    const std::shared_ptr<::PvPRankingData>& PvPRankingMatchData() const { return m_PvPRankingMatchData; }
    void SetPvPRankingMatchData(std::shared_ptr<::PvPRankingData> value) { m_PvPRankingMatchData = std::move(value); }
    // In ranking order as received; cleared when a new list starts.
    std::vector<std::shared_ptr<::PvPRankingData>>& PvPRankingDataList() { return m_PvPRankingDataList; }
    // Past battles, newest first.
    std::vector<std::shared_ptr<PvPReviewData>>& PvPReviewDataList() { return m_PvPReviewDataList; }
    int RefreshTime() const { return m_RefreshTime; }
    void SetRefreshTime(int value) { m_RefreshTime = value; }
    int PvpEndTime() const { return m_PvpEndTime; }
    void SetPvpEndTime(int value) { m_PvpEndTime = value; }
    int PvpState() const { return m_PvpState; }
    void SetPvpState(int value) { m_PvpState = value; }
    int PvpPointChange() const { return m_PvpPointChange; }
    void SetPvpPointChange(int value) { m_PvpPointChange = value; }
    // New own points minus the previous; 999 until the first fight result.
    int PvpPointResult() const { return m_PvpResult; }
    void SetPvpPointResult(int value) { m_PvpResult = value; }
    bool PvpRankUp() const { return m_bPvpRankUp; }
    void SetPvpRankUp(bool value) { m_bPvpRankUp = value; }

    std::shared_ptr<PvPReviewData> NowSelectPVPReviewData;  // the battle chosen for replay
    // The battle mode of the current arena battle, duel or replay, kept for the scene load.
    std::shared_ptr<IBattleSceneStrategy> NowPVPBattleSceneStragtegy;

private:
    std::shared_ptr<::PvPRankingData> m_PvPRankingData;
    std::shared_ptr<::PvPRankingData> m_PvPRankingMatchData;
    std::vector<std::shared_ptr<::PvPRankingData>> m_PvPRankingDataList;
    std::vector<std::shared_ptr<PvPReviewData>> m_PvPReviewDataList;
    int m_RefreshTime = 0;
    int m_PvpEndTime = 0;
    int m_PvpState = 0;
    int m_PvpPointChange = 0;
    int m_PvpResult = 999;
    bool m_bPvpRankUp = false;
};
