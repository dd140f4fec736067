#pragma once
// The client's copy of the server's item mall catalogues and of the
// player's purchase state: store goods with their step prices and purchase
// records, shelf goods (gem packs, lucky bags, gacha draws) with theirs, the
// gacha pools, the in-app products of each store platform, the welfare
// activities with the player's statuses, rewards and accumulated deposits,
// the roulettes with the player's statuses and spending, the catalogue
// versions and the pending in-app order.
//
// The receivers replace each catalogue as a whole. The catalogues whose keys
// must be unique (store goods by order index, welfare monthly index, welfare
// statuses, roulette accumulations) are replaced through one call that takes
// the whole list: it is applied whole, or, when a key repeats or a price step
// names no good, the store keeps its previous state and one error is logged.
// The single adders of these catalogues refuse a repeated key with a logged
// error instead of filing half a record.
//
// Every record is kept as the server sent it; sale windows, level limits
// and sale flags are data for the screens. Queries hand out the store's own
// records and containers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISubject.h"
#include "data/player/ECurrencyType.h"
#include "data/player/GachaInfoData.h"
#include "data/player/SAccumulateRec.h"
#include "data/player/SIAPItemInfo.h"
#include "data/player/SRouletteData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "data/player/StoreInfoData.h"
#include "engine/OrderedMap.h"

// One price step of a store good, as the store catalogue delivers it after the goods.
struct SStorePriceStep {
    EStoreType m_nStore_Type = eEST_None;
    uint32_t m_nOrder_Index = 0;
    uint16_t m_nPrice = 0;
};

// An item-mall purchase sent to the server and not answered yet: the
// purchase mode, the good, and the price and currency it costs (what the
// spent-credits event reports once the server has confirmed it).
struct SPendingPurchase {
    int32_t m_Mode = 0;  // EItemMallHandleType
    uint32_t m_GoodsID = 0;
    ECurrencyType m_Currency = eCI_None;
    uint32_t m_Price = 0;
};

class ItemmallData : public ISubject {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;
    using StoreGoodsList = std::vector<Ptr<StoreInfoData>>;
    using StoreGoodsMap = engine::OrderedMap<uint32_t, Ptr<StoreInfoData>>;  // by order index
    using GachaList = std::vector<Ptr<GachaInfoData>>;
    using GachaGroupMap = engine::OrderedMap<uint32_t, GachaList>;  // by group id, in first-filed order
    using WelfareList = std::vector<Ptr<SWelfareData>>;
    using AccumulateIndexMap = engine::OrderedMap<uint32_t, Ptr<SAccumulateRec>>;  // by index id
    using AccumulateCountMap = engine::OrderedMap<SAccumulateCountKey, WelfareList>;
    using WelfareCommandList = std::vector<Ptr<SWelfareCommand>>;

    ItemmallData();
    ~ItemmallData() override;

    // ---- store goods ----
    // Appends the good to its store's list and files it by order index; a
    // good whose store and order index are already filed is refused (false,
    // logged) and nothing changes. Null is ignored.
    bool SetStoreData(Ptr<StoreInfoData> data);
    // Appends one price to the good filed under that store and order index;
    // false (logged) when there is none.
    bool SetStorePriceList(EStoreType nStore_Type, uint32_t nOrder_Index, uint16_t nPrice);
    // Replaces the store catalogue whole: version, goods, price steps, lists
    // sorted by order index. A repeated store and order index or a price step
    // without its good leaves the previous catalogue and version in place,
    // logs one error and gives false.
    bool ReplaceStoreData(uint32_t timeVersion, const StoreGoodsList& goods, const std::vector<SStorePriceStep>& prices);
    // Sorts every store's list by order index, ascending.
    void SortAllItemmallListData();
    void IteammellDataClear();
    // Tabs 0 to 4 give stores 1 to 5; anything else eEST_None.
    static EStoreType ShopTabConvToStoreType(EShopTabType tab);
    // The tab's goods list or goods map; null when its store has none.
    void GetStoreItemsFromType(EShopTabType tab, StoreGoodsList*& list);
    void GetStoreItemsFromType(EShopTabType tab, StoreGoodsMap*& map);
    // Adds or replaces under m_nPrefixID. Null is ignored.
    void SetStoreSoldData(Ptr<SStoreSoldOutData> data);
    void StoreSoldoutDataClear() { AllStoreSoldoutInfo.clear(); }
    Ptr<SStoreSoldOutData> GetStoreSoldout(uint32_t _ConsumptionID) const;
    // Price of the next purchase of a good; -1 when it cannot be bought.
    int GetStoreCurrentPrice(const StoreInfoData& data) const;

