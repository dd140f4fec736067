#pragma once
// TzUI::GachaUI: the gacha screen "ui_gacha", a feature screen on the hub's
// menu bar: three tabs (hero, trophy and gem draws), the offers of the tab
// in a looping carousel (the middle one is the current offer), its one- and
// ten-draw buttons with prices, free draws and the free-draw cooldown, the
// draw-token and diamond counts and the shelf banners.
//
// Openers load it uninitialised, set m_GachaTabType (Open does both) and
// push it. A draw is checked (the hero snapshot, the bag space), confirmed
// in the message box and requested; the client deducts nothing and reports
// nothing as spent: the server's answer starts the gacha stage, whose end
// shows the result screen, and the item-mall receiver then calls
// ReflashAllInfo. One purchase waits for its answer at a time.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "data/player/EItemContainerType.h"
#include "data/player/EItemMallHandleType.h"
#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mall/GachaData.h"
#include "ui/screens/mall/GachaLoopTableViewController.h"

class SShelvesSoldOutData;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {


// One draw button's controls.
class GachaBtn {
public:
    engine::Ref<engine::Button> m_gachaBtn;
    engine::Ref<engine::Text> m_numTimeTxt, m_gachaTxt, m_freeTxt, m_currencyTxt, m_freeTimesTxt;
    engine::Ref<engine::Image> m_currencyImg;
    bool m_isOnce = false;
    bool IsFreeRemain = false;

    void Find(engine::SceneObject* button, const char* countLabel, bool once);
    void Show(bool on);
    void DisableAll();
    void SetFreeGachaButton(int freeLimit, int freeLeft);
    void SetGachaButton(const std::string& currencyIcon, uint32_t price);
};

class GachaUI : public MainMenu {
public:
    static constexpr uint32_t kFirstRollGoodsID = 99999;

    GachaUI() = default;
    GachaUI(const GachaUI&) = default;

    EGachaTabType m_GachaTabType = EGachaTabType::eGTT_Hero;
    EItemMallHandleType NowHandleType = eIMH_GachaOne;
    bool m_IsFreeGacha = false;
    std::shared_ptr<GachaData> CurrentNodeData;
    std::shared_ptr<GachaData> CurrentGachaInfo;
    std::shared_ptr<GachaData> FirstRollGachaInfo;

    // Opens the gacha screen on that tab unless it is open; destroyed
    // unopened when the requester (may be null) is gone by then.
    static void Open(EGachaTabType tab, engine::Ref<engine::Component> requester);
    // The field an opener sets on an arriving gacha screen.
    static void SetGachaTab(UI& screen, int tab);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void ReflashAllInfo();
    void OnClickBuyGacha(EItemMallHandleType type, bool isFreeGacha);

    void SetTab(EGachaTabType tab, bool isInit);
    bool SetData();
    void UpdateAllData(EGachaTabType tab);
    void UpdateRemainTime();
    void UpdateElementTimer();
    void UpdatePlayerCurrencyInfo(EGachaTabType tab);
    void SetTogglePages();
    void SetTabButtonVisiableStatus();
    void ButtonStatusSwitch(bool onlyGachaOnce, double& remainTime);
    void OnCoolDownRefresh();
    void ReflashCurrentGachaCoolDownStatus();
    void AllButtonObjectDeActive();

    bool IsGachaFree(const SShelvesSoldOutData* record) const;
    ECurrencyType GetValidGachaCurrency(bool isOnce, uint32_t& price) const;
    std::string GetCurrencyIcon(ECurrencyType currency) const;
    static double GetRemainTime(double endTime);
    static bool PackFullCheck(EItemContainerType container, int increaseAmount, int maxBagSize);

    void GetGachaOne();
    void GetGachaTen();
    void GetCoinPage();
    void GetDiamondPage();
    void BtnGachaOneOK(std::any carrier);
    void BtnGachaTenOK(std::any carrier);
    void OnServerItemmellStatusResult(int result);
    void OpenWindowBuyResult(const std::string& title, ETextIndex message);

    const std::vector<std::shared_ptr<GachaData>>& Offers(EGachaTabType tab) { return m_AllGachaItemDatas[tab]; }
    GachaLoopTableViewController* GachaLoop() const { return m_GachaLoop.get(); }
    const GachaBtn& PairOnce() const { return m_gachaPairOnce; }
    const GachaBtn& PairTen() const { return m_gachaPairTen; }
    const GachaBtn& MidOnce() const { return m_gachaMidOnce; }

protected:
    void Awake() override;

private:
    void BuildOffers();
    void FindChilds();
    void SendDraw(EItemMallHandleType mode, const std::any& carrier);

    std::map<EGachaTabType, std::vector<std::shared_ptr<GachaData>>> m_AllGachaItemDatas;
    engine::Ref<GachaLoopTableViewController> m_GachaLoop;
    engine::Ref<engine::SceneObject> m_GachaLoopCell;
    engine::Ref<engine::Text> m_NumCoin, m_NumDiamond;
    GachaBtn m_gachaPairOnce, m_gachaPairTen, m_gachaMidOnce;
    engine::Ref<engine::Image> m_currencyImg;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<BannerLoopTableViewController> m_BannerLoop;
};

}  // namespace TzUI
