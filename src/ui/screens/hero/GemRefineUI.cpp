/*
 * Runs the refine cycle of one gem: choose a buff line, pay, wait for the server's roll, then
 * accept it or leave it. Init looks the gem up by GemUID and fills in costs and tips;
 * m_refineIndex then decides which line is compared and sent. A refine passes from RefineGem,
 * through a payment question if needed, to DoRefine, which locks the buttons, and after a delay to
 * CallGemRefineBuff, which sends the request. The gem is not changed here: Refresh fetches it
 * again after the server's answer and unlocks the refine button, while RefineRefused unlocks
 * without a new fetch.
 */
#include "ui/screens/hero/GemRefineUI.h"

#include <string>

#include "battle/rules/BuffHelper.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CombineQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/UtilSound.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/hero/GemUI.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/hero/WindowGemInfo.h"

namespace TzUI {

namespace {

// Indexed by EGemBuffChange: entry 0 is the current buff's node (eGBC_Original), entry 1 the
// rolled one's (eGBC_Change), so the order must match that enum.
constexpr const char* kChangeNames[2] = {"buffbefore", "buffafter"};

// The result can be null for a buff without a row, and each caller tests for that before reading
// the tip.
const BuffQueryRow* BuffRow(int buff) { return BuffHelper::GetBuffDataFromQueryRowAndTempData(buff); }

void Number(const engine::Ref<engine::Text>& label, int value) {
    GemUI::NumberLabel format;
    format.Bind(label);
    format.Set(value);
}

}  // namespace

// The message box callbacks use this to find the screen when the player answers, instead of
// holding a pointer from when the box opened. It can be null by then, so they test it.
GemRefineUI* GemRefineUI::Screen() { return MainUI::GetUI<GemRefineUI>(UIName::EUI::ui_gem_refine); }

void GemRefineUI::OpenFor(engine::Component* opener, int gemLocation) {
    // The location goes into GemUID because Init reads the gem from there; it has to be set by the
    // time Init runs.
    heroview::OpenScreenFor<GemRefineUI>(opener, UIName::EUI::ui_gem_refine,
                                         [gemLocation](GemRefineUI& screen) { screen.GemUID = gemLocation; });
}

void GemRefineUI::Awake() {
    MainMenu::Awake();
    // DoRefine starts this method by name through Invoke, so the string here and the one there
    // must stay the same.
    RegisterMethod("CallGemRefineBuff", &GemRefineUI::CallGemRefineBuff);
    engine::SceneObject* root = gameObject();
    m_IconGem = heroview::Find<engine::Image>(root, "top/element_item/icon");
    for (int i = 0; i < eGB_Max; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Node names count from 1 while the arrays count from 0: i = 0 gives "buff01" and
        // "star01", i = 3 gives "buff04" and "star04".
        const std::string line = engine::Format("bottom/area_buff/buff0{0}", i + 1);
        m_ToggleStar[k] = heroview::Find<engine::Toggle>(root, engine::Format("top/element_item/stars/star0{0}", i + 1));
        m_ToggleBuff[k] = heroview::Find<engine::Toggle>(root, line);
        m_TextBuff[k] = heroview::Find<engine::Text>(root, line + "/txt_buff");
        m_BtnBuff[k] = heroview::Find<engine::Button>(root, line + "/btn_info");
        const EGemBuff which = static_cast<EGemBuff>(i);
        // The click goes through SetRefineIndex, which can turn a line down, rather than through
        // the toggle's own change event. `which` is captured by value, so each handler keeps its
        // own line.
        if (engine::Ref<engine::SceneObject> node = root->FindChild(line))
            if (EventTriggerListener* click = EventTriggerListener::Get(node.get()))
                click->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                    [this, which](engine::SceneObject*) { SetRefineIndex(which); }));
        if (m_BtnBuff[k]) m_BtnBuff[k]->onClick.AddListener([this, which] { ClickInfoBtn(which); });
    }
    for (int c = 0; c < 2; ++c)
        m_TextBuffChange[static_cast<std::size_t>(c)] =
            heroview::Find<engine::Text>(root, std::string("bottom/area_buffchange/") + kChangeNames[c] + "/txt_buff");
    m_TextDiamond = heroview::Find<engine::Text>(root, "top/num_dimond");
    m_TextDust = heroview::Find<engine::Text>(root, "top/num_dust");
    // Each cost line is kept twice: as an object, so that SetText can show or hide it, and as a
    // text, so that the number can be written.
    m_CostDiamond = root->FindChild("bottom/area_buffchange/area_cost/num_cost_diamond");
    m_TextCostDiamond = heroview::Find<engine::Text>(root, "bottom/area_buffchange/area_cost/num_cost_diamond");
    m_CostDust = root->FindChild("bottom/area_buffchange/area_cost/num_cost_dust");
    m_TextCostDust = heroview::Find<engine::Text>(root, "bottom/area_buffchange/area_cost/num_cost_dust");
    if (engine::Ref<engine::Button> plus = heroview::Find<engine::Button>(root, "top/btn_plus01"))
        plus->onClick.AddListener([this] { OpenCurrencyShopUI(); });
    m_RefineEffect = root->FindChild("top/element_item/effect_refine/s70012");
    m_BtnApply = heroview::Find<engine::Button>(root, "bottom/btn_apply");
    m_BtnRefine = heroview::Find<engine::Button>(root, "bottom/area_buffchange/btn_refine");
    if (m_BtnApply) m_BtnApply->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &GemRefineUI::AgreeNewGemBuff));
    if (m_BtnRefine) m_BtnRefine->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &GemRefineUI::RefineGem));
    if (m_RefineEffect)
        if (engine::Ref<engine::ParticleSystem> effect = m_RefineEffect->GetComponent<engine::ParticleSystem>()) effect->Stop();
    SetMenuShow(false, false, false, true, false);
    SetBtnCD(0.5f);
}

