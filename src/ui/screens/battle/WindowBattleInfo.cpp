/*
 * Builds the stage bag window, fills it and opens a confirmation for each paid item. GetChilds
 * looks up the nodes, wires the buttons and decides whether the items are offered; Init then fills
 * the team row, the gold and the list from what GetChilds found. A button press goes through
 * OpenItem, which loads a WindowBattleItem and hands it the request to run on OK. Refresh later
 * redraws the team row and recomputes which buttons can be pressed.
 */
#include "ui/screens/battle/WindowBattleInfo.h"

#include "battle/engine/EStageState.h"
#include "battle/engine/ITurnBattleStage.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/player/BioDataComputer.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/Show.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/battle/StageItems.h"

namespace TzUI {

namespace {

// Returns an empty Ref when the root, the path or the component is missing, so callers test the
// result instead of the path.
template <class T>
engine::Ref<T> ChildOf(engine::SceneObject* root, const char* path) {
    engine::Ref<engine::SceneObject> n = root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
    return n ? n->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

// Must run before Init, which uses the prefabs, the list controller and the money text bound here.
// Nodes bound through a null check may be absent from the template without stopping the rest of
// the setup.
void WindowBattleInfo::GetChilds() {
    engine::SceneObject* root = gameObject();
    using Listener = engine::UIEvent<void()>::Listener;
    if (engine::Ref<engine::Button> admit = ChildOf<engine::Button>(root, "window/buttons/btn_admit")) {
        admit->gameObject()->SetActive(true);
        admit->onClick.AddListener(Listener(this, &WindowBattleInfo::CloseBtnClick));
    }
    Show(root->FindChild("window/buttons/area_proscons").get(), false);
    if (engine::Ref<engine::Text> title = ChildOf<engine::Text>(root, "window/txt_title"))
        title->SetText(Util::GetTextIndex(eTI_24_Bag));
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview"))
        m_ListItemTableViewController = ListItemTableViewController::AttachTo(*list);
    m_AreaEmpty = root->FindChild("window/scrollview/area_empty");
    m_Money = ChildOf<engine::Text>(root, "window/num_money");
    m_TeamPos = root->FindChild("window/team_pos");
    m_ElementCrewPrefab = root->FindChild("window/clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "window/clone_gameobj/element_avatar", true);
    Show(root->FindChild("window/area_bag").get(), true);
    m_btnTrap = ChildOf<engine::Button>(root, "window/area_bag/btn_trap");
    m_btnRecover = ChildOf<engine::Button>(root, "window/area_bag/btn_recover");
    m_btnRevival = ChildOf<engine::Button>(root, "window/area_bag/btn_revival");

    // Stays false without a stage adapter: the scene is not even queried, an error is logged, and
    // the item title and the recover and revival buttons are hidden.
    bool items = false;
    if (!Service<TzTurnBattle::ITurnBattleStage>::Get().HasStageAdapter()) engine::Log::Error("Battle Stage Adapt Faild");
    else items = StageItems::BagOffersItems(StageItems::StageScene());
    Show(root->FindChild("window/area_bag/title_item").get(), items);
    if (m_btnTrap) {
        // Hidden whatever the stage offers, unlike the two buttons below, though its listener is
        // still attached.
        m_btnTrap->gameObject()->SetActive(false);
        m_btnTrap->onClick.AddListener(Listener(this, &WindowBattleInfo::OnTrap));
    }
    if (m_btnRecover) {
        m_btnRecover->gameObject()->SetActive(items);
        m_btnRecover->onClick.AddListener(Listener(this, &WindowBattleInfo::OnRecover));
    }
    if (m_btnRevival) {
        m_btnRevival->gameObject()->SetActive(items);
        m_btnRevival->onClick.AddListener(Listener(this, &WindowBattleInfo::OnRevival));
    }
    SetButtonInteractable();
}

// Scans the stage team once and sets two flags. Members at 0, 500 of 500 and 120 of 500 hit points
// give fallen from the first and hurt from the third, so both buttons are enabled. A hero at 0
// never counts as hurt, so a team of only full and fallen heroes leaves recover disabled.
void WindowBattleInfo::SetButtonInteractable() {
    bool hurt = false, fallen = false;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    const bool ran = Service<IBattleStage>::Get().ForEachPlayerMember([&](int heroId, int& nowHp) {
        std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(heroId) : nullptr;
        // A member without hero data is skipped, since its maximum hit points cannot be computed.
        if (!hero) return;
        if (nowHp == 0) fallen = true;
        else if (nowHp != BioDataComputer::GetBioMaxHP(hero.get(), nullptr, 0)) hurt = true;
    });
    // When the member walk reports false the flags mean nothing, so the buttons keep their current
    // state.
    if (!ran) return;
    if (m_btnTrap) m_btnTrap->SetInteractable(!Service<IBattleStage>::Get().IsUseTrapItem());
    if (m_btnRecover) m_btnRecover->SetInteractable(hurt);
    if (m_btnRevival) m_btnRevival->SetInteractable(fallen);
}

void WindowBattleInfo::Init() {
    if (m_ElementCrewPrefab && m_TeamPos) {
        if (engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_TeamPos->transform())) {
            row->SetActive(true);
            m_erlementCrew = row->AddComponent<ElementCrew>();
            // ElementCrew gets its team, avatar prefab and display modes before its Init is
            // called, so that Init can work from them.
            m_erlementCrew->TeamID = CharacterManager::GetNowTeamIndex();
            m_erlementCrew->ElementAvatarPrefab = m_ElementAvatarPrefab;
            m_erlementCrew->AvatarShowType = EAvatarShowType::eAST_Hp;
            m_erlementCrew->TeamShowType = ETeamShowType::eTST_Self;
            m_erlementCrew->Init();
        }
    }
    if (m_Money) {
        engine::Ref<ReadTextIndex> index = m_Money->gameObject()->GetComponent<ReadTextIndex>();
        // The text index comes from the ReadTextIndex component on the money node. Without one the
        // plain pattern is used, so 250 gold shows as "250".
        const std::string format = index ? Util::GetTextIndex(static_cast<ETextIndex>(index->id)) : std::string("{0}");
        m_Money->SetText(engine::Format(format, CharacterManager::GetDropGold()));
    }
    if (m_ListItemTableViewController) {
        m_ListItemTableViewController->Init();
        // The row count is read after the controller's Init; the empty hint shows only at zero
        // rows.
        Show(m_AreaEmpty.get(), m_ListItemTableViewController->GetTableDataCount() == 0);
    }
}

void WindowBattleInfo::Refresh(ERefresh refreshType) {
    if ((refreshType == ERefresh::eER_BattleItem_Recover || refreshType == ERefresh::eER_BattleItem_Revival) &&
        m_erlementCrew)
        m_erlementCrew->RefreshElement();
    if (refreshType == ERefresh::eER_BattleItem_ShowTrap) CloseBtnClick();
    SetButtonInteractable();
}

// The base version is named explicitly because an unqualified call would recurse into this
// override. The state change follows the base close.
void WindowBattleInfo::CloseBtnClick() {
    WindowUI::CloseBtnClick();
    EventNote::Invoke(EventKeys::CHANGE_STATE, EStageState::eSS_InScene);
}

void WindowBattleInfo::OpenItem(WindowBattleItem::EUseType type) {
    // Loading finishes through a callback, so a Ref is captured instead of a bare this. If the bag
    // is gone by then, the new confirmation is destroyed rather than left without its owner.
    engine::Ref<WindowBattleInfo> self(this);
    MainUI::LoadWindowUI<WindowBattleItem>(UIName::EUI::window_default, [self, type](WindowBattleItem* window) {
        if (window == nullptr) return;
        if (!self) {
            window->DestroyWindow();
            return;
        }
        using StageItems::EItem;
        const EItem item = type == WindowBattleItem::EUseType::eUT_ShowTrap ? EItem::ShowTrap
                           : type == WindowBattleItem::EUseType::eUT_Recover ? EItem::Recover
                                                                             : EItem::Revival;
        // The lambda copies the item and holds nothing of the bag. It and UseType are set before
        // Init, because Init picks its texts and price by UseType.
        window->m_EventBattleItem = WindowBattleItem::EventBattleItem::FromCallable([item] { StageItems::Request(item); });
        window->UseType = type;
        window->Init();
    });
}

}  // namespace TzUI