    // ---- shelves ----
    // Files the good by goods id; a known id keeps the first good and logs
    // "Dup Shelves found id:" with the id. Null is ignored.
    void SetShelvesData(Ptr<SShelvesInfoData> data);
    void ClearShelvesData() { AllShelvesInfo.clear(); }
    engine::OrderedMap<uint32_t, Ptr<SShelvesInfoData>>& GetAllShelvesInfo() { return AllShelvesInfo; }
    Ptr<SShelvesInfoData> GetShelvesItemFromID(uint32_t _id) const;
    // Adds or replaces under m_nId. Null is ignored.
    void SetShelvesSoldData(Ptr<SShelvesSoldOutData> data);
    void ShelvesSoldoutDataClear() { AllShelvesSoldoutInfo.clear(); }
    Ptr<SShelvesSoldOutData> GetShelvesItemSoldInfoFromID(uint32_t _id) const;

    // ---- gacha pools ----
    void SetGachaData(uint32_t gachaid, uint32_t groupid, Ptr<GachaInfoData> data);
    void GachaDataClear() { AllGachaInfo.clear(); }
    // The group's own list; false (and null) when the gacha or group is unknown.
    bool GetGachaGroupDataList(uint32_t gachaid, uint32_t groupid, GachaList*& list);
    // Appends to `list` every entry of the gacha of that content type, groups
    // in first-filed order; false for an unknown gacha (the list stays).
    bool GetGachaItemTypeDataList(uint32_t gachaid, ESlotItemContentType Type, GachaList& list) const;
    // A new list of all entries of the gacha; false (empty list) for an unknown gacha.
    bool GetMixGroupGachaDataList(uint32_t gachaid, GachaList& list) const;
    // The last group (in first-filed order) holding the item; 0 when none.
    // An unknown gacha is filed empty first.
    uint32_t GetGachaGroupByItemID(uint32_t gachaid, int ItemID);

    // ---- in-app products ----
    // Sets the product under its purchase id and its linked goods id in its
    // platform's lists. Null is ignored.
    void SetIapData(Ptr<SIAPItemInfo> data);
    // Lookups among the products of PlatformID.
    Ptr<SIAPItemInfo> GetIapDataFromIapID(uint32_t iap_goods_id) const;
    Ptr<SIAPItemInfo> GetIapDataFromGachaID(uint32_t gacha_id) const;
    int GetIapPriceFromGoodsID(uint32_t goods_id) const;
    void ClearIapData() { AllIapPlatFormInfo.clear(); }
    engine::OrderedMap<EPlatform, Ptr<SIAPInfo>>& GetAllIapList() { return AllIapPlatFormInfo; }

    // ---- the purchase waiting for its answer ----
    // Seconds of real time a purchase waits for the server's answer; one
    // unanswered by then is let go, so the next purchase can go out.
    static constexpr float kPurchaseAnswerSeconds = 30.0f;
    // One purchase waits at a time: false (logged) while another waits, so
    // that no buyer resets the order of another. A purchase left unanswered
    // past kPurchaseAnswerSeconds is let go (logged) and this one begins.
    bool BeginPurchase(const SPendingPurchase& purchase);
    // A purchase waits: begun less than kPurchaseAnswerSeconds ago, or in the
    // platform's hands (which answers every order it starts).
    bool HasPendingPurchase() const;
    const std::optional<SPendingPurchase>& PendingPurchase() const { return m_PendingPurchase; }
    // The waiting purchase went to the platform (true: no time-out while it is
    // there) or came back from it with a receipt for the server (false: the
    // answer time starts again). Nothing when no purchase waits.
    void PurchaseWithPlatform(bool withPlatform);
    // Takes the waiting purchase (none when nothing waits).
    std::optional<SPendingPurchase> EndPurchase();

