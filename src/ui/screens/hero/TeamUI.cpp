/*
 * Runs the team formation screen over a set of pages, one ElementTeam for each team of the chosen
 * kind. TeamIndex is a position in m_allTeam, while a page's TeamID is the key of the team record;
 * NowTeam and GetTeamID lead from one to the other. Init builds the pages from TeamType, so the
 * type must be set first. A page change or a team change restarts a shared tween, and the power
 * number is rewritten by ChangeForce when that tween has run forth and back. OnDestroy decides for
 * each page whether its record is sent, restored or left alone.
 */
#include "ui/screens/hero/TeamUI.h"

#include "ui/screens/hero/HeroViewUtil.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroData.h"
#include "data/player/TeamData.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowSort.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/HeroItemTableViewController.h"

namespace TzUI {

using namespace heroview;

namespace {

// A range test, so it relies on the main team values lying next to each other in ETeamType.
bool MainTeams(ETeamType type) { return type >= ETeamType::eTT_MainOne && type <= ETeamType::eTT_MainThree; }
bool WarTeams(ETeamType type) {
    return type == ETeamType::eTT_FamilyFightAttack || type == ETeamType::eTT_FamilyFightDefend;
}

}  // namespace

// The lambda runs once, on the first call, so the reset is registered once too. The reset empties
// the reference but keeps its storage, and callers get a reference they can assign to.
engine::Ref<engine::UITweener>& TeamUI::m_Tweener() {
    static engine::Ref<engine::UITweener>* tween = [] {
        static engine::Ref<engine::UITweener> t;
        engine::App::RegisterReset([] { t = {}; });
        return &t;
    }();
    return *tween;
}

TeamUI::TeamUI() { m_allTeam.reserve(3); }
// Copies the base parts and TeamType only. Page index, job filter, child references and pages
// start from their defaults, so a copy does not share pages with its source.
TeamUI::TeamUI(const TeamUI& other) : MainMenu(other), ISortedScreen(other), TeamType(other.TeamType) {
    m_allTeam.reserve(3);
}

void TeamUI::Open(ETeamType type) {
    MainUI::LoadUI<TeamUI>(UIName::EUI::ui_team, false, [type](TeamUI* screen) {
        if (screen == nullptr) return;
        // Set ahead of SetUI, because Init chooses the pages by this value.
        screen->TeamType = type;
        MainUI::SetUI(screen);
    });
}

void TeamUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    const bool menu = MainUI::IsTopUI(UIName::EUI::ui_menu) || MainUI::IsLastUI(UIName::EUI::ui_menu);
    SetMenuShow(false, false, false, true, menu);
}

void TeamUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> tweenNode = root->FindChild("tweener_force")) {
        if (engine::Ref<engine::UITweener> tween = tweenNode->GetComponent<engine::UITweener>()) {
            // Keeps the tween from running by itself; CalculateTeamPower starts it.
            tween->SetEnabled(false);
            tween->onFinished.AddListener(engine::UIEvent<void()>::Listener(this, &TeamUI::OnTweenFinished));
            // The latest screen to get here takes over the shared slot, and CalculateTeamPower
            // then plays its tween.
            m_Tweener() = tween;
        }
    }
    m_HeroItemList = Ensure<HeroItemTableViewController>(root->FindChild("bottom/page_all").get());
    m_HeroItemCell = Util::GetNowGameObject(root->transform(), "bottom/page_all/viewport/content/element_hero", true);
    // The template gets both components before it is given to the list as cellBase, so cells made
    // from it have them.
    if (m_HeroItemCell) {
        Ensure<ElementHero>(m_HeroItemCell.get());
        Ensure<HeroItemTableViewCell>(m_HeroItemCell.get());
        if (m_HeroItemList) m_HeroItemList->cellBase = m_HeroItemCell;
    }
    m_ScrollTeam = Ensure<ScrollSnapRect>(root->FindChild("top/area_team/scroll_team").get());
    m_Container = root->FindChild("top/area_team/scroll_team/container");
    m_TextForce = Find<engine::Text>(root, "top/area_force/num_force");
    m_TextTitle = Find<engine::Text>(root, "top/txt_title");
    m_ElementTeamPrefab = root->FindChild("clone_gameobj/element_team");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    using L = engine::UIEvent<void()>::Listener;
    if (engine::Ref<engine::Button> b = Find<engine::Button>(root, "top/btn_auto"))
        b->onClick.AddListener(L(this, &TeamUI::AutoBtnClick));
    if (engine::Ref<engine::Button> b = Find<engine::Button>(root, "top/btn_organize"))
        b->onClick.AddListener(L(this, &TeamUI::SortBtnClick));
    engine::Ref<TeamUI> self(this);
    BindJobTabs(root, [self](EBioJobType job) {
        // The tabs hold this callback, so each tap checks that the screen still exists.
        if (TeamUI* screen = self.get()) screen->SetHeroType(job);
    });
}

