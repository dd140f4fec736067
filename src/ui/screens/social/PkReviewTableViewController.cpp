/*
 * Lists the stored arena fights and draws one fight per row, with a button that asks the server
 * for its replay. The list's SetData numbers the records and wraps them in rows; a cell hands its
 * record to ElementPkReview, whose SetData paints the result, the time and, through SetSide, both
 * players. The number written into the shared record is read again when the row is drawn, where it
 * decides whether a replay is offered and becomes the crew's TeamID. ReviewPlay leaves the chosen
 * record in the arena store and sends the request.
 */
#include "ui/screens/social/PkReviewTableViewController.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/PvpDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/PvpReviewUI.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

PvpDB* Pvp() { return pvp::Store(); }

// A fight's time on the fixed eight-hour offset the history is shown in.
engine::CivilTime FightTime(int seconds) {
    // The seconds are widened to 64 bits before the offset is added, so late times cannot overflow
    // an int. A value of 0 gives 1970-01-01 08:00:00, whatever the device's time zone.
    const int64_t ticks = engine::Clock::UnixEpochTicks + (static_cast<int64_t>(seconds) + 8 * 3600) *
                                                              engine::Clock::TicksPerSecond;
    return engine::Clock::ToCivil(ticks);
}

// Fills in only a text that carries a ReadTextIndex, which supplies the format; a missing text or
// one without that component is left as it is.
template <class... Args>
void FormatByIndex(const engine::Ref<engine::Text>& text, const Args&... values) {
    if (text && text->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(text.get(), values...);
}

}  // namespace

void PkReviewTableViewController::SetData() {
    m_tableData.clear();
    if (PvpDB* pvp = Pvp()) {
        auto& list = pvp->PvPReviewDataList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            // The number is the place in the store's list, not in the rows: if entry 1 is null,
            // the rows hold numbers 0 and 2.
            list[i]->m_HistoryIndex = static_cast<int>(i);
            m_tableData.push_back({list[i]});
        }
    }
    UpdateContents(true);
}

void PkReviewTableViewCell::UpdateContent(ElementPkReviewData itemData) {
    engine::Ref<ElementPkReview> row = gameObject()->GetComponent<ElementPkReview>();
    if (!row) return;
    row->PvpReviewData = itemData.m_PvpReviewData;
    row->Init(nullptr);
}

void ElementPkReview::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_Win = root->FindChild("area_topline/win");
    m_Lose = root->FindChild("area_topline/lose");
    m_Draw = root->FindChild("area_topline/draw");
    m_Score = social::Find<engine::Text>(root, "area_topline/txt_score");
    m_Reward = social::Find<engine::Text>(root, "area_topline/txt_reward");
    m_Day = social::Find<engine::Text>(root, "area_topline/area_right/day/txt_day");
    m_Time = social::Find<engine::Text>(root, "area_topline/area_right/day/txt_time");
    m_BtnReview = social::Find<engine::Button>(root, "area_topline/area_right/btn_review");
    m_ReviewLabel = social::Find<engine::Text>(root, "area_topline/area_right/btn_review/txt_review");
    if (m_BtnReview) m_BtnReview->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementPkReview::ReviewPlay));
}

