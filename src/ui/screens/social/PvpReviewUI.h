#pragma once
// TzUI::PvpReviewUI: the arena history screen "ui_pvp_review": the fights of
// the history (PkReviewTableViewController) and the wins among them. A
// row's replay, once the server has sent its record (eER_PVPReview_Fight),
// is handed to the scene loader; a missing or wrong battle mode logs, tells
// the player and loads nothing.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/PkReviewTableViewController.h"

namespace engine {
class Text;
}  // namespace engine

namespace TzUI {

class PvpReviewUI : public MainMenu {
public:
    PvpReviewUI() = default;
    PvpReviewUI(const PvpReviewUI& other) : MainMenu(other) {}

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void PvpReviewStart();

    const engine::Ref<engine::SceneObject>& AvatarPrefab() const { return m_ElementAvatarPrefab; }
    PkReviewTableViewController* List() const { return m_List.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_NumberWinner;
    engine::Ref<PkReviewTableViewController> m_List;
    engine::Ref<engine::SceneObject> m_ElementPrefab, m_ElementAvatarPrefab;
};

}  // namespace TzUI
