#pragma once
// TzUI::WindowPuzzlePiece: the pop-up "window_puzzle_piece", the catalogue
// of every puzzle piece of the item table with the player's count of each,
// grouped by colour (white, blue, purple, orange, golden; green pieces are
// not shown) and stacked top down; a colour without pieces takes no room.
// The catalogue is rebuilt every time it opens.
//
// SlotPuzzleGroup / ElementPuzzleGroup: one colour's group, one entry
// (icon, frame, count) per piece, copied from the group's entry template.
#include <array>
#include <vector>

#include "data/tables/EItemColorType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"

class ItemQueryRow;

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace TzUI {

class SlotPuzzleGroup : public IElement {
public:
    SlotPuzzleGroup() = default;
    SlotPuzzleGroup(const SlotPuzzleGroup&) = default;

    EItemColorType m_Type = eICT_None;
    std::vector<const ItemQueryRow*> m_ItemList;
};

class ElementPuzzleGroup : public SlotPuzzleGroup {
public:
    ElementPuzzleGroup() = default;
    ElementPuzzleGroup(const ElementPuzzleGroup& other) : SlotPuzzleGroup(other) {}

    bool SetData() override;

    // The entries made by the last fill, in order.
    const std::vector<engine::Ref<engine::SceneObject>>& Entries() const { return m_Entries; }

protected:
    void Awake() override;

private:
    void Bind();

    bool m_Bound = false;
    engine::Ref<engine::SceneObject> m_AreaPiece, m_Piece;
    std::vector<engine::Ref<engine::SceneObject>> m_Entries;
};

class WindowPuzzlePiece : public WindowUI {
public:
    // The colour groups and their colours, top down.
    static constexpr int GROUP_COUNT = 5;
    static constexpr std::array<EItemColorType, GROUP_COUNT> kColours = {eICT_White, eICT_Blue, eICT_Purple, eICT_Orange,
                                                                         eICT_Golden};
    static constexpr int ROW_PIECES = 5;

    WindowPuzzlePiece() { m_BtnCD = 1.0f; }
    WindowPuzzlePiece(const WindowPuzzlePiece& other) : WindowUI(other) {}

    void GetChilds() override;
    void Init() override;
    // Stacks the visible groups and sizes the content.
    void SetInfoHeight();

    ElementPuzzleGroup* Group(int k) const { return m_ElementPuzzleGroups[static_cast<std::size_t>(k)].get(); }
    engine::RectTransform* Content() const { return m_ScrollViewContent.get(); }

private:
    engine::Ref<engine::RectTransform> m_ScrollViewContent;
    std::array<engine::Ref<engine::RectTransform>, GROUP_COUNT> m_AreaGroups;
    std::array<engine::Ref<engine::GridLayoutGroup>, GROUP_COUNT> m_LayoutGroups;
    std::array<engine::Ref<ElementPuzzleGroup>, GROUP_COUNT> m_ElementPuzzleGroups;
    float m_GroupX = 0.0f;
};

}  // namespace TzUI