bool GemRefineUI::Init(IRequestAsset& request) {
    (void)request;  // the hub's own set-up is not this screen's
    DB* db = DB::instance();
    // The gem is looked up by its location in the gem container. Without a database or a gem, Init
    // reports failure before any label is touched.
    m_itemData = db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->GetItem(EItemContainerType::eICT_Gem, GemUID)
                                                          : nullptr;
    if (!m_itemData) return false;
    if (IALoader != nullptr && m_IconGem && m_itemData->m_ItemQueryRow != nullptr)
        IALoader->RequestIcon(m_itemData->m_ItemQueryRow->m_Icon.view(), m_IconGem);
    for (int i = 0; i < eGB_Max; ++i)
        if (const engine::Ref<engine::Toggle>& star = m_ToggleStar[static_cast<std::size_t>(i)])
            star->SetIsOnWithoutNotify(i < m_itemData->LV);
    SetText();
    SetBuffTip();
    return true;
}

// Compares against m_RefineDustCost, so SetText must have loaded the cost first. Holding exactly
// the cost still counts as dust, and without character data the answer is false.
bool GemRefineUI::PaysWithDiamonds() const {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch && ch->GemDust() < m_RefineDustCost;
}

// Reloads both prices as well as the labels. RefineGem and PaysWithDiamonds work from the stored
// prices, which are 0 until this has run, so it belongs after every fetch of the gem.
void GemRefineUI::SetText() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (!ch) {
        engine::Log::Error("Failed to Get GetCharData ");
        return;
    }
    Number(m_TextDust, ch->GemDust());
    Number(m_TextDiamond, ch->Diamond());
    m_RefineCost = Util::IntParameter(e45_RefineGemCost);
    Number(m_TextCostDiamond, m_RefineCost);
    // The price depends on the level: LV 3 reads DustIndex[2], which is e43_RefineR3GemDust. The
    // range test guards the array index; a level outside 1 to 4 leaves the stored price as it was.
    if (m_itemData && m_itemData->LV >= 1 && m_itemData->LV <= eGB_Max)
        m_RefineDustCost = Util::IntParameter(DustIndex[static_cast<std::size_t>(m_itemData->LV - 1)]);
    Number(m_TextCostDust, m_RefineDustCost);
    // The line of the currency that pays the next refine: dust first.
    const bool diamonds = PaysWithDiamonds();
    Show(m_CostDiamond, diamonds);
    Show(m_CostDust, !diamonds);
}

// Fills the four lines from the gem's buff list, then the comparison area. A line whose buff has
// no row shows the "no effect" text and is made unselectable, which SetRefineIndex relies on.
void GemRefineUI::SetBuffTip() {
    if (!m_itemData) return;
    const std::vector<int>& buffs = m_itemData->Buff();
    for (int i = 0; i < eGB_Max; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Cleared before the size test, so a line past the end of the list doesn't keep the text
        // of an earlier fetch.
        if (m_TextBuff[k]) m_TextBuff[k]->SetText("");
        if (static_cast<int>(buffs.size()) <= i) continue;
        const BuffQueryRow* row = BuffRow(buffs[k]);
        if (m_TextBuff[k]) m_TextBuff[k]->SetText(row != nullptr ? row->m_Tip.str() : Util::GetTextIndex(eTI_321_NoEffectTxt));
        if (m_BtnBuff[k]) m_BtnBuff[k]->SetInteractable(row != nullptr);
        if (m_ToggleBuff[k]) m_ToggleBuff[k]->SetInteractable(row != nullptr);
    }
    SetBuffChangeTip();
}

