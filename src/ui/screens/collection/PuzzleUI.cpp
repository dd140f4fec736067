/*
 * Runs the puzzle board screen around the carousel: the reward, tip and currency areas, the
 * category drop-down and the reset mode that spends gems on chosen slots. SetData fills the
 * carousel first, because the other parts describe the board on its middle page. Reset mode goes
 * from selecting slots through a confirm and a short delay to a server request, and then closes.
 * The spending is reported later, from Refresh, once the player's board record has been replaced.
 * The carousel and the slots drive the rest through Refresh, which updates the parts each event
 * affects.
 */
#include "ui/screens/collection/PuzzleUI.h"

#include <string>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/PuzzleData.h"
#include "data/tables/EItemType.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UtilWindow.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/WindowPuzzlePiece.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;
using L = engine::UIEvent<void()>::Listener;

// A non-null result proves that the board and its m_Data exist too, which is why SetReward and
// SetTip use the board after checking this result alone.
const PuzzleCommonData* CommonOf(const ElementPuzzle* board) {
    const PuzzleQueryTable* table = QueryDB::Puzzle();
    return board != nullptr && board->m_Data && table != nullptr ? table->GetPuzzleCommonData(board->m_Data->m_GroupID)
                                                                  : nullptr;
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// A count of 3 lights the first three stars and hides the rest; 0 hides them all, and a count
// above STAR_COUNT shows them all.
void ShowFirst(const std::array<engine::Ref<engine::SceneObject>, PuzzleUI::STAR_COUNT>& stars, int count) {
    for (int k = 0; k < PuzzleUI::STAR_COUNT; ++k) Show(stars[static_cast<std::size_t>(k)], k < count);
}

int Gems() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->Diamond() : 0;
}

}  // namespace

void PuzzleUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_BtnPiece = Find<engine::Button>(root, "main/btn_piece");
    if (m_BtnPiece) m_BtnPiece->onClick.AddListener(L(this, &PuzzleUI::PieceBtnClick));
    m_BtnChange = Find<engine::Button>(root, "main/btn_change");
    if (m_BtnChange) m_BtnChange->onClick.AddListener(L(this, &PuzzleUI::ChangeBtnClick));
    m_IconChange = Find<engine::Image>(root, "main/btn_change/icon_change");
    m_AreaChange = root->FindChild("main/area_change");
    m_TweenChange = Find<engine::UITweener>(root, "main/area_change/tweener_change");
    // A tap on the space node goes through the same toggle as the change button, so it closes the
    // open list.
    if (engine::Ref<engine::SceneObject> space = root->FindChild("main/area_change/space")) {
        engine::Ref<PuzzleUI> self(this);
        collection::Ensure<engine::EventTrigger>(*space)->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
            if (PuzzleUI* screen = self.get()) screen->ChangeBtnClick();
        });
    }
    for (int k = 0; k < 3; ++k) {
        m_BtnTypes[static_cast<std::size_t>(k)] = Find<engine::Button>(root, engine::Format("main/area_change/btn_change{0:D2}", k + 1));
        if (const auto& button = m_BtnTypes[static_cast<std::size_t>(k)]) {
            engine::Ref<PuzzleUI> self(this);
            // Button numbers match the category values: btn_change01 selects 1 (hero), 02 item and
            // 03 costumes.
            const auto type = static_cast<TabType>(k + 1);
            button->onClick.AddListener([self, type] {
                if (PuzzleUI* screen = self.get()) screen->ChangeType(type);
            });
        }
    }
    if (engine::Ref<engine::SceneObject> viewport = root->FindChild("main/scrollview/viewport"))
        m_PuzzleLoop = collection::Ensure<PuzzleLoopTableViewController>(*viewport);
    m_PuzzleLoopCell = root->FindChild("main/scrollview/viewport/container/page_puzzle01");
    if (m_PuzzleLoopCell) {
        // The cell finds its page with GetComponent on its own node, so the template needs both
        // components. It becomes m_CellBase after they have been added.
        collection::Ensure<ElementPuzzle>(*m_PuzzleLoopCell);
        collection::Ensure<PuzzleLoopTableViewCell>(*m_PuzzleLoopCell);
        if (m_PuzzleLoop) m_PuzzleLoop->m_CellBase = m_PuzzleLoopCell;
    }
    m_Item = root->FindChild("main/area_target/item");
    m_BtnItem = Find<engine::Button>(root, "main/area_target/item");
    m_ItemFrame = Find<engine::Image>(root, "main/area_target/item/frame");
    m_ItemIcon = Find<engine::Image>(root, "main/area_target/item/icon");
    m_ItemNumber = Find<engine::Text>(root, "main/area_target/item/number/num_number");
    m_ItemClear = root->FindChild("main/area_target/item/clear");
    m_Avatar = root->FindChild("main/area_target/avatar");
    m_HeroIcon = Find<engine::Image>(root, "main/area_target/avatar/avatar");
    m_HeroFrame = Find<engine::Image>(root, "main/area_target/avatar/frame");
    m_HeroEdge = Find<engine::Image>(root, "main/area_target/avatar/edge");
    m_AvatarClear = root->FindChild("main/area_target/avatar/clear");
    for (int k = 0; k < STAR_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        m_Stars[at] = root->FindChild(engine::Format("main/area_target/item/stars/star{0:D2}", k + 1));
        m_AvatarStars[at] = root->FindChild(engine::Format("main/area_target/avatar/stars/star{0:D2}", k + 1));
    }
    m_Hint = Find<engine::Text>(root, "main/area_event/txt_hint");
    m_Time = Find<engine::Text>(root, "main/area_event/num_time");
    m_Total = Find<engine::Text>(root, "main/area_event/txt_total");
    m_Currency = Find<engine::Text>(root, "main/currency/num_currency");
    m_BtnPlus = Find<engine::Button>(root, "main/currency/btn_plus");
    if (m_BtnPlus) m_BtnPlus->onClick.AddListener([this] { OpenCurrencyShopUI(); });
    m_BtnReset = Find<engine::Button>(root, "main/btn_reset01");
    if (m_BtnReset) m_BtnReset->onClick.AddListener(L(this, &PuzzleUI::ResetBtnClick));
    m_ResetBlock = root->FindChild("main/reset_block");
    if (engine::Ref<engine::Button> cancel = Find<engine::Button>(root, "main/reset_block/btn_cancel"))
        cancel->onClick.AddListener(L(this, &PuzzleUI::CancelBtnClick));
    m_BtnConfirm = Find<engine::Button>(root, "main/reset_block/btn_reset02");
    if (m_BtnConfirm) m_BtnConfirm->onClick.AddListener(L(this, &PuzzleUI::ConfirmBtnClick));
    m_Cost = Find<engine::Text>(root, "main/reset_block/btn_reset02/num_currency");
    if (engine::Ref<engine::Button> none = Find<engine::Button>(root, "main/reset_block/btn_negative"))
        none->onClick.AddListener([this] { AllSelectBtnClick(false); });
    if (engine::Ref<engine::Button> all = Find<engine::Button>(root, "main/reset_block/btn_positive"))
        all->onClick.AddListener([this] { AllSelectBtnClick(true); });
    SetMenuShow(false, false, false, true, false);
}

// Stores the category without refilling anything, so it takes effect at the next SetData. A screen
// of another type is ignored.
void PuzzleUI::SetChangeType(UI& screen, int tab) {
    if (auto* puzzles = dynamic_cast<PuzzleUI*>(&screen)) puzzles->m_ChangeType = static_cast<TabType>(tab);
}

bool PuzzleUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

void PuzzleUI::OnTop() {
    if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(eST_Main);
    AudioMgr::PlayUIAudio("bgm_004", true);
}

void PuzzleUI::OnDestroy() {
    ResourceLoader::ReleaseAllUIAsset();
    MainMenu::OnDestroy();
}

// ---- the fill ----

void PuzzleUI::SetData() {
    if (m_PuzzleLoop) {
        // The category must be set before Init, which picks the boards by it. The page index is
        // taken afterwards, so that Refresh can return to the page this fill ended on.
        m_PuzzleLoop->m_ChangeType = m_ChangeType;
        m_PuzzleLoop->Init();
        m_PageIndex = m_PuzzleLoop->GetNowIndex();
    }
    SetReward();
    SetTip();
    SetCurrency();
    SetChangeButtonState();
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    // The category number goes in the middle of the name: item, 2, asks for btn_puzzle21.
    if (loader != nullptr && m_IconChange)
        loader->RequestIcon(engine::Format("btn_puzzle{0}1", static_cast<int>(m_ChangeType)), m_IconChange);
}

ElementPuzzle* PuzzleUI::GetNowData() const { return m_PuzzleLoop ? m_PuzzleLoop->GetNowData() : nullptr; }

