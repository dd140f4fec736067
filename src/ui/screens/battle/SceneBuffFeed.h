#pragma once
// TzTurnBattle::SceneBuffFeed: what feeds the field buff row. A component put
// beside the row (BuffIconControler) on the field overlay's
// "area_scenebuff": it carries the scene's buffs (the character record's
// scene buff list, which the stage set-up and the world events change) on a
// buff controller of its own, as a field owner (the buffs eternal), and the
// row observes that controller. The list is compared every frame; a change
// is applied to the controller, whose notice redraws the row.
#include <memory>
#include <vector>

#include "battle/rules/IInstAble.h"
#include "engine/Component.h"

class BuffController;

namespace TzTurnBattle {

class SceneBuffFeed : public engine::Component, public IInstAble {
public:
    SceneBuffFeed();
    ~SceneBuffFeed() override;

    void Start() override;
    void Update() override;

    // ---- IInstAble: a field owner ----
    int GetInstAbleID() override { return 0; }
    bool IsBattleInster() override { return false; }
    IBaseAttr* GetAttrData() override { return nullptr; }
    ShowBuffData* GetShowBuffData() override { return nullptr; }

    BuffController* Controller() const { return m_Controller.get(); }
    // Applies the scene buff list to the controller now when it changed.
    void Refresh();

private:
    std::unique_ptr<BuffController> m_Controller;
    std::vector<int> m_Shown;  // the scene buffs the controller carries
};

}  // namespace TzTurnBattle
