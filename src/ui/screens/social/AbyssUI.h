#pragma once
// TzUI::AbyssUI: the abyss expedition screen "ui_abyss". The stages (scene
// ids from parameter 523 to parameter 524) lie on layers of five, the
// transport rows from 7001; the layers turn in a looping carousel. The
// screen shows the selected stage's rival, cost and reward, the abyss team
// (team 11) with its hit points, and the start button, which only the stage
// to fight next can pass, with every hero of the team alive. Start spends
// the arena keys the stage costs ("UIFightExpeditionStart"); short of them,
// the player is told how long the keys take to come back.
//
// After a battle (eER_BackMainScene) the selection jumps to the stage to
// fight next.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/AbyssLoopTableViewController.h"
#include "ui/screens/social/NodeMapData.h"

class ExpeditionRival;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class AbyssUI : public MainMenu {
public:
    static constexpr int kAbyssTeam = 11;       // eTT_Abyss
    static constexpr int kFirstLayerRow = 7001;  // the transport row of the first layer
    static constexpr int kStagesPerLayer = 5;

    AbyssUI() = default;
    AbyssUI(const AbyssUI& other) : MainMenu(other) {}

    // The selected stage; floors set it, the rival pop-up reads it.
    int m_SceneID = 0;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetNowProcess();
    void SetData();
    void SetNodeState();
    bool CheckBtnStart() const;
    static bool CheckTeamAlive();
    // The rival of the open abyss screen's selected stage; null without the
    // screen or the rival (the rival pop-up's row and avatars read it).
    static std::shared_ptr<ExpeditionRival> SelectedRival();

    void ClickBattleScene();
    void ClickInfoButton();
    void ClickSpotButton();
    void ClickMoreButton();

    int LayerCount() const { return m_layerAllCount; }
    const std::vector<LayerMapData>& Layers() const { return m_listMapData; }
    AbyssLoopTableViewController* Loop() const { return m_AbyssLoop.get(); }

protected:
    void Awake() override;

private:
    void GetChilds();
    void InitLayers();
    void InitNodes();
    void SetTeamList();
    void RefreshTeam();
    void SetEnemyData();
    void SetBtnState();

    int m_layerAllCount = 0;
    std::vector<LayerMapData> m_listMapData;
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    engine::Ref<AbyssLoopTableViewController> m_AbyssLoop;
    engine::Ref<engine::SceneObject> m_AbyssLoopCell, m_ElementAbyssPrefab, m_ElementCrewPrefab,
        m_ElementAvatarPrefab, m_TeamParent;
    engine::Ref<ElementUser> m_ElementUser;
    engine::Ref<engine::Text> m_Title, m_EnemyName, m_EnemyForce, m_RewardText, m_KeyText;
    engine::Ref<engine::Image> m_RewardIcon;
    engine::Ref<engine::Button> m_BtnStart, m_BtnInfo, m_BtnSpot, m_BtnMore;
};

}  // namespace TzUI
