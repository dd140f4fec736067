/*
 * Finds the pages, lists and title in GetChilds, then Init shows one page and fills it from the
 * fields the opener set. Page and ItemList index the found nodes by content type and answer null
 * for what the template lacks, so the filling steps skip missing parts. The mail page also reports
 * its new mails as read while it is being filled. For a friend raid the window holds the chosen
 * ids itself, and CloseBtnClick sends them.
 */
#include "ui/lists/WindowDisplay.h"

#include <algorithm>

#include "core/Service.h"
#include "data/player/ECurrencyType.h"
#include "data/player/ItemData.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/lists/ListItemTableViewController.h"

namespace TzUI {

namespace {
// Indexed by the value of EDisplayCotentType, so the order here must follow that enum; a new type
// also needs the array sizes and the bounds of 6 raised.
constexpr const char* kPages[6] = {"page_text",   "page_mail",         "page_treasure",
                                   "page_friend", "page_friendbattle", "page_rank"};

// The title and the content text of an explanation; a content of 0 is the
// first mail's content.
struct ExplainText {
    ETextIndex title;
    ETextIndex content;
};
// Answers false and leaves `out` untouched for types without an entry, such as eDTT_Unnamed8 and
// eDTT_Rank.
bool ExplainOf(WindowDisplay::EDisplayTextType type, ExplainText& out) {
    using T = WindowDisplay::EDisplayTextType;
    switch (type) {
        case T::eDTT_GwarMore: out = {eTI_619_GwarMoreTitle, eTI_620_GwarMoreContent}; return true;
        case T::eDTT_GwarGift: out = {eTI_617_GwarGiftTitle, eTI_618_GwarGiftContent}; return true;
        case T::eDTT_GuildRaidMore: out = {eTI_724_GuildRaidDetailTitle, eTI_725_GuildRaidDetailContent}; return true;
        case T::eDTT_GuildRaidGift: out = {eTI_722_GuildRaidRewardTitle, eTI_723_GuildRaidRewardContent}; return true;
        case T::eDTT_Pvp: out = {eTI_550_Explaination, eTI_850_PvpRule}; return true;
        case T::eDTT_MailGuildMore: out = {eTI_37_Guild, static_cast<ETextIndex>(0)}; return true;
        case T::eDTT_MailActivityMore: out = {eTI_465_Activity, static_cast<ETextIndex>(0)}; return true;
        case T::eDTT_MailSystemMore: out = {eTI_466_System, static_cast<ETextIndex>(0)}; return true;
        case T::eDTT_GwarLeaderMore: out = {eTI_619_GwarMoreTitle, eTI_1556_LeaderMoreContent}; return true;
        case T::eDTT_AbyssMore: out = {eTI_1580_AbyssMoreTitle, eTI_3902_AbyssMore}; return true;
        default: return false;
    }
}

// Does nothing when the page, the node at `path` or its Text component is missing, so callers need
// not check first.
void SetText(engine::SceneObject* page, const char* path, const std::string& text) {
    if (page == nullptr) return;
    if (engine::Ref<engine::SceneObject> n = page->FindChild(path))
        if (engine::Ref<engine::Text> t = n->GetComponent<engine::Text>()) t->SetText(text);
}
}  // namespace

void WindowDisplay::GetChilds() {
    for (int i = 0; i < 6; ++i) {
        m_Pages[i] = gameObject()->FindInDescendants(kPages[i]);
        // Only pages with a "list_item" node get an entry in m_Lists; for the others ItemList
        // answers null.
        if (engine::SceneObject* page = m_Pages[i].get())
            if (engine::Ref<engine::SceneObject> list = page->FindChild("list_item"))
                m_Lists[i] = ListItemTableViewController::AttachTo(*list);
    }
    // CloseBtnClick is virtual, so the base class's member pointer still reaches this class's
    // override, which sends the friend raid choice.
    BindButton(gameObject(), "window/btn_close", this, &WindowUI::CloseBtnClick);
    if (engine::Ref<engine::SceneObject> t = gameObject()->FindInDescendants("txt_title"))
        m_TxtTitle = t->GetComponent<engine::Text>();
}

engine::SceneObject* WindowDisplay::Page(EDisplayCotentType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? m_Pages[i].get() : nullptr;
}

ListItemTableViewController* WindowDisplay::ItemList(EDisplayCotentType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? m_Lists[i].get() : nullptr;
}

// Needs GetChilds to have run, since it works on the nodes found there. Every page is switched on
// or off before the filling starts, so just the page of ContenType stays active.
void WindowDisplay::Init() {
    for (int i = 0; i < 6; ++i)
        if (engine::SceneObject* p = m_Pages[i].get()) p->SetActive(i == static_cast<int>(ContenType));
    switch (ContenType) {
        case EDisplayCotentType::eDCT_Text: ShowTexts(); break;
        case EDisplayCotentType::eDCT_Mail:
            // ShowTexts may give up on an unknown text type; the attachments and read reports
            // follow all the same.
            ShowTexts();
            FillMail();
            break;
        case EDisplayCotentType::eDCT_Treasue: FillTreasure(); break;
        case EDisplayCotentType::eDCT_Friend:
        case EDisplayCotentType::eDCT_FriendBattle:
        case EDisplayCotentType::eDCT_Rank: ShowPartners(ContenType); break;
    }
}

void WindowDisplay::ShowTexts() {
    ExplainText text{};
    // With an unknown type both the title and the content keep the text they had.
    if (!ExplainOf(TextContenType, text)) {
        engine::Log::Warning(
            engine::Format("WindowDisplay: no explanation text of type {0}.", static_cast<int>(TextContenType)));
        return;
    }
    if (engine::Text* t = m_TxtTitle.get()) t->SetText(UIText::Get(text.title));
    std::string content;
    if (static_cast<int>(text.content) != 0) content = UIText::Get(text.content);
    else if (!m_MailDataList.empty() && m_MailDataList.front()) content = m_MailDataList.front()->m_MailContent;
    SetText(Page(ContenType), "txt_content", content);
}

// Goes through the mails once, collecting attachments and unread ids together. New mails 7 and 12
// of one box and 9 of another, in the order 7, 9, 12, give two requests: {7, 12} and then {9}.
void WindowDisplay::FillMail() {
    std::vector<SGetRewardData> attachments;
    // The new mails, one read report per box in the order the boxes come.
    std::vector<std::pair<EMailType, std::vector<int>>> unread;
    for (const std::shared_ptr<MailData>& mail : m_MailDataList) {
        if (!mail) continue;
        if (mail->m_ItemData)
            attachments.emplace_back(ESlotItemContentType::eSICT_Item, mail->m_ItemData->ItemID(),
                                     mail->m_ItemData->Amount());
        // Stands after the attachment step, so mails already read still show their attachments and
        // are merely left out of the report.
        if (mail->m_MailStatus != eMS_New) continue;
        // A linear search over a vector keeps the boxes in the order they first appear, which a
        // sorted map would not.
        auto box = std::find_if(unread.begin(), unread.end(), [&](const auto& u) { return u.first == mail->m_NowMailType; });
        if (box == unread.end()) box = unread.insert(unread.end(), {mail->m_NowMailType, {}});
        box->second.push_back(mail->m_MailID);
    }
    if (ListItemTableViewController* list = ItemList(EDisplayCotentType::eDCT_Mail)) list->SetRewardList(attachments);
    for (const auto& [box, ids] : unread) SendData::luaMailAction(box, ids, eMA_Read);
}

void WindowDisplay::FillTreasure() {
    std::vector<SGetRewardData> drops;
    if (TreasureDropData.m_DropItem)
        for (const auto& [id, amount] : *TreasureDropData.m_DropItem)
            drops.emplace_back(ESlotItemContentType::eSICT_Item, id, amount);
    // The gold comes last, as a currency entry whose id is eCI_Gold; an amount of 0 adds no row.
    if (const int gold = TreasureDropData.GetDropGold(); gold > 0)
        drops.emplace_back(ESlotItemContentType::eSICT_Currency, static_cast<int>(eCI_Gold), gold);
    if (ListItemTableViewController* list = ItemList(EDisplayCotentType::eDCT_Treasue)) list->SetRewardList(drops);
}

// The friend screens service fills the list and answers its row count. `rows` stays 0 when the
// page has no "list_partner", so the empty notice shows in that case too.
void WindowDisplay::ShowPartners(EDisplayCotentType type) {
    engine::SceneObject* page = Page(type);
    engine::Ref<engine::SceneObject> list = page ? page->FindChild("list_partner") : engine::Ref<engine::SceneObject>();
    IFriendListScreens& friends = Service<IFriendListScreens>::Get();
    int rows = 0;
    engine::Text* title = m_TxtTitle.get();
    switch (type) {
        case EDisplayCotentType::eDCT_Friend:
            if (title) title->SetText(UIText::Get(eTI_173_FriendAll));
            if (list)
                if (engine::Ref<engine::ToggleGroup> group = list->GetComponentInChildren<engine::ToggleGroup>(true))
                    group->allowSwitchOff = true;
            if (list) rows = friends.PartnerListInit(*list, IFriendListScreens::EPartnerList::Friend, 0);
            break;
        case EDisplayCotentType::eDCT_FriendBattle:
            if (title) title->SetText(UIText::Get(eTI_486_FriendRaidTitle));
            SetText(page, "txt_tip", UIText::Get(eTI_487_FriendRaidTip));
            // The window passes itself along, as the choice is kept here behind IsSelect and
            // SelectID.
            if (list) rows = friends.FriendBattleListInit(*list, *this);
            break;
        case EDisplayCotentType::eDCT_Rank: {
            const SceneQueryTable* scenes = QueryDB::Scene();
            const SceneQueryRow* scene = scenes ? scenes->GetDataByID(DisplayID) : nullptr;
            if (title) title->SetText(scene ? std::string(scene->m_sceneName) : std::string());
            int towerStart = 0;
            const ParameterQueryTable* parameters = QueryDB::Parameter();
            // The start is set back to 0 when the parameter can't be read, so DisplayID is then
            // passed on unchanged. With a start of 300, a DisplayID of 305 asks for 5.
            if (parameters == nullptr || !parameters->GetIntValue(EParamIndex::e225_TowerStart, towerStart)) towerStart = 0;
            if (list) rows = friends.PartnerListInit(*list, IFriendListScreens::EPartnerList::TowerRank, DisplayID - towerStart);
            break;
        }
        default: break;
    }
    // Set on both outcomes, so a notice shown earlier is hidden again once there are rows.
    if (page)
        if (engine::Ref<engine::SceneObject> empty = page->FindChild("area_empty")) empty->SetActive(rows == 0);
}

bool WindowDisplay::IsSelect(int ID) const {
    return std::find(m_SelectIDs.begin(), m_SelectIDs.end(), ID) != m_SelectIDs.end();
}

// The answer is the state the friend ends up in, not whether the call succeeded: letting go
// answers false even for an id that was never chosen.
bool WindowDisplay::SelectID(int ID, bool isSelect) {
    auto it = std::find(m_SelectIDs.begin(), m_SelectIDs.end(), ID);
    if (!isSelect) {
        if (it != m_SelectIDs.end()) m_SelectIDs.erase(it);
        return false;
    }
    // Tested before the limit, so choosing a friend again when five are already chosen answers
    // true without a message box and adds no duplicate.
    if (it != m_SelectIDs.end()) return true;
    if (static_cast<int>(m_SelectIDs.size()) >= kMaxFriendBattleSelect) {
        MainUI::ShowMessageCheckBox(UIText::Get(eTI_3000_SystemTitle), UIText::Get(eTI_3071_),
                                    WindowCheck::EBtnType::eBT_Yes);
        return false;
    }
    m_SelectIDs.push_back(ID);
    return true;
}

void WindowDisplay::CloseBtnClick() {
    if (ContenType == EDisplayCotentType::eDCT_FriendBattle) {
        // An empty choice sends no buff request, yet RaidInviteFriend runs either way. Both come
        // before the base class closes the window.
        if (!m_SelectIDs.empty()) SendData::luaFriendBattleGiveBuff(m_SelectIDs, ActivityID, static_cast<int>(EndTime));
        Service<IFriendListScreens>::Get().RaidInviteFriend();
    }
    WindowUI::CloseBtnClick();
}

}  // namespace TzUI