void PuzzleUI::SetReward() {
    // Both reward areas are hidden first, so a board without a usable reward row shows neither,
    // and switching between hero and item boards never leaves the two visible together.
    Show(m_Item, false);
    Show(m_Avatar, false);
    ElementPuzzle* board = GetNowData();
    const PuzzleCommonData* common = CommonOf(board);
    if (common == nullptr) return;
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    // Hero boards look their m_ItemID up in the hero table and take the stars from the board row;
    // the other types treat the same field as an item id.
    if (common->m_Type == PuzzleType::ePT_Hero) {
        const HeroQueryTable* heroes = QueryDB::Hero();
        const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(common->m_ItemID) : nullptr;
        if (hero == nullptr) return;
        Show(m_Avatar, true);
        if (loader != nullptr) {
            if (m_HeroIcon) loader->RequestIcon(hero->m_HeroIcon.view(), m_HeroIcon);
            if (m_HeroFrame) loader->RequestIcon(Util::GetHeroFrameName(hero->m_JobType), m_HeroFrame);
            if (m_HeroEdge) loader->RequestIcon(Util::GetHeroEdgeRoleName(hero->m_JobType), m_HeroEdge);
        }
        ShowFirst(m_AvatarStars, common->m_HeroStar);
        Show(m_AvatarClear, board->IsLock());
        return;
    }
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* item = items != nullptr ? items->GetDataByID(common->m_ItemID) : nullptr;
    if (item == nullptr) return;
    Show(m_Item, true);
    collection::RequestItemIcons(loader, *item, m_ItemIcon, m_ItemFrame);
    // Cleared first because the stars may still show the previous board's reward. Spirits and gems
    // carry their star count in the item row, trophies take it from the board row, and other items
    // stay without stars.
    ShowFirst(m_Stars, 0);
    if (item->m_ItemType == EItemType::eIT_Spirit || item->m_ItemType == EItemType::eIT_Gem) ShowFirst(m_Stars, item->m_ExtVar1);
    else if (item->m_ItemType == EItemType::eIT_Trophy) ShowFirst(m_Stars, common->m_ItemStar);
    collection::FormatByTextIndex(m_ItemNumber.get(), common->m_Amount);
    Show(m_ItemClear, board->IsLock());
    if (m_BtnItem) {
        // This runs again for each page change and refresh. Without the removal, one tap would
        // also open the tips of rewards shown earlier.
        m_BtnItem->onClick.RemoveAllListeners();
        engine::Ref<PuzzleUI> self(this);
        // The strings are copied because the handler outlives this call.
        const std::string name = item->m_Name.str(), tip = item->m_Tip.str();
        m_BtnItem->onClick.AddListener([self, name, tip] {
            PuzzleUI* screen = self.get();
            if (screen == nullptr || !screen->m_Item) return;
            Util::ShowTip(engine::Ref<engine::SceneObject>(screen->gameObject()), screen->m_Item->GetComponent<engine::RectTransform>(),
                          name, tip, -100.0f, false);
        });
    }
}

void PuzzleUI::SetTip() {
    ElementPuzzle* board = GetNowData();
    const PuzzleCommonData* common = CommonOf(board);
    if (common == nullptr) return;
    // A period without full dates is left as it is.
    const std::string& begin = common->m_BeginTime;
    const std::string& end = common->m_EndTime;
    // Both strings need at least eight characters, because substr is called at offsets 4 and 6 and
    // would throw on a string shorter than the offset. The pieces are a four-digit year, a
    // two-digit month and a two-digit day.
    if (begin.size() >= 8 && end.size() >= 8)
        collection::FormatByTextIndex(m_Time.get(), begin.substr(0, 4), begin.substr(4, 2), begin.substr(6, 2), end.substr(0, 4),
                                      end.substr(4, 2), end.substr(6, 2));
    collection::SetText(m_Hint.get(), common->m_Tip);
    if (m_Total) {
        collection::FormatByTextIndex(m_Total.get(), board->m_Data->m_Times, common->m_Times);
        // The claims counter is pointless on a board without a limit, so -1 hides it.
        ShowOf(m_Total, common->m_Times != -1);
    }
}

void PuzzleUI::SetCurrency() { collection::SetText(m_Currency.get(), std::to_string(Gems())); }

