#pragma once
// TzUI::UserUI: the player's own profile "ui_user", opened from the hub's
// own-data button; a feature screen on the hub's menu bar (back and menu
// buttons only). It shows the character's name and guild, its model in
// costume (turned by dragging), the hearts left to give and those received
// today and in total, and the look-change button with its price: the first
// change is free, later ones cost Parameter 230 diamonds; a player short of
// diamonds is offered the shop instead. The change itself is the appearance
// change screen's. Above them the shop offers' looping banner list (every
// shelf with a banner picture, gacha shelves too); beside them the main
// hero's avatar (a press opens the hero roster as the main-hero picker) and
// the first team's row of avatars.
//
// When several model loads overlap, only the last one requested is shown.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ModelHelper;

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class UserUI : public MainMenu {
public:
    UserUI();
    UserUI(const UserUI& other);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void GetChilds();
    void SetData();
    void SetDiamond();
    // The change-look button: asks through the message box (free, priced,
    // or the shop offer when short of diamonds).
    void CreateBtnClick();
    // Opens the appearance screen in change mode.
    void ChangeChar(std::any carrier);
    // The main hero's avatar drawn again for the character's main hero now
    // (the roster's main-hero choice calls it).
    void UpdateMainHero();

    // The price of a look change shown now.
    int Price() const;
    int loadTimes() const { return m_loadTimes; }
    TriggerRotationModel* rotation() const { return m_TriggerRotationModel.get(); }
    BannerLoopTableViewController* BannerLoop() const { return m_BannerLoop.get(); }
    ElementAvatar* MainHeroAvatar() const { return m_mainHero.get(); }
    ElementCrew* Crew() const { return m_Crew.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadModel(std::string styles);
    void SetMainHero();
    void SetMainTeam();

    engine::Ref<engine::Text> m_GuildText, m_User, m_Like, m_TotalLike, m_Diamond;
    engine::Ref<TriggerRotationModel> m_TriggerRotationModel;
    engine::Ref<engine::SceneObject> m_GuildHint, m_CharModel, m_Avatar, m_TeamPos;
    std::vector<engine::Ref<engine::Toggle>> m_DayLike;
    engine::Ref<engine::Button> m_BtnCreate;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab;
    engine::Ref<BannerLoopTableViewController> m_BannerLoop;
    engine::Ref<engine::SceneObject> m_BannerLoopCell;
    engine::Ref<ElementAvatar> m_mainHero;
    engine::Ref<ElementCrew> m_Crew;
    std::shared_ptr<ModelHelper> m_modelHelper;
    int m_loadTimes = 0;
};

}  // namespace TzUI
