/*
 * Draws one friend raid and hands a click on it to the raid screen. The slot part follows a chain
 * of table rows from the raid to its boss and the boss's level; the row part writes everything
 * visible from that and from the raid's current values. SetEndState decides the outcome and
 * SetReward shows what follows from it, so their order is fixed. LoadData depends on the boss row
 * that SetData found.
 */
#include "ui/screens/social/ElementRaid.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendBattle.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"
#include "ui/screens/social/RaidUI.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

// ---------------------------------------------------------------- slot

bool SlotRaid::SetData() {
    // Cleared first so that a lookup that stops early leaves null, not rows of the raid shown
    // before. Each step needs the one before it, so after the first miss the later pointers stay
    // null.
    ActivityData = nullptr;
    BioData = nullptr;
    MonsterData = nullptr;
    if (!FriendBattleData) return false;
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    ActivityData = activities != nullptr ? activities->GetDataByID(FriendBattleData->ActivityID) : nullptr;
    if (ActivityData == nullptr) return false;
    const BioQueryTable* bios = QueryDB::Biology();
    BioData = bios != nullptr ? bios->GetDataByID(ActivityData->m_ExtraInfo1) : nullptr;
    if (BioData == nullptr) return false;
    const MonsterDataQueryTable* levels = QueryDB::MonsterData();
    // The key is the boss's level, not its creature ID; bosses of the same level share this row
    // and differ by type and HP percentage in SetBoss.
    MonsterData = levels != nullptr ? levels->GetDataByID(BioData->m_Lv) : nullptr;
    return MonsterData != nullptr;
}

// ---------------------------------------------------------------- row

bool ElementRaid::Share(float value, float maxHp, float& percent) {
    // Written as a negated comparison so that NaN is refused along with zero and negative maxima.
    // 250 of 1000 gives 25, while 1200 of 1000 gives 120 and is cut to 100.
    if (!(maxHp > 0.0f)) return false;
    const float share = value / maxHp * 100.0f;
    percent = share > 100.0f ? 100.0f : share;
    return true;
}

std::string ElementRaid::TimeLine(int remain) {
    // Whole days drop out: 93784 seconds are 26 hours, shown as 2, and the 184 seconds left over
    // give 3 minutes.
    return engine::Format(UIText::Get(ETextIndex::eTI_440_ClockTime), remain / 3600 % 24, remain % 3600 / 60);
}

void ElementRaid::Awake() {
    engine::SceneObject* root = gameObject();
    m_elementRaid = root->GetComponent<engine::Toggle>();
    // The toggle only displays the selection: clicks arrive in OnPointerClick, and SetData writes
    // the state.
    if (m_elementRaid) m_elementRaid->SetInteractable(false);
    m_NumLevel = social::Find<engine::Text>(root, "num_level");
    m_NumTime = social::Find<engine::Text>(root, "time/num_time");
    m_IconTime = root->FindChild("time/icon_time");
    m_TxtID = social::Find<engine::Text>(root, "txt_id");
    m_ProgressBoss = social::Find<engine::Slider>(root, "progress_boss");
    m_PercentBoss = social::Find<engine::Text>(root, "progress_boss/percent_boss");
    m_TxtFinder = social::Find<engine::Text>(root, "txt_finder");
    m_TxtReawrdTip = social::Find<engine::Text>(root, "txt_rewardtip");
    m_IconHero = social::Find<engine::Image>(root, "element_user/icon_hero");
    m_Gift = root->FindChild("gift");
    m_Fail = root->FindChild("fail");
    m_Win = root->FindChild("win");
    m_TimeOut = root->FindChild("txt_timeout");
}

bool ElementRaid::SetData() {
    // The result is ignored on purpose of display: time, end state and finder need only the raid,
    // and SetBoss checks the table rows itself.
    SlotRaid::SetData();
    if (!MainUI::IsExistUI(UIName::EUI::ui_raid) || !FriendBattleData) return true;
    const FriendBattle& raid = *FriendBattleData;
    SetBoss();
    const int remain = raid.EndTime - social::ServerNow();
    const bool timeShown = raid.MonsterHp > 0 && remain > 0;
    if (timeShown) social::SetText(m_NumTime.get(), TimeLine(remain));
    if (m_NumTime) social::Show(m_NumTime->gameObject(), timeShown);
    social::Show(m_IconTime.get(), timeShown);
    bool won = false;
    const bool ended = SetEndState(remain, won);
    SetReward(ended, won);
    std::string finder = UIText::Plain(raid.CharName);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Colours the string in place, so it has to come before the text is set.
    if (me && raid.CharID == me->ID()) Util::SetStringColor("<color=#CF6D86FF>", finder);
    social::SetText(m_TxtFinder.get(), finder);
    if (m_elementRaid) m_elementRaid->SetIsOnWithoutNotify(m_Selected);
    return true;
}

