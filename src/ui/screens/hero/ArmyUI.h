#pragma once
// TzUI::ArmyUI: the hero roster "ui_army", the owned heroes in the shared
// grid with job tabs, a sort button, the hero count against the roster limit
// and a hint. It serves three purposes by Type: the plain roster from the
// hub (its team button leads on to team formation); choosing the main hero
// shown on the own profile (confirm sets and sends it); choosing the heroes
// of the maze map's current group (confirm hands them to the maze screen).
// Opened without a type (a hero item) it is the plain roster without the
// team button. Closing it marks every new hero read.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/EBioJobType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

// The screen the roster serves.
enum class EArmyType : std::int32_t { eNone = 0, eMainMenu = 1, eUserUI = 2, eMapMazeUI = 3 };

class ArmyUI : public MainMenu, public ISortedScreen {
public:
    ArmyUI() = default;
    ArmyUI(const ArmyUI& other) : MainMenu(other) {}

    EArmyType Type = EArmyType::eNone;
    int MainHeroTampleID = 0;
    // The maze group's picks; none until the grid fills it.
    std::optional<std::vector<int>> AssignedHeroTampleIDs;
    int TextIndex = 0;
    EBioJobType ClassSort = eBJT_None;

    // What the hub's roster entry sets on the arrived screen.
    static void OpenPlain(UI& screen);
    // Loads the roster without init and shows it serving `type`, while the
    // opener still exists.
    static void OpenFor(EArmyType type, engine::Ref<engine::Component> opener);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetHeroType(EBioJobType type);
    void SortBtnClick();
    void UpdateSort() override;
    void BtnConfirmClick();
    void BtnGoTeamUI();

    ItemListContent* Grid() const { return m_ItemListContent.get(); }
    EItemListType ListType() const { return m_itemListType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();

    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<engine::Button> m_BtnConfirm, m_BtnTeam;
    engine::Ref<engine::Text> m_TextHero, m_TextHint;
    EItemListType m_itemListType = EItemListType::eILT_Army;
};

}  // namespace TzUI
