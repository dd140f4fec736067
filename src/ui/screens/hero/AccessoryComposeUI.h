#pragma once
// TzUI::AccessoryComposeUI: the accessory composer "ui_accessory_compose".
// One accessory (ItemUID, its slot in the accessory container) is raised a
// star by four other copies of it: the upper half shows it with the result's
// stars and four material places, the shared item grid below lists the
// copies that may serve (same item and stars, another slot, unlocked,
// unworn), with the in-grid panel AccessoryComposeWindowItem. The screen
// picks the first four listed copies by itself; a press on a cell while no
// panel is open picks or drops it (the grid asks through
// IAccessoryComposeScreen). Compose asks first (text 3051) and sends the
// materials in the order they were picked.
//
// A sent compose takes the compose button away until an answer reloads the
// screen; a refused compose brings none, so the button comes back after
// kComposeAnswerSeconds without one.
//
// Redraws: eER_BackRefresh and eER_AccessoryCompose_Change reload (the first
// listed copy becomes the main, the choice starts again); eER_WindowItem_Close
// closes the panel's gap; eER_PowerUp shows the power change.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/lists/IAccessoryComposeScreen.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/WindowItem.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemData;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ItemListContent;

class AccessoryComposeWindowItem : public WindowItem {
public:
    AccessoryComposeWindowItem() = default;
    AccessoryComposeWindowItem(const AccessoryComposeWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void ClickRemoveBtn();
    void OnLockChanged();

protected:
    void GetChilds() override;

private:
    engine::Ref<engine::Text> m_Title, m_Tip, m_Buff;
    engine::Ref<engine::SceneObject> m_IsEquip, m_BtnRemove;
    engine::Ref<engine::Toggle> m_BtnLock;
};

class AccessoryComposeUI : public MainMenu, public ISortedScreen {
public:
    enum EComposeGroup { eCG_ComposeUpgrade = 0, eCG_Compose01 = 1, eCG_Compose02, eCG_Compose03, eCG_Compose04 };
    static constexpr int m_MaxStar = 5;
    static constexpr int kMaterials = 4;
    static constexpr float kComposeAnswerSeconds = 10.0f;

    AccessoryComposeUI() = default;
    AccessoryComposeUI(const AccessoryComposeUI&) = default;

    int ItemUID = 0;

    // Loads the composer for the accessory at that slot and shows it;
    // destroyed instead when the opener is gone by then.
    static void OpenFor(engine::Component* opener, int itemUID);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void UpdateSort() override;

    void ReLoadData();
    void RefreshHero();
    void SetIconAndStar();
    void SetData();
    bool SetStar(int composeItemCount);
    void SetComposeIcon();
    void SetButton();
    bool CheckCanComposeItem(const ::ItemData& itemData) const;
    bool SetCostCompose(int uid);
    void AutoCompose();
    int FindOneUID() const;
    void SelectOne();
    void ClickComposeBtn();
    void ServerClickComposeBtn();

    const std::vector<int>& CostCompose() const { return m_costCompose; }
    const std::shared_ptr<::ItemData>& NowItem() const { return m_nowItemData; }
    ItemListContent* List() const { return m_ItemListContent.get(); }
    engine::Button* ComposeButton() const { return m_BtnCompose.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static void SetComposeItemStar(const std::array<engine::Ref<engine::SceneObject>, m_MaxStar>& stars, int starUp,
                                   bool bShow);

    std::array<engine::Ref<engine::Image>, 5> m_ComposeIcon;
    std::array<std::array<engine::Ref<engine::SceneObject>, m_MaxStar>, kMaterials> m_ComposeStars;
    engine::Ref<engine::SceneObject> m_AreaStar, m_ComposeEffect, m_EmptyArea;
    engine::Ref<engine::Text> m_TextStar;
    std::string m_TextStarFormat;  // the caption's template text
    engine::Ref<engine::Button> m_BtnCompose;
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<AccessoryComposeWindowItem> m_WindowItem;
    std::vector<engine::Ref<engine::SceneObject>> m_stars;
    std::vector<int> m_costCompose;
    std::shared_ptr<::ItemData> m_nowItemData;
    ObjectTemplatePtr m_elementStarTemplate;
    int m_LastPower = 0;
    float m_ComposeSentAt = -1.0f;  // real time of the compose waiting for its answer; -1: none
    bool m_WaitingLoads = false;
};

// What the grid asks of the open composer.
class AccessoryComposeLink : public IAccessoryComposeScreen {
public:
    bool SetCostCompose(int locId) override;
};

}  // namespace TzUI