void ElementRaid::SetBoss() {
    if (BioData == nullptr) return;
    social::SetText(m_TxtID.get(), std::string(BioData->m_Name));
    social::SetText(m_NumLevel.get(), std::to_string(BioData->m_Lv));
    engine::Ref<ReadTextIndex> format = m_PercentBoss ? m_PercentBoss->GetComponent<ReadTextIndex>() : nullptr;
    if (!format || MonsterData == nullptr) return;
    // m_Hp is a percentage of the level row's HP for this boss type: 2000 with m_Hp 150 gives
    // 3000.
    const int maxHp = MonsterData->GetAttr(BioData->m_BioType, MonsterDataRow::EAttr::eHp) * BioData->m_Hp / 100;
    float percent = 0.0f;
    if (!Share(static_cast<float>(FriendBattleData->MonsterHp), static_cast<float>(maxHp), percent)) return;
    // Formatted twice: the number first becomes text with two decimals, then goes into the pattern
    // whose text index the label's own component supplies.
    social::SetText(m_PercentBoss.get(), engine::Format(format->GetTextIndex(), engine::Format("{0:F2}", percent)));
    // The slider gets a fraction, so 37.5 percent becomes 0.375; setting it without notification
    // keeps its change listeners from firing.
    if (m_ProgressBoss) m_ProgressBoss->SetValueWithoutNotify(percent / 100.0f);
}

bool ElementRaid::SetEndState(int remain, bool& won) {
    // All three marks are hidden first, so at most one is visible whatever the row showed before.
    social::Show(m_Win.get(), false);
    social::Show(m_Fail.get(), false);
    social::Show(m_TimeOut.get(), false);
    const FriendBattle& raid = *FriendBattleData;
    // HP is tested before time, so a beaten boss stays a win after the time has run out.
    won = raid.MonsterHp <= 0;
    if (won) {
        social::Show(m_Win.get(), true);
        return true;
    }
    if (remain > 0) return false;
    // Out of time but still open to battle does not count as ended: the caller gets false, and
    // SetReward keeps the HP visible and shows no reward.
    if (raid.CanBattle) {
        social::Show(m_TimeOut.get(), true);
        return false;
    }
    social::Show(m_Fail.get(), true);
    return true;
}

void ElementRaid::SetReward(bool ended, bool won) {
    social::Show(m_Gift.get(), false);
    if (m_TxtReawrdTip) social::Show(m_TxtReawrdTip->gameObject(), false);
    // The HP line and bar disappear only for a win; a failed raid keeps them and leaves below
    // without a tip.
    const bool hpShown = !ended || !won;
    if (m_PercentBoss) social::Show(m_PercentBoss->gameObject(), hpShown);
    if (m_ProgressBoss) social::Show(m_ProgressBoss->gameObject(), hpShown);
    if (!ended || !won) return;
    const FriendBattle& raid = *FriendBattleData;
    // This tip remains when no case below replaces it. With RewardTime above 0, rank 4 shows the
    // gift and the S tip; with RewardTime 0, rank 2 keeps this tip without a gift, and rank 0 gets
    // the no-battle tip.
    ETextIndex tip = ETextIndex::eTI_983_FriendBattleRewardFull;
    if (raid.RewardTime > 0) {
        social::Show(m_Gift.get(), raid.RewardRank > 0);
        switch (raid.RewardRank) {
            case 1: tip = ETextIndex::eTI_515_FriendBattleRewardC; break;
            case 2: tip = ETextIndex::eTI_514_FriendBattleRewardB; break;
            case 3: tip = ETextIndex::eTI_513_FriendBattleRewardA; break;
            case 4: tip = ETextIndex::eTI_512_FriendBattleRewardS; break;
            default: break;
        }
    } else if (raid.RewardRank == 0) {
        tip = ETextIndex::eTI_1183_FriendBattleNoBattle;
    }
    if (m_TxtReawrdTip) {
        social::Show(m_TxtReawrdTip->gameObject(), true);
        m_TxtReawrdTip->SetText(UIText::Get(tip));
    }
}

void ElementRaid::LoadData(ILoadAdapter* loader) {
    SlotRaid::LoadData(loader);
    if (BioData == nullptr || !m_IconHero) return;
    // A call without a loader falls back to the common one, so the boss icon can still be
    // requested.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader != nullptr) loader->RequestIcon(std::string(BioData->m_MapIcon), m_IconHero);
}

void ElementRaid::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    if (PageType != eRP_Now || !FriendBattleData) return;
    RaidUI* screen = MainUI::GetUI<RaidUI>(UIName::EUI::ui_raid);
    if (screen == nullptr) return;
    screen->SetSelectFriendBattle(FriendBattleData);
    if (screen->m_NowList) screen->m_NowList->UpdateSelect(FriendBattleData->CharID);
}

}  // namespace TzUI
