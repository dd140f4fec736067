#pragma once
// TzUI::CostumeUI: the costume closet "ui_costume", a feature screen on the
// hub's menu bar (back and menu buttons only). The top shows the player's
// own model (turned by dragging "top"); the bottom holds four tabs (special,
// head, body, back), each a page scroll of the tab's offers in pages of
// four, led by a default entry that stands for nothing worn in the slot.
// The offers come from the server after the screen asks for them; a tab's
// pages are built once and later refreshes only update their marks.
//
// Tapping an offer tries it on: on the player's model when it fits the
// player's sex, otherwise on a stand-alone model of the opposite sex built
// from a default configuration (buy and wear are then off). An offer with a
// price is bought with gems through the item mall; an owned one can be
// worn, which changes the closet slot at once and tells the server; an
// offer without a price is won in a puzzle event, and the puzzle button
// leads there while the event runs. While a model loads the tabs do not
// react and taps on offers are refused.
#include <any>
#include <functional>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/mainmenu/MainMenu.h"

class CostumeInfo;
class ModelHelper;

namespace TzUI {

class CostumeCrew;
class CostumeScrollSnapRect;
class ElementCostume;

class CostumeUI : public MainMenu {
public:
    enum ECostumeTabType : int { eCTT_Special = 0, eCTT_Head = 1, eCTT_Body = 2, eCTT_Back = 3, eCTT_Max = 4 };
    enum class ECharacterType : int { eCCT_PlayerCharacter = 0, eCCT_OppositeGender = 1 };

    static constexpr int PAGE_COSTUME_NUM = 4;
    static constexpr int CLOSET_NUM = 4;
    static constexpr int MODEL_ACTION = 801;
    // The clothes a wear of the body tab's default entry stores.
    static constexpr int kDefaultClothesMan = 25032;
    static constexpr int kDefaultClothesWoman = 25033;

    CostumeUI();
    CostumeUI(const CostumeUI& other);

    int SelectItemID = 0;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTabType(int tabType);
    bool SelectedChanged(ElementCostume* element);
    void ClickBuyBtn();
    void BuyOk(std::any carrier_obj);
    void ClickWearBtn();
    void ClickPuzzleBtn();
    void SetCrewList();
    void UpdateCrewList();
    void AddCostumeInfo(const std::vector<std::shared_ptr<CostumeInfo>>& costumeInfoList, CostumeCrew& costumeCrew,
                        int costumeCrewIndex);
    static bool IsEquiped(int id);
    static bool IsOwn(int id);
    void BtnInteractable(bool bOwn, bool bEquiped);

    // ---- the preview models ----
    void ClickCostumeItem(int itemId, ElementCostume* element);
    static std::string GetGender();
    static std::string GetCurrentConfig();
    static std::string GePreviewCharacterConfig();
    static std::string ApplyHairRule(const std::string& characterConfig);
    static std::string newConfig(const std::string& characterConfig, int itemID);
    using ModelCallback = std::function<void(engine::Ref<engine::SceneObject>)>;
    void LoadModel(std::string characterConfig, ECharacterType characterType, ModelCallback callback);
    void LoadPart(int index, ECharacterType characterType, engine::Ref<engine::SceneObject> character);
    void ShowPlayerCharacter(bool bBody, const std::string& _name, bool bOwn, bool bEquiped);
    void ShowPreviewCharacter(const std::string& _name);
    void ReLoadPlayerCharacter(const std::string& config, const std::string& _name, bool bOwn, bool bEquiped);
    void ResetPlayerCharacter();
    void DeleteOld();
    void DeletePreViewCharacter();
    void SetVisiable(ECharacterType t, bool bShow);
    void BindPart(int index);
    void UnBindPart(int index);
    static void DestroyObject(engine::SceneObject* go);
    void SetRotationModel(engine::Transform* modelTS);
    void WaitLoading(bool bWait);
    void ShowBuyTips(bool bVisiable);

