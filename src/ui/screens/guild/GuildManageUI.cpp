/*
 * Connects the seven entries of the guild management page to their actions and enables those the
 * player's rank may use. Awake finds and hooks up the buttons; Init then reads the rank and sets
 * their state. Leaving and dissolving take two stages: GuildQuit and GuildDelete choose which box
 * to open, and the box's yes callback runs QuitGuild or DeleteGuild, which send the request. Those
 * callbacks hold the screen through an engine::Ref and test it before use.
 */
#include "ui/screens/guild/GuildManageUI.h"

#include <string>

#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// The entries whose use the permission grid decides, by entry number.
constexpr std::pair<int, EGuildPowerSet> kPermitted[] = {
    {3, EGP_EditAnnounce}, {4, EGP_ModifyRecruit}, {5, EGP_EditRecruit}, {7, EGP_DeleteGuild}};

std::string Text(ETextIndex index) { return guild::Text(index); }

}  // namespace

void GuildManageUI::Awake() {
    MainMenu::Awake();
    // The order is the entry numbering: handlers[n - 1] serves "manage0n", so the sixth is
    // GuildQuit. Moving one puts it behind another entry's button, and kPermitted would then guard
    // the wrong action.
    void (GuildManageUI::*const handlers[7])() = {&GuildManageUI::GuildPower, &GuildManageUI::GuildJoin,
                                                  &GuildManageUI::GuildAnnounce, &GuildManageUI::GuildRecruitLimit,
                                                  &GuildManageUI::GuildRecruitSetting, &GuildManageUI::GuildQuit,
                                                  &GuildManageUI::GuildDelete};
    for (int n = 1; n <= 7; ++n) {
        // For n = 3 the path ends in "manage03/btn_more03". The zero is literal text, so the
        // pattern holds for single digits only.
        engine::Ref<engine::Button> b = mall::Find<engine::Button>(
            gameObject(), engine::Format("bottom/scrollview/viewport/content/manage0{0}/btn_more0{0}", n));
        if (b) b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, handlers[n - 1]));
        m_BtnMore[static_cast<std::size_t>(n - 1)] = b;
    }
    SetMenuShow(false, false, false, true, true);
}

bool GuildManageUI::Init(IRequestAsset& request) {
    (void)request;
    SetButtons();
    return true;
}

void GuildManageUI::SetButtons() {
    // Without a member record the former rank stays. GuildQuit and GuildDelete read this copy, so
    // a rank change counts for them only after SetButtons has run again.
    if (std::shared_ptr<GuildMemberData> member = guild::MyMember()) PlayerRank = member->Rank();
    for (const auto& [n, power] : kPermitted)
        if (engine::Button* b = m_BtnMore[static_cast<std::size_t>(n - 1)].get())
            b->SetInteractable(GuildDB::CheckPrivilige(PlayerRank, power));
}

void GuildManageUI::GuildPower() { MainUI::LoadUI<UI>(EUI::ui_guild_power, true); }

void GuildManageUI::GuildJoin() { GuildJoinUI::OpenToBrowse(engine::Ref<engine::Component>(this)); }

void GuildManageUI::OpenInput(int inputType) {
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_input, [inputType](WindowUI& window) {
        auto* input = dynamic_cast<WindowInput*>(&window);
        if (input == nullptr) return;
        // The window kind and input type go in before Init, which takes no arguments and so cannot
        // be told them later.
        input->WindowInputType = WindowInput::EWindowInputType::EWI_Type;
        input->InputType = static_cast<WindowInput::EInputType>(inputType);
        input->Init();
    });
}

void GuildManageUI::GuildAnnounce() { OpenInput(static_cast<int>(WindowInput::EInputType::EIT_GuildAnnounce)); }
void GuildManageUI::GuildRecruitSetting() { OpenInput(static_cast<int>(WindowInput::EInputType::EIT_GuildRecruit)); }

void GuildManageUI::GuildRecruitLimit() {
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_funtion, [](WindowUI& window) { window.Init(); });
}

void GuildManageUI::GuildQuit() {
    engine::Ref<engine::Component> self(this);
    // The owner's box gets no yes callback, so this branch cannot lead to QuitGuild.
    if (PlayerRank == EGM_Owner) {
        guild::Open(guild::Box(Text(ETextIndex::eTI_3117_QuitGuild)), self);
        return;
    }
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    std::shared_ptr<::GuildData> own = guild::Own();
    if (!member || !own) return;
    engine::Ref<GuildManageUI> screen(this);
    const auto quit = [screen] { if (GuildManageUI* s = screen.get()) s->QuitGuild(); };
    const std::string leave = engine::Format(Text(ETextIndex::eTI_3118_QuitGuild), Util::IntParameter(EParamIndex::e148_LeaveFamilyCDTime));
    // Sign-up is matched exactly and the later states by order. A member who has not joined the
    // war passes both tests and gets the plain confirmation below, whatever the war state.
    if (member->JoinWar() && own->WarState() == eFWS_SignUp) {
        guild::Open(guild::Box(leave + "\n" + Text(ETextIndex::eTI_3161_WillCancelGWarCheck)).Yes(quit), self);
        return;
    }
    if (member->JoinWar() && own->WarState() >= eFWS_Prepare) {
        guild::Open(guild::Box(Text(ETextIndex::eTI_3162_CantDoThisWhenGWar)), self);
        return;
    }
    guild::Open(guild::Box(leave).Type(WindowCheck::EWindowType::eWT_QuitGuildCheck).Yes(quit).Arrived([screen](WindowCheck& box) { if (GuildManageUI* s = screen.get()) s->windowCheck = engine::Ref<WindowCheck>(&box); }),
                self);
}

void GuildManageUI::GuildDelete() {
    engine::Ref<engine::Component> self(this);
    std::shared_ptr<::GuildData> own = guild::Own();
    // The war test comes before the rank test, so during the war other ranks are told the reason
    // too; outside it they get no box at all.
    if (own && own->WarState() >= eFWS_Prepare) {
        guild::Open(guild::Box(Text(ETextIndex::eTI_3162_CantDoThisWhenGWar)), self);
        return;
    }
    if (PlayerRank != EGM_Owner) return;
    engine::Ref<GuildManageUI> screen(this);
    guild::Open(guild::Box(Text(ETextIndex::eTI_3119_DeleteGuild)).Type(WindowCheck::EWindowType::eWT_DeleteGuildCheck).Layout(WindowCheck::ETextType::eTT_Input).Yes([screen] { if (GuildManageUI* s = screen.get()) s->DeleteGuild(); }).Arrived([screen](WindowCheck& box) { if (GuildManageUI* s = screen.get()) s->windowCheck = engine::Ref<WindowCheck>(&box); }),
                self);
}

void GuildManageUI::QuitGuild() { SendData::luaLeaveFamilyMember(); }

void GuildManageUI::DeleteGuild() {
    // Relies on the Arrived callback having stored the box. The comparison is exact: "delete" or
    // "DELETE " with a trailing space sends nothing.
    WindowCheck* box = windowCheck.get();
    if (box != nullptr && box->m_AreaInputField && box->m_AreaInputField->text() == "DELETE") SendData::luaDeleteFamily();
}

}  // namespace TzUI
