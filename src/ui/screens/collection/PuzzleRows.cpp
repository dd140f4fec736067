/*
 * Fills the pages of the puzzle board carousel. The controller turns the player's boards of one
 * category into cell records, a cell hands its record to the ElementPuzzle on the same node, and
 * the board passes group, 1-based index and piece id to its slots before initialising them. Slots
 * look their table rows up again on each fill and set the finished flag from which the board
 * derives its completion mark. In reset mode the slots hold the selection, and the board adds it
 * up into indexes and a gem cost for the screen.
 */
#include "ui/screens/collection/PuzzleRows.h"

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/ItemDB.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleComboQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/WindowPuzzleGuide.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

const PuzzleCommonData* CommonOf(int group) {
    const PuzzleQueryTable* table = QueryDB::Puzzle();
    return table != nullptr ? table->GetPuzzleCommonData(group) : nullptr;
}

const PuzzleQueryRow* SlotRow(int group, int index) {
    const PuzzleQueryTable* table = QueryDB::Puzzle();
    return table != nullptr ? table->GetPuzzle(group, index) : nullptr;
}

ILoadAdapter* Loader() { return MainUI::CommonLoader(); }

// The picture of a board: 1 hero, 2 item, 3 the costume boards of either sex.
int BoardPicture(PuzzleType type) {
    switch (type) {
        case PuzzleType::ePT_Item: return 2;
        case PuzzleType::ePT_Boy:
        case PuzzleType::ePT_Girl: return 3;
        default: return 1;
    }
}

}  // namespace

// With no character loaded, the costume tab falls through to the girl boards, because the && is
// evaluated before the conditional. Hero also serves as the answer for a value outside the enum.
PuzzleType PuzzleTypeOfTab(PuzzleTabType tab) {
    switch (tab) {
        case PuzzleTabType::TT_Item: return PuzzleType::ePT_Item;
        case PuzzleTabType::TT_Custom: {
            std::shared_ptr<CharData> me = CharacterManager::GetCharData();
            return me && me->Gender() == 1 ? PuzzleType::ePT_Boy : PuzzleType::ePT_Girl;
        }
        default: return PuzzleType::ePT_Hero;
    }
}

// Adds up the amounts of the stacks found, so two stacks of 3 and 4 give 7. A missing database
// counts as holding nothing.
int PuzzlePieceCount(int itemID) {
    ::ItemDB* items = DB::instance() != nullptr ? DB::instance()->ItemDB() : nullptr;
    if (items == nullptr) return 0;
    int count = 0;
    for (const auto& item : items->GetItemsByID(EItemContainerType::eICT_Puzzle, itemID))
        if (item) count += item->Amount();
    return count;
}

// ---------------------------------------------------------------- a slot

bool SlotPiece::FindRows(const PuzzleQueryRow** slot) {
    // Both cached pointers are rewritten on each call, so a slot that gets a new m_ID doesn't keep
    // the rows of its former piece. An m_ID of 0 skips the lookup and makes the result false.
    const PuzzleComboQueryTable* combos = QueryDB::PuzzleCombo();
    const ItemQueryTable* items = QueryDB::Item();
    m_PuzzleComboData = combos != nullptr && m_ID > 0 ? combos->GetDataByID(m_ID) : nullptr;
    m_ItemData = m_PuzzleComboData != nullptr && items != nullptr ? items->GetDataByID(m_PuzzleComboData->m_ItemID) : nullptr;
    const PuzzleQueryRow* row = SlotRow(m_Group, m_Index);
    // Written even when the result is false, so a caller must test the return value before using
    // the row.
    if (slot != nullptr) *slot = row;
    return m_PuzzleComboData != nullptr && m_ItemData != nullptr && row != nullptr;
}

void ElementPiece::Awake() {
    IElement::Awake();
    Bind();
}

// Called from both Awake and SetData, so the nodes are resolved whichever runs first. The flag
// keeps the second call from adding another click handler, which would toggle a selection twice
// per tap.
void ElementPiece::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_Icon = Find<engine::Image>(root, "icon01");
    m_Required = Find<engine::Text>(root, "num_required");
    m_Quality = Find<engine::Image>(root, "quality");
    m_Get = root->FindChild("get");
    m_Cost = root->FindChild("cost");
    m_CostNumber = Find<engine::Text>(root, "cost/num_currency");
    m_Spend = root->FindChild("spend");
    engine::Ref<ElementPiece> self(this);
    collection::Ensure<engine::EventTrigger>(*root)->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
        if (ElementPiece* piece = self.get()) piece->SelectChangeAndGuide();
    });
}

