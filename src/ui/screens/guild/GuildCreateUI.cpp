/*
 * Lets the player put together a flag from three parts, enter a name and pay diamonds to found a
 * guild. Three part numbers are the shared state: a click or the random button changes them, and
 * LoadFlag turns them into icon names and pictures. The create button checks the name, then the
 * diamonds, then asks for confirmation, and only the yes action sends the request. Awake has to
 * run first, since it finds the controls the rest works on.
 */
#include "ui/screens/guild/GuildCreateUI.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {

// The one source of the price for the diamond check, the prompts and the spending report.
int Price() { return Util::IntParameter(EParamIndex::e151_FamilyCreateGold); }

}  // namespace

void GuildCreateUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_BackPlane = mall::Find<engine::Image>(root, "top/area_flag/icon_backplane01");
    m_Frame = mall::Find<engine::Image>(root, "top/area_flag/icon_frame01");
    m_Pattern = mall::Find<engine::Image>(root, "top/area_flag/icon_pattern01");
    m_RandomBtn = mall::Find<engine::Button>(root, "top/btn_random");
    m_Create = mall::Find<engine::Button>(root, "bottom/btn_create");
    m_AreaID = mall::Find<engine::InputField>(root, "top/area_id");
    m_Menu.clear();
    for (const char* tab : {"btn_backplane", "btn_frame", "btn_pattern"})
        m_Menu.push_back(mall::Find<engine::Toggle>(root, std::string("menu/") + tab));
    engine::Ref<GuildCreateUI> self(this);
    // The pointer to member lets one loop serve all three groups: each row names its page, its
    // toggles and the number that a click writes.
    struct Part {
        const char* page;
        const char* name;
        std::vector<engine::Ref<engine::Toggle>>* toggles;
        int GuildCreateUI::*id;
    };
    const Part parts[] = {{"page_backplane", "btn_backplane", &m_BackPlaneToggle, &GuildCreateUI::m_BackPlaneID},
                          {"page_frame", "btn_frame", &m_FrameToggle, &GuildCreateUI::m_FrameID},
                          {"page_pattern", "btn_pattern", &m_PatternToggle, &GuildCreateUI::m_PatternID}};
    for (const Part& part : parts) {
        part.toggles->clear();
        for (int i = 1; i <= ToggleSize; ++i) {
            // For the frame row and i = 2 this gives "bottom/page_frame/btn_frame02". The 0 is a
            // fixed character, so the names have two digits only while i is below 10.
            const std::string path = engine::Format("bottom/{0}/{1}0{2}", part.page, part.name, i);
            engine::Ref<engine::SceneObject> node = mall::Node(root, path);
            // A missing node still adds an empty reference. Skipping it would shift the later
            // toggles, and RefreshToggle relies on index i - 1 belonging to part i.
            part.toggles->push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
            if (!node) continue;
            // The callback takes the member pointer and i by value, because part refers to an
            // array that ends with Awake. The screen goes in as a reference that is tested at the
            // click, as it may be gone by then.
            int GuildCreateUI::*id = part.id;
            EventTriggerListener::Get(node.get())->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([self, id, i](engine::SceneObject*) {
                    if (GuildCreateUI* screen = self.get()) {
                        screen->*id = i;
                        screen->LoadFlag();
                    }
                }));
        }
    }
    using L = engine::UIEvent<void()>::Listener;
    if (m_RandomBtn) m_RandomBtn->onClick.AddListener(L(this, &GuildCreateUI::ClickRandonFlagBtn));
    if (m_Create) m_Create->onClick.AddListener(L(this, &GuildCreateUI::ClickCreateGuildBtn));
    SetMenuShow(false, false, false, true, true);
}

bool GuildCreateUI::Init(IRequestAsset& request) {
    (void)request;
    if (m_RandomBtn) m_RandomBtn->SetInteractable(true);
    if (m_AreaID) m_AreaID->SetInteractable(true);
    // The part numbers are not reset here, so the flag shows whatever they hold at this moment.
    LoadFlag();
    return true;
}

