#pragma once
// TzUI::BeFallUI: the raid pop-up "ui_befall", a full screen at the end of a
// stage (the screen manager shows it only while a battle stage runs), with
// every part of the hub's bar hidden. Two pages by m_PageType, set by the
// opener before it shows the screen:
// - raid found (EBFT_Raid): after an ordinary stage in which the player
//   found a friend raid: the boss's name and model (placed by the
//   activity's model offsets, 40 and -1 where they are 0), the invitation
//   of up to five friends (the display window's friend raid page, which then
//   calls InviteFriend) and the way to the raid list ("ui_raid"). Backing
//   out, like the invitation, leads on to the stage result screen.
// - raid end (EBFT_RaidEnd): after a friend raid battle (ERET_FriendBattle:
//   the share of the boss's maximum HP the player's team dealt, two
//   decimals, at most 100.00, none when the boss has no maximum) or a guild
//   raid battle (ERET_FamilyBattle: the battle's total damage), the boss
//   model and the crew row of the team that fought (6 or 9); closing ends
//   the stage ("STAGE_END") and closes the screen.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/mainmenu/MainMenu.h"

class BioQueryRow;
class ModelHelper;

namespace TzUI {

class BeFallUI : public MainMenu {
public:
    enum EBeFallType : int { EBFT_Raid = 0, EBFT_RaidEnd = 1 };
    enum ERaidEndType : int { ERET_FriendBattle = 0, ERET_FamilyBattle = 1 };

    BeFallUI();
    BeFallUI(const BeFallUI& other);

    int m_ActivityID = 0;
    int m_EndTime = 0;
    EBeFallType m_PageType = EBFT_Raid;
    ERaidEndType m_RaidEndType = ERET_FriendBattle;
    std::string m_MonsterIcon;
    const BioQueryRow* m_bioData = nullptr;
    std::shared_ptr<ModelHelper> m_model01;

    bool CheckIsBack() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }

    // After the invitation window closed: no second invitation, on to the result.
    void InviteFriend();
    // Hands over to the stage result screen ("ui_reward") of the stage's map
    // type; this screen goes once that one has initialised.
    static void OpenReward();

    // The openers: the raid found page of a raid notice (the hub's entry),
    // and the raid end page after a raid battle (the stage flow).
    static void SetRaidFound(UI& screen, int activityID, int endTime);
    static void ShowRaidEnd(bool familyBattle);

    // The share of the boss's maximum HP that the damage is, as the raid
    // end page writes it ("F2", at most 100); empty when the maximum is not
    // above 0.
    static std::string ShareText(int damage, float maxHp);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetData();
    void SetRaidFoundData();
    void SetRaidEndData();
    void SetTeam(int teamID);
    void RaidInviteFriend();
    void RaidGoChallenge();
    void RaidEnd();
    engine::Routine LoadModel(std::string icon, bool raidFound);
    void PlaceModel(engine::Ref<engine::SceneObject> model, engine::SceneObject* camera, bool raidFound);

    engine::Ref<engine::SceneObject> m_RaidStart, m_RaidEnd, m_RaidModel, m_RaidEndModel, m_TeamPos;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab;
    engine::Ref<engine::Text> m_TxtName, m_Score1, m_Score2;
    engine::Ref<engine::Button> m_BtnInvite, m_BtnConfirm, m_BtnCloseRaidEnd;
};

}  // namespace TzUI
