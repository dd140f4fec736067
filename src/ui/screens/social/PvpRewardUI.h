#pragma once
// TzUI::PvpRewardUI: the arena tier screen "ui_pvp_reward": the player's own
// ranking, the tier page (each tier's starting points, "0+" for a tier
// without rows) and the reward page (ClassTableViewController). The page
// shown follows the tabs as they stand at Init.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/ClassTableViewController.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class PvpRewardUI : public MainMenu {
public:
    static constexpr int kTiers = 10;

    PvpRewardUI() = default;
    PvpRewardUI(const PvpRewardUI& other) : MainMenu(other) {}

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }

    ClassTableViewController* List() const { return m_List.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_NowRank;
    std::vector<engine::Ref<engine::SceneObject>> m_Pages;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    std::vector<engine::Ref<engine::Text>> m_RankScoreText;
    engine::Ref<ClassTableViewController> m_List;
};

}  // namespace TzUI
