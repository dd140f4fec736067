/*
 * Decides how a chest can be paid for, draws that case on the nodes of a general message window
 * and reports the answer through two delegates. GetChilds binds the nodes and hides them all, so
 * ShowContent only has to switch on those its case needs. Init takes the case from GetCostType;
 * ShowContent keeps it together with the gem price, and OnOk reports from these stored values, so
 * the cost answered is the one that was displayed.
 */
#include "ui/screens/stage/WindowTreasure.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "ui/framework/Show.h"
#include "ui/framework/UIName.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/battle/StageItems.h"

namespace TzUI {

namespace {

int IntParameter(EParamIndex index) {
    int value = 0;
    // Without the table, or when the lookup fails, the result is 0; the reset drops anything a
    // failed lookup may have written.
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        if (!parameters->GetIntValue(index, value)) value = 0;
    return value;
}

}  // namespace

void WindowTreasure::GetChilds() {
    m_Nodes.Bind(gameObject());
    using Listener = engine::UIEvent<void()>::Listener;
    // The acknowledge and the refuse button both lead to Close; only the positive one gives the OK
    // answer.
    if (m_Nodes.admit) m_Nodes.admit->onClick.AddListener(Listener(this, &WindowTreasure::Close));
    if (m_Nodes.negative) m_Nodes.negative->onClick.AddListener(Listener(this, &WindowTreasure::Close));
    if (m_Nodes.positive) m_Nodes.positive->onClick.AddListener(Listener(this, &WindowTreasure::OnOk));
    m_Nodes.HideAll();
}

// ShowContent fetches this element for the key icon, so it is requested ahead of time.
void WindowTreasure::OnPreLoad(IAsyncRequestLoad& request) { request.AddUI(UIName::EUI::element_item); }

void WindowTreasure::Init() {
    ShowOf(m_Nodes.title, true);
    if (m_Nodes.title) m_Nodes.title->SetText(Util::GetTextIndex(eTI_3000_SystemTitle));
    ShowContent(GetCostType());
}

WindowTreasure::ECostType WindowTreasure::GetCostType() {
    DB* db = DB::instance();
    // A missing database, item store or key item all leave key null, and the choice falls through
    // to gems.
    std::shared_ptr<ItemData> key = db != nullptr && db->ItemDB() ? db->ItemDB()->GetItem(kTreasureKey) : nullptr;
    // Keys are tested before gems, so a player with enough of both pays with keys. If a chest took
    // 1 key or 100 gems, 1 key and 500 gems would give eCT_Key, no key and 100 gems eCT_Gem, and
    // no key and 99 gems eCT_None.
    if (key && key->Amount() >= IntParameter(EParamIndex::e140_OpenTreasureKey)) return ECostType::eCT_Key;
    if (StageItems::Gems() >= IntParameter(EParamIndex::e101_OpenTreasureGem)) return ECostType::eCT_Gem;
    return ECostType::eCT_None;
}

void WindowTreasure::ShowContent(ECostType type) {
    m_CostType = type;
    // The gem price is stored for every case, even when keys pay; OnOk turns it into 0 then.
    m_CostGemNum = IntParameter(EParamIndex::e101_OpenTreasureGem);
    const int gems = StageItems::Gems();
    ShowOf(m_Nodes.contentTop, true);
    if (m_Nodes.txtMoney)
        m_Nodes.txtMoney->SetText(engine::Format(Util::GetTextIndex(eTI_2_ColorTxt1), m_CostGemNum, gems));
    auto showMoney = [this] {
        Show(m_Nodes.money, true);
        Show(m_Nodes.iconDiamond, true);
        ShowOf(m_Nodes.txtMoney, true);
    };
    auto showChoice = [this] {
        Show(m_Nodes.proscons, true);
        ShowOf(m_Nodes.positive, true);
        ShowOf(m_Nodes.negative, true);
    };
    switch (type) {
        case ECostType::eCT_Key: {
            if (m_Nodes.contentTop) m_Nodes.contentTop->SetText(Util::GetTextIndex(eTI_3065_TreasureCostKey));
            ILoadAdapter* loader = ResourceLoader::Adapter();
            engine::Ref<engine::SceneObject> icon =
                loader != nullptr ? loader->FetchUI(UIName::GetUIName(UIName::EUI::element_item)) : nullptr;
            // Without a loaded icon or a place for it, the key case still shows its text and both
            // buttons.
            if (icon && m_Nodes.areaIcon) {
                float scale = 0.0f;
                if (const ParameterQueryTable* parameters = QueryDB::Parameter())
                    if (!parameters->GetFloatValue(EParamIndex::e355_ElementItemScale, scale)) scale = 0.0f;
                // A missing table, a failed lookup and a stored 0 all end here; at scale 0 the
                // icon would not be visible.
                if (scale == 0.0f) scale = kDefaultIconScale;
                Show(m_Nodes.areaIcon, true);
                icon->transform()->SetParent(m_Nodes.areaIcon->transform(), false);
                engine::Ref<ElementItem> item = icon->GetComponent<ElementItem>();
                // An element that already carries the component keeps it; otherwise one is added.
                if (!item) item = icon->AddComponent<ElementItem>();
                item->InitItem(loader, 0, 0, kTreasureKey, -1, EItemShowType::eIT_NoShow, 1,
                               ESlotItemContentType::eSICT_Item, static_cast<uint32_t>(-1));
                m_Nodes.areaIcon->transform()->SetLocalScale(engine::Vector3(scale, scale, 0.0f));
            }
            showChoice();
            break;
        }
        case ECostType::eCT_Gem:
            if (m_Nodes.contentTop)
                m_Nodes.contentTop->SetText(engine::Format(Util::GetTextIndex(eTI_3066_TreasureCostGem), m_CostGemNum));
            showMoney();
            showChoice();
            break;
        // Nothing can be paid, so the price and the gems owned are shown with the acknowledge
        // button alone, and OnOk cannot be reached from a visible button.
        case ECostType::eCT_None:
            if (m_Nodes.contentTop) m_Nodes.contentTop->SetText(Util::GetTextIndex(eTI_3067_TreasureOpenFail));
            showMoney();
            ShowOf(m_Nodes.admit, true);
            break;
    }
}

void WindowTreasure::OnOk() {
    if (!UIBtnReaction()) return;
    // The delegate and the id are copied first, so the handler may change the window's fields
    // while it runs.
    const EventOK answer = m_eventOK;
    const int generateID = GenerateID;
    // The gems this open costs: none when the keys pay.
    const int cost = m_CostType == ECostType::eCT_Gem ? m_CostGemNum : 0;
    // The answer goes out before the window is destroyed. With no delegate set, the window still
    // closes.
    if (answer) answer(generateID, cost);
    DestroyWindow();
}

void WindowTreasure::Close() {
    if (!UIBtnReaction()) return;
    CloseBtnClick();
}

// Close comes here after its UIBtnReaction test; a direct call skips that test.
void WindowTreasure::CloseBtnClick() {
    const EventClose answer = m_eventClose;
    if (answer) answer();
    DestroyWindow();
}

}  // namespace TzUI
