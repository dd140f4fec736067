#pragma once
// TzUI::PvpMainUI: the arena screen "ui_pvp_main". It shows the season's
// remaining time (refreshed every minute), the player's own standing (tier,
// points, ranking, win rate, wins, losses, streak), the arena team (team 10)
// and the key cost of a fight, and leads to the rankings, the replays, the
// explanation and the tier rewards. Start asks the server for a fight; the
// start guard holds the button from the tap until the fight's result
// arrives. When the fight's first round is ready (eER_PvpMain_Fight) the
// transition screen opens on its start page, which launches the battle.
//
// A start tap with an incomplete team 10 sends nothing, tells the player
// (text 3095) and lets go of the guard.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace TzUI {

class ElementCrewNew;

class PvpMainUI : public MainMenu {
public:
    static constexpr int kArenaTeam = 10;  // eTT_PVP
    static constexpr float kMinute = 60.0f;

    PvpMainUI();
    PvpMainUI(const PvpMainUI& other) : PvpMainUI() { (void)other; }

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    bool CheckPvpStartBtn() const;
    void UpdatePvpUI();
    void RefreshKey();
    void StartRaid();
    void PvpStart();

    bool ClickPvpStart() const { return m_bClickPvpStart; }
    int NeedKey() const { return m_NeedKey; }

protected:
    void Awake() override;

private:
    void GetChilds();
    void SetInitData();
    void SetTeamList();
    void SetStartInteractable(bool on);
    void RankBtnClick();
    void ReviewBtnClick();
    void ExplainBtnClick();
    void ClassBtnClick();

    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    int m_NeedKey = 0;
    std::string m_TimeText;
    bool m_bClickPvpStart = false;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab, m_TeamContainer, m_TimeHint;
    engine::Ref<engine::Slider> m_TimeSlider;
    engine::Ref<engine::Text> m_TimeTxt, m_ClassName, m_Points, m_Rank, m_Rate, m_Win, m_Lose, m_Winning, m_KeyTxt,
        m_BonusTxt;
    engine::Ref<engine::Image> m_ClassIcon;
    engine::Ref<engine::Button> m_BtnRank, m_BtnReview, m_BtnExplain, m_BtnClass, m_BtnStart;
};

}  // namespace TzUI
