#pragma once
// TzUI::HeroUI: the hero detail screen "ui_hero", on the hub's menu bar
// (back button only). It shows one owned hero (m_HeroID, its template id):
// titles, level with its cap, experience bar, power, stars, its model turned
// by dragging, six gear slots, and the info page (persona, job, the five
// attributes with their radar, affection, and the growth buttons). Previous
// and next step through m_TeamHeros, wrapping at both ends.
//
// The skill page lists the five skills with their level-up for gold; the
// awakening-skill page (awakened heroes) shows the awakening skill with its
// level-up for conquest points and gold, and the spirit slot.
//
// Openers load it without init, set m_HeroID and m_TeamHeros on the screen
// that arrives and push it (MainUI::SetUI), which runs Init.
//
// While the level-up window's item row is open the top area shows the
// preview of the chosen count (HeroSliderPreviewShow, OnWindowItemEanble,
// SetHeroDataPreview, ResetPreview).
//
// Every frame: the radar is drawn once per hero values (a radar value of 0
// or below keeps it undrawn and skips the red dots that frame), then the red
// dots of the level-up, evolve, awaken, skill, gear and awakening-skill kinds
// are shown by their rules (RedPoint).
//
// Experience percentages stay within 0..100 even when the level rows and
// the hero's experience disagree.
//
// A redraw after a change (IsRefresh) plays what grew: the level-up effect,
// the heart effect restarted with its sound (info page), the skill-up effect
// "s70053" (skill pages) and the star-up effect "s70014", both made once at
// the model and replayed after; the screen's load batch brings the two.
//
// The screen holds one hero model: a model it replaces, and the one it holds
// when it goes, are destroyed and released by name (kind Hero).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/EHeroEquipType.h"
#include "data/tables/ESpellClass.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPolygon.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/screens/hero/RedPoint.h"
#include "ui/screens/mainmenu/MainMenu.h"

class HeroData;
class ModelHelper;
class SpellLearnData;
class SpellQueryRow;

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementItem;

class HeroUI : public MainMenu {
public:
    static constexpr int DF_ALL_EQUIP_AMOUNT = 6;
    static constexpr int DF_LV_EQUIP_AMOUNT = 4;
    enum EPage { ePage_Info = 0, ePage_Skill = 1, ePage_AwakeSkill = 2 };

    HeroUI();
    HeroUI(const HeroUI& other);

    // The hero ids previous and next cycle through (empty: no cycling).
    std::vector<int> m_TeamHeros;
    int m_HeroID = 0;
    std::shared_ptr<HeroData> m_HeroData;

    static constexpr const char* kStarUpEffect = "s70014";
    static constexpr const char* kSkillUpEffect = "s70053";

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void RefreshSetData(bool IsDataRefresh);
    void SetTopData(bool IsRefresh);
    // Titles, level line, experience bar and power.
    void SetHeroData(bool IsRefresh);
    void SetStar(bool IsRefresh);
    void SetEquip();
    void SetEquipGemData();
    void SetModel();
    void SetTabState();
    void InitInfo();
    void SetHeroAttribute();

    // ---- the level-up window's preview ----
    void HeroPowerPreviewShow(bool isShow, int power);
    void HeroSliderPreviewShow(bool isShow);
    void OnWindowItemEanble(bool isEnable);
    void ResetPreview();
    void SetHeroDataPreview(uint32_t previewExp, int previewLv, int previewPower);

    // ---- buttons ----
    void UpgradeBtnClick();
    void EvolveBtnClick();
    void AwakeBtnClick();
    void StoryBtnClick();
    void GalaxyBtnClick();
    void InfoBtnClick(bool windowSwitch);
    void ClickEquip(EHeroEquipType equipPos);
    void ClickTrophy(EHeroEquipType eEquipPos);
    void BtnPreV();
    void BtnNext();

    // ---- the skill page (spell classes 0..4) ----
    struct SkillInfoData {
        std::string m_Type, m_Name, m_Level, m_Tip, m_Learn, m_Cost;
        bool m_IsLock = false;
        bool m_IsLevelUp = false;
        int m_GetEP = 0;
        int m_CostEP = 0;
        int m_TextCD = 0;
    };
    // The learned rank of a class (0: learnable, not learned; -1: no skill),
    // with its next learn step and its spell.
    static int GetLeranSkill(const HeroData& heroData, ESpellClass spellclass, const SpellLearnData*& spellLearnData,
                             const SpellQueryRow*& spellInfo);
    static std::string GetSkillType(ESpellClass spellClass);
    void LoadSkill();
    void SetInfo(ESpellClass index);
    void SkillBtn(ESpellClass index) { SetInfo(index); }
    // Raises the selected skill for its gold, or offers the shop when short.
    void SkillUpBtnClick();
    ESpellClass SkillIndex() const { return m_skillIndex; }
    const SkillInfoData& SkillInfo(int spellClass) const { return skillInfoData[static_cast<std::size_t>(spellClass)]; }

    // ---- the awakening-skill page (spell class 5) and the spirit slot ----
    void SetSpirit();
    // Opens the spirit bag unless it is open.
    void EquipSpiritBtnClick();
    void SetAwakeSkill();
    void LoadAwakeSkill() {
        SetSpirit();
        SetAwakeSkill();
    }
    // Raises the awakening skill for its conquest points and gold, or tells
    // which of the two is short (the conquest points first).
    void AwakeSkillUpBtnClick();

    // The experience share of `exp` from the row of `level` to the row of
    // min(cap, level + 1), in percent within 0..100; `atCap` is the share
    // when both rows hold the same threshold. False without the two rows.
    static bool ExpPercent(int level, int cap, uint32_t exp, float atCap, float& percent);

