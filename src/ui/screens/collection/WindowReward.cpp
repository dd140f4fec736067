/*
 * Fills a pop-up for one daily activity reward from its table row and the player's daily record.
 * Init looks the row up by DailyActivityRewardID, writes the points, hands the same id to the item
 * list and ends in SetRewardData, which switches between the claimed and unclaimed nodes. The id
 * must therefore be set before Init runs.
 */
#include "ui/screens/collection/WindowReward.h"

#include "data/local/CharacterManager.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

namespace {

// The text's own text id formatted with the points, or the points alone.
void SetPointText(engine::Text* text, int points) {
    if (text == nullptr) return;
    // With a ReadTextIndex beside the text, its text id supplies the wording and the points are
    // filled in; without one, 60 points simply read "60".
    engine::Ref<ReadTextIndex> id = text->gameObject()->GetComponent<ReadTextIndex>();
    collection::SetText(text, id ? engine::Format(id->GetTextIndex(), points) : std::to_string(points));
}

}  // namespace

ListItemTableViewController* WindowReward::ItemList() const { return m_ItemList.get(); }

void WindowReward::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_TxtTitle = Find<engine::Text>(root, "window/txt_title");
    m_IconReceive = Find<engine::Image>(root, "window/area_rewardinfo/icon_recive");
    m_RewardTip = Find<engine::Text>(root, "window/area_rewardinfo/txt_rewardtip");
    m_Get01 = root->FindChild("window/area_rewardinfo/txt_get01");
    m_NumGet01 = Find<engine::Text>(root, "window/area_rewardinfo/num_get01");
    m_Success = Find<engine::Text>(root, "window/area_rewardinfo/txt_success");
    // The list controller is attached to the scroll view at run time, so ItemList() gives null
    // when that node is absent.
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview")) {
        m_ItemList = ListItemTableViewController::AttachTo(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_list"))
            m_ElementItem = cell->GetComponent<ElementListItem>();
    }
    m_BtnGet = Find<engine::Button>(root, "window/btn_get");
    // Hidden once here; neither Init nor SetRewardData shows it again.
    ShowOf(m_BtnGet, false);
}

int WindowReward::GetTotalActivityPoint() { return ActivityUI::GetTotalActivityPoint(); }

void WindowReward::Init() {
    const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
    const DailyActivityRewardQueryRow* row = rewards != nullptr ? rewards->GetDataByID(DailyActivityRewardID) : nullptr;
    // An unknown id stops here, before the list is set up and before SetRewardData, so texts and
    // nodes keep the state they already had.
    if (row == nullptr) return;
    SetPointText(m_TxtTitle.get(), row->m_Point);
    SetPointText(m_RewardTip.get(), row->m_Point);
    // The player's total goes in first and the target second, such as 45 and then 60.
    collection::SetText(m_NumGet01.get(),
                        engine::Format(UIText::Get(ETextIndex::eTI_205_TwoTxt), GetTotalActivityPoint(), row->m_Point));
    if (m_ItemList) {
        // Type and reward id are set before the list's own Init, so both are in place when it
        // runs.
        m_ItemList->showType = EListItemShowType::eLIT_DailyActivityItemList;
        m_ItemList->ActivityRewardID = DailyActivityRewardID;
        m_ItemList->Init();
    }
    SetRewardData();
}

void WindowReward::SetRewardData() {
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    // Without a daily record the reward counts as unclaimed.
    const bool claimed = daily != nullptr && daily->CheckDailyReward(DailyActivityRewardID);
    // The two sets of nodes are exact opposites and each call sets both, so SetRewardData can be
    // called again whenever the claimed state changes.
    ShowOf(m_IconReceive, claimed);
    ShowOf(m_Success, claimed);
    if (claimed) collection::SetText(m_Success.get(), UIText::Get(ETextIndex::eTI_3133_RewardGot));
    ShowOf(m_RewardTip, !claimed);
    Show(m_Get01, !claimed);
    ShowOf(m_NumGet01, !claimed);
}

}  // namespace TzUI
