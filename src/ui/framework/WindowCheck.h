#pragma once
// TzUI::WindowCheck: the message box (template "window_default"). InitWindow
// lays it out: a title, the text at the top, in the middle or above a text
// input line, an optional cost line with its currency icon, and one confirm
// button or a confirm / cancel pair.
//
// Confirm runs the confirm action (m_EventTriggerCheck) with the carried
// object, closes the box and then, by window type: a guild deletion whose
// input is not "DELETE" explains it in a one-button box; a gem cost box whose
// gem-shortage flag is set opens the shortage box (type eWT_CostGemNotEnough,
// gold or diamond text, the same cost line, yes / no); confirming the
// shortage box closes an open donation window and opens the shop on its
// currency tab; using a guild skill while another order runs asks again, and
// that confirmation sends the request. Cancel, or a press outside, runs the
// cancel action (m_EventCheckNo) when one is set and closes the box.
//
// Nodes: "window/txt_title", "window/txt_content_top", "window/txt_content_mid",
// "window/area_icon", "window/area_input" (with an input field),
// "window/money" ("icon_coin", "icon_diamond", "num_money"),
// "window/buttons/btn_admit", "window/buttons/area_proscons" with
// "btn_positive" and "btn_negative".
#include <any>
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowCheck : public WindowUI {
public:
    enum class EWindowType : int32_t {
        eWT_None = 0,
        eWT_CharAbilityCheck = 1,
        eWT_BuyShopItemCheck = 2,
        eWT_QuitGuildCheck = 3,
        eWT_DeleteGuildCheck = 4,
        eWT_Unnamed5 = 5,
        eWT_CostGem = 6,
        eWT_DeleteFriend = 7,
        eWT_CollectionCommentCD = 8,
        eWT_EnterMainCity = 9,
        eWT_MailActionResult = 10,
        eWT_ChatMsg = 11,
        eWT_CreateGuildCheck = 12,
        eWT_FriendBattle = 13,
        eWT_CostGemNotEnough = 14,
        eWT_NoviceOpen = 15,
        eWT_NoviceReOpen = 16,
        eWT_PvpRankUp = 17,
        eWT_GuildUseTech = 18,
        eWT_ReLogin = 19,
    };
    enum class ETextType : int32_t { eTT_None = 0, eTT_TopText = 1, eTT_MidText = 2, eTT_Input = 3 };
    enum class ECostType : int32_t {
        eCT_None = -1,
        eCT_Cash = 0,
        eCT_Money = 1,
        eCT_Diamond = 2,
        eCT_PvpRank = 6,
        eCT_HeroTurnEgg = 7,
        eCT_TrophyTurnEgg = 8,
        eCT_GemTurnEgg = 9,
        eCT_FamilyGold = 10,
        eCT_Expedtion = 11,
    };
    enum class EBtnType : int32_t { eBT_Yes = 0, eBT_YesOrNo = 1, eBT_Novice = 2 };

    // A confirm or cancel action; it gets the carried object (empty when none
    // was set).
    using EventTriggerCheck = engine::Delegate<void(std::any)>;

    WindowCheck() = default;
    WindowCheck(const WindowCheck& other) : WindowUI(other) {}

    EWindowType WindowType = EWindowType::eWT_None;
    bool GemNotEnough = false;
    std::any CarrierObject;
    EventTriggerCheck m_EventTriggerCheck;
    EventTriggerCheck m_EventCheckNo;
    // The text input line of the eTT_Input layout.
    engine::Ref<engine::InputField> m_AreaInputField;

    void SetCarrierObject(std::any carrier) { CarrierObject = std::move(carrier); }
    void InitWindow(const std::string& title, ETextType textType, const std::string& textContent, ECostType costType,
                    const std::string& cost, EBtnType btnType);
    // The node of the box's variable picture ("window/area_icon").
    engine::SceneObject* GetVariableObject() const;

    // The buttons: confirm (admit and positive) and cancel (negative).
    void OnConfirm();
    void OnCancel();

    void GetChilds() override;
    void ClickWindowOutSide() override;

    ECostType costType() const { return m_CostType; }
    const std::string& cost() const { return m_Cost; }

private:
    void RunFollowUps(EWindowType type, bool gemNotEnough, const std::string& input, const std::any& carrier);

    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtContentTop;
    engine::Ref<engine::Text> m_TxtContentMid;
    engine::Ref<engine::SceneObject> m_AreaIcon;
    engine::Ref<engine::SceneObject> m_AreaInput;
    engine::Ref<engine::SceneObject> m_Money;
    engine::Ref<engine::SceneObject> m_IconCoin;
    engine::Ref<engine::SceneObject> m_IconDiamond;
    engine::Ref<engine::Text> m_TxtMoney;
    engine::Ref<engine::SceneObject> m_BtnAdmit;
    engine::Ref<engine::SceneObject> m_AreaProscons;
    ECostType m_CostType = ECostType::eCT_None;
    std::string m_Cost;
    bool m_Closed = false;
};

}  // namespace TzUI
