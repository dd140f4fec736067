/*
 * Fills an input window that serves two jobs: searching for a guild or friend, and editing the own
 * guild's announcement or recruiting text. GetChilds stores references to the nodes, and the other
 * methods work through them, skipping a node that is absent. The caller picks the page through
 * WindowInputType, and for the text page also InputType, before Init reads them. A search click
 * only sends a request; the answer comes back through the SetSearch methods, which switch the
 * result areas and hand the row to the guild or friend screens.
 */
#include "ui/lists/WindowInput.h"

#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/UIText.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/lists/IGuildListScreens.h"

namespace TzUI {

namespace {
// Gives null when there is no DB instance as well as when the DB has no guild store, so callers
// need a single test.
GuildDB* Guilds() {
    DB* db = DB::instance();
    return db ? db->GuildDB() : nullptr;
}

}  // namespace

void WindowInput::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_title")) m_TxtTitle = t->GetComponent<engine::Text>();
    if (engine::Ref<engine::SceneObject> a = root->FindChild("window/area_input"))
        m_InputField = a->GetComponentInChildren<engine::InputField>(true);
    m_PageSearch = root->FindChild("window/page_search");
    m_PageType = root->FindChild("window/page_type");
    // The two result areas are looked up below the search page, so without that page their
    // references stay empty and ShowResult does nothing.
    if (engine::SceneObject* p = m_PageSearch.get()) {
        m_AreaResult = p->FindChild("area_result");
        m_AreaEmpty = p->FindChild("area_empty");
    }
    BindButton(m_PageSearch.get(), "btn_search", this, &WindowInput::ClickSearch);
    BindButton(m_PageType.get(), "btn_ok", this, &WindowInput::ClickConfirm);
    BindButton(root, "window/btn_close", this, &WindowUI::CloseBtnClick);
}

// Run this after GetChilds, because the texts go to the stored nodes. Guild mode writes only the
// title and friend mode only the hint; the mode itself is stored even when the nodes are absent,
// and ClickSearch chooses its request by it.
void WindowInput::SetSearchMode(EWindowSearchType searchType) {
    m_SearchType = searchType;
    if (searchType == EWindowSearchType::eWST_Guild) {
        if (engine::Text* t = m_TxtTitle.get()) t->SetText(UIText::Get(eTI_249_FindGuild));
    } else if (searchType == EWindowSearchType::eWST_Friend) {
        SetHint(UIText::Get(eTI_551_FriendSearchHint));
    }
}

void WindowInput::SetCharacterLimit(int limit) {
    if (engine::InputField* f = m_InputField.get()) f->SetCharacterLimit(limit);
}

void WindowInput::SetHint(const std::string& hint) {
    engine::InputField* f = m_InputField.get();
    if (f == nullptr) return;
    // The hint can only be written when the placeholder is a text component; the cast gives null
    // for another kind of placeholder or for none.
    if (auto* text = dynamic_cast<engine::Text*>(f->placeholder())) text->SetText(hint);
}

std::string WindowInput::TypedText() const {
    const engine::InputField* f = m_InputField.get();
    return f ? f->text() : std::string();
}

// For a WindowInputType other than search or type, both pages end up hidden. Both result areas
// start hidden too, so neither a row nor the "none found" area shows before a search is answered.
void WindowInput::Init() {
    if (engine::SceneObject* p = m_PageSearch.get()) p->SetActive(WindowInputType == EWindowInputType::EWI_Search);
    if (engine::SceneObject* p = m_PageType.get()) p->SetActive(WindowInputType == EWindowInputType::EWI_Type);
    if (engine::SceneObject* a = m_AreaResult.get()) a->SetActive(false);
    if (engine::SceneObject* a = m_AreaEmpty.get()) a->SetActive(false);
    if (WindowInputType != EWindowInputType::EWI_Type) return;
    const bool announce = InputType == EInputType::EIT_GuildAnnounce;
    int limit = 0;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    // A failed read sets the limit back to 0, whatever the call may have left in it. The hint and
    // the input line then take the same number, so they cannot disagree.
    if (parameters == nullptr ||
        !parameters->GetIntValue(announce ? EParamIndex::e78_FamilyBulletinTextLimit : EParamIndex::e79_FamilyRecruitTextLimit,
                                 limit))
        limit = 0;
    if (engine::Text* t = m_TxtTitle.get())
        t->SetText(UIText::Get(announce ? eTI_243_SetGuildAnnounce : eTI_245_SetGuildRecruit));
    SetHint(engine::Format(UIText::Get(eTI_552_InputCharLimitHint), limit));
    SetCharacterLimit(limit);
    GuildDB* guilds = Guilds();
    const GuildData* guild = guilds ? guilds->GuildData().get() : nullptr;
    // The input starts with the guild's present text, the same one ClickConfirm compares with, or
    // empty when there is no guild.
    if (engine::InputField* f = m_InputField.get())
        f->SetText(guild ? (announce ? guild->Info() : guild->Recruit()) : std::string());
}