// With part number 3 in each group the names become "b0003", "p0003" and "t0003". They are set
// before the loader is tested, so they follow the numbers even when no picture can be requested.
void GuildCreateUI::LoadFlag() {
    BackPlaneName = engine::Format("b000{0}", m_BackPlaneID);
    FrameName = engine::Format("p000{0}", m_FrameID);
    PatternName = engine::Format("t000{0}", m_PatternID);
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    if (m_BackPlane) loader->RequestIcon(BackPlaneName, m_BackPlane);
    if (m_Frame) loader->RequestIcon(FrameName, m_Frame);
    if (m_Pattern) loader->RequestIcon(PatternName, m_Pattern);
}

// Brings the toggles in line with numbers changed by code. Indexes start at 0 and parts at 1: with
// m_FrameID = 2 the toggle at index 1 goes on and the others in its group go off.
void GuildCreateUI::RefreshToggle() {
    const std::pair<std::vector<engine::Ref<engine::Toggle>>*, int> groups[] = {
        {&m_BackPlaneToggle, m_BackPlaneID}, {&m_FrameToggle, m_FrameID}, {&m_PatternToggle, m_PatternID}};
    for (const auto& [toggles, chosen] : groups)
        for (std::size_t i = 0; i < toggles->size(); ++i)
            if (engine::Toggle* t = (*toggles)[i].get()) t->SetIsOn(static_cast<int>(i) + 1 == chosen);
}

// These three take the part number counted from 1, as the click callbacks in Awake do.
void GuildCreateUI::ClickBackToggle(int n) { m_BackPlaneID = n, LoadFlag(); }
void GuildCreateUI::ClickFrameToggle(int n) { m_FrameID = n, LoadFlag(); }
void GuildCreateUI::ClickPatternToggle(int n) { m_PatternID = n, LoadFlag(); }

void GuildCreateUI::ClickRandonFlagBtn() {
    m_BackPlaneID = engine::Random::Range(1, ToggleSize + 1);
    m_FrameID = engine::Random::Range(1, ToggleSize + 1);
    m_PatternID = engine::Random::Range(1, ToggleSize + 1);
    // Must follow the three draws, because it reads the new numbers; without it the toggles would
    // still mark the old parts.
    RefreshToggle();
    LoadFlag();
}

// Each failed check opens its own box and returns, so at most one box appears per press. The empty
// name is tested first and costs no look at the diamonds.
void GuildCreateUI::ClickCreateGuildBtn() {
    engine::Ref<engine::Component> self(this);
    if (!m_AreaID || m_AreaID->text().empty()) {
        guild::Open(guild::Box(guild::Text(ETextIndex::eTI_3012_NameIsSpace)), self);
        return;
    }
    const int price = Price();
    std::shared_ptr<CharData> me = guild::Me();
    // A missing character counts as 0 diamonds, so any price above 0 leads to the shop prompt.
    const int diamonds = me ? me->Diamond() : 0;
    const std::string cost = std::to_string(price);
    // Having exactly the price is enough: at a price of 100, 99 diamonds lead to the shop prompt
    // and 100 to the confirmation.
    if (diamonds < price) {
        engine::Ref<GuildCreateUI> screen(this);
        guild::Open(guild::Box(engine::Format(guild::Text(ETextIndex::eTI_3001_DiamondNotEnough), price)).Cost(WindowCheck::ECostType::eCT_Diamond, cost).Yes([screen] { if (GuildCreateUI* s = screen.get()) s->OpenCurrencyShopUI(); }),
                    self);
        return;
    }
    // The yes action can come after the screen is destroyed; the reference then yields null and
    // nothing is sent, where a plain this would dangle.
    engine::Ref<GuildCreateUI> screen(this);
    guild::Open(guild::Box(engine::Format(guild::Text(ETextIndex::eTI_3096_SureToCreateGuild), price)).Type(WindowCheck::EWindowType::eWT_CreateGuildCheck).Cost(WindowCheck::ECostType::eCT_Diamond, cost).Yes([screen] { if (GuildCreateUI* s = screen.get()) s->CreateGuildOK(); }),
                self);
}

// Runs from the confirmation, so the field is tested again and its text is read now, not when the
// box was opened.
void GuildCreateUI::CreateGuildOK() {
    if (!m_AreaID) return;
    SendData::luaFamilyCreate(m_AreaID->text(), Flag());
}

// Reports the spending only. CreateGuildOK does not call it, so sending the request alone logs
// nothing.
void GuildCreateUI::Created() {
    CvSDKCall::API_EventLog_SpentCredits(Price(), "eCI_FreeGem", "eBSL_FamilyCreate");
}

}  // namespace TzUI
