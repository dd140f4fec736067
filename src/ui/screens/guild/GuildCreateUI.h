#pragma once
// TzUI::GuildCreateUI: guild creation, screen "ui_guild_create", on the hub's
// menu bar (back and menu buttons). A name, an emblem of three parts (back
// plane, frame, pattern: five choices each, 1, 1, 1 on a fresh screen) with
// its preview and a random button, and the create button: an empty name is
// refused here, too few diamonds for parameter 151 offer the store's
// currency tab, enough ask for confirmation, whose yes sends
// "UIFamilyCreate"(name, 1) with the emblem flag in "FamilyOpValues". The
// analytics event for the diamonds spent follows the server's answer that
// the guild was made (Succeeded). Length, characters and uniqueness of the
// name are the server's.
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildCreateUI : public MainMenu {
public:
    static constexpr int ToggleSize = 5;

    GuildCreateUI() = default;
    GuildCreateUI(const GuildCreateUI& other) : MainMenu(other) {}

    int m_BackPlaneID = 1, m_FrameID = 1, m_PatternID = 1;
    std::string BackPlaneName, FrameName, PatternName;

    // The packed guild flag: back plane in bits 0-3, frame 8-11, pattern 16-19.
    static int Flag(int backPlane, int frame, int pattern) { return frame << 8 | pattern << 16 | backPlane; }
    int Flag() const { return Flag(m_BackPlaneID, m_FrameID, m_PatternID); }
    // After the server made the guild: the diamonds spent reach analytics
    // (parameter 151, "eCI_FreeGem", "eBSL_FamilyCreate").
    static void Created();

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }

    void LoadFlag();
    void RefreshToggle();
    void ClickBackToggle(int n);
    void ClickFrameToggle(int n);
    void ClickPatternToggle(int n);
    void ClickRandonFlagBtn();
    void ClickCreateGuildBtn();
    void CreateGuildOK();

    engine::InputField* NameInput() const { return m_AreaID.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_BackPlane, m_Frame, m_Pattern;
    engine::Ref<engine::Button> m_RandomBtn, m_Create;
    engine::Ref<engine::InputField> m_AreaID;
    std::vector<engine::Ref<engine::Toggle>> m_Menu, m_BackPlaneToggle, m_FrameToggle, m_PatternToggle;
};

}  // namespace TzUI
