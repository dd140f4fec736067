#pragma once
// TzUI::AbilityUI: the talent screen "ui_ability". The character's talent
// points go to talent groups on three pages (attack groups 1-14, defence
// 15-28, heal 29-42), laid out as a tree from the expert table: a node per
// group (ElementAbility, from the template "element_ability") and a link
// line per child group ("element_line", lit once the group is full and the
// child unlocked). A group has as many levels as skills. Points are added
// as pending first and sent as the group's new total ("UIExpertPoint" 1);
// the hot key fills the group with what the unspent points allow; a locked
// group under a full parent is unlocked for gold ("UIExpertPoint" 2); the
// whole tree is reset for gems ("UIExpertPoint" 0), the price Parameter 389
// below the level of Parameter 392 and Parameter 390 from it. The screen
// changes nothing itself until the server's expert data raises
// eER_Ability_Change; the gem spending of a reset is reported when the
// expert data answering that reset arrives (SpendReports).
#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace TzUI {

class SlotAbility : public IElement {
public:
    SlotAbility() = default;
    SlotAbility(const SlotAbility&) = default;

    int GroupID = 0;
    std::vector<std::string> m_IconName;
    int Point = 0;
    int TemplatePoint = 0;
    int MaxPoint = 0;

    void Clear();
    bool SetData() override;
    // Requests the icon of skill max(Point - 1, 0) into the image.
    void GetIcon(ILoadAdapter* loader, engine::Image* icon) const;
};

class ElementAbility : public SlotAbility {
public:
    ElementAbility() = default;
    ElementAbility(const ElementAbility&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void Refresh() { SetData(); }
    void ClickAbilityBtn();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::SceneObject> m_Lock, m_Effect, m_Complete;
    engine::Ref<engine::Button> m_BtnSelf;
};

class AbilityUI : public MainMenu {
public:
    enum class EAbilityPageType : int { eAPT_Atk = 0, eAPT_Def = 1, eAPT_Heal = 2 };
    enum class EInfoType : int { eIT_None = 0, eIT_Info = 1, eIT_Lock = 2 };
    static constexpr int InvalidGroupID = 0;

    AbilityUI() = default;
    AbilityUI(const AbilityUI&) = default;

    int SelectedSkillGroupId = InvalidGroupID;

    // Rules on a group.
    static int GroupMaxPoint(int group);
    static bool IsMaxPointGroup(int group);
    static bool IsLockGroup(int group);
    static bool IsParentMaxPointGroup(int group);
    static bool IsActivateGroup(int group);
    static bool GetPoints(int group, int& point, int& temp_point);
    // The reset's price in gems for the character now.
    static int ResetCost();

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetPage(EAbilityPageType type);
    void RefashPageLine(EAbilityPageType type);
    void PageRefresh();
    void SetTabType(EAbilityPageType type);
    void SetSkillGroup(int groupID);
    void SetSkillPoint(int groupID, int points);
    void SetSkillInfo(int groupID);
    void SetInfo(int groupID);
    void SetPageType(EInfoType type);
    void SetDefaultUIState();
    void SetActivateInfo(bool bEnable);
    void SetSkillPointNumber();

    void ResetBtnClick();
    void UnLockBtnClick();
    void ClickAbilityPlusBtn();
    void ClickAbilityMinusBtn();
    void ClickHotBtn();
    void ClickOKBtn();
    static void UnLock(std::any carrier);
    static void ExpertPointReset(std::any carrier);

    const std::map<int, int>& SkillTemplatePoints() const { return m_skillTemplatePoints; }
    int NowPoint() const { return m_nowPoint; }
    EAbilityPageType PageType() const { return m_type; }
    const std::vector<engine::Ref<ElementAbility>>& Nodes() const { return m_allAbility; }
    // The pooled node of a group on the page shown, or null.
    ElementAbility* NodeOf(int groupID) const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    std::vector<engine::Ref<ElementAbility>> m_allAbility;
    std::vector<engine::Ref<engine::SceneObject>> m_allLine;
    std::map<int, std::vector<engine::Ref<engine::Toggle>>> m_GroupToChildLine;
    std::map<int, int> m_skillTemplatePoints;
    int m_nowPoint = 0;
    EAbilityPageType m_type = EAbilityPageType::eAPT_Atk;
    std::string m_TempText;
    engine::Ref<engine::Text> m_TextSkillPoint;
    engine::Ref<engine::SceneObject> m_Hint, m_Info, m_LockPage;
    engine::Ref<engine::Text> m_InfoName, m_InfoTip, m_InfoNumber, m_InfoScore, m_InfoHint;
    engine::Ref<engine::SceneObject> m_InfoPanel, m_InfoLock, m_InfoComplete;
    engine::Ref<engine::Image> m_InfoIcon, m_LockIcon;
    engine::Ref<engine::SceneObject> m_LockLock, m_LockComplete;
    engine::Ref<engine::Text> m_LockName, m_LockTip;
    engine::Ref<engine::SceneObject> m_BtnPlus, m_BtnMinus;
    engine::Ref<engine::Button> m_BtnUnlock, m_BtnConfirm, m_BtnHotKey;
    std::array<engine::Ref<engine::Toggle>, 3> m_TogglePages;
    ObjectTemplatePtr m_NodeTemplate, m_LineTemplate;
};

}  // namespace TzUI