// The pages come first, since both the last index and the power are taken from them. For the
// defence kind the last page is selected: two pages give 2 - 1 = 1, the same page the scroller is
// told to start on. ChangeForce is called directly so that the number is there at once, without
// waiting for the tween.
bool TeamUI::Init(IRequestAsset&) {
    LoadElementTeam();
    if (m_HeroItemList) {
        m_HeroItemList->TeamType = TeamType;
        m_HeroItemList->Init();
    }
    if (TeamType == ETeamType::eTT_FamilyFightDefend) SetTeamIndex(static_cast<int>(m_allTeam.size()) - 1);
    ChangeForce();
    if (TeamType == ETeamType::eTT_FamilyFightDefend && m_ScrollTeam) m_ScrollTeam->startingPage = 1;
    return true;
}

// For the single kinds the type value itself is the team ID. Both war kinds start at the attack
// team and so build the same pages, and every main type starts at the first main team.
void TeamUI::LoadElementTeam() {
    m_allTeam.clear();
    switch (TeamType) {
        case ETeamType::eTT_Activity:
        case ETeamType::eTT_Tower:
        case ETeamType::eTT_Maze:
        case ETeamType::eTT_FriendBattle:
        case ETeamType::eTT_FamilyBattle:
        case ETeamType::eTT_PVP:
            TeamInit(1, static_cast<int>(TeamType));
            break;
        case ETeamType::eTT_FamilyFightAttack:
        case ETeamType::eTT_FamilyFightDefend:
            TeamInit(static_cast<int>(ETeamType::eTT_FamilyFightTeamNum), static_cast<int>(ETeamType::eTT_FamilyFightAttack));
            break;
        default:
            TeamInit(static_cast<int>(ETeamType::eTT_MainTeamNum), static_cast<int>(ETeamType::eTT_MainOne));
            break;
    }
}

// teamIndex is the ID of the first team, not a page position. With a size of 2 and a first ID of
// 7, the pages get the IDs 7 and 8. Only main teams take the saved page; the other kinds leave
// TeamIndex as it was.
void TeamUI::TeamInit(int teamSize, int teamIndex) {
    if (MainTeams(TeamType)) {
        GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
        const int saved = settings != nullptr ? settings->BattleTeamIndex() : 0;
        if (m_ScrollTeam) m_ScrollTeam->startingPage = saved;
        TeamIndex = saved;
    }
    if (!m_ElementTeamPrefab || !m_Container) return;
    for (int i = 0; i < teamSize; ++i) {
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_ElementTeamPrefab.get(), m_Container->transform());
        if (!copy) continue;
        copy->SetActive(true);
        engine::Ref<ElementTeam> page = Ensure<ElementTeam>(copy.get());
        page->TeamID = teamIndex + i;
        page->ElementAvatarPrefab = m_ElementAvatarPrefab;
        m_allTeam.push_back(page);
    }
}

// Gives null for an index outside the pages, for example 1 when there is a single page, or 0
// before any are built. Callers must test the result.
ElementTeam* TeamUI::NowTeam() const {
    return TeamIndex >= 0 && TeamIndex < static_cast<int>(m_allTeam.size()) ? m_allTeam[static_cast<size_t>(TeamIndex)].get()
                                                                              : nullptr;
}

int TeamUI::GetTeamID() const {
    ElementTeam* page = NowTeam();
    // Returns -1 when no page is shown.
    return page != nullptr ? page->TeamID : -1;
}

std::vector<std::shared_ptr<HeroData>> TeamUI::NowTeamHeros() const {
    std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(GetTeamID());
    return team ? team->GetTeamMemberDatas() : std::vector<std::shared_ptr<HeroData>>();
}

// TeamIndex is stored first because the list and the later power update work for the shown team.
// The choice is saved for main teams only, so looking at war teams does not change the saved
// battle team.
void TeamUI::SetTeamIndex(int index) {
    TeamIndex = index;
    if (m_HeroItemList) m_HeroItemList->Init();
    CalculateTeamPower();
    if (MainTeams(TeamType))
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetBattleTeamIndex(index);
    SetTitle(index);
}

void TeamUI::SetTitle(int index) {
    // Only the war kinds have changing titles: index 0 is the attack team, any other the defence
    // team.
    if (!WarTeams(TeamType) || !m_TextTitle) return;
    m_TextTitle->SetText(Util::GetTextIndex(index == 0 ? ETextIndex::eTI_1522_AttackTeam : ETextIndex::eTI_1523_DefenceTeam));
}

void TeamUI::TeamUpdate() {
    for (const engine::Ref<ElementTeam>& page : m_allTeam)
        if (page) page->SetTeamData();
}