// Starts from the state without a roll (empty, question marks, accept button off) and fills in
// only what the gem has for the selected line. That makes it fit to call after a new selection, a
// new fetch or a refusal.
void GemRefineUI::SetBuffChangeTip() {
    const engine::Ref<engine::Text>& before = m_TextBuffChange[eGBC_Original];
    const engine::Ref<engine::Text>& after = m_TextBuffChange[eGBC_Change];
    if (before) before->SetText("");
    if (after) after->SetText(Util::GetTextIndex(eTI_322_QuestionMarkTriple));
    if (m_BtnApply) m_BtnApply->SetInteractable(false);
    if (!m_itemData) return;
    const auto k = static_cast<std::size_t>(m_refineIndex);
    if (k < m_itemData->Buff().size())
        if (const BuffQueryRow* row = BuffRow(m_itemData->Buff()[k]))
            if (before) before->SetText(row->m_Tip.str());
    // ExtraVar holds the rolled buff under the same index as the line in Buff(), with 0 meaning
    // that none is waiting. The accept button comes on only here, once the rolled buff also has a
    // row.
    if (k < m_itemData->ExtraVar().size() && m_itemData->ExtraVar()[k] != 0)
        if (const BuffQueryRow* row = BuffRow(m_itemData->ExtraVar()[k])) {
            if (after) after->SetText(row->m_Tip.str());
            if (m_BtnApply) m_BtnApply->SetInteractable(true);
        }
}

// Ignores a value out of range, the line already selected, and a line whose toggle SetBuffTip has
// disabled. Otherwise the comparison area is redrawn, as both its texts belong to the selected
// line.
void GemRefineUI::SetRefineIndex(EGemBuff index) {
    if (index < eGB_One || index > eGB_Four || index == m_refineIndex) return;
    const engine::Ref<engine::Toggle>& toggle = m_ToggleBuff[static_cast<std::size_t>(index)];
    if (!toggle || !toggle->IsInteractable()) return;
    m_refineIndex = index;
    SetBuffChangeTip();
}

// Picks the currency by the same test as PaysWithDiamonds: with a dust price of 50, holding 50
// pays in dust, while 49 goes on to the diamond test. When neither is enough, the player gets a
// notice and nothing is sent.
void GemRefineUI::RefineGem() {
    if (!UIBtnReaction()) return;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (!ch) return;
    engine::Ref<engine::Component> self(this);
    if (ch->GemDust() >= m_RefineDustCost) {
        // The dust and diamond consents are separate, so agreeing to one still leaves the question
        // for the other when the dust runs short later.
        if (m_AcceptPayDust) {
            DoRefine();
            return;
        }
        heroview::ShowTitledMessage(self, eTI_118_Gem, engine::Format(Util::GetTextIndex(eTI_3047_GemRefineDustCost), m_RefineDustCost),
                       WindowCheck::EWindowType::eWT_CostGem, WindowCheck::EBtnType::eBT_YesOrNo,
                       WindowCheck::EventTriggerCheck::FromCallable([](std::any) {
                           if (GemRefineUI* screen = Screen()) screen->DustReinfeOk();
                       }));
        return;
    }
    if (ch->Diamond() >= m_RefineCost) {
        if (m_AcceptPayDiamond) {
            DoRefine();
            return;
        }
        heroview::ShowTitledMessage(self, eTI_118_Gem, engine::Format(Util::GetTextIndex(eTI_3048_GemRefineCost), m_RefineCost),
                       WindowCheck::EWindowType::eWT_CostGem, WindowCheck::EBtnType::eBT_YesOrNo,
                       WindowCheck::EventTriggerCheck::FromCallable([](std::any) {
                           if (GemRefineUI* screen = Screen()) screen->DiamondReinfeOk();
                       }));
        return;
    }
    heroview::ShowTitledMessage(self, eTI_118_Gem, Util::GetTextIndex(eTI_3092_GemRefineNotEnough), WindowCheck::EWindowType::eWT_None,
                   WindowCheck::EBtnType::eBT_Yes);
}

// The consent is stored before the refine starts, so that the next press of the button goes
// straight to DoRefine.
void GemRefineUI::DustReinfeOk() {
    if (!UIBtnReaction()) return;
    m_AcceptPayDust = true;
    DoRefine();
}

void GemRefineUI::DiamondReinfeOk() {
    if (!UIBtnReaction()) return;
    m_AcceptPayDiamond = true;
    DoRefine();
}

// Locks both buttons before the delayed call, so that no second refine or accept can be pressed
// while this one is under way. Refresh or RefineRefused ends the wait and closes the loading
// display.
void GemRefineUI::DoRefine() {
    if (!m_BtnRefine || !m_BtnApply) return;
    LoadingRoll::ShowWaitLoading(true);
    m_BtnRefine->SetInteractable(false);
    m_BtnApply->SetInteractable(false);
    Invoke("CallGemRefineBuff", 0.8f);
}

