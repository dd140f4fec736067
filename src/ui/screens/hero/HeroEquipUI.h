#pragma once
// TzUI::HeroEquipUI: the gear screen "ui_hero_equip" of one hero, on the
// hub's menu bar (back button only). The top half shows the six gear slots
// (four levelled pieces with level, frame and gem marker, two accessories)
// and the selected piece; the bottom half has the information page (tip,
// five values, the before/after polygons, the strengthen button) and the
// gem page (the gem's tip and up to four buff lines, inlay and refine).
//
// Openers load it without init, set HeroID and EquipPos and push it
// (MainUI::SetUI), which runs Init; Init fails (and the screen manager
// destroys the screen) for a hero not owned or a piece CheckEquip refuses.
//
// The strengthen window (EquipUpGrade) writes UsedItemAmount/UsedItemData
// before its request; after the reply the receivers have the window turn
// the count into the amount used and call ShowStrengthenResult.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/player/EHeroEquipType.h"
#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPolygon.h"
#include "ui/screens/hero/GearSlotRow.h"
#include "ui/screens/hero/RedPoint.h"
#include "ui/screens/mainmenu/MainMenu.h"

class HeroData;
class ItemData;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
class UITweener;
}  // namespace engine

namespace TzUI {

class HeroEquipUI : public MainMenu {
public:
    static constexpr int DF_ALL_EQUIP_AMOUNT = 6;
    static constexpr int DF_LV_EQUIP_AMOUNT = 4;
    enum EEquipPageType { ePT_Info = 0, ePT_Gem = 1 };
    // What a strengthen reply reports (the receivers' kinds).
    enum EStrengthenEquipResult { eSER_Success = 0, eSER_Fail = 1, eSER_Limit = 2 };

    HeroEquipUI() = default;
    HeroEquipUI(const HeroEquipUI&) = default;

    int HeroID = 0;
    EHeroEquipType EquipPos = eHET_Weapon;
    int UsedItemAmount = 0;
    std::shared_ptr<::ItemData> UsedItemData;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    // Loads the screen, sets the hero and the slot and shows it; when the
    // opener is gone by then, the screen is destroyed instead.
    static void OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    // The hero wears a piece at `equipPos` whose item and strengthen level
    // have their table rows.
    bool CheckEquip(EHeroEquipType equipPos) const;
    void SetData();
    void SetEquip();
    void SetEquipGemData();
    void SetNowEquipData(EEquipPageType page);
    void RefreshEquipData();
    void CheckPage();
    void SetAttribute();
    // Base plus strengthen value of the piece at `equipPos` for the
    // attribute of the selected slot (0 without a hero).
    int GetEquiptAttrib(EHeroEquipType equipPos) const;

    void ClickEquipPage(EEquipPageType type);
    void ClickEquip(EHeroEquipType equipPos);
    void ClickTrophy(EHeroEquipType equipPos);
    void UpgradeBtnClick();
    void InlayBtnClick();
    void GemRefineBtnClick();

    // Shows a strengthen reply on the information page: counts, level and
    // attribute gain, effect, sound and voice. On the gem page nothing is
    // shown, and the stored count is reset all the same.
    void ShowStrengthenResult(EStrengthenEquipResult resultType, int resultLV);
    // The receivers' ShowStrengthenResult: the loaded screen shows the
    // result (kind 0 success, 1 fail, 2 limit); nothing without the screen.
    static void ShowStrengthenResultOnScreen(int kind, int level);

    // ---- what tests read ----
    const std::shared_ptr<HeroData>& Hero() const { return m_heroData; }
    int TotalStrengthenValue() const { return m_TotalStrengthenValue; }
    const std::array<float, 5>& PolygonBefore() const { return m_polygonbeforeValue; }
    const std::array<float, 5>& PolygonAfter() const { return m_polygonafterValue; }
    int StarObjects() const { return static_cast<int>(m_stars.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    void GetChilds();
    void OnTweener();
    void SetTabs(EEquipPageType page);
    void InitEquip();
    void SetPageEquip();
    void InitGem();
    void SetAllAttribute();
    void SetNakedAllAttribute();
    // The hero's value of the selected slot's attribute above its base.
    int AbilityAboveBase() const;
    std::shared_ptr<::ItemData> EmbeddedGem() const;
    void CloseAsError();

    std::array<float, 5> m_polygonbeforeValue{};
    std::array<float, 5> m_polygonafterValue{};
    std::array<float, 5> m_Equipvalue{};
    std::array<float, 5> m_value{};
    bool m_isRenderPolygon = true;
    int m_TotalStrengthenLV = 0;
    int m_TotalStrengthenValue = 0;
    std::shared_ptr<HeroData> m_heroData;
    std::vector<engine::Ref<engine::SceneObject>> m_stars;
    ObjectTemplatePtr m_StarPrefab;
    RedPoint m_redPoint;

    engine::Ref<engine::Image> m_NowIconEquip;
    engine::Ref<engine::Text> m_TextTitle, m_TextName, m_TextLv;
    engine::Ref<engine::SceneObject> m_AreaStars, m_Level, m_AreaLimit;
    engine::Ref<engine::Text> m_TotalStrengthenLvText, m_TotalStrengthenValueText, m_TextResult;
    engine::Ref<engine::SceneObject> m_EffectSuccessCanvas, m_EffectSuccess, m_EffectFail;
    engine::Ref<engine::Text> m_AbilityText, m_AbilityNum;
    GearSlotRow m_SlotRow;
    std::array<engine::Ref<engine::SceneObject>, 2> m_Pages;
    std::array<engine::Ref<engine::Toggle>, 2> m_ToggleTab;
    engine::Ref<engine::Text> m_ItemTip, m_EquipText;
    engine::Ref<engine::Image> m_IconRoleEquip;
    std::array<engine::Ref<engine::Text>, 5> m_EquipValue, m_EquipPolygonValue;
    engine::Ref<engine::UIPolygon> m_EquipPolygonBefore, m_EquipPolygonAfter;
    engine::Ref<engine::Button> m_BtnUpgrade;
    engine::Ref<engine::Text> m_ItemTipGem;
    std::array<engine::Ref<engine::SceneObject>, 4> m_BuffBars;
    std::array<engine::Ref<engine::Text>, 4> m_EquipValueGem;
};

}  // namespace TzUI