// Each fill starts outside reset mode, with the selection cleared and the spent mark hidden, so a
// page reused for another board shows nothing left from the last one. A slot whose rows can't be
// found hides itself and still returns true.
bool ElementPiece::SetData() {
    Bind();
    ChangeState(false);
    Show(m_Spend, false);
    const PuzzleQueryRow* slot = nullptr;
    if (!FindRows(&slot)) {
        Show(gameObject(), false);
        return true;
    }
    if (m_Required) {
        if (engine::Ref<ReadTextIndex> format = m_Required->GetComponent<ReadTextIndex>()) {
            const int count = PuzzlePieceCount(m_ItemData->m_ID);
            // Holding exactly the number asked for is enough: 5 of 5 is finished and drawn in
            // green, 3 of 5 is not. SetFinish and the tap handler both rely on this flag.
            m_IsFinish = count >= slot->m_Number;
            Show(m_Get, m_IsFinish);
            const std::string text = engine::Format(format->GetTextIndex(), count, slot->m_Number);
            m_Required->SetText(m_IsFinish ? Util::ColorDeepGreen(text) : text);
        }
    }
    collection::SetText(m_CostNumber.get(), engine::Format("x{0}", slot->m_Cost));
    Show(gameObject(), true);
    return true;
}

void ElementPiece::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // The rows are looked up again here, so icon loading doesn't depend on SetData having run
    // first.
    if (loader == nullptr || !FindRows()) return;
    collection::RequestItemIcons(loader, *m_ItemData, m_Icon, m_Quality);
}

void ElementPiece::SelectChangeAndGuide() {
    if (m_IsChange) {
        // The visible cost node is the toggle's state: shown becomes deselected, hidden becomes
        // selected. The refresh sent afterwards makes the screen recompute the total and the
        // confirm button.
        m_IsSelect = !CostShown();
        Show(m_Cost, m_IsSelect);
        MainUI::OnRefresh(ERefresh::eER_SelectChangePuzzle);
        return;
    }
    if (m_IsFinish) return;
    engine::Ref<ElementPiece> self(this);
    // Copied by value because the window arrives later, when this slot may already have been
    // refilled for another board; the guide still opens for the piece that was tapped.
    const int id = m_ID, group = m_Group, index = m_Index;
    MainUI::LoadWindowUI<WindowPuzzleGuide>(EUI::window_puzzle_guide, [self, id, group, index](WindowPuzzleGuide* window) {
        if (window == nullptr) return;
        // If the slot was destroyed while the window loaded, the window is removed instead of
        // being left open without its data.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->m_ID = id;
        window->m_Group = group;
        window->m_Index = index;
        window->Init();
    });
}

// Entering and leaving reset mode both drop the selection, so anything that needs the selected
// slots must read them before calling this with false.
void ElementPiece::ChangeState(bool change) {
    m_IsChange = change;
    m_IsSelect = false;
    Show(m_Cost, false);
}

// Sends no refresh, unlike a tap; the caller recomputes the cost once after all slots have
// changed.
void ElementPiece::AllSelect(bool isSelect) {
    if (!m_IsChange) return;
    m_IsSelect = isSelect;
    Show(m_Cost, isSelect);
}

void ElementPiece::ChangeShow() { Show(m_Spend, true); }

bool ElementPiece::CostShown() const { return m_Cost && m_Cost->activeSelf(); }
bool ElementPiece::SpendShown() const { return m_Spend && m_Spend->activeSelf(); }

// ---------------------------------------------------------------- a board

void ElementPuzzle::Awake() {
    IElement::Awake();
    Bind();
}

void ElementPuzzle::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_AreaIcon = Find<engine::Image>(root, "area_puzzle");
    // Node names count from 01 while the array counts from 0, so piece01 lands in element 0. A
    // node that isn't found leaves an empty reference, which the loops over the slots skip.
    for (int i = 0; i < PuzzleData::PIECE_COUNT; ++i)
        if (engine::Ref<engine::SceneObject> node = root->FindChild(engine::Format("area_puzzle/piece{0:D2}", i + 1)))
            m_ElementPieces[static_cast<std::size_t>(i)] = collection::Ensure<ElementPiece>(*node);
    m_Complete = root->FindChild("complete");
    m_Get = Find<engine::Button>(root, "complete/btn_get");
    if (m_Get) m_Get->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementPuzzle::GetReward));
    m_Lock = root->FindChild("lock");
    m_Name = Find<engine::Text>(root, "txt_name");
}

bool ElementPuzzle::SetData() {
    Bind();
    if (!m_Data) return true;
    const PuzzleCommonData* common = CommonOf(m_Data->m_GroupID);
    // Without a board record or its table row the page keeps what it last showed.
    if (common == nullptr) return true;
    ILoadAdapter* loader = Loader();
    if (loader != nullptr && m_AreaIcon)
        loader->RequestIcon(engine::Format("img_puzzle{0:D2}", BoardPicture(common->m_Type)), m_AreaIcon);
    for (int i = 0; i < PuzzleData::PIECE_COUNT; ++i) {
        ElementPiece* piece = m_ElementPieces[static_cast<std::size_t>(i)].get();
        if (piece == nullptr) continue;
        // Group, index and id must be set before Init, since the slot finds its rows through them.
        // The index is one higher than the position in m_MissionIDs.
        piece->m_Group = m_Data->m_GroupID;
        piece->m_Index = i + 1;
        piece->m_ID = m_Data->m_MissionIDs[static_cast<std::size_t>(i)];
        piece->Init(loader);
    }
    collection::SetText(m_Name.get(), common->m_Name);
    // SetFinish reads the flags the slots have just computed, and SetLock comes last because it
    // hides the completion mark that SetFinish may have shown.
    SetFinish();
    SetLock();
    return true;
}

