/*
 * Fills the encyclopedia page's comment list and handles likes on its rows. The controller reads
 * the stored comments of the page's hero, puts them in order with ListOrder and hands one entry to
 * each cell, which passes it to the ElementDiscuss on its object. Entries are shared pointers to
 * the stored comments, so a like made on a row changes the stored comment too. Rows and controller
 * both depend on the encyclopedia page and do nothing without it when asked to fill.
 */
#include "ui/screens/collection/CollectionDiscuss.h"

#include <array>
#include <string>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/CollectionUI.h"

namespace TzUI {

namespace {
constexpr int kTopPlaces = 3;

CollectionUI* Page() { return MainUI::GetUI<CollectionUI>(UIName::EUI::ui_collection); }
}  // namespace

// 999 is shown as "999" and 1000 as "999+".
std::string ElementDiscuss::LikeText(int likes) { return likes > 999 ? std::string("999+") : std::to_string(likes); }

void ElementDiscuss::Awake() {
    IElement::Awake();
    Bind();
}

void ElementDiscuss::Bind() {
    if (m_Bound) return;
    // Set before the lookups so a later call returns at once; a second pass would add the click
    // listener again and run ClickLike twice per tap.
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_Name = Find<engine::Text>(root, "txt_id");
    m_Icon = Find<engine::Image>(root, "element_user/icon_hero");
    m_Level = Find<engine::Text>(root, "element_user/level/num_level");
    m_Heart = Find<engine::Toggle>(root, "heart");
    m_Likes = Find<engine::Text>(root, "heart/txt_heart");
    m_Time = Find<engine::Text>(root, "time");
    m_Content = Find<engine::Text>(root, "txt_discuss");
    m_Great = Find<engine::Button>(root, "btn_great");
    if (m_Great) m_Great->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementDiscuss::ClickLike));
}

bool ElementDiscuss::SetData() {
    // Awake may not have run yet, so the nodes are looked up here too.
    Bind();
    if (Page() != nullptr) SetCollect();
    return true;
}

void ElementDiscuss::SetCollect() {
    const DiscussData* data = m_DiscussData.get();
    if (data == nullptr) return;
    // Names and texts are other players' words: no tag of theirs reaches the rich text.
    collection::SetText(m_Name.get(), UIText::Plain(data->m_DicussName));
    collection::SetText(m_Level.get(), engine::Format(UIText::Get(ETextIndex::eTI_529_LV_SIZE_35), data->m_DiscussLV));
    collection::SetText(m_Time.get(), data->m_DiscussDate);
    collection::SetText(m_Content.get(), UIText::Plain(data->m_DiscussContent));
    // Set without notifying, so showing the stored state does not count as the player switching
    // the heart.
    if (m_Heart) m_Heart->SetIsOnWithoutNotify(data->m_IsPlayerLike);
    if (m_Great) m_Great->SetInteractable(!data->m_IsPlayerLike);
    collection::SetText(m_Likes.get(), LikeText(data->m_LikeTimes));
}

void ElementDiscuss::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (m_DiscussData && loader != nullptr && m_Icon)
        loader->RequestIcon(CharacterManager::GetCharIcon(m_DiscussData->m_DiscussIcon, m_DiscussData->m_DiscussGender), m_Icon);
}

void ElementDiscuss::ClickLike() {
    DiscussData* data = m_DiscussData.get();
    if (data == nullptr) return;
    // The flag is the guard against a second like: it is set together with the count, before the
    // server is told, so another tap skips the whole block.
    if (!data->m_IsPlayerLike) {
        data->m_LikeTimes += 1;
        data->m_IsPlayerLike = true;
        if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) data->m_CommentLikesList.push_back(me->ID());
        SendData::luaUpdateCommentLikes(data->m_DiscussID, true);
        if (m_Heart) m_Heart->SetIsOnWithoutNotify(true);
        if (m_Great) m_Great->SetInteractable(false);
    }
    collection::SetText(m_Likes.get(), std::to_string(data->m_LikeTimes));
}

void DiscussItemTableViewCell::UpdateContent(ElementDiscussData itemData) {
    engine::Ref<ElementDiscuss> row = gameObject()->GetComponent<ElementDiscuss>();
    if (!row) return;
    // The comment is handed over before Init so the row is filled from this entry and not from the
    // one it held before.
    row->SetDicussData(std::move(itemData.m_DiscussData));
    row->Init(nullptr);
}

// Runs through the store from the last entry back, keeping the three best in a small sorted array,
// then appends the rest in that same backward order. Stored likes A5, B9, C5, D2, E7 give B, E, C
// at the top, followed by D and A.
std::vector<std::shared_ptr<DiscussData>> DiscussItemTableViewController::ListOrder(
    const std::vector<std::shared_ptr<DiscussData>>& stored) {
    std::array<std::shared_ptr<DiscussData>, kTopPlaces> top{};
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        const std::shared_ptr<DiscussData>& comment = *it;
        if (!comment) continue;
        for (int place = 0; place < kTopPlaces; ++place) {
            auto& held = top[static_cast<std::size_t>(place)];
            if (!held) {
                held = comment;
                break;
            }
            // Strictly less, so on equal likes the comment met first, which is the later stored
            // one, keeps its place: A5 does not displace C5.
            if (held->m_LikeTimes < comment->m_LikeTimes) {
                // Shifts from the bottom up so no place is overwritten before it is copied; the
                // comment in the last place drops out and is picked up again by the second pass.
                for (int down = kTopPlaces - 1; down > place; --down)
                    top[static_cast<std::size_t>(down)] = top[static_cast<std::size_t>(down - 1)];
                held = comment;
                break;
            }
        }
    }
    std::vector<std::shared_ptr<DiscussData>> order;
    for (const auto& comment : top)
        if (comment) order.push_back(comment);
    // Compared by id, so an entry sharing its id with a top comment is left out of the remainder.
    const auto isTop = [&top](int id) {
        for (const auto& comment : top)
            if (comment && comment->m_DiscussID == id) return true;
        return false;
    };
    for (auto it = stored.rbegin(); it != stored.rend(); ++it)
        if (*it && !isTop((*it)->m_DiscussID)) order.push_back(*it);
    return order;
}

void DiscussItemTableViewController::SetData() {
    CollectionUI* page = Page();
    if (page == nullptr) return;
    CollectionDB* db = DB::instance() != nullptr ? DB::instance()->CollectionDB() : nullptr;
    // Cleared even when there is no store, which leaves an empty list; without the page the method
    // has already returned and the old rows remain.
    m_tableData.clear();
    if (db != nullptr)
        for (std::shared_ptr<DiscussData>& comment : ListOrder(db->GetDiscussDataListByHeroID(page->HeroID)))
            m_tableData.push_back({std::move(comment)});
    UpdateContents(true);
}

}  // namespace TzUI