    // ---- what tests read ----
    ElementItem* SpiritItem() const;
    const std::array<float, 5>& Values() const { return m_value; }
    const std::array<float, 5>& PolygonValues() const { return m_polygonValue; }
    bool IsRenderPolygon() const { return m_isRenderPolygon; }
    const RedPoint& RedPoints() const { return m_RedPoint; }
    int StarObjects() const { return static_cast<int>(m_StarObjects.size()); }
    engine::UIPolygon* Polygon() const { return m_ObjPolygon.get(); }
    engine::SceneObject* StarUpEffect() const { return m_StarUpEffect.get(); }
    engine::SceneObject* SkillUpEffect() const { return m_SkillUpEffect.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void BindButton(const char* path, void (HeroUI::*handler)());
    void StepTo(int position);
    void LoadHeroCallBack(engine::Ref<engine::SceneObject> model, const std::shared_ptr<ModelHelper>& holder);
    // Destroys the holder's model and releases it by its name (heldName
    // when the model has gone already).
    static void ReleaseModel(ModelHelper& holder, const std::string& heldName = std::string());
    // The effect made from the loader's template at the shown model (under
    // the model anchor at the model's place), or null without a model.
    engine::Ref<engine::SceneObject> MakeModelEffect(const char* name);
    void OpenGrowthWindow(UIName::EUI window);
    void GetSkillChilds();
    void GetAwakeSkillChilds();
    // The gold-short box of both level-ups, whose yes opens the currency shop.
    void ShowGoldShort(int cost);

    std::array<float, 5> m_value{};
    std::array<float, 5> m_polygonValue{};
    bool m_isRenderPolygon = false;
    int m_LastLv = 0;
    int m_LastStar = 0;
    std::string m_LastModel;
    std::string m_HeldModelName;  // the shown model's object name
    RedPoint m_RedPoint;
    std::shared_ptr<ModelHelper> m_modelHelper;

    std::vector<engine::Ref<engine::SceneObject>> m_Pages;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<engine::SceneObject> m_AreaStar, m_HeroModel, m_StarTemplate, m_AwakeStarTemplate;
    std::vector<engine::Ref<engine::SceneObject>> m_StarObjects;
    engine::Ref<TriggerRotationModel> m_HeroRatationModel;
    engine::Ref<engine::Text> m_HeroTitle, m_HeroName, m_HeroLevel, m_HeroPower;
    engine::Ref<engine::Text> m_HeroExp, m_HeroExpPreview, m_LevelPlus, m_PowerPlus;
    engine::Ref<engine::SceneObject> m_HeroExpArea, m_HeroExpPreviewArea, m_PreviewBar, m_PreviewHandleEffect;
    engine::Ref<engine::Slider> m_HeroSlider, m_HeroSliderPreview;
    engine::Ref<engine::SceneObject> m_EffectLevelUp, m_EffectHeart, m_EffectLevelUpChild, m_EffectHeartChild;
    engine::Ref<engine::SceneObject> m_StarUpEffect, m_SkillUpEffect;
    engine::Ref<engine::SceneObject> m_BtnPrev, m_BtnNext;
    std::array<engine::Ref<engine::SceneObject>, DF_ALL_EQUIP_AMOUNT> m_EquipSlots;
    std::array<engine::Ref<engine::Image>, DF_ALL_EQUIP_AMOUNT> m_IconEquip;
    std::array<engine::Ref<engine::Text>, DF_LV_EQUIP_AMOUNT> m_TxtEquipLv;
    std::array<engine::Ref<engine::SceneObject>, DF_LV_EQUIP_AMOUNT> m_IconEquipGem;
    std::array<engine::Ref<engine::Image>, DF_LV_EQUIP_AMOUNT> m_FrameEquip;
    engine::Ref<engine::Text> m_TextPersona, m_TextRoleText, m_TextLoveLV, m_TextLoveLVPercent;
    engine::Ref<engine::Image> m_ImageRoleIcon;
    engine::Ref<engine::Slider> m_SliderLove;
    engine::Ref<engine::UIPolygon> m_ObjPolygon;
    std::array<engine::Ref<engine::Text>, 5> m_ListPolygonValue, m_ListValue;
    engine::Ref<engine::SceneObject> m_WindowTip;
    engine::Ref<engine::Button> m_BtnUpgrade, m_BtnEvolve, m_BtnAwake;

    std::array<SkillInfoData, 5> skillInfoData;
    ESpellClass m_skillIndex = eSC_None;
    std::array<engine::Ref<engine::Image>, 5> m_SkillIcon, m_SkillLock, m_LevelUp;
    std::array<engine::Ref<engine::SceneObject>, 5> m_SkillEffect;
    std::array<engine::Ref<engine::Image>, 2> m_InfoIcon;
    std::array<engine::Ref<engine::Text>, 8> m_InfoText;
    std::vector<engine::Ref<engine::Image>> m_EPStartList;
    engine::Ref<engine::Button> m_SkillupBtn;
    engine::Ref<engine::SceneObject> m_TxtSkillMoney, m_TxtSkillMoneyIcon, m_AreaCD;
    engine::Ref<engine::Text> m_TextCD;

    engine::Ref<engine::Text> m_SpiritTip;
    engine::Ref<ElementItem> m_SpiritItem;
    engine::Ref<engine::Image> m_AwakeSkillIcon;
    engine::Ref<engine::SceneObject> m_AwakeSkillLock;
    engine::Ref<engine::Text> m_AwakeSkillType, m_AwakeSkillName, m_AwakeSkillLevel, m_AwakeSkillTip, m_AwakeSkillLearn;
    engine::Ref<engine::Text> m_AwakeSkillCostTowerToken, m_AwakeSkillCostMoney;
    engine::Ref<engine::Button> m_AwakeSkillUpBtn;
};

}  // namespace TzUI
