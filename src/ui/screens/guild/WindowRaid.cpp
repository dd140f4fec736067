/*
 * Fills the weekly boss carousel and runs the choice of raid difficulty. In the carousel
 * WindowRaid owns the position: it works out a day for each of three reused panels, writes it to
 * their NowPage and initialises them, and each panel derives its boss, texts and hero icons from
 * that number. The difficulty window is driven by three fields its opener fills before Init,
 * namely the unlocking member's name, the stage and the confirm action. An empty name means the
 * mode can still be chosen; otherwise the window only informs.
 */
#include "ui/screens/guild/WindowRaid.h"

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;

// ---------------------------------------------------------------- day panel

bool SlotGuildRaid::CreateDragonIDs() {
    // The parameters are read just while the list is empty, so later page moves reuse it. All
    // seven, 409 to 415, must be found: the list is indexed by day, and one left out would move
    // the days behind it forward.
    if (m_DragonIDs.empty())
        for (int i = 0; i < 7; ++i) {
            bool found = false;
            const int id = Util::IntParameter(static_cast<EParamIndex>(409 + i), &found);
            if (found) m_DragonIDs.push_back(id);
        }
    return m_DragonIDs.size() == 7;
}

bool SlotGuildRaid::SetData() {
    if (!CreateDragonIDs()) {
        engine::Log::Error("CreateDragonIDs Failed !");
        return false;
    }
    // NowPage must lie in 0 to 6; WindowRaid keeps it there by taking each day modulo 7.
    const int id = m_DragonIDs[static_cast<std::size_t>(NowPage)];
    const BioQueryTable* bios = QueryDB::Biology();
    const BioQueryRow* row = bios != nullptr ? bios->GetDataByID(id) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("No BiologyData ID:" + std::to_string(id));
        return false;
    }
    // The row is borrowed from the biology table, not copied. Both fields are set only once the
    // row is found, so a failed lookup leaves them as they were.
    BioData = row;
    BioMapIconName = std::string(row->m_MapIcon);
    return true;
}

void ElementGuildRaid::Awake() {
    engine::SceneObject* root = gameObject();
    m_TxtMonster = mall::Find<engine::Text>(root, "title_monster/txt_monster");
    m_TxtInfo = mall::Find<engine::Text>(root, "txt_info");
    m_IconDragon = mall::Find<engine::Image>(root, "icon_dragon");
    m_TxtDay = mall::Find<engine::Text>(root, "txt_day");
    for (int i = 0; i < 4; ++i) {
        const std::string avatar = engine::Format("element_crew/element_avatar{0:00}/", i + 1);
        m_Frame[i] = mall::Find<engine::Image>(root, avatar + "frame");
        m_Edge[i] = mall::Find<engine::Image>(root, avatar + "edge");
        m_Avatar[i] = mall::Find<engine::Image>(root, avatar + "avatar");
    }
}

bool ElementGuildRaid::SetData() {
    // The result is not passed on: a panel without data still reports success, and SetGuildRaid
    // leaves its texts alone while BioData is null.
    SlotGuildRaid::SetData();
    SetGuildRaid();
    return true;
}

void ElementGuildRaid::SetGuildRaid() {
    if (BioData == nullptr) return;
    mall::SetText(m_TxtMonster.get(), std::string(BioData->m_Name));
    // Both texts lie in runs of seven ids in day order. Wednesday, NowPage 2, takes text 20003 as
    // the description and 644 as the day name.
    mall::SetText(m_TxtInfo.get(), guild::Text(static_cast<ETextIndex>(20001 + NowPage)));
    mall::SetText(m_TxtDay.get(), guild::Text(static_cast<ETextIndex>(642 + NowPage)));
}

void ElementGuildRaid::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // A null loader is replaced by the common one, after the base class has been given the
    // original argument.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    if (m_IconDragon && !BioMapIconName.empty()) loader->RequestIcon(BioMapIconName, m_IconDragon);
    const HeroQueryTable* heroes = QueryDB::Hero();
    for (int i = 0; i < 4; ++i) {
        // Four consecutive parameters belong to each day. For Wednesday, NowPage 2, the last hero
        // is at 174 + 4 * 2 + 3 = 185; the whole week spans 174 to 201. A hero without a row is
        // skipped and its three images are not requested.
        const int id = Util::IntParameter(static_cast<EParamIndex>(m_StartParam + 4 * NowPage + i));
        const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(id) : nullptr;
        if (hero == nullptr) continue;
        if (m_Frame[i]) loader->RequestIcon(Util::GetHeroFrameName(hero->m_JobType), m_Frame[i]);
        if (m_Edge[i]) loader->RequestIcon(Util::GetHeroEdgeRoleName(hero->m_JobType), m_Edge[i]);
        if (m_Avatar[i]) loader->RequestIcon(std::string(hero->m_HeroIcon), m_Avatar[i]);
    }
}

