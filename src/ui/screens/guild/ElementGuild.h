#pragma once
// TzUI::SlotGuild and TzUI::ElementGuild: one guild's row, in the guild
// list of the join screen and as the input window's search result.
//
// SlotGuild is the data part: the guild (TempGuildData), the row's number
// (GuildID: in the list the row's 1-based place, in the search the guild's
// id) and the icon names of the emblem's back plane, frame and pattern and
// of the war crown ("icon_crown01" at 3000 war points or more, then 2500,
// 2000, 1500, else "icon_crown05").
//
// ElementGuild fills the row: level, members of the level's cap, power,
// name, the apply button for a guild joined by application (its text red
// while the player's application to it is pending, else grey) or the join
// button for a free one, both usable only when the join screen allows
// joining. Either button asks to join ("UIJoinFamily"); the server tells
// apart. The expand toggle unfolds the detail panel (WindowGuild) under the
// row, or folds it when it is this row's.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"

class GuildBaseData;

namespace TzUI {

class GuildItemTableViewController;
class WindowGuild;

class SlotGuild : public IElement {
public:
    static inline int Crown1Score = 3000;
    static inline int Crown2Score = 2500;
    static inline int Crown3Score = 2000;
    static inline int Crown4Score = 1500;

    SlotGuild() = default;
    SlotGuild(const SlotGuild&) = default;

    int GuildID = 0;
    std::shared_ptr<GuildBaseData> TempGuildData;
    std::string BackGroundIconName, FrameIconName, IconIconName, IconLevelIconName;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override { (void)loader; }
    // The crown of so many war points.
    static std::string CrownName(int warPoint);

protected:
    void Clear();
    void GetIconName();
};

class ElementGuild : public SlotGuild {
public:
    enum class EGuildJoinType : int { EGJ_Apply = 0, EGJ_Join = 1 };

    ElementGuild() = default;
    ElementGuild(const ElementGuild&) : SlotGuild() {}

    EGuildJoinType m_JoinType = EGuildJoinType::EGJ_Apply;
    engine::Ref<GuildItemTableViewController> m_GuildItemTableViewController;
    engine::Ref<WindowGuild> m_WindowGuild;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetGuild();
    void ApplyJoin();
    void ShowWindowGuild(bool isOn);
    void SetImageState();
    // One more handler of the expand toggle (the search window unfolds its own panel).
    void SetExpansionCallBack(std::function<void(bool)> action);

    engine::Toggle* Expansion() const { return m_Expansion.get(); }

protected:
    void Awake() override;

private:
    void FindChilds();

    engine::Ref<engine::Image> m_BackGround, m_Frame, m_Icon, m_IconLevel;
    engine::Ref<engine::Text> m_TxtLevel, m_NumLevel, m_NumPeople, m_NumForce, m_TxtGuild, m_TxtApply;
    engine::Ref<engine::Button> m_BtnApply, m_BtnJoin;
    engine::Ref<engine::Toggle> m_Expansion;
    engine::Ref<engine::SceneObject> m_Unlock, m_Locked;
};

}  // namespace TzUI
