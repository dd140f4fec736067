#pragma once
// TzUI::SlotFloor / ElementFloor: one stage button on a layer map. The slot
// holds the stage (scene id), its place, its button icon and type icon and
// the floor kind; the element places itself at that place, shows the
// stage's name and, by the selected stage, its state: an abyss floor below
// the stage to fight next (parameter 523 plus the cleared index plus 1)
// looks cleared ("panel_map02", "icon_map02"), the others not
// ("panel_map01", "icon_map01"), and the floor of the selected stage shows
// its marker "target".
//
// The floor's own image shows the button icon. Nodes (all optional): "panel" and "icon" (images), "icon_type" (the type
// icon), "txt_name" (the stage's name), "target" (the selection marker).
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "ui/framework/IElement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

enum class EFloorType : int { eFT_MapTower = 0, eFT_Abyss = 1 };

class SlotFloor : public IElement {
public:
    SlotFloor() = default;
    SlotFloor(const SlotFloor&) = default;

    int ID = 0;  // the stage's scene id
    engine::Vector2 Pos;
    std::string AreaIcon;
    std::string TypeIcon;
    EFloorType FloorType = EFloorType::eFT_MapTower;

    // No stage: id 0, the place zero, no icons.
    void Clear();
};

class ElementFloor : public SlotFloor {
public:
    ElementFloor() = default;
    // A copied floor finds its own nodes.
    ElementFloor(const ElementFloor& other) : SlotFloor(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // Shows or hides the selection marker.
    void SetTarget(bool on);
    // The cleared look and the marker by the selected stage `sceneID`.
    void SetState(int sceneID);
    // The floor looks cleared (after SetState).
    bool Cleared() const { return m_Cleared; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_Button, m_Panel, m_Icon, m_TypeIcon;
    engine::Ref<engine::Text> m_Name;
    engine::Ref<engine::SceneObject> m_Target;
    bool m_Cleared = false;
};

}  // namespace TzUI