// ---------------------------------------------------------------- overview

void WindowRaid::GetChilds() {
    engine::SceneObject* root = gameObject();
    engine::Ref<engine::SceneObject> scroll = mall::Node(root, "window/page_dragon/scroll_info");
    m_ScrollData = mall::Ensure<ScrollRectLoop<void>>(scroll);
    m_GuildRaidList.clear();
    for (int i = 1; i <= 3; ++i)
        m_GuildRaidList.push_back(mall::Ensure<ElementGuildRaid>(
            mall::Node(root, engine::Format("window/page_dragon/scroll_info/container/element_raid_info0{0}", i))));
    if (m_ScrollData) {
        engine::Ref<WindowRaid> self(this);
        // The carousel reports a relative step, not a day or a panel index; OnPageChange turns it
        // into both.
        m_ScrollData->m_EventPageChange.Append(ScrollRectLoop<void>::EventPageChange::FromCallable([self](int pageTo) {
            if (self) self->OnPageChange(pageTo);
        }));
    }
    if (engine::Ref<engine::Button> close = mall::Find<engine::Button>(root, "window/page_dragon/btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowRaid::CloseBtn));
}

void WindowRaid::SetData() {
    const int m = m_nowMid + 1;
    // Today, tomorrow and yesterday, counted from the middle panel. Adding 6 instead of
    // subtracting 1 keeps yesterday from going negative. On opening, m_nowMid 0 and m_NowPage 0
    // give panel 1 day 0, panel 2 day 1 and panel 0 day 6, so Sunday stands before Monday.
    const int days[3] = {m_NowPage, (m_NowPage + 1) % 7, (m_NowPage + 6) % 7};
    for (int k = 0; k < 3; ++k) {
        const std::size_t panel = static_cast<std::size_t>((m + k) % 3);
        if (panel < m_GuildRaidList.size() && m_GuildRaidList[panel]) m_GuildRaidList[panel]->NowPage = days[k];
    }
    for (const engine::Ref<ElementGuildRaid>& panel : m_GuildRaidList)
        if (panel) panel->Init(nullptr);
}

// Moves the middle panel and the day by the same step, then refills all three panels. The two wrap
// separately, as there are three panels but seven days.
void WindowRaid::OnPageChange(int pageTo) {
    m_nowMid += pageTo;
    // These two wraps cover steps of one page: from 1 a step forward gives 2, which becomes -1,
    // list index 0. A longer step could leave the range -1 to 1 that SetData builds its indices
    // on.
    if (m_nowMid == 2) m_nowMid = -1;
    if (m_nowMid == -2) m_nowMid = 1;
    // The remainder of a negative number is negative in C++, hence the added 7: back from Monday,
    // -1 % 7 is -1, plus 7 is 6, Sunday.
    m_NowPage = ((m_NowPage + pageTo) % 7 + 7) % 7;
    SetData();
}

// ---------------------------------------------------------------- unlock

std::string WindowRaidUnlock::CostText(int mode) {
    if (mode == 1) return std::to_string(Util::IntParameter(EParamIndex::e321_GuildRaid_HardMode_PayGemCost));
    if (mode == 2) return std::to_string(Util::IntParameter(EParamIndex::e322_GuildRaid_ChallengeMode_PayGemCost));
    return "0";
}

void WindowRaidUnlock::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_btn_stage_list.clear();
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Toggle> toggle = mall::Find<engine::Toggle>(root, engine::Format("window/area_stage/btn_stage0{0}", i + 1));
        // Pushed even when the toggle was not found, so that a position in the list is always the
        // mode number.
        m_btn_stage_list.push_back(toggle);
        if (toggle) {
            engine::Ref<WindowRaidUnlock> self(this);
            toggle->onValueChanged.AddListener([self, i](bool on) {
                if (self) self->ClickStage(i, on);
            });
        }
    }
    m_TxtTip[0] = mall::Find<engine::Text>(root, "window/area_stage/btn_stage02/txt_tip02");
    m_TxtTip[1] = mall::Find<engine::Text>(root, "window/area_stage/btn_stage03/txt_tip02");
    m_NumSpend = mall::Find<engine::Text>(root, "window/btn_close/num_spend");
    m_TxtTitle = mall::Find<engine::Text>(root, "window/txt_title");
    m_TxtText01 = mall::Find<engine::Text>(root, "window/txt_text01");
    m_TxtText02 = mall::Find<engine::Text>(root, "window/txt_text02");
    if (engine::Ref<engine::Button> close = mall::Find<engine::Button>(root, "window/btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowRaidUnlock::CloseBtn));
}

void WindowRaidUnlock::ClickStage(int index, bool isOn) {
    // The listener is called for a toggle going off as well. Only the one going on counts, or the
    // mode being left could overwrite the new choice and its price.
    if (index > 2 || index < 0 || !isOn) return;
    m_Selected = index;
    mall::SetText(m_NumSpend.get(), CostText(index));
}

void WindowRaidUnlock::SetData() {
    mall::SetText(m_TxtTitle.get(), guild::Text(T::eTI_898_RaidModeText));
    const EParamIndex on[2] = {EParamIndex::e319_GuildRaid_HardMode, EParamIndex::e320_GuildRaid_ChallengeMode};
    const ETextIndex tip[2] = {T::eTI_905_HardModeReward, T::eTI_906_ChallengeModeReward};
    for (int k = 0; k < 2; ++k) {
        bool found = false;
        const int value = Util::IntParameter(on[k], &found);
        engine::Toggle* toggle = static_cast<std::size_t>(k + 1) < m_btn_stage_list.size() ? m_btn_stage_list[static_cast<std::size_t>(k + 1)].get() : nullptr;
        // A mode is hidden only by a parameter that exists and is 0; when the parameter is missing
        // the mode stays on offer with its tip. The toggle is at k + 1 because mode 0 has no
        // switch.
        if (found && value == 0) Show(toggle, false);
        else mall::SetText(m_TxtTip[k].get(), guild::Text(tip[k]));
    }
    // Nothing unlocked yet: the choice starts at mode 0 with a cost of 0, matching what CostText
    // gives for it, and ClickStage takes over from there.
    if (!bUnlocked()) {
        ShowOf(m_TxtText01, true);
        ShowOf(m_TxtText02, false);
        mall::SetText(m_NumSpend.get(), "0");
        m_Selected = 0;
        return;
    }
    ShowOf(m_TxtText01, false);
    ShowOf(m_TxtText02, true);
    if (m_UnlockStage >= 0 && static_cast<std::size_t>(m_UnlockStage) < m_btn_stage_list.size() && m_btn_stage_list[static_cast<std::size_t>(m_UnlockStage)])
        m_btn_stage_list[static_cast<std::size_t>(m_UnlockStage)]->SetIsOn(true);
    for (const engine::Ref<engine::Toggle>& toggle : m_btn_stage_list)
        if (toggle) toggle->SetInteractable(false);
    // The mode name is picked by offset, so stage 1 uses text 902. The stage has to be 0 to 2,
    // since 904 is already the sentence being formatted here.
    mall::SetText(m_TxtText02.get(), engine::Format(guild::Text(T::eTI_904_UnlockUserInfo), guild::Plain(m_UnlockUserName), 50,
                                                    guild::Text(static_cast<ETextIndex>(901 + m_UnlockStage))));
    ShowOf(m_NumSpend, false);
    // Dropping the action is what makes the button a plain close button in this state: CloseBtn
    // finds nothing to call. An action assigned after Init would escape this.
    m_EventTriggerUnlock = nullptr;
}

void WindowRaidUnlock::CloseBtn() {
    // The action and the choice are copied to locals before the window closes, so the call
    // afterwards no longer depends on the window's members.
    std::function<void(int)> confirm = m_EventTriggerUnlock;
    const int selected = m_Selected;
    ClickWindowOutSide();
    if (confirm) confirm(selected);
}

}  // namespace TzUI
