#pragma once
// TzUI::SlotFloor / ElementFloor: one floor on a layer map (a tower layer or
// an abyss layer). The slot holds the floor's scene id, its place, its button
// icon and type icon, the lock flag, the floor kind, the template of the
// ranked-player views and the floor's scene row; the element places itself
// at that place, shows the floor's name and, by the selected floor, its
// state: a floor below the next one to fight (tower: parameter 225 plus the
// tower level plus 1; abyss: parameter 523 plus the cleared index plus 1)
// looks cleared ("panel_map02", "icon_map02"), the others not ("panel_map01",
// "icon_map01"), and the selected floor shows its mark. Tower floors show the
// players ranked on their level on up to three spots; tapping a spot opens
// the floor's ranking.
//
// The floor's own image shows the button icon. Nodes (all optional):
// "icon_panel" (or "panel") and "icon_stage02" (or "icon"): images;
// "icon_type": the type icon; "txt_quiz" (or "txt_name"): the floor's name;
// "icon_site" (or "target"): the selection mark; "icon_tip": a tip mark,
// hidden; "area_friend" with "spot_user01" to "spot_user03": the rank spots.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/IElement.h"
#include "ui/screens/social/NodeMapData.h"

class FriendData;
class SceneQueryRow;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementUser;

enum class EFloorType : int { eFT_MapTower = 0, eFT_Abyss = 1 };

class SlotFloor : public IElement {
public:
    SlotFloor() = default;
    SlotFloor(const SlotFloor&) = default;

    int ID = 0;  // the floor's scene id
    engine::Vector2 Pos;
    std::string AreaIcon;
    std::string TypeIcon;
    bool IsLock = true;
    // The template of the ranked-player views; a floor without it shows no ranks.
    engine::Ref<engine::SceneObject> ElementUsers;
    EFloorType FloorType = EFloorType::eFT_MapTower;
    const SceneQueryRow* SceneData = nullptr;

    // No floor: id 0, the place zero, no scene row, locked, no rank template.
    void Clear();
    // Looks the scene row up; false when it is missing.
    bool SetData() override;
};

class ElementFloor : public SlotFloor {
public:
    enum class EFriendPos : int { ePos1 = 0, ePos2 = 1, ePos3 = 2, eMax = 3 };

    ElementFloor() = default;
    // A copied floor finds its own nodes.
    ElementFloor(const ElementFloor& other) : SlotFloor(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // Shows or hides the selection marker.
    void SetTarget(bool on);
    // UpdateState, UpdateLock and UpdateRank.
    void SetState(int sceneID);
    // The cleared look, the type icon and the marker by the selected floor `sceneID`.
    void UpdateState(int sceneID);
    // The lock by the tower's next floor (parameter 224: every floor up to it, or only it).
    void UpdateLock();
    // The players of the floor's level: the shown ranking's, then the friends'.
    void UpdateRank();
    void ShowRank(const std::vector<std::shared_ptr<FriendData>>& list);
    void HideSpotUses();
    // The floor looks cleared (after UpdateState).
    bool Cleared() const { return m_Cleared; }
    int Level() const { return m_level; }
    const std::vector<engine::Ref<ElementUser>>& Ranks() const { return m_ranks; }
    engine::SceneObject* RankArea() const { return m_RankArea.get(); }
    engine::SceneObject* Spot(int i) const {
        return i >= 0 && i < static_cast<int>(m_SpotUses.size()) ? m_SpotUses[static_cast<std::size_t>(i)].get() : nullptr;
    }

protected:
    void Awake() override;

private:
    // The next floor of the view's kind (0 for another kind).
    int NextFloor() const;

    engine::Ref<engine::Image> m_Button, m_IconPanel, m_IconStage, m_IconType;
    engine::Ref<engine::Text> m_TxtQuiz;
    engine::Ref<engine::SceneObject> m_RankArea, m_IconTip, m_IconSite;
    std::vector<engine::Ref<engine::SceneObject>> m_SpotUses;
    std::vector<engine::Ref<ElementUser>> m_ranks;
    int m_level = 0;
    bool m_Cleared = false;
};

// The floors of a layer view (the tower's and the abyss's layers): the
// marks hidden; on first use `kFloors` views made from `floorTemplate` under
// `layer` (scaled by `scale`, of `kind`, cleared, with the ranked-player
// template `users`, pointer-up bound to `onUp`); then node i of `data` shown
// on floor i and filled (`Init` with `loader`), the other floors hidden.
void PlaceLayerFloors(std::vector<engine::Ref<ElementFloor>>& floors, engine::Transform* layer,
                      engine::SceneObject* floorTemplate, EFloorType kind, const engine::Ref<engine::SceneObject>& users,
                      float scale, const EventTriggerListener::VoidDelegate& onUp, const LayerMapData& data,
                      ILoadAdapter* loader, int kFloors = 5);

}  // namespace TzUI
