#pragma once
// The guild raid's two windows.
//
// WindowRaid "window_raid": the weekly boss overview, a looping carousel of
// three day panels (ElementGuildRaid over SlotGuildRaid) with the day shown
// in the middle, the next day after it and the day before it, Monday first
// on opening; a page move re-fills all three. A panel shows the day's boss
// (parameters e409 to e415), its description and day name, and four
// recommended heroes (parameters from e174, four a day).
//
// WindowRaidUnlock "window_guild_raid": the three difficulty toggles with the
// gem cost of the chosen one; when the next mode is unlocked already it
// names the member who did, with that mode on and nothing to change. Its
// button closes the window and, unless unlocked, hands the chosen mode to
// the confirm action.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ScrollRectLoopPages.h"

class BioQueryRow;

namespace TzUI {

enum class EWindowRaidPage : int { eWRP_Day1 = 0, eWRP_Day7 = 6 };

class SlotGuildRaid : public IElement {
public:
    SlotGuildRaid() = default;
    SlotGuildRaid(const SlotGuildRaid&) = default;

    std::vector<int> m_DragonIDs;
    int NowPage = 0;  // 0 Monday to 6 Sunday
    const BioQueryRow* BioData = nullptr;
    std::string BioMapIconName;

    bool SetData() override;
    bool CreateDragonIDs();
};

class ElementGuildRaid : public SlotGuildRaid {
public:
    ElementGuildRaid() = default;
    ElementGuildRaid(const ElementGuildRaid&) : SlotGuildRaid() {}

    int m_StartParam = 174;  // e174_GuildRaidDay1A

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetGuildRaid();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_TxtMonster, m_TxtInfo, m_TxtDay;
    engine::Ref<engine::Image> m_IconDragon;
    engine::Ref<engine::Image> m_Frame[4], m_Edge[4], m_Avatar[4];
};

class WindowRaid : public WindowUI {
public:
    WindowRaid() = default;
    WindowRaid(const WindowRaid& other) : WindowUI(other) {}

    int m_NowPage = 0;
    int m_nowMid = 0;  // -1 to 1: the middle panel is list index m_nowMid + 1
    engine::Ref<ScrollRectLoop<void>> m_ScrollData;
    std::vector<engine::Ref<ElementGuildRaid>> m_GuildRaidList;

    void GetChilds() override;
    void Init() override { SetData(); }
    void SetData();
    void OnPageChange(int pageTo);
    void CloseBtn() { ClickWindowOutSide(); }
};

class WindowRaidUnlock : public WindowUI {
public:
    WindowRaidUnlock() = default;
    WindowRaidUnlock(const WindowRaidUnlock& other) : WindowUI(other) {}

    std::string m_UnlockUserName;
    int m_UnlockStage = 0;
    std::function<void(int)> m_EventTriggerUnlock;
    std::vector<engine::Ref<engine::Toggle>> m_btn_stage_list;
    int m_Selected = 0;

    void GetChilds() override;
    void Init() override { SetData(); }
    void SetData();
    bool bUnlocked() const { return !m_UnlockUserName.empty(); }
    void ClickStage(int index, bool isOn);
    void CloseBtn();
    // The unlock cost of a mode as the parameters write it.
    static std::string CostText(int mode);

private:
    engine::Ref<engine::Text> m_TxtTip[2], m_NumSpend, m_TxtTitle, m_TxtText01, m_TxtText02;
};

}  // namespace TzUI