    // ---- countdowns ----
    double GachaCoolDownTime() const { return m_nCurrentGachaCooldownTime; }
    void SetGachaCoolDownTime(double value) { m_nCurrentGachaCooldownTime = value; }
    double RemainSellTime() const { return m_nRemainSellTime; }
    void SetRemainSellTime(double value) { m_nRemainSellTime = value; }

    // ---- welfare ----
    // Appends the entry to its activity's list; a monthly gift with an index
    // id is also filed by it, and a repeated index id is refused (false,
    // logged, nothing filed). Null and eACT_UnKnow entries are ignored.
    bool SetWelfareData(Ptr<SWelfareData> data);
    // Replaces the welfare catalogue whole (version, entries, sorted); a
    // repeated monthly index id keeps the previous catalogue and version,
    // logs one error and gives false.
    bool ReplaceWelfareData(uint32_t timeVersion, const WelfareList& entries);
    void ClearWelfareData();
    // Each activity's list by sort id, then by amount to reach (this decides).
    void SortWelfareData();
    bool GetWelfareInfoList(EActivityType acttype, WelfareList*& list);
    bool GetWelfareInfoFromMonthIndexID(uint32_t index, Ptr<SWelfareData>& data) const;
    // Empties `map`, then groups the day, weekly and continuity deposit
    // entries by (activity, deposit type, index id); true when any.
    bool GetAllAccumulateCountInfoList(AccumulateCountMap& map) const;
    // Empties `list`, then appends the entries of `acttype` with that deposit
    // type and index id; true when any.
    bool GetAccumulateCountInfoList(EActivityType acttype, EDepositType deptype, uint32_t indexid,
                                    WelfareList& list) const;
    // Files the status under its type and id; a repeated pair is refused
    // (false, logged). Null is ignored.
    bool SetWelfareStatus(Ptr<SWelfareStatus> status);
    // Replaces the statuses whole; a repeated pair keeps the previous
    // statuses, logs one error and gives false.
    bool ReplaceWelfareStatus(const std::vector<Ptr<SWelfareStatus>>& statuses);
    void ClearWelfareStatus() { AllWelfareStatusList.clear(); }
    Ptr<SWelfareStatus> GetWelfareStatus(EActivityType type, uint32_t id) const;
    bool IsGotWelfareReward(EActivityType type, uint32_t id) const;
    // The status's next reward time lies strictly before the server time now.
    bool IsOverWelfareNextRewardTime(EActivityType type, uint32_t id) const;
    void SetWelfareRewardList(Ptr<SWelfareCommand> command) { AllRecvRewardList.push_back(std::move(command)); }
    void ClearWelfareRewardList() { AllRecvRewardList.clear(); }
    WelfareCommandList& GetllRecvRewardList() { return AllRecvRewardList; }
    // Adds or replaces under deposit type, activity type and index id.
    void SetWelfareAccumulateRecTable(Ptr<SAccumulateRec> record);
    void ClearWelfareAccumulateRecTable() { AccumulateTblDeposit.clear(); }
    Ptr<SAccumulateRec> GetWelfareAccumulateRecValue(EDepositType _Deposit, EActivityType _Activity,
                                                     uint32_t _IndexID) const;
    AccumulateIndexMap* GetWelfareAccumulateRecTable(EDepositType _Deposit, EActivityType _Activity);

