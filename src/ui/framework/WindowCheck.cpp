/*
 * Runs the common check box: it finds its nodes, fills them from the caller's texts and cost, and
 * reacts to yes, no or a tap outside. GetChilds has to run before InitWindow, and WindowType must
 * be set before it too. The three ways out share m_Closed, so only the first one takes effect.
 * Confirming calls the handler, closes the box and may then open a further box or the shop,
 * depending on the window type.
 */
#include "ui/framework/WindowCheck.h"

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "data/tables/ETextIndex.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/UIText.h"

namespace TzUI {

namespace {
engine::Ref<engine::SceneObject> Node(engine::SceneObject* root, std::string_view path) {
    return root->FindChild(path);
}
engine::Ref<engine::Text> TextAt(engine::SceneObject* root, std::string_view path) {
    engine::Ref<engine::SceneObject> n = Node(root, path);
    return n ? n->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}
// A path that is not in the template is skipped, and a node without a Button gets one. The
// listener holds the box through a Ref, not a raw pointer.
void Bind(engine::SceneObject* root, std::string_view path, WindowCheck* box, void (WindowCheck::*handler)()) {
    engine::Ref<engine::SceneObject> n = Node(root, path);
    if (!n) return;
    engine::Ref<engine::Button> b = n->GetComponent<engine::Button>();
    if (!b) b = n->AddComponent<engine::Button>();
    b->onClick.AddListener(engine::Delegate<void()>(engine::Ref<WindowCheck>(box), handler));
}
}  // namespace

void WindowCheck::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_TxtTitle = TextAt(root, "window/txt_title");
    m_TxtContentTop = TextAt(root, "window/txt_content_top");
    m_TxtContentMid = TextAt(root, "window/txt_content_mid");
    m_AreaIcon = Node(root, "window/area_icon");
    m_AreaInput = Node(root, "window/area_input");
    if (engine::SceneObject* input = m_AreaInput.get())
        m_AreaInputField = input->GetComponentInChildren<engine::InputField>(true);
    m_Money = Node(root, "window/money");
    m_IconCoin = Node(root, "window/money/icon_coin");
    m_IconDiamond = Node(root, "window/money/icon_diamond");
    m_TxtMoney = TextAt(root, "window/money/num_money");
    m_BtnAdmit = Node(root, "window/buttons/btn_admit");
    m_AreaProscons = Node(root, "window/buttons/area_proscons");
    // The single button and the positive one of the pair share a handler, so InitWindow can show
    // either without affecting the outcome.
    Bind(root, "window/buttons/btn_admit", this, &WindowCheck::OnConfirm);
    Bind(root, "window/buttons/area_proscons/btn_positive", this, &WindowCheck::OnConfirm);
    Bind(root, "window/buttons/area_proscons/btn_negative", this, &WindowCheck::OnCancel);
}

// Can be called again on the same box: every area is shown or hidden anew. It does not reset
// m_Closed, so a box that has been answered stays answered.
void WindowCheck::InitWindow(const std::string& title, ETextType textType, const std::string& textContent,
                             ECostType costType, const std::string& cost, EBtnType btnType) {
    m_CostType = costType;
    m_Cost = cost;
    if (engine::Text* t = m_TxtTitle.get()) t->SetText(title);
    Show(m_TxtContentTop, false);
    Show(m_TxtContentMid, false);
    Show(m_AreaInput, false);
    std::string content = textContent;
    // For this type only, the cost goes into the text: "Spend {0}?" with cost "100" becomes "Spend
    // 100?". Other types show "{0}" as it stands.
    if (WindowType == EWindowType::eWT_CostGem) content = engine::Replace(content, "{0}", cost);
    switch (textType) {
        case ETextType::eTT_TopText:
            Show(m_TxtContentTop, true);
            if (engine::Text* t = m_TxtContentTop.get()) t->SetText(content);
            break;
        case ETextType::eTT_MidText:
            Show(m_TxtContentMid, true);
            if (engine::Text* t = m_TxtContentMid.get()) t->SetText(content);
            break;
        // The input form uses the top text as its prompt and starts with an empty field.
        case ETextType::eTT_Input:
            Show(m_TxtContentTop, true);
            if (engine::Text* t = m_TxtContentTop.get()) t->SetText(content);
            Show(m_AreaInput, true);
            if (engine::InputField* f = m_AreaInputField.get()) f->SetText("");
            break;
        case ETextType::eTT_None:
            break;
    }
    // A cost type other than none, money or diamond would show the amount without an icon.
    const bool hasCost = costType != ECostType::eCT_None;
    Show(m_Money, hasCost);
    Show(m_IconCoin, costType == ECostType::eCT_Money);
    Show(m_IconDiamond, costType == ECostType::eCT_Diamond);
    if (engine::Text* t = m_TxtMoney.get()) t->SetText(hasCost ? cost : std::string());
    const bool single = btnType == EBtnType::eBT_Yes;
    Show(m_BtnAdmit, single);
    Show(m_AreaProscons, !single);
}

engine::SceneObject* WindowCheck::GetVariableObject() const { return m_AreaIcon.get(); }

