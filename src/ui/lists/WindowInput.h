#pragma once
// TzUI::WindowInput: the input window (template "window_input"): a title, a
// text input line with a character limit, and one page per input type
// ("window/page_search" for EWI_Search, "window/page_type" for EWI_Type;
// the mail pages belong to the mail screens). Init shows the page of
// WindowInputType.
//
// Search (SetSearchMode): the guild search has the title 249 and its search
// button "page_search/btn_search" clears the id of the guild store's search
// record and asks for guilds of the typed name ("UIGetFamilyJoin"(name, 1,
// 0)); the friend search has the hint 551 and asks for the player of that
// name ("UIFriendQuery"). A found guild or player is shown in
// "page_search/area_result" (the row itself is the guild or friend screens',
// IGuildListScreens, IFriendListScreens), a search that found none shows "page_search/area_empty".
//
// Type (EWI_Type): the own guild's announcement (EIT_GuildAnnounce: title
// 243, limit parameter 78) or recruiting text (EIT_GuildRecruit: title 245,
// limit parameter 79) stands in the input, the hint 552 tells the limit,
// which is also the input's character limit; "page_type/btn_ok" sends the
// text when it differs from the current one, then closes the window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

class FriendData;

namespace TzUI {

class WindowInput : public WindowUI {
public:
    enum class EWindowInputType : int32_t { EWI_None = 0, EWI_Search = 1, EWI_Mail = 2, EWI_Type = 3, EWI_MailFromUser = 4 };
    enum class EInputType : int32_t { EIT_GuildAnnounce = 0, EIT_GuildRecruit = 1 };
    enum class EWindowSearchType : int32_t { eWST_None = 0, eWST_Guild = 1, eWST_Friend = 2 };

    WindowInput() = default;
    WindowInput(const WindowInput& other) : WindowUI(other) {}

    EWindowInputType WindowInputType = EWindowInputType::EWI_None;
    EInputType InputType = EInputType::EIT_GuildAnnounce;

    void SetSearchMode(EWindowSearchType searchType);
    EWindowSearchType SearchMode() const { return m_SearchType; }
    // The input line's character limit, and the hint text shown while it is empty.
    void SetCharacterLimit(int limit);
    void SetHint(const std::string& hint);
    engine::InputField* InputField() const { return m_InputField.get(); }

    // The search button and the confirm button of the type page.
    void ClickSearch();
    void ClickConfirm();

    // The guild search result: the guild store's search record, or none.
    void SetSearchGuildData();
    void ClearSearchGuildData();
    // The player search result; an update replaces the shown player's
    // record when it is the same player.
    void SetSearchFriendData(std::shared_ptr<FriendData> friendData);
    void ClearSearchFriendData();
    void UpdateSearchFriendData(const std::shared_ptr<FriendData>& friendData);
    const std::shared_ptr<FriendData>& SearchFriendData() const { return m_SearchFriend; }

    void GetChilds() override;
    void Init() override;

private:
    void ShowResult(bool found);
    std::string TypedText() const;

    EWindowSearchType m_SearchType = EWindowSearchType::eWST_None;
    std::shared_ptr<FriendData> m_SearchFriend;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::SceneObject> m_PageSearch;
    engine::Ref<engine::SceneObject> m_PageType;
    engine::Ref<engine::SceneObject> m_AreaResult;
    engine::Ref<engine::SceneObject> m_AreaEmpty;
};

}  // namespace TzUI
