#pragma once
// TzUI::WheelUI: the roulette screen "ui_wheel". It shows the store's
// roulette (or, in ticket mode, the roulette of the ticket used): title,
// wheel picture, the balance in the roulette's currency, the spin offers (a
// free spin while free spins remain, else a single and a multi spin, plain
// or discounted), the spending score with its reward, and the prizes below.
// A spin is bought through the server, which draws the prize; the wheel
// then turns four seconds, eased, and lands on the won sector, and the
// result window reveals the prize, or ten of them one after another, rare
// gems marked. Between spins the wheel can be turned with a finger and
// coasts to a stop; the pointer ticks at each sector boundary.
//
// A result that arrives before the ticket's roulette is known is kept and
// shown once the roulette has loaded. A failed spin brings the menu back.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/GachaInfoData.h"
#include "data/player/SRouletteData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemData;

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class ElementItem;
class ListItemTableViewController;
class ItemListContent;

// The wheel's easing: 100 keys at u = 0, 0.01, .., 0.99 of 1 - (1 - u)^3,
// flat at every key, smooth between them, the last key's value from 0.99 on.
class WheelCurve {
public:
    WheelCurve();
    float Evaluate(float u) const;

private:
    std::array<float, 100> m_Keys{};
};

struct WheelContentData {
    int32_t ItemGroup = 0, ItemID = 0, ItemNum = 0;
    WheelContentData(int32_t group, int32_t id, int32_t num) : ItemGroup(group), ItemID(id), ItemNum(num) {}
};

class WheelUI : public MainMenu {
public:
    static constexpr int DF_GET_TEN_GACHA = 10;
    static constexpr int DF_GACHA_RARE_LV = 4;
    static constexpr float deltaReduce = 0.8f;
    static constexpr float deltaLimit = 5.0f;

    WheelUI() = default;
    WheelUI(const WheelUI&) = default;

    bool m_IsRouletteFromItem = false;
    uint32_t m_RouletteFromItemID = 0;
    std::shared_ptr<SRouletteData> m_RouletteData;
    std::shared_ptr<SRouletteRec> m_RouletteRec;
    std::vector<std::shared_ptr<GachaInfoData>> m_GachaInfoDataGroup1, m_GachaInfoDataGroup3;
    std::vector<std::shared_ptr<ItemData>> Type2List;
    uint32_t PlayerValue = 5000;
    int PlayerTimes = 0;
    bool m_CanGetNewOne = true;
    std::vector<int> ItemList, ItemNums, ItemStarList;

    // Motion and reveal state.
    bool m_isSpinning = false;
    bool m_isClickPlay = false;
    bool m_isMouseDrag = false;
    float deltaRotation = 0.0f;
    float previousRotation = 0.0f, currentRotation = 0.0f;
    int randomTime = 0;
    int itemNumber = 0;
    int m_PlayCount = 0;
    std::vector<int> m_RareItemList;
    bool m_IsItemOnePlayed = false;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void SetBotInfo();
    void SetCurrency();
    void SetTopData();
    void SetGachaBtn();
    void InitFailed();
    void DefaultMenu(bool apply);
    void HideMenu(bool apply);

    void ClickBtnGachaFree();
    void ClickBtnGachaOne();
    void ClickBtnGachaTen();
    bool CheckMoney(uint32_t cost);

    // The receiver's result: builds the result, reloads, and spins (after
    // `delayTime` s; the score window first when a score reward came).
    void SetGetItem(float delayTime);
    void ClickPlay();
    void CloseWindowScore();
    void SetGachaItemData();
    void OpenWindowItemGet();
    void CloseWindowItemGet();
    void DownOnWheel();
    void SpinWheel(float time, float maxAngle, bool openGet);
    static float AngleBetweenPoints(const engine::Vector2& position1, const engine::Vector2& position2);

    // The wheel's angle in [0, 360).
    float WheelAngle() const;
    void SetWheelAngle(float degrees);
    const WheelCurve& curve() const { return m_Curve; }
    const std::vector<engine::Ref<engine::SceneObject>>& ItemElements() const { return m_ItemElements; }
    engine::SceneObject* ItemElementOne() const { return m_ItemElementOne.get(); }
    int Ticks() const { return m_Ticks; }
    bool HasPendingResult() const { return m_PendingDelay.has_value(); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Spin {
        float elapsed = 0.0f, duration = 0.0f, start = 0.0f, total = 0.0f, previous = 0.0f;
        bool openGet = false;
    };
    void StepMotion();
    void StepSpin();
    void StepReveal();
    void ShowGachaItemElements();
    void Tick();
    bool IsRare(int id) const;
    engine::Vector2 WheelCentreAndPointer(engine::Vector2& pointer) const;
    void Confirm(const std::string& title, const std::string& text, int costType, const std::string& cost, void (WheelUI::*ok)());
    void GetGachaFree();
    void GetGachaOne();
    void GetGachaTen();
    void Send(int mode);
    static void SetTag(const engine::Ref<engine::Image>& image, ERouletteLabelTag tag);
    void SetCurrencyIcon(bool gold);
    void Layout(int currencyPrizes);

    WheelCurve m_Curve;
    std::optional<Spin> m_Spin;
    std::optional<float> m_PendingDelay;  // a result kept until the roulette loads
    int m_Ticks = 0;
    bool m_PlusBound = false;
    bool m_Initialised = false;

    engine::Ref<engine::SceneObject> m_Content, m_Bottom, m_AreaScore, m_ScoreGot, m_Currency, m_Buttons;
    engine::Ref<engine::Text> m_Title, m_NumTime, m_ScoreValue, m_NumCurrency;
    engine::Ref<engine::Slider> m_ScoreSlider;
    engine::Ref<engine::SceneObject> m_Wheel;
    engine::Ref<engine::Image> m_WheelImage;
    engine::Ref<engine::UITweener> m_TickTween;
    engine::Ref<engine::Button> m_Plus;
    struct Offer {
        engine::Ref<engine::SceneObject> node;
        engine::Ref<engine::Text> price, discount, times, time;
        engine::Ref<engine::Image> tag;
    };
    Offer m_Free, m_One, m_OneDiscount, m_Ten, m_TenDiscount;
    engine::Ref<engine::SceneObject> m_WindowScore, m_WindowItemGet, m_ItemConfirm, m_ItemTemplate;
    engine::Ref<engine::SceneObject> m_AreaItem, m_AreaList, m_AreaItem01, m_AreaRule;
    engine::Ref<ListItemTableViewController> m_CurrencyList;
    engine::Ref<ItemListContent> m_ItemGrid;
    std::vector<engine::Ref<engine::SceneObject>> m_ItemSpots;
    std::vector<engine::Ref<engine::Text>> m_ItemNames;
    std::vector<engine::Ref<engine::SceneObject>> m_ItemElements;
    std::vector<engine::Ref<engine::Animator>> m_ItemPopOutAnimators;
    std::vector<int> m_IconPrize;  // the prize each icon shows (unknown prizes have none)
    engine::Ref<engine::SceneObject> m_ItemSpotOne, m_ItemElementOne;
    engine::Ref<engine::Text> m_ItemNameOne;
};

}  // namespace TzUI
