/*
 * Lists the puzzle pieces by colour, one group of cells per colour, in a scrolling column.
 * GetChilds finds the group nodes and gives each an ElementPuzzleGroup; Init then sorts the item
 * rows into these by colour and hides the colours without pieces. A group's SetData turns its list
 * into cells cloned from a template. SetInfoHeight comes last, because it stacks the groups by the
 * length of their lists and skips the hidden ones.
 */
#include "ui/screens/collection/WindowPuzzlePiece.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/tables/EItemType.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/PuzzleRows.h"

namespace TzUI {

// ---------------------------------------------------------------- a colour group

void ElementPuzzleGroup::Awake() {
    IElement::Awake();
    Bind();
}

// Runs its body once, whether Awake or SetData comes first, so SetData does not depend on Awake
// having run.
void ElementPuzzleGroup::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_AreaPiece = gameObject()->FindChild("area_piece");
    m_Piece = gameObject()->FindChild("piece");
    // This node is the template that SetData clones; hidden, it does not show up as a piece
    // itself.
    Show(m_Piece, false);
}

bool ElementPuzzleGroup::SetData() {
    Bind();
    // The cells of an earlier fill go first, otherwise a second fill would add its pieces behind
    // the old ones.
    for (const auto& entry : m_Entries)
        if (entry) engine::Object::Destroy(entry.get());
    m_Entries.clear();
    if (!m_Piece || !m_AreaPiece) return true;
    ILoadAdapter* loader = MainUI::CommonLoader();
    for (const ItemQueryRow* item : m_ItemList) {
        if (item == nullptr) continue;
        engine::Ref<engine::SceneObject> entry = engine::Object::Instantiate(m_Piece, m_AreaPiece->transform());
        if (!entry) continue;
        // The clone is taken from the hidden template, so it has to be switched on.
        entry->SetActive(true);
        collection::RequestItemIcons(loader, *item, collection::Find<engine::Image>(entry.get(), "icon01"),
                                     collection::Find<engine::Image>(entry.get(), "quality"));
        collection::SetText(collection::Find<engine::Text>(entry.get(), "num_number").get(),
                            std::to_string(PuzzlePieceCount(item->m_ID)));
        m_Entries.push_back(entry);
    }
    return true;
}

// ---------------------------------------------------------------- the window

void WindowPuzzlePiece::GetChilds() {
    engine::SceneObject* root = gameObject();
    const std::string content = "window/scroll_type/viewport/content";
    m_ScrollViewContent = collection::Find<engine::RectTransform>(root, content);
    for (int k = 0; k < GROUP_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The node name carries the colour's number in two digits, not the loop index: a colour
        // with value 3 is looked up as "/group03".
        const std::string path = content + engine::Format("/group{0:D2}", static_cast<int>(kColours[at]));
        engine::Ref<engine::SceneObject> group = root->FindChild(path);
        // A missing node leaves this place empty in all three arrays, and the later loops skip it.
        if (!group) continue;
        m_AreaGroups[at] = group->GetComponent<engine::RectTransform>();
        m_LayoutGroups[at] = collection::Find<engine::GridLayoutGroup>(group.get(), "area_piece");
        m_ElementPuzzleGroups[at] = collection::Ensure<ElementPuzzleGroup>(*group);
    }
    // SetInfoHeight gives this x to every group it places, so the first group sets the column's
    // left position.
    if (m_AreaGroups[0]) m_GroupX = m_AreaGroups[0]->anchoredPosition().x;
}

void WindowPuzzlePiece::Init() {
    const ItemQueryTable* items = QueryDB::Item();
    const std::vector<const ItemQueryRow*>* pieces = items != nullptr ? items->GetItemsByType(EItemType::eIT_Puzzle) : nullptr;
    for (int k = 0; k < GROUP_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        ElementPuzzleGroup* group = m_ElementPuzzleGroups[at].get();
        if (group == nullptr) continue;
        std::vector<const ItemQueryRow*> list;
        if (pieces != nullptr)
            for (const ItemQueryRow* row : *pieces)
                if (row != nullptr && row->m_ItemColor == kColours[at]) list.push_back(row);
        // An empty colour is hidden rather than left blank; SetInfoHeight reads that state and
        // reserves no room for it.
        if (list.empty()) {
            Show(group->gameObject(), false);
            continue;
        }
        Show(group->gameObject(), true);
        group->m_Type = kColours[at];
        group->m_ItemList = std::move(list);
        group->Init(IALoader);
    }
    SetInfoHeight();
}

// Positions run downwards from 0: groups 300 and 200 high are placed at 0 and -300, and y ends at
// -500.
void WindowPuzzlePiece::SetInfoHeight() {
    float y = 0.0f;
    for (int k = 0; k < GROUP_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        ElementPuzzleGroup* group = m_ElementPuzzleGroups[at].get();
        engine::RectTransform* area = m_AreaGroups[at].get();
        if (group == nullptr || area == nullptr || !group->gameObject()->activeSelf()) continue;
        // The division drops a partly filled row and the added 1 makes up for it; groups after
        // index 0 get one more row. If a row held 5 pieces, 12 pieces would count 3 rows at index
        // 0 and 4 elsewhere. The index decides, even when group 0 is hidden.
        const int rows = static_cast<int>(group->m_ItemList.size()) / ROW_PIECES + (k == 0 ? 1 : 2);
        const engine::GridLayoutGroup* grid = m_LayoutGroups[at].get();
        const float height = grid != nullptr ? static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) : 0.0f;
        area->SetAnchoredPosition({m_GroupX, y});
        area->SetSizeDelta({area->sizeDelta().x, height});
        y -= height;
    }
    // y is minus the sum of the heights, so -y is the length the content needs to scroll over all
    // visible groups.
    if (m_ScrollViewContent) m_ScrollViewContent->SetSizeDelta({m_ScrollViewContent->sizeDelta().x, -y});
}

}  // namespace TzUI