// Slots with an id of 0 ask for nothing and don't hold the board back.
void ElementPuzzle::SetFinish() {
    bool complete = true;
    for (const auto& piece : m_ElementPieces)
        if (piece && piece->m_ID > 0 && !piece->m_IsFinish) complete = false;
    Show(m_Complete, complete);
}

void ElementPuzzle::SetLock() {
    Show(m_Lock, false);
    const PuzzleCommonData* common = m_Data ? CommonOf(m_Data->m_GroupID) : nullptr;
    if (common == nullptr) return;
    // A limit of -1 means unlimited claims. With a limit of 3, a board claimed twice stays open
    // and one claimed three times locks.
    if (common->m_Times != -1 && m_Data->m_Times >= common->m_Times) {
        Show(m_Lock, true);
        Show(m_Complete, false);
    }
}

// The lock and completion states live in the nodes' active flags, so they are meaningful after
// SetData has run; a missing node reads as false.
bool ElementPuzzle::IsLock() const { return m_Lock && m_Lock->activeSelf(); }
bool ElementPuzzle::IsComplete() const { return m_Complete && m_Complete->activeSelf(); }

// The claim button sits under the completion mark, so hiding the mark also takes the claim away
// during reset mode. Leaving the mode works it out again from the slots.
void ElementPuzzle::ChangePuzzle(bool change) {
    for (const auto& piece : m_ElementPieces)
        if (piece) piece->ChangeState(change);
    Show(m_Complete, false);
    if (!change) SetFinish();
}

void ElementPuzzle::AllSelect(bool isSelect) {
    for (const auto& piece : m_ElementPieces)
        if (piece) piece->AllSelect(isSelect);
}

// Returns 1-based slot indexes in ascending order, leaving out slots whose combination row is
// missing. Selecting slots 2 and 5 gives {2, 5}.
std::vector<int> ElementPuzzle::GetAllChangePuzzle() const {
    std::vector<int> indexes;
    const PuzzleComboQueryTable* combos = QueryDB::PuzzleCombo();
    for (const auto& piece : m_ElementPieces)
        if (piece && piece->m_IsSelect && combos != nullptr && combos->GetDataByID(piece->m_ID) != nullptr)
            indexes.push_back(piece->m_Index);
    return indexes;
}

// Each slot has its own price in its board row: selected slots costing 10 and 15 give 25.
int ElementPuzzle::GetAllChangePuzzleCost() const {
    int cost = 0;
    for (const auto& piece : m_ElementPieces)
        if (piece && piece->m_IsSelect)
            if (const PuzzleQueryRow* row = SlotRow(piece->m_Group, piece->m_Index)) cost += row->m_Cost;
    return cost;
}

void ElementPuzzle::ChangeTime() {
    for (const auto& piece : m_ElementPieces)
        if (piece && piece->m_IsSelect) piece->ChangeShow();
}

void ElementPuzzle::GetReward() {
    if (!m_Data || CommonOf(m_Data->m_GroupID) == nullptr) return;
    // The evolve points before the claim tell the reward show what a hero
    // already owned brought instead.
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) me->HeroEvoPoint = me->HeroClips();
    SendData::luaPuzzleReward(m_Data->m_GroupID);
}

// ---------------------------------------------------------------- the carousel

void PuzzleLoopTableViewCell::UpdateContent(ElementPuzzleData itemData) {
    ElementPuzzle* page = GetElement();
    if (page == nullptr) return;
    // The record has to be in place before Init, which fills the page from it.
    page->m_Data = std::move(itemData.m_Data);
    page->Init(Loader());
}

ElementPuzzle* PuzzleLoopTableViewCell::GetElement() const { return GetComponent<ElementPuzzle>().get(); }

// Reads m_ChangeType, so the owner sets that before calling Init.
void PuzzleLoopTableViewController::SetData() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    CharData::PuzzleGroupMap* boards = me ? me->GetPuzzleByType(PuzzleTypeOfTab(m_ChangeType)) : nullptr;
    if (boards == nullptr || boards->empty()) return;
    std::vector<ElementPuzzleData> records;
    for (const auto& [group, board] : *boards)
        if (board) records.push_back({board});
    tableData = std::move(records);
    UpdateContents();
}

// Null both when no cell is current and when the current cell has another type.
ElementPuzzle* PuzzleLoopTableViewController::GetNowData() const {
    auto* cell = dynamic_cast<PuzzleLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

}  // namespace TzUI