// Turns everything off and then enables what currently applies. While the carousel is moving
// nothing is enabled, since the middle board is about to change; the refresh at the end of the
// move calls this again.
void PuzzleUI::SetChangeButtonState() {
    for (const auto& button : m_BtnTypes) Interactable(button, false);
    Interactable(m_BtnReset, false);
    const bool moving = m_PuzzleLoop && m_PuzzleLoop->GetLerp();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    for (int k = 0; k < 3; ++k) {
        CharData::PuzzleGroupMap* boards = me ? me->GetPuzzleByType(PuzzleTypeOfTab(static_cast<TabType>(k + 1))) : nullptr;
        // A category without boards keeps its button disabled, so the drop-down can't lead to an
        // empty carousel.
        if (boards != nullptr && !boards->empty() && !moving) Interactable(m_BtnTypes[static_cast<std::size_t>(k)], true);
    }
    ElementPuzzle* board = GetNowData();
    // Reset needs a filled, unlocked board at rest on the middle page.
    if (board != nullptr && board->m_Data && !board->IsLock() && !moving) Interactable(m_BtnReset, true);
    // Confirm stays off until SetResetCost finds a selection the player can pay for.
    Interactable(m_BtnConfirm, false);
}

// ---- the category drop-down ----

void PuzzleUI::ChangeBtnClick() {
    // The flag flips at once, while the area itself stays visible until the closing tween has had
    // time to finish.
    m_DropOpen = !m_DropOpen;
    if (m_DropOpen) {
        if (m_TweenChange) {
            m_TweenChange->ResetToBeginning();
            m_TweenChange->PlayForward();
        }
        Show(m_AreaChange, true);
        return;
    }
    float duration = 0.0f;
    if (m_TweenChange) {
        // Jumping to the end first makes the closing animation start from the fully open state,
        // even when the list is closed halfway through opening.
        m_TweenChange->Sample(1.0f);
        m_TweenChange->PlayReverse();
        // Without a tween the duration stays 0 and the area is hidden with no animation time to
        // wait for.
        duration = m_TweenChange->duration;
    }
    StartRoutine(HideDropDown(duration));
}

engine::Routine PuzzleUI::HideDropDown(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The flag is tested again after the wait, because the player may have reopened the list
    // meanwhile; hiding it then would close a list that should be open.
    if (!m_DropOpen) Show(m_AreaChange, false);
}

// Picking the current category skips the refill and just closes the list. ChangeBtnClick is a
// toggle, so this expects the list to be open, as it is when one of its buttons is tapped.
void PuzzleUI::ChangeType(TabType type) {
    if (type != m_ChangeType) {
        m_ChangeType = type;
        SetData();
    }
    ChangeBtnClick();
}

void PuzzleUI::PieceBtnClick() {
    engine::Ref<PuzzleUI> self(this);
    MainUI::LoadWindowUI<WindowPuzzlePiece>(EUI::window_puzzle_piece, [self](WindowPuzzlePiece* window) {
        if (window == nullptr) return;
        // The screen may be gone by the time the window has loaded; the window is then removed
        // instead of opening without its owner.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->Init();
    });
}

// ---- reset mode ----

void PuzzleUI::ResetBtnClick() {
    SetResetMode(true);
    SetResetCost();
}

void PuzzleUI::SetResetMode(bool on) {
    m_ResetMode = on;
    Interactable(m_BtnChange, !on);
    Show(m_ResetBlock, on);
    // Cost, select-all and confirm each ask for the middle board anew, so the carousel, the
    // category button and the piece button are held back while a selection is being made.
    if (m_PuzzleLoop) m_PuzzleLoop->isChange = !on;
    Interactable(m_BtnPiece, !on);
    ShowOf(m_BtnPlus, !on);
    // Switches the board's slots and drops their selection in both directions.
    if (ElementPuzzle* board = GetNowData()) board->ChangePuzzle(on);
}

void PuzzleUI::SetResetCost() {
    collection::SetText(m_Cost.get(), "0");
    ElementPuzzle* board = GetNowData();
    if (board == nullptr) return;
    const int cost = board->GetAllChangePuzzleCost();
    const int gems = Gems();
    // With 50 gems, a selection costing 30 can be confirmed, while one costing 60 or an empty one
    // can't.
    Interactable(m_BtnConfirm, gems >= 1 && cost > 0 && cost <= gems);
    collection::SetText(m_Cost.get(), std::to_string(cost));
}

