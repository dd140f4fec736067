#pragma once
// TzUI::WindowGwar: the war target pop-up "window_gwar", opened from a
// target of the war map, in one of three layouts fixed when it opens:
// - a crystal: its HP percent, level 1 and the guard's abilities;
// - a castle: whether its guarding crystal stands, and its defenders;
// - the defence editor of an own castle for the leader and the R4s during
//   the preparation: the castle's 2, 3 or 5 slots above the members who
//   joined the war; members are dragged in, between and out of the slots,
//   and the confirm button sends the team when it changed.
// On the enemy side the information layouts also sell three attack buffs in
// stacks (each stopping at its own stack limit, priced by its stack level)
// and, in the fight and for a member who joined, carry the fight button: a
// confirmation, then the attack request. The gems spent are reported to the
// analytics once the server has accepted the attack (its fight answer closes
// the pop-up).
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/player/GWarTargetData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/guild/DragSlotPlayer.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/GuildSkillTableViewController.h"
#include "ui/screens/profile/ElementUser.h"

class BuffQueryRow;
class GuildBuildingQueryRow;
class GuildGuardQueryRow;

namespace TzUI {

class WindowGwar : public WindowUI {
public:
    static constexpr int kBuffRows = 3;

    WindowGwar() = default;
    WindowGwar(const WindowGwar& other) : WindowUI(other) {}

    int TempID = 0;
    EGWarPageType m_type = eGPT_Army;
    EGWarStageType m_StageType = eGST_Castle;
    std::shared_ptr<GWarTargetData> TargetData;
    const GuildGuardQueryRow* GuardData = nullptr;
    const GuildBuildingQueryRow* BuildingData = nullptr;
    std::string IconName;
    std::vector<int> m_BuffCount = std::vector<int>(kBuffRows, 0);

    // The editor.
    std::vector<engine::Ref<DropSlotPlayer>> m_Slots;
    std::vector<engine::Ref<ElementUser>> m_TopMembers;
    std::vector<engine::Ref<engine::Text>> m_Tags;
    std::vector<int> m_OriginalTeam, m_NewTeam;
    bool m_IsEditor = false;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }
    void CloseBtnClick() override;
    void ClickWindowOutSide() override;
    void OnDestroyWindowUI() override;

    void SetBuff(int idx);
    void AddBuff(int idx);
    void DecBuff(int idx);
    int GetBuffTotalCost() const;
    void FightConfirm();
    void GoFight(std::any carrier);

    void InitTopTeam();
    void SetCastleListAll();
    void SetTopTeam();
    void SetTeam(int slotID, int heroID);
    void UpdateTopNum();
    void ChangeCastleTeam();
    void InitTempWarFightDefendTarget();

    GuildMemberTableViewController* MemberList() const { return m_List.get(); }

private:
    void SetCrystalList();
    void SetCastleList();
    void ShowMember(int slot, int heroID);
    const BuffQueryRow* BuffRow(int idx) const;

    engine::Ref<engine::Text> m_Title, m_NumLevel, m_NumHp, m_NumSpend;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::SceneObject> m_Top, m_TxtCastle, m_TxtCrystal, m_AreaCastle, m_TxtBuild, m_TxtDestory,
        m_AreaCrystal, m_TitleBuff, m_AreaBuff, m_Setting, m_BtnAdmit, m_BtnPositive, m_UserTemplate;
    engine::Ref<engine::SceneObject> m_Captions[3];
    std::array<engine::Ref<engine::Text>, kBuffRows> m_BuffName, m_BuffSelect;
    std::array<engine::Ref<engine::Button>, kBuffRows> m_BuffPlus, m_BuffMinus;
    engine::Ref<GuildMemberTableViewController> m_List;
    engine::Ref<GuildSkillTableViewController> m_SkillList;
    // The gems of an attack sent and not answered yet (-1 none).
    int m_PendingCost = -1;
};

}  // namespace TzUI
