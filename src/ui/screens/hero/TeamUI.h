#pragma once
// TzUI::TeamUI: the team formation screen "ui_team". It shows the teams of
// one kind (TeamType) as swipeable pages of four slots (ElementTeam) above
// the hero list with job tabs; heroes are dragged from the list into the
// slots or between slots, the auto button builds the shown team by power,
// and the shown team's power is written when the power tween has run back
// to its start. Pages by team type: the three main teams (the saved battle
// team first), the two guild war teams (type 8 on page 1), one page for
// each other kind.
//
// Team records change on the client only; when the screen goes, by any way
// out, each team that was changed and holds four owned heroes is sent
// ("UITeam"), each team the screen edited otherwise is put back as it was
// first shown, and teams it did not touch keep their data. Back with an
// incomplete team asks first (text 3095).
//
// Open it with Open(type), or load "ui_team" with init and TeamType 0.
#include <any>
#include <memory>
#include <vector>

#include "data/player/TeamDB.h"
#include "data/tables/EBioJobType.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/HeroItemTableViewController.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/framework/UIName.h"
#include "ui/screens/mainmenu/MainMenu.h"

class HeroData;

namespace TzUI {

class TeamUI : public MainMenu, public ISortedScreen {
public:
    static constexpr int TEAM_FULL = 4;

    TeamUI();
    TeamUI(const TeamUI& other);

    ETeamType TeamType = ETeamType::eTT_MainOne;
    int TeamIndex = 0;
    EBioJobType ClassSort = eBJT_None;

    // Loads "ui_team" for a team kind and shows it.
    static void Open(ETeamType type);

    bool CheckIsBack() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    virtual void LoadElementTeam();
    virtual int GetTeamID() const;
    virtual void ChangeForce();
    virtual void AutoBtnClick();

    ElementTeam* NowTeam() const;
    std::vector<std::shared_ptr<HeroData>> NowTeamHeros() const;
    void TeamInit(int teamSize, int teamIndex);
    void SetTeamIndex(int index);
    void TeamUpdate();
    static void CalculateTeamPower();
    bool ShowTeamHint(bool isPass);
    void BtnBackOK(std::any carrier);
    void SetHeroType(EBioJobType type);
    void SortBtnClick();
    void UpdateSort() override;
    void SetScrollRect(bool open);
    void SetTitle(int index);

    const std::vector<engine::Ref<ElementTeam>>& Teams() const { return m_allTeam; }
    HeroItemTableViewController* HeroList() const { return m_HeroItemList.get(); }
    ScrollSnapRect* ScrollTeam() const { return m_ScrollTeam.get(); }
    engine::Text* TextForce() const { return m_TextForce.get(); }
    // The power tween shared by the team screens.
    static engine::Ref<engine::UITweener>& m_Tweener();

protected:
    void Awake() override;
    void OnDestroy() override;

    UIName::EUI m_UIType = UIName::EUI::ui_team;

private:
    void GetChilds();
    void OnTweenFinished();

    engine::Ref<HeroItemTableViewController> m_HeroItemList;
    engine::Ref<engine::SceneObject> m_HeroItemCell;
    engine::Ref<ScrollSnapRect> m_ScrollTeam;
    engine::Ref<engine::SceneObject> m_Container;
    engine::Ref<engine::Text> m_TextForce, m_TextTitle;
    engine::Ref<engine::SceneObject> m_ElementTeamPrefab, m_ElementAvatarPrefab;
    std::vector<engine::Ref<ElementTeam>> m_allTeam;
};

}  // namespace TzUI
