/*
 * The roster works in modes chosen by Type, and whoever opens it must set Type before Init runs.
 * Init turns Type into a list type for the grid, the visibility of the two bottom buttons and that
 * of the menu bar. The picks arrive from outside in MainHeroTampleID or AssignedHeroTampleIDs, and
 * BtnConfirmClick reads the one that fits Type, hands it to the screen below and closes the
 * roster.
 */
#include "ui/screens/hero/ArmyUI.h"

#include "ui/screens/hero/HeroViewUtil.h"
#include "assets/IAsyncRequestLoad.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowSort.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/profile/UserUI.h"

namespace TzUI {

using namespace heroview;

// A screen of another class fails the cast and is left untouched.
void ArmyUI::OpenPlain(UI& screen) {
    if (auto* army = dynamic_cast<ArmyUI*>(&screen)) army->Type = EArmyType::eMainMenu;
}

// Loading finishes later, so the callback holds the opener as a Ref and tests it on arrival. If
// the opener has gone, the loaded roster is destroyed, as nothing would show it. Type goes in
// before SetUI so that it is in place when Init reads it.
void ArmyUI::OpenFor(EArmyType type, engine::Ref<engine::Component> opener) {
    MainUI::LoadUI<ArmyUI>(UIName::EUI::ui_army, false, [type, opener](ArmyUI* army) {
        if (army == nullptr) return;
        if (!opener) {
            engine::Object::Destroy(army->gameObject());
            return;
        }
        army->Type = type;
        MainUI::SetUI(army);
    });
}

void ArmyUI::Awake() {
    MainMenu::Awake();
    GetChilds();
}

void ArmyUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("bottom/scrollview")) {
        // The grid component is added when the loaded object lacks one.
        m_ItemListContent = grid->GetComponent<ItemListContent>();
        if (!m_ItemListContent) m_ItemListContent = grid->AddComponent<ItemListContent>();
    }
    m_BtnConfirm = Find<engine::Button>(root, "bottom/btn_confirm");
    m_BtnTeam = Find<engine::Button>(root, "bottom/btn_team");
    m_TextHero = Find<engine::Text>(root, "top/num_hero");
    m_TextHint = Find<engine::Text>(root, "top/txt_hint");
    using L = engine::UIEvent<void()>::Listener;
    if (m_BtnConfirm) m_BtnConfirm->onClick.AddListener(L(this, &ArmyUI::BtnConfirmClick));
    if (m_BtnTeam) m_BtnTeam->onClick.AddListener(L(this, &ArmyUI::BtnGoTeamUI));
    if (engine::Ref<engine::Button> sort = Find<engine::Button>(root, "top/btn_organize"))
        sort->onClick.AddListener(L(this, &ArmyUI::SortBtnClick));
    // The tab callbacks hold a Ref instead of a bare this, so a call after the screen is gone does
    // nothing.
    engine::Ref<ArmyUI> self(this);
    BindJobTabs(root, [self](EBioJobType job) {
        if (ArmyUI* army = self.get()) army->SetHeroType(job);
    });
}

void ArmyUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect("s70040"); }

// For example, eUserUI gives the main hero list with the confirm button and no team button or
// menu. eNone falls to the default: the plain army list with the menu but neither button.
bool ArmyUI::Init(IRequestAsset&) {
    bool menu = true, confirm = false, team = false;
    switch (Type) {
        case EArmyType::eMapMazeUI:
            m_itemListType = EItemListType::eILT_AssignedHeroChoose;
            menu = false, confirm = true;
            break;
        case EArmyType::eUserUI:
            m_itemListType = EItemListType::eILT_MainHeroChoose;
            menu = false, confirm = true;
            break;
        case EArmyType::eMainMenu:
            m_itemListType = EItemListType::eILT_Army;
            team = true;
            break;
        default:
            m_itemListType = EItemListType::eILT_Army;
            break;
    }
    SetMenuShow(false, false, false, true, menu);
    Show(m_BtnConfirm, confirm);
    Show(m_BtnTeam, team);
    if (m_ItemListContent) m_ItemListContent->Init(m_itemListType, EItemSelectMode::eSelect_Single, true);
    HeroDB* heroes = CharacterManager::GetHeroDB();
    // The label's own text is the format pattern for the count and the limit; without a hero
    // database the count is 0.
    if (m_TextHero)
        m_TextHero->SetText(engine::Format(m_TextHero->text(), heroes != nullptr ? heroes->GetHeroNumber() : 0,
                                           Util::IntParameter(EParamIndex::e68_MaxHeroCount)));
    // A TextIndex of 0 leaves the hint as loaded.
    if (TextIndex != 0 && m_TextHint) m_TextHint->SetText(Util::GetTextIndex(static_cast<ETextIndex>(TextIndex)));
    return true;
}

void ArmyUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_BackRefresh && m_ItemListContent) m_ItemListContent->UpdateContents();
}

void ArmyUI::SetHeroType(EBioJobType type) {
    ClassSort = type;
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void ArmyUI::SortBtnClick() { OpenSortWindow(engine::Ref<engine::Component>(this), UIName::EUI::ui_army); }

// Sets the grid up again with the list type Init kept in m_itemListType, whereas a job tab only
// asks for SortRefresh.
void ArmyUI::UpdateSort() {
    if (m_ItemListContent) m_ItemListContent->Init(m_itemListType, EItemSelectMode::eSelect_Single, true);
}

void ArmyUI::BtnConfirmClick() {
    if (Type == EArmyType::eMapMazeUI) {
        // Picks that were never filled return here and leave the roster open; a filled but empty
        // list goes on, clears the group and closes.
        if (!AssignedHeroTampleIDs) return;
        if (MapMazeUI* maze = MainUI::GetUI<MapMazeUI>(UIName::EUI::ui_map_maze)) {
            // This is a reference to the maze screen's own list, so it is edited in place before
            // SetHeroAssigned runs: picks {11, 12} over a group {7} leave {11, 12}.
            std::vector<int>& group = maze->GetHeroAssigned();
            group.clear();
            group.insert(group.end(), AssignedHeroTampleIDs->begin(), AssignedHeroTampleIDs->end());
            maze->SetHeroAssigned();
        }
    } else if (Type == EArmyType::eUserUI) {
        if (UserUI* user = MainUI::GetUI<UserUI>(UIName::EUI::ui_user)) {
            // The choice is stored first because neither the profile redraw nor the send below is
            // passed the hero id.
            if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) me->SetMainHero(MainHeroTampleID);
            user->UpdateMainHero();
            SendData::luaSelectMainHero();
        }
    }
    MainUI::OnDestroyTopUI(true, true);
}

void ArmyUI::BtnGoTeamUI() {
    if (MainMenu* hub = MainUI::GetUI<MainMenu>(UIName::EUI::ui_menu)) hub->TeamBtnClick();
}

void ArmyUI::OnDestroy() {
    // The manager and the settings are both tested, since either may already be gone when the
    // screen is torn down.
    if (MainUI* manager = MainUI::main()) manager->SetSceneTextShow(false);
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::IsValid() ? GlobalPlayerSetting::instance() : nullptr)
        settings->SetHeroRead();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