bool ElementPkReview::SetData() {
    // Returns true even with nothing to draw, and leaves the row's nodes as they were.
    if (!PvpReviewData || !MainUI::IsExistUI(UIName::EUI::ui_pvp_review)) return true;
    const PvPReviewData& record = *PvpReviewData;
    // Cells are reused for other records, so the mark of the former fight must go before the new
    // one is shown.
    for (const auto* mark : {&m_Win, &m_Lose, &m_Draw}) social::Show(mark->get(), false);
    const engine::CivilTime at = FightTime(record.m_Time);
    const int change = record.m_PointChange;
    // A gain gets its plus sign here, while a loss already prints its own minus: 12 gives "+12",
    // -8 gives "-8", and 0 gives "0" in the loss colour but with the draw mark and text.
    social::SetText(m_Score.get(), change > 0 ? engine::Format("<color=#CF6D86FF>+{0}</color>", change)
                                              : engine::Format("<color=#9BDBD7FF>{0}</color>", change));
    social::Show((change > 0 ? m_Win : change < 0 ? m_Lose : m_Draw).get(), true);
    social::SetText(m_Reward.get(), Util::GetTextIndex(change > 0   ? ETextIndex::eTI_359_RankPointUp
                                                       : change < 0 ? ETextIndex::eTI_360_RankPointDown
                                                                    : ETextIndex::eTI_361_RankPointDraw));
    FormatByIndex(m_Day, at.year, at.month, at.day);
    FormatByIndex(m_Time, at.hour, at.minute, at.second);
    SetSide(0);
    SetSide(1);
    social::SetText(m_ReviewLabel.get(), Util::GetTextIndex(ETextIndex::eTI_363_PvpReplay));
    // Needs at least one character of replay commands and a history number of 0, 1 or 2. The
    // normal label was set just above, so a reused row loses the invalid-replay text when its new
    // record can be replayed.
    const bool replayable = engine::Utf16Length(record.m_ReplayCmds) >= 1 &&
                            record.m_HistoryIndex < PkReviewTableViewController::kReplayable;
    if (m_BtnReview) m_BtnReview->SetInteractable(replayable);
    if (!replayable) social::SetText(m_ReviewLabel.get(), Util::GetTextIndex(ETextIndex::eTI_587_ReplayInvalidate));
    return true;
}

// Side 0 is the player's own team and uses the nodes ending in 01, such as txt_name01; side 1 is
// the opponent with 02. Reads PvpReviewData unchecked, so SetData must have tested it first.
void ElementPkReview::SetSide(int side) {
    const std::shared_ptr<BioHeroPlayerData>& player =
        side == 0 ? PvpReviewData->m_selfPlayerData : PvpReviewData->m_matchPlayerData;
    const std::string n = std::to_string(side + 1);
    engine::SceneObject* root = gameObject();
    // A missing player is drawn as level 0 with an empty name.
    FormatByIndex(social::Find<engine::Text>(root, "element_user0" + n + "/level/num_level"), player ? player->m_Level : 0);
    social::SetText(social::Find<engine::Text>(root, "txt_name0" + n).get(), player ? UIText::Plain(player->m_Name) : std::string());
    if (engine::Ref<engine::SceneObject> node = root->FindChild("element_crew0" + n)) {
        engine::Ref<ElementCrew> crew = social::Ensure<ElementCrew>(*node);
        // The crew gets the history number as its TeamID and the show type for the attacking or
        // defending side; these are set before Init.
        crew->TeamID = PvpReviewData->m_HistoryIndex;
        PvpReviewUI* screen = MainUI::GetUI<PvpReviewUI>(UIName::EUI::ui_pvp_review);
        crew->ElementAvatarPrefab = screen != nullptr ? screen->AvatarPrefab() : engine::Ref<engine::SceneObject>();
        crew->AvatarShowType = EAvatarShowType::eAST_None;
        crew->TeamShowType = side == 0 ? ETeamShowType::eTST_PvpReviewAttack : ETeamShowType::eTST_PvpReviewDefend;
        crew->Init();
    }
    engine::Ref<engine::Image> icon = social::Find<engine::Image>(root, "element_user0" + n + "/icon_hero");
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && icon && player)
        loader->RequestIcon(CharacterManager::GetCharIcon(player->m_Icon, player->m_Gender), icon);
}

void ElementPkReview::ReviewPlay() {
    PvpDB* pvp = Pvp();
    if (pvp == nullptr || !PvpReviewData) return;
    // The record is stored before the request goes out, so it is already in place when an answer
    // arrives. The request itself names the fight only by its time.
    pvp->NowSelectPVPReviewData = PvpReviewData;
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_GetPVReviewPResult, PvpReviewData->m_Time, 0);
    engine::Log::Info("回播");
}

}  // namespace TzUI