void WindowInput::ClickSearch() {
    const std::string name = TypedText();
    if (m_SearchType == EWindowSearchType::eWST_Guild) {
        // The id of the stored search record is zeroed before the request goes out, so the record
        // no longer carries the id of an earlier result while the answer is pending.
        if (GuildDB* guilds = Guilds())
            if (guilds->SearchGuildData()) guilds->SearchGuildData()->SetID(0);
        SendData::luaGetFamilyJoin(name, 1, 0);
    } else if (m_SearchType == EWindowSearchType::eWST_Friend) {
        SendData::luaFriendQuery(name);
    }
}

void WindowInput::ClickConfirm() {
    if (WindowInputType != EWindowInputType::EWI_Type) return;
    const bool announce = InputType == EInputType::EIT_GuildAnnounce;
    const std::string text = TypedText();
    GuildDB* guilds = Guilds();
    const GuildData* guild = guilds ? guilds->GuildData().get() : nullptr;
    const std::string current = guild ? (announce ? guild->Info() : guild->Recruit()) : std::string();
    // An unchanged text costs no request: with "Hello" stored, confirming "Hello" only closes the
    // window, while "Hello!" or an emptied line is sent. Without guild data the stored text counts
    // as empty.
    if (text != current) {
        if (announce) SendData::luaChangeFamilyInfo(text);
        else SendData::luaChangeFamilyRecruit(text);
    }
    CloseBtnClick();
}

// Exactly one of the two areas is active afterwards; only Init hides both.
void WindowInput::ShowResult(bool found) {
    if (engine::SceneObject* a = m_AreaResult.get()) a->SetActive(found);
    if (engine::SceneObject* a = m_AreaEmpty.get()) a->SetActive(!found);
}

void WindowInput::SetSearchGuildData() {
    GuildDB* guilds = Guilds();
    // The local shared pointer keeps the record alive while the row is filled. A null record is
    // passed on as well, so the row handler is called in both cases.
    const std::shared_ptr<GuildBaseData> guild = guilds ? guilds->SearchGuildData() : nullptr;
    ShowResult(guild != nullptr);
    if (engine::SceneObject* a = m_AreaResult.get())
        Service<IGuildListScreens>::Get().GuildSearchRow(*a, guild);
}

// Clearing does not return to the blank state of Init: ShowResult(false) brings up the "none
// found" area.
void WindowInput::ClearSearchGuildData() {
    if (engine::SceneObject* a = m_AreaResult.get())
        Service<IGuildListScreens>::Get().GuildSearchRow(*a, nullptr);
    ShowResult(false);
}

void WindowInput::SetSearchFriendData(std::shared_ptr<FriendData> friendData) {
    m_SearchFriend = std::move(friendData);
    ShowResult(m_SearchFriend != nullptr);
    if (engine::SceneObject* a = m_AreaResult.get())
        Service<IFriendListScreens>::Get().FriendSearchRow(*a, m_SearchFriend);
}

void WindowInput::ClearSearchFriendData() {
    m_SearchFriend = nullptr;
    if (engine::SceneObject* a = m_AreaResult.get())
        Service<IFriendListScreens>::Get().FriendSearchRow(*a, nullptr);
    ShowResult(false);
}

// Updates for other players are dropped: with player 7 shown, a record with ID 9 changes nothing,
// while a new record with ID 7 replaces the held one and redraws the row. Nothing happens either
// when no player is held.
void WindowInput::UpdateSearchFriendData(const std::shared_ptr<FriendData>& friendData) {
    if (!friendData || !m_SearchFriend || m_SearchFriend->ID != friendData->ID) return;
    SetSearchFriendData(friendData);
}

}  // namespace TzUI
