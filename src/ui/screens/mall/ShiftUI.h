#pragma once
// TzUI::ShiftUI: the gacha result screen "ui_shift", a feature screen on the
// hub's menu bar (back button only). The gacha stage fills it with the draw
// and pushes it (or, for a draw again from it, refreshes it in place). A hero
// draw shows the heroes one at a time (portrait, job, country, rarity, stars,
// average rating and what the draw made of it: new, star up or souls, judged
// against the roster snapshot the gacha screen took), a tap showing the next;
// after the tenth hero of a ten draw the ten appear in a grid. An item draw
// reveals one item, or ten one after another (all at once on a tap). Draw
// again, confirm and the hero's collection page are its buttons; after a
// notable draw the first press asks once for a store rating (WindowComment).
#include <functional>
#include <memory>
#include <vector>

#include "data/player/HeroDataGacha.h"
#include "data/tables/EBioJobType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/hero/SlotHero.h"
#include "ui/screens/mainmenu/MainMenu.h"

struct GachaResult;

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class ShiftUI : public MainMenu {
public:
    enum EShiftShowType : int32_t { ESST_GachaItem = 0, ESST_GachaHero = 1 };
    enum EHeroGachResult : int32_t { eHGR_FirstGet = 0, eHGR_StarUp = 1, eHGR_SoulChange = 2 };

    static constexpr int DF_APPRAISE_STAR_MAX = 5;
    static constexpr int DF_GET_TEN_GACHA = 10;
    static constexpr int DF_GACHA_RARE_LV = 4;
    static constexpr float CONTINUE_SHOW_INTERNAL = 0.3f;
    static constexpr const char* NORMAL_HERO_SOUND = "uisound70054_1";
    static constexpr const char* RARE_HERO_SOUND = "uisound70054_2";
    static constexpr const char* STAR_EFFECT = "s70056";

    // One result spot.
    class GachaElement {
    public:
        EShiftShowType m_gachaType = ESST_GachaItem;
        engine::Ref<engine::SceneObject> m_spotGo;
        engine::Ref<engine::Text> m_nameTxt;
        engine::Ref<engine::SceneObject> m_elementGo;
        // The element's pop-out animator, when its template has one.
        engine::Ref<engine::Animator> m_animator;
        bool m_isReady = false;

        void AddElement(engine::SceneObject* prefab);
        void SetElement(ILoadAdapter* loader, int itemID, int star);
        void SetElement(const GachaAvatarData& avatar);
        void ActiveElement(bool on);
        void OpenElementEffect(int kind);
        void Reset();
    };

    ShiftUI() = default;
    ShiftUI(const ShiftUI&) = default;

    // The gacha stage's side: the held result screen (loaded, not pushed,
    // when none) set to the draw; then the draw shown on it.
    static void PrepareGachaResult(const ::GachaResult& result, std::function<bool()> stillWanted);
    static void ShowGachaResult(const ::GachaResult& result);
    // The result screen held for the stage (prepared, or open), or null.
    static ShiftUI* Prepared();

    EShiftShowType m_PageType = ESST_GachaHero;
    bool InteractableGachaAgainBtn = false;
    bool IsGachaControllerEnd = false;
    bool ReadyToShowTen = false;
    int HeroCounter = 0;
    int GachaHeroID = 0;
    int GachaHeroStar = 0;
    EHeroGachResult GachaResult = eHGR_FirstGet;
    bool m_ShowAppRating = false;
    std::vector<int> HeroIDList, HeroStarList;
    std::vector<HeroDataGacha> HeroDataRecord;
    std::vector<int> ItemList, ItemStarList;
    bool IsItemOnePlayed = false;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void SetGachaHeroData();
    void SetGachaItemData();
    void ResetGacha();
    void HeroAgainReset();
    void PrepareHeroDataForShow();
    void PrepareTenHeroShows();
    void ShowNextHero();
    bool ContinueShowElements(std::vector<GachaElement>& list, int total);
    bool SetItemElement(GachaElement& element, int itemID, int itemStar);
    void SetUIHeroBasicInfo(int heroID);
    void SetUIHeroCurrentInfo(int heroID, int heroStar);
    void SetUIHeroEffectSound(int heroStar);
    static int GetSoulAmount(int heroStar);
    bool IsTouchOnUI() const;
    void HideMenuBack(bool hide);

    void GachaAgain();
    void Confirm();
    void OpenCollection();
    bool ShowAppRating();

    void TweenerShowEndEvent();
    void TweenerZoomEndEvent();
    void TweenerTenLeftEndEvent();
    void TweenerTenRightEndEvent();

    static bool ShowAppRating_HeroStar_Rule(int star) { return star > 1; }
    static bool ShowAppRating_Item_Rule(int star) { return star > 1; }
    static bool ShowAppRating_HeroTen_Rule(int count) { return count == 10; }

    const std::vector<GachaElement>& HeroTenElements() const { return m_heroTenElements; }
    const std::vector<GachaElement>& ItemTenElements() const { return m_itemTenElements; }
    const GachaElement& ItemOneElement() const { return m_itemOneElement; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindChilds();
    void RemoveStarEffects();
    static void TweenerSwitch(engine::UITweener* tween, bool on, bool rewind);
    bool PrimaryPress() const;

    int m_PlayCount = 0;
    std::vector<int> m_RareItemList;
    float m_elementShowTimer = 0.0f;
    std::vector<int> m_effectInstanceID;
    std::vector<GachaElement> m_heroTenElements, m_itemTenElements;
    GachaElement m_itemOneElement;
    bool m_IsInit = false;

    engine::Ref<engine::SceneObject> m_Gacha, m_AreaModel, m_AreaTenHero, m_AreaItem, m_StarUpEffect, m_AppearEffect,
        m_AppearNormal, m_AppearRare, m_AreaSoul, m_RepeatEffect, m_AreaStar, m_TenHeroEffect, m_ItemEffect,
        m_AvatarPrefab, m_ItemPrefab, m_BtnAgainGo, m_BtnConfirmGo;
    engine::Ref<engine::Button> m_BtnAgain;
    engine::Ref<engine::Text> m_TxtAgain, m_HeroName, m_HeroFeatures, m_RoleText, m_Evaluate, m_Country, m_Souls;
    engine::Ref<engine::Image> m_Portrait, m_SoulPortrait, m_RoleIcon, m_Rarity, m_CountryIcon;
    std::vector<engine::Ref<engine::Image>> m_RatingStars;
    engine::Ref<engine::UITweener> m_TweenShow, m_TweenChange, m_TweenLeft, m_TweenRight, m_TweenZoom, m_TweenText;
};

// The store-rating prompt "window_comment": yes opens the store's review
// page, no declines; either answer is kept and sent, and the prompt never
// shows again.
class WindowComment : public WindowUI {
public:
    WindowComment() = default;
    WindowComment(const WindowComment&) = default;

    // The rating prompt is switched on, the player is known and has not
    // answered (or was asked to be asked again).
    static bool WindowCommentShowCheck();

    void GetChilds() override;
    void Init() override {}
    void ClickConfirmBtn();
    void ClickCancelBtn();
    void ClickWindowOutSide() override {}
};

}  // namespace TzUI