// Computes nothing itself: it restarts the tween, and OnTweenFinished writes the number at the
// end. Calling it again during a run starts over from the beginning. Without a tween the number
// stays as it is.
void TeamUI::CalculateTeamPower() {
    if (engine::UITweener* tween = m_Tweener().get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void TeamUI::OnTweenFinished() {
    engine::UITweener* tween = m_Tweener().get();
    if (tween == nullptr) return;
    // One run forth and back: the number changes when it is back at the start.
    if (tween->forward()) tween->PlayReverse();
    else ChangeForce();
}

void TeamUI::ChangeForce() {
    ElementTeam* page = NowTeam();
    // With no page shown the old number stays.
    if (m_TextForce && page != nullptr) m_TextForce->SetText(std::to_string(page->GetTeamPower()));
}

void TeamUI::Refresh(ERefresh refreshType) {
    // Other refresh kinds are ignored, so they neither rebuild the hero list nor restart the
    // tween.
    if (refreshType != ERefresh::eER_BackRefresh && refreshType != ERefresh::eER_Team_Change) return;
    if (m_HeroItemList) m_HeroItemList->Init();
    CalculateTeamPower();
    TeamUpdate();
}

void TeamUI::AutoBtnClick() {
    if (ElementTeam* page = NowTeam()) (void)page->AutoTeam();
}

void TeamUI::SetHeroType(EBioJobType type) {
    // Stored before the list is rebuilt. TriggerAvater::GetHeroDatas reads it as well, so the hero
    // screen opened from here gets the same job filter.
    ClassSort = type;
    if (m_HeroItemList) m_HeroItemList->Init();
}

void TeamUI::SortBtnClick() { OpenSortWindow(engine::Ref<engine::Component>(this), m_UIType); }

void TeamUI::UpdateSort() {
    if (m_HeroItemList) m_HeroItemList->Init();
}

void TeamUI::SetScrollRect(bool open) {
    if (!m_HeroItemList) return;
    if (engine::ScrollRect* scroll = m_HeroItemList->CachedScrollRect()) scroll->SetEnabled(open);
}

// War kinds test only the page shown, the others test each page. Main teams with 4, 4 and 3
// members do not pass, while a war team of 4 passes even if the other one has 2. A missing page or
// record counts as passed, since there is nothing to fill up.
bool TeamUI::CheckIsBack() {
    bool passed = true;
    auto check = [](const ElementTeam* page) {
        std::shared_ptr<TeamData> team = page != nullptr ? CharacterManager::GetTeamData(page->TeamID) : nullptr;
        return !team || team->GetTeamMemberNumber() == TEAM_FULL;
    };
    if (WarTeams(TeamType)) {
        passed = check(NowTeam());
    } else {
        for (const engine::Ref<ElementTeam>& page : m_allTeam)
            if (!check(page.get())) {
                passed = false;
                break;
            }
    }
    return ShowTeamHint(passed);
}

// False holds the screen back while the question is open; a yes then leaves through BtnBackOK.
bool TeamUI::ShowTeamHint(bool isPass) {
    if (isPass) return true;
    ShowMessage(engine::Ref<engine::Component>(this), ETextIndex::eTI_3095_ErrorTeam,
                WindowCheck::EWindowType::eWT_BuyShopItemCheck, WindowCheck::EBtnType::eBT_YesOrNo,
                WindowCheck::EventTriggerCheck(this, &TeamUI::BtnBackOK));
    return false;
}

void TeamUI::BtnBackOK(std::any) { Back(); }

void TeamUI::OnDestroy() {
    // Every way out: a changed full team is sent; a team this screen edited
    // otherwise is put back as first shown; untouched teams keep their data.
    if (CharacterManager::IsValid()) {
        for (const engine::Ref<ElementTeam>& page : m_allTeam) {
            if (!page) continue;
            std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(page->TeamID);
            if (!team) continue;
            // A changed team with 4 members is sent. With 3 it goes to the next branch and, if its
            // page was edited, gets its old members back.
            if (team->m_Dirty && team->GetTeamMemberNumber() == TEAM_FULL) {
                SendData::luaTeam(page->TeamID);
            } else if (page->Edited()) {
                team->m_Dirty = false;
                const TeamData& old = page->GetOldTeam();
                // Writes every slot, the empty ones too, so a hero added since the start does not
                // stay behind.
                for (int slot = 0; slot < TeamData::TEAM_MAX_COUNT; ++slot) team->SetTeamMember(slot, old.GetID(slot));
            }
        }
    }
    MainMenu::OnDestroy();
    // Comes last, so that screens redrawn by it read the records after they were restored.
    MainUI::OnRefresh(ERefresh::eER_BackRefresh);
}

}  // namespace TzUI