void PuzzleUI::AllSelectBtnClick(bool isSelect) {
    if (ElementPuzzle* board = GetNowData()) board->AllSelect(isSelect);
    // The slots' AllSelect sends no refresh, so the total is updated here.
    SetResetCost();
}

void PuzzleUI::ConfirmBtnClick() {
    ElementPuzzle* board = GetNowData();
    if (board == nullptr) return;
    // Marks the selected slots as spent for the length of the delay; the request itself goes out
    // from ChangeAfterDelay. Confirm is disabled straight away so that an immediate second tap
    // doesn't start another routine.
    board->ChangeTime();
    Interactable(m_BtnConfirm, false);
    StartRoutine(ChangeAfterDelay());
}

engine::Routine PuzzleUI::ChangeAfterDelay() {
    co_await engine::WaitForSeconds(kChangeDelay);
    // The board is fetched again after the wait, since the page or its record may have gone in the
    // meantime.
    ElementPuzzle* board = GetNowData();
    if (board == nullptr || !board->m_Data) co_return;
    // Indexes and cost must be read before SetResetMode(false), which clears the selection; read
    // afterwards they would be an empty list and 0.
    const std::vector<int> indexes = board->GetAllChangePuzzle();
    const int cost = board->GetAllChangePuzzleCost();
    SendData::luaChangePuzzle(board->m_Data->m_GroupID, indexes);
    SetResetMode(false);
    // The gems count as spent when the server's board update confirms the
    // change (ReportConfirmedChange), not now.
    if (!indexes.empty()) {
        m_PendingGroup = board->m_Data->m_GroupID;
        m_PendingCost = cost;
        // Keeps the record as it was at the time of the request. Holding the pointer also keeps
        // that object alive, so a new record can't reuse its address and pass for the old one.
        m_PendingBoard = board->m_Data;
    }
}

void PuzzleUI::ReportConfirmedChange() {
    // Group 0 means no change is waiting for confirmation.
    if (m_PendingGroup == 0) return;
    const PuzzleQueryTable* table = QueryDB::Puzzle();
    const PuzzleCommonData* common = table != nullptr ? table->GetPuzzleCommonData(m_PendingGroup) : nullptr;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    CharData::PuzzleGroupMap* boards = me && common != nullptr ? me->GetPuzzleByType(common->m_Type) : nullptr;
    // Pointers are compared, not contents: while the map still holds the remembered record, the
    // update hasn't arrived and the request stays pending for a later refresh.
    const std::shared_ptr<PuzzleData>* now = boards != nullptr ? boards->get(m_PendingGroup) : nullptr;
    // The server's update replaces the board's record.
    if (now == nullptr || *now == m_PendingBoard) return;
    CvSDKCall::API_EventLog_SpentCredits(m_PendingCost, "eCI_FreeGem", "eBSL_PuzzleChange");
    // Clearing the pending fields makes each confirmed change count once, however many board
    // updates follow.
    m_PendingGroup = 0;
    m_PendingCost = 0;
    m_PendingBoard.reset();
}

// ---- refresh ----

void PuzzleUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_UpdateChangePuzzle:
            // Runs on a board update alone; the rest of the refill is shared with coming back to
            // the screen.
            ReportConfirmedChange();
            [[fallthrough]];
        case ERefresh::eER_BackRefresh:
            if (m_PuzzleLoop) {
                m_PuzzleLoop->m_ChangeType = m_ChangeType;
                m_PuzzleLoop->Init();
                // Refilling doesn't by itself promise the same page, so the carousel is moved back
                // to the remembered one. This has to happen before SetReward and SetTip, which
                // read the middle board.
                m_PuzzleLoop->MoveToIndex(m_PageIndex);
            }
            SetReward();
            SetTip();
            SetCurrency();
            SetChangeButtonState();
            break;
        // Disables the category and reset buttons for the duration of the move.
        case ERefresh::eER_LoopBegin: SetChangeButtonState(); break;
        // Sent by a slot tapped in reset mode, so the total and the confirm button follow each
        // toggle.
        case ERefresh::eER_SelectChangePuzzle: SetResetCost(); break;
        case ERefresh::eER_LoopEnd:
            SetReward();
            SetTip();
            SetCurrency();
            SetChangeButtonState();
            // Remembers the page the move ended on, so a later board update returns to it.
            if (m_PuzzleLoop) m_PageIndex = m_PuzzleLoop->GetNowIndex();
            break;
        default: break;
    }
}

}  // namespace TzUI