void GemRefineUI::CallGemRefineBuff() {
    if (!m_itemData) return;
    if (m_RefineEffect)
        if (engine::Ref<engine::ParticleSystem> effect = m_RefineEffect->GetComponent<engine::ParticleSystem>()) {
            effect->Stop();
            effect->Play();
        }
    Util::PlayEffectSound(m_RefineEffect.get());
    // An item without a table row is sent with id 0.
    const int itemId = m_itemData->m_ItemQueryRow != nullptr ? m_itemData->m_ItemQueryRow->m_ID : 0;
    // What pays this refine is decided now, and its diamonds are reported
    // once the server confirms the refine.
    m_PendingSpent = PaysWithDiamonds() ? m_RefineCost : 0;
    // The request names the gem and the line but not the currency, which is why the diamonds to
    // report are worked out on this side.
    SendData::luaHandleGemRefineBuff(m_itemData->LocID, itemId, m_refineIndex);
}

// Accepting only asks here; the request leaves from ServerNewGemBuff once the player agrees.
void GemRefineUI::AgreeNewGemBuff() {
    if (!UIBtnReaction()) return;
    heroview::ShowTitledMessage(engine::Ref<engine::Component>(this), eTI_3000_SystemTitle,
                   Util::GetTextIndex(eTI_3023_UserNewRefineCheck), WindowCheck::EWindowType::eWT_None,
                   WindowCheck::EBtnType::eBT_YesOrNo, WindowCheck::EventTriggerCheck::FromCallable([](std::any) {
                       if (GemRefineUI* screen = Screen()) screen->ServerNewGemBuff();
                   }));
}

void GemRefineUI::ServerNewGemBuff() {
    if (!UIBtnReaction() || !m_itemData) return;
    const int itemId = m_itemData->m_ItemQueryRow != nullptr ? m_itemData->m_ItemQueryRow->m_ID : 0;
    SendData::luaHandleGemApplyBuff(m_itemData->LocID, itemId, m_refineIndex);
}

void GemRefineUI::ClickInfoBtn(EGemBuff index) {
    if (!UIBtnReaction() || !m_itemData) return;
    // The upper bound is the gem's own buff count, because LoadInfoWindow indexes Buff() without
    // testing its size.
    if (index < eGB_One || static_cast<std::size_t>(index) >= m_itemData->Buff().size()) return;
    LoadInfoWindow(index);
}

void GemRefineUI::LoadInfoWindow(EGemBuff index) {
    const ItemQueryRow* item = m_itemData ? m_itemData->m_ItemQueryRow : nullptr;
    if (item == nullptr || index < eGB_One || index > eGB_Four) return;
    // Each line has its own combine group in the item row, shifted by two: line index 0 uses
    // m_ExtVar2 and index 3 uses m_ExtVar5. The group and the line's current buff together give
    // the text id, and 0 means there is no text to open.
    const int groups[eGB_Max] = {item->m_ExtVar2, item->m_ExtVar3, item->m_ExtVar4, item->m_ExtVar5};
    const CombineQueryTable* combines = QueryDB::Combine();
    const int text = combines != nullptr ? combines->GetTextIndex(groups[index], m_itemData->Buff()[static_cast<std::size_t>(index)]) : 0;
    if (text == 0) return;
    WindowGemInfo::OpenFor(this, item->m_Name.str(), static_cast<ETextIndex>(text));
}

void GemRefineUI::RefineRefused() {
    // Nothing was spent, so the amount is dropped before a later confirmation could report it.
    m_PendingSpent = 0;
    if (m_BtnRefine) m_BtnRefine->SetInteractable(true);
    // Decides the accept button anew: it comes back only if a rolled buff is still waiting on the
    // selected line.
    SetBuffChangeTip();
    LoadingRoll::CloseWaitLoading();
}

void GemRefineUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_GemRefine_Change:
            // The amount is 0 when dust paid, so only diamond refines are logged. It is reset
            // right after, which keeps a later change event from reporting the same diamonds
            // twice.
            if (m_PendingSpent >= 1)
                CvSDKCall::API_EventLog_SpentCredits(m_PendingSpent, "eCI_FreeGem", "eBSL_RefineGemItem");
            m_PendingSpent = 0;
            [[fallthrough]];
        case ERefresh::eER_BackRefresh: {
            DB* db = DB::instance();
            // Fetched again before the redraw, because SetText takes the level from m_itemData and
            // SetBuffTip takes both buff lists.
            m_itemData = db != nullptr && db->ItemDB() != nullptr
                             ? db->ItemDB()->GetItem(EItemContainerType::eICT_Gem, GemUID)
                             : nullptr;
            SetText();
            SetBuffTip();
            if (m_BtnRefine) m_BtnRefine->SetInteractable(true);
            LoadingRoll::CloseWaitLoading();
            break;
        }
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

}  // namespace TzUI
