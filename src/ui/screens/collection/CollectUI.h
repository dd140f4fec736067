#pragma once
// TzUI::CollectUI: the hero collection screen "ui_collect", a feature screen
// on the hub's menu bar (back and menu buttons only). The looping carousel at
// the bottom pages through the five collection groups; the selected group's
// heroes are listed in rows of three, the owned ones first, the missing ones
// as dark silhouettes; the top shows the heroes owned out of all collection
// rows. A tap on a hero opens its encyclopedia page ("ui_collection").
//
// Every visit starts at group 1 (UI::m_CollectSort); the list follows the
// carousel when its snap ends, or at once when a group page's toggle is
// switched on. New marks seen on this visit are read once the screen goes.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/collection/CollectRows.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Text;
}

namespace TzUI {

class CollectUI : public MainMenu {
public:
    CollectUI() = default;
    CollectUI(const CollectUI& other) : MainMenu(other) {}

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void UpdateAllData();
    void SetData();
    // Moves the carousel to group `index` + 1 and lists it.
    void SetGroup(int index);

    CollectItemTableViewController* m_ItemList() const { return m_List.get(); }
    CollectLoopTableViewController* m_CollectLoop() const { return m_Loop.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<CollectItemTableViewController> m_List;
    engine::Ref<CollectLoopTableViewController> m_Loop;
    engine::Ref<engine::SceneObject> m_CollectLoopCell;
    engine::Ref<engine::Text> m_NumCollect;
};

}  // namespace TzUI
