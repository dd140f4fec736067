#pragma once
// TzUI::GemUI: the gem bag "ui_gem". It lists the gems of one colour tab in
// the shared item grid ("bottom/scrollview", with the gem panel
// "bottom/scrollview/viewport/content/window_item" under a pressed gem),
// the gem dust held ("top/num_dust") and the gem count against the bag size
// ("top/num_gem", text 324 with the count and parameter 70's text).
//
// Two modes, by who opened it: from the hub (free mode) all four tabs can
// be chosen and the grind toggle "top/btn_grind" turns the grid into a
// multi-select grid whose picks "btn_grinding" crushes into dust after a
// confirmation (text 3045; text 3046 instead when the dust would pass
// parameter 73). From the gear screen (inlay mode, OpenFor) the bag shows
// the slot's colour only, for one hero's piece; the server's confirmed
// inlay or removal (eER_Gem_Equip) closes it and shows the gear screen again.
// "top/btn_organize" opens the sort window on the gem sort setting.
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/EHeroEquipType.h"
#include "data/tables/EItemEquipFlag.h"
#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/GemWindowItem.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemData;

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {


class GemUI : public MainMenu, public ISortedScreen {
public:
    enum EGemTabType : int32_t { eGTT_Red = 0, eGTT_Yellow = 1, eGTT_Blue = 2, eGTT_Green = 3 };
    static constexpr int kTabs = 4;

    GemUI() = default;
    GemUI(const GemUI&) = default;

    // Inlay mode: the hero, the piece's location in the equipment container,
    // the slot and its gem colour.
    int HeroID = 0;
    int EquipLocID = 0;
    EHeroEquipType HeroEquipPos = eHET_Weapon;
    EItemEquipFlag GemType = static_cast<EItemEquipFlag>(0);
    EGemTabType GemTabType = eGTT_Red;

    // The gem colour of an equipment slot and its tab (false for a slot
    // without a gem).
    static bool SlotColour(EHeroEquipType pos, EItemEquipFlag& flag, EGemTabType& tab);
    // Inlay mode from the gear screen: destroys a gem bag already open, loads
    // a new one for the hero's piece at `pos` and shows it; when `opener` is
    // gone by then, the bag is destroyed instead.
    static void OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void UpdateSort() override;

    // Locks the tabs on that one (inlay mode).
    void SetActivateTabType(EGemTabType tab);
    bool CheckTabType(const ItemData& item) const;
    void SetTabType(EGemTabType tab);
    void GrindBtnClick();
    void GrindingBtnClick();
    void SortBtnClick();

    // What crushing the gems at these locations yields (gone ones count 0).
    static int DustYield(const std::vector<int>& locations);
    // What crushing one gem yields: parameter 36 + its rank (m_ExtVar1).
    static int CrushYield(const ItemData& gem);
    static int DustHeld();
    // The dust held plus `yield` passes parameter 73.
    static bool DustWouldOverflow(int yield);
    // A number label of the gem screens: the format is the label's text id
    // (ReadTextIndex) or, when its template text holds "{0}", that template
    // text as it was made, never what the label shows last; otherwise the
    // bare number.
    struct NumberLabel {
        engine::Ref<engine::Text> label;
        std::string format;
        void Bind(engine::Ref<engine::Text> text);
        void Set(int value) const;
        explicit operator bool() const { return static_cast<bool>(label); }
    };

    // The box of too much dust (text 3046, confirm only).
    static void ShowDustFull(engine::Ref<engine::Component> owner);

    ItemListContent* List() const { return m_ItemListContent.get(); }
    GemWindowItem* Panel() const { return m_WindowItem.get(); }
    engine::Toggle* Tab(EGemTabType tab) const;
    engine::SceneObject* GrindToggle() const { return m_BtnGrind.get(); }

protected:
    void Awake() override;

private:
    void Redraw();
    void UpdateEmptyHint();
    static void GoDecompose(std::vector<int> picked);

    engine::Ref<engine::SceneObject> m_BtnGrind;
    engine::Ref<engine::SceneObject> m_BtnGrinding;
    engine::Ref<engine::Text> m_NumGem;
    NumberLabel m_TextDust;
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<GemWindowItem> m_WindowItem;
    engine::Ref<engine::SceneObject> m_EmptyArea;
    std::array<engine::Ref<engine::Toggle>, kTabs> m_ToggleTab;
    std::string m_bagSize;
};

}  // namespace TzUI