    // ---- roulettes ----
    // A known roulette id keeps the first and logs "Dup Roulette found id:".
    void SetRouletteData(Ptr<SRouletteData> data);
    void ClearRouletteData() { AllRouletteInfo.clear(); }
    bool GetRouletteData(uint32_t index, Ptr<SRouletteData>& data) const;
    engine::OrderedMap<uint32_t, Ptr<SRouletteData>>& GetAllRouletteData() { return AllRouletteInfo; }
    // The first roulette, in filing order, opened from the store; false (the
    // out value untouched) when none.
    bool GetRouletteDataMainUI(Ptr<SRouletteData>& data) const;
    // A known roulette id keeps the first and logs "Dup Roulette status found id:".
    void SetRouletteStatus(Ptr<SRouletteRec> status);
    void ClearRouletteStatus() { AllRouletteStatus.clear(); }
    Ptr<SRouletteRec> GetRouletteStatus(uint32_t index) const;
    // Files the record under its roulette and currency; a repeated pair is
    // refused (false, logged). Null is ignored.
    bool SetRouletteAccumulate(Ptr<SRouletteAccumulate> record);
    // Replaces the accumulations whole; a repeated pair keeps the previous
    // ones, logs one error and gives false.
    bool ReplaceRouletteAccumulate(const std::vector<Ptr<SRouletteAccumulate>>& records);
    void ClearAccumulateList() { AllRouletteAccumulate.clear(); }
    Ptr<SRouletteAccumulate> GetRouletteAccumulate(uint32_t RouletteID, ECurrencyType type) const;

    // ---- the catalogues ----
    engine::OrderedMap<EStoreType, StoreGoodsMap> AllStoreInfoDict;
    engine::OrderedMap<EStoreType, StoreGoodsList> AllStoreInfoList;
    engine::OrderedMap<uint32_t, Ptr<SStoreSoldOutData>> AllStoreSoldoutInfo;
    engine::OrderedMap<uint32_t, Ptr<SShelvesSoldOutData>> AllShelvesSoldoutInfo;
    engine::OrderedMap<uint32_t, Ptr<SShelvesInfoData>> AllShelvesInfo;
    engine::OrderedMap<uint32_t, GachaGroupMap> AllGachaInfo;
    engine::OrderedMap<EDepositType, engine::OrderedMap<EActivityType, AccumulateIndexMap>> AccumulateTblDeposit;
    engine::OrderedMap<EActivityType, WelfareList> AllWelfareInfo;
    engine::OrderedMap<uint32_t, Ptr<SWelfareData>> AllWelfareMCardInfo;
    WelfareCommandList AllRecvRewardList;
    engine::OrderedMap<EActivityType, engine::OrderedMap<uint32_t, Ptr<SWelfareStatus>>> AllWelfareStatusList;
    engine::OrderedMap<uint32_t, Ptr<SRouletteData>> AllRouletteInfo;
    engine::OrderedMap<uint32_t, Ptr<SRouletteRec>> AllRouletteStatus;
    engine::OrderedMap<uint32_t, engine::OrderedMap<ECurrencyType, Ptr<SRouletteAccumulate>>> AllRouletteAccumulate;
    engine::OrderedMap<EPlatform, Ptr<SIAPInfo>> AllIapPlatFormInfo;

    // Catalogue versions, sent back unchanged with every query and purchase.
    uint32_t m_nStoreNowTimeVersion = 0;     // store goods (purchase modes 1 and 7)
    uint32_t m_nGachaNowTimeVersion = 0;     // shelves and draws (modes 2 to 6)
    uint32_t m_nWelfareNowTimeVersion = 0;   // welfare (mode 8)
    uint32_t m_nRouletteNowTimeVersion = 0;  // roulettes and roulette items
    uint32_t WheelAccumulateRewardItemID = 0;
    uint32_t WheelUseItemID = 0;
    int16_t m_nFirstDepositCompleted = 0;
    uint32_t ServerCurrentTime = 0;  // sent with the last shelf purchase records
    uint32_t StoreBuyPrefixID = 0;   // named in the last store purchase result
    EPlatform PlatformID = EPlatform::ePT_Google;
    uint32_t IapID = 0;      // purchase id of the pending in-app order
    int64_t PayloadID = 0;   // payload of the pending in-app order

private:
    std::optional<SPendingPurchase> m_PendingPurchase;
    float m_PendingSince = 0.0f;  // real time of the request, or of the platform's receipt
    bool m_PendingWithPlatform = false;
    double m_nCurrentGachaCooldownTime = 0.0;
    double m_nRemainSellTime = 0.0;
};