    // ---- what the tests and the benchmark read ----
    int TabIndex() const { return m_TabIndex; }
    bool LoadWaiting() const { return m_bLoadWaiting; }
    ElementCostume* Selected() const { return m_selectedElement.get(); }
    const std::vector<engine::Ref<CostumeCrew>>& Pages(int tab) const;
    const std::vector<std::shared_ptr<CostumeInfo>>& Displayed(int tab) const;
    engine::SceneObject* Model(ECharacterType t) const;
    engine::SceneObject* TryOn() const { return m_Previewobj.get(); }
    engine::SceneObject* Part(int slot) const { return m_PartObj[static_cast<std::size_t>(slot)].get(); }
    const std::string& CharacterConfig() const { return m_characterconfig; }
    const std::string& PreviewConfig() const { return m_PreViewCharacterConfig; }
    const std::string& LastConfig() const { return m_Lastcharacterconfig; }
    const std::string& LastPreviewConfig() const { return m_LastPreViewCharacterConfig; }
    CostumeScrollSnapRect* PageScroll(int tab) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnModelLoaded(std::string config, ECharacterType type, ModelCallback callback, engine::Ref<engine::SceneObject> model);
    void StoreModel(ECharacterType type, engine::Ref<engine::SceneObject> model);
    // The end of a model load: the model stored, `then` run, the model made
    // the drag-rotate target and the wait ended.
    ModelCallback Loaded(ECharacterType type, std::function<void(CostumeUI&)> then);
    // Requests an item model and puts it on the stored model of that type
    // as the try-on object (destroyed when the model is gone).
    void TryOnItem(const std::string& name, ECharacterType ownerType);
    void SetPuzzleButton(int puzzleGroup);
    void Interactable(engine::Button* button, bool on);
    static int PlayerSex();
    // The analytics event of a purchase waits for the server's confirmation.
    void ReportConfirmedPurchase();

    engine::Ref<engine::Transform> m_ModelPosition;
    engine::Ref<engine::SceneObject> m_RotationChar;
    engine::Ref<engine::Button> m_BtnBuy, m_BtnWear, m_BtnPuzzle;
    engine::Ref<engine::SceneObject> m_CosinfoArea, m_PriceIcon, m_EventTip, m_AreaBuyTips;
    engine::Ref<engine::Text> m_TextCostumeId, m_TextNumPrice, m_TextEventTip, m_TextBuyTips;
    std::array<engine::Ref<engine::Toggle>, 4> m_TogglePages;
    std::array<engine::Ref<engine::EventTrigger>, 4> m_ToggleTriggers;
    std::array<engine::Ref<engine::Transform>, 4> m_PageContainer;
    std::array<engine::Ref<CostumeScrollSnapRect>, 4> m_PageCrewScroll;
    std::array<engine::Ref<engine::SceneObject>, 4> m_Page;
    std::map<int, std::vector<engine::Ref<CostumeCrew>>> m_allElementCrew;
    std::map<int, std::vector<std::shared_ptr<CostumeInfo>>> m_allElementCrewDisplayCostumeInfoList;
    ObjectTemplatePtr m_elementCrewPrefab, m_elementCositemPrefab;
    std::map<ECharacterType, engine::Ref<engine::SceneObject>> m_CharacterStore;
    engine::Ref<ElementCostume> m_selectedElement;
    engine::Ref<engine::SceneObject> m_Previewobj;
    std::array<engine::Ref<engine::SceneObject>, 4> m_PartObj;
    std::string m_characterconfig, m_PreViewCharacterConfig, m_Lastcharacterconfig, m_LastPreViewCharacterConfig;
    int m_TabIndex = 0;
    int m_Price = 0;
    bool m_bCostumeChange = false;
    bool m_bLoadWaiting = false;
    std::shared_ptr<ModelHelper> m_modelHelper;
    // A purchase sent and not yet confirmed (item id 0: none), with its price.
    int m_PendingBuyID = 0;
    int m_PendingBuyPrice = 0;
};

}  // namespace TzUI