// The order matters: mark as closed, copy the members, call the handler, close, then follow up.
// The handler runs before the shortage is looked at, so it is called in that case as well.
void WindowCheck::OnConfirm() {
    if (m_Closed) return;
    // Set before the handler runs, so a second tap or a handler that leads back here cannot
    // confirm twice.
    m_Closed = true;
    // Read everything the follow-ups need before the box goes.
    const EWindowType type = WindowType;
    const bool gemNotEnough = GemNotEnough;
    const std::any carrier = CarrierObject;
    const std::string input = m_AreaInputField ? m_AreaInputField->text() : std::string();
    const EventTriggerCheck action = m_EventTriggerCheck;
    const ECostType costType = m_CostType;
    const std::string cost = m_Cost;
    if (action) action(carrier);
    CloseBtnClick();
    if (type == EWindowType::eWT_CostGem && gemNotEnough) {
        // Only money selects the gold text; every other cost type gets the diamond text.
        const ETextIndex text = costType == ECostType::eCT_Money ? eTI_3002_GoldNotEnough : eTI_3001_DiamondNotEnough;
        MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [text, costType, cost](WindowCheck* box) {
            if (box == nullptr) return;
            // This type links the two boxes: confirming the new one reaches the
            // eWT_CostGemNotEnough case of RunFollowUps, which opens the currency shop.
            box->WindowType = EWindowType::eWT_CostGemNotEnough;
            box->InitWindow(UIText::Get(eTI_3000_SystemTitle), ETextType::eTT_MidText, UIText::Get(text), costType, cost,
                            EBtnType::eBT_YesOrNo);
        });
        return;
    }
    // The box is already closed, so everything is passed as arguments and RunFollowUps reads no
    // member.
    RunFollowUps(type, gemNotEnough, input, carrier);
}

namespace {

// Whether the own guild has an order in use that has not ended (its end is
// a server time).
bool GuildOrderInUse() {
    DB* root = DB::instance();
    ::GuildDB* guilds = root != nullptr ? root->GuildDB() : nullptr;
    const std::shared_ptr<GuildData> own = guilds != nullptr ? guilds->GuildData() : nullptr;
    const std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return own != nullptr && own->UseSkillGroup() != 0 && me != nullptr && me->CurrentServerTime() < own->UseSkillTime();
}

// Sends the order of the carried guild skill record.
void UseGuildSkill(const std::any& carried) {
    // The pointer form of any_cast gives null for an empty or differently typed carrier instead of
    // throwing. The type must match exactly, so the carrier has to hold a
    // shared_ptr<GuildSkillData>.
    const auto* skill = std::any_cast<std::shared_ptr<GuildSkillData>>(&carried);
    if (skill == nullptr || *skill == nullptr) {
        engine::Log::Error("WindowCheck: the guild skill box carries no guild skill");
        return;
    }
    SendData::luaUseSkill((*skill)->GroupID());
}

}  // namespace

void WindowCheck::RunFollowUps(EWindowType type, bool, const std::string& input, const std::any& carrier) {
    switch (type) {
        case EWindowType::eWT_DeleteGuildCheck:
            // The comparison is exact, so "delete" or a trailing space brings up the error
            // message. The right word causes nothing further here.
            if (input != "DELETE")
                MainUI::ShowMessageCheckBox(UIText::Get(eTI_3000_SystemTitle), UIText::Get(eTI_3120_DeleteGuildError),
                                            EBtnType::eBT_Yes);
            break;
        case EWindowType::eWT_CostGemNotEnough:
            // An open donation window is removed first, then the shop opens without a requester.
            if (WindowUI* donate = MainUI::GetWindowUI<WindowUI>(UIName::EUI::window_donate))
                MainUI::OnDestroyWindowUI(donate->gameObject());
            Service<IShopScreen>::Get().OpenCurrencyShop(nullptr);
            break;
        case EWindowType::eWT_GuildUseTech: {
            if (!GuildOrderInUse()) break;
            // carrier refers to a local of OnConfirm, whereas the handler below runs when the next
            // box is answered. The handler therefore keeps its own copy and ignores the argument
            // that box passes.
            const std::any carried = carrier;
            MainUI::ShowMessageCheckBox(UIText::Get(eTI_3000_SystemTitle), UIText::Get(eTI_3124_GuildOnlyUseOneSkill),
                                        EBtnType::eBT_YesOrNo,
                                        EventTriggerCheck::FromCallable([carried](std::any) { UseGuildSkill(carried); }));
            break;
        }
        default:
            break;
    }
}

void WindowCheck::OnCancel() {
    if (m_Closed) return;
    m_Closed = true;
    // Local copies keep the handler and the carried object alive even if the handler changes or
    // destroys the box.
    const EventTriggerCheck action = m_EventCheckNo;
    const std::any carrier = CarrierObject;
    if (action) action(carrier);
    CloseBtnClick();
}

// Counts as a refusal, with the same handler as OnCancel, but leaves the rest to the base class
// instead of calling CloseBtnClick.
void WindowCheck::ClickWindowOutSide() {
    if (m_Closed) return;
    m_Closed = true;
    const EventTriggerCheck action = m_EventCheckNo;
    const std::any carrier = CarrierObject;
    if (action) action(carrier);
    WindowUI::ClickWindowOutSide();
}

}  // namespace TzUI
