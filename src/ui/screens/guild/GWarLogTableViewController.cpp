/*
 * Prepares war log entries and shows them as rows in the log window. The controller copies one
 * page of entries from the store, sorts them newest first and updates the table; a cell hands its
 * entry to an ElementGWarLog and initialises it. The row's base class resolves the entry into
 * attacker, target table row and icon names, from which SetWindowLog writes the texts and LoadData
 * requests the icons.
 */
#include "ui/screens/guild/GWarLogTableViewController.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowLog.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;

namespace {
// Splits the target ids of log entries: 1003 means guard row 3, while 1000 and below are read as
// building ids.
constexpr int kCrystalLogOffset = 1000;
}

// The subtraction runs in 64 bits so that it cannot overflow, and a fight time ahead of the clock
// counts as zero. 7500 seconds give 2 hours and 300 / 60 = 5 minutes; leftover seconds are
// dropped.
std::pair<int, int> SlotGWarLog::SinceFight(int now, int fightTime) {
    const std::int64_t span = std::max<std::int64_t>(static_cast<std::int64_t>(now) - fightTime, 0);
    return {static_cast<int>(span / 3600), static_cast<int>(span % 3600 / 60)};
}

bool SlotGWarLog::SetData() {
    // A slot is reused for other entries, so what was derived from the last one goes first; the
    // lookups below can fail and would otherwise leave old values.
    StageIconName.clear();
    PlayerIconName.clear();
    m_MemberData = nullptr;
    GuardData = nullptr;
    BuildingData = nullptr;
    if (!m_LogData) return true;
    m_PageType = m_LogData->Type();
    GuildDB* store = guild::Store();
    std::shared_ptr<::GuildData> side;
    // The entry's side picks the guild in which its player is looked up. Any type other than army
    // takes the enemy branch.
    if (m_PageType == eGLP_Army) {
        m_WarPageType = eGPT_Army;
        if (store != nullptr) side = store->GuildData();
    } else {
        m_WarPageType = eGPT_Enemy;
        if (store != nullptr) side = store->GWarEnemyData();
    }
    if (side) m_MemberData = side->GetMemberData(m_LogData->PlayerID());
    const bool destroyed = m_LogData->Destroyed();
    // A target id above 1000 is a crystal's (its guard row is the id less 1000).
    if (m_LogData->TargetID() > kCrystalLogOffset) {
        m_StageType = eGST_Crystal;
        const GuildGuardQueryTable* guards = QueryDB::GuildGuard();
        GuardData = guards != nullptr ? guards->GetDataByID(m_LogData->TargetID() - kCrystalLogOffset) : nullptr;
        // Without a table row the icon name stays empty, and SetWindowLog then clears the picture.
        if (GuardData != nullptr)
            StageIconName = std::string(destroyed ? GuardData->BrokenImg(m_WarPageType, true).view()
                                                  : GuardData->NormalImg(m_WarPageType, true).view());
    } else {
        m_StageType = eGST_Castle;
        const GuildBuildingQueryTable* buildings = QueryDB::GuildBuilding();
        BuildingData = buildings != nullptr ? buildings->GetDataByID(m_LogData->TargetID()) : nullptr;
        if (BuildingData != nullptr)
            StageIconName = std::string(destroyed ? BuildingData->BrokenImg(m_WarPageType, true).view()
                                                  : BuildingData->NormalImg(m_WarPageType, true).view());
    }
    if (m_MemberData) PlayerIconName = CharacterManager::GetCharIcon(m_MemberData->Icon, m_MemberData->Gender);
    return true;
}

void ElementGWarLog::Awake() {
    engine::SceneObject* root = gameObject();
    m_ImgArmy = mall::Node(root, "area_color/img_army");
    m_TxtArmy = mall::Node(root, "txt_army");
    m_ImgEnemy = mall::Node(root, "area_color/img_enemy");
    m_TxtEnemy = mall::Node(root, "txt_enemy");
    m_NumLevel = mall::Find<engine::Text>(root, "element_user/level/num_level");
    // The label's initial text serves as the format for the level, so it must be read before
    // SetWindowLog first overwrites it.
    if (m_NumLevel) m_LevelFormat = m_NumLevel->text();
    m_IconHero = mall::Find<engine::Image>(root, "element_user/icon_hero");
    m_TxtId = mall::Find<engine::Text>(root, "txt_id");
    m_TxtTimes = mall::Find<engine::Text>(root, "txt_times");
    m_IconStage = mall::Find<engine::Image>(root, "element_gstage/icon_stage");
    m_TxtName = mall::Find<engine::Text>(root, "element_gstage/txt_name");
    m_Hp = mall::Node(root, "hp");
    m_NumHp = mall::Find<engine::Text>(root, "hp/num_hp");
    m_Force = mall::Node(root, "force");
    m_NumForce = mall::Find<engine::Text>(root, "force/num_force");
    m_TxtTime = mall::Find<engine::Text>(root, "txt_time");
}

bool ElementGWarLog::SetData() {
    // The base step must come first, as SetWindowLog draws from the fields it fills.
    SlotGWarLog::SetData();
    if (MainUI::GetWindowUI<WindowLog>(UIName::EUI::window_log) != nullptr) SetWindowLog();
    return true;
}

void ElementGWarLog::LoadData(ILoadAdapter* loader) {
    // A null loader is replaced by the shared one; with neither, no icons are requested.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    if (m_IconHero && !PlayerIconName.empty()) loader->RequestIcon(PlayerIconName, m_IconHero);
    if (m_IconStage && !StageIconName.empty()) loader->RequestIcon(StageIconName, m_IconStage);
}

void ElementGWarLog::SetWindowLog() {
    if (!m_LogData) return;
    const bool army = m_PageType == eGLP_Army;
    Show(m_ImgArmy, army);
    Show(m_TxtArmy, army);
    Show(m_ImgEnemy, !army);
    Show(m_TxtEnemy, !army);
    // A reused row rewrites every field: an attacker no longer in its guild
    // leaves the level, name and portrait empty.
    if (m_MemberData) {
        mall::SetText(m_NumLevel.get(), engine::Format(m_LevelFormat, m_MemberData->LV));
        mall::SetText(m_TxtId.get(), guild::Plain(m_MemberData->Name));
    } else {
        mall::SetText(m_NumLevel.get(), std::string());
        mall::SetText(m_TxtId.get(), std::string());
        if (m_IconHero) m_IconHero->SetSprite(nullptr);
    }
    if (m_TxtTimes)
        mall::SetText(m_TxtTimes.get(), engine::Format(guild::Text(T::eTI_205_TwoTxt), m_LogData->FightTimes(),
                                                       Util::IntParameter(EParamIndex::e491_GuildWarMaxFightTimes)));
    // Both blocks are hidden first and one is shown again, since the row may have held the other
    // kind of target.
    Show(m_Hp, false);
    Show(m_Force, false);
    if (m_IconStage && StageIconName.empty()) m_IconStage->SetSprite(nullptr);
    if (m_StageType == eGST_Castle) {
        Show(m_Force, true);
        mall::SetText(m_TxtName.get(), BuildingData != nullptr ? std::string(BuildingData->BuildName(m_WarPageType).view())
                                                               : std::string());
        // A castle shows the entry's value as it is, so 1200 reads -1200.
        mall::SetText(m_NumForce.get(), "-" + std::to_string(m_LogData->TargetHp()));
    } else {
        Show(m_Hp, true);
        mall::SetText(m_TxtName.get(), GuardData != nullptr ? std::string(GuardData->BuildName(m_WarPageType).view())
                                                            : std::string());
        // A crystal shows its value as a percentage of the target's maximum, which is taken from
        // the target record in the store. A missing target gives 0 percent.
        GuildDB* store = guild::Store();
        std::shared_ptr<GWarTargetData> target =
            store != nullptr && GuardData != nullptr
                ? store->GetGWarTargetDataByTypeID(m_WarPageType, m_StageType, GuardData->ID())
                : nullptr;
        const int percent =
            target ? static_cast<int>(Util::HpShow(m_LogData->TargetHp(), target->TargetMaxHp(), true)) : 0;
        mall::SetText(m_NumHp.get(), "-" + engine::Format(guild::Text(T::eTI_3_PerCent), percent));
    }
    SetLogTime();
}

void ElementGWarLog::SetLogTime() {
    std::shared_ptr<CharData> me = guild::Me();
    // Without a character the clock is 0, so for any positive fight time SinceFight clamps the
    // span to 0 hours and 0 minutes.
    const auto [hours, minutes] = SinceFight(me ? me->CurrentServerTime() : 0, m_LogData ? m_LogData->Time() : 0);
    mall::SetText(m_TxtTime.get(), engine::Format(guild::Text(T::eTI_440_ClockTime), hours, minutes));
}

void GWarLogTableViewCell::UpdateContent(ElementGWarLogData row) {
    engine::Ref<ElementGWarLog> element = GetComponent<ElementGWarLog>();
    if (!element) return;
    element->m_LogData = std::move(row.m_GWarLogData);
    element->Init(nullptr);
}

// Order matters: Sort works on what SetData gathered, and UpdateContents comes last so that the
// table shows the sorted list.
void GWarLogTableViewController::Init() {
    SetData();
    Sort();
    UpdateContents(true);
}

void GWarLogTableViewController::SetData() {
    // Cleared before the early returns, so a page without data ends up empty instead of keeping
    // the last one's entries.
    m_tableData.clear();
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    const std::shared_ptr<GuildDB::LogList> page = store->GetGWarLogDataByType(m_Page);
    if (!page) return;
    m_tableData.reserve(page->size());
    for (const std::shared_ptr<GWarLogData>& entry : *page)
        if (entry) m_tableData.push_back({entry});
}

// Newest entries come first, and equal times keep the store's order because the sort is stable.
// The comparison dereferences both entries without a test, relying on SetData having dropped null
// ones.
void GWarLogTableViewController::Sort() {
    if (m_tableData.size() < 2) return;
    std::stable_sort(m_tableData.begin(), m_tableData.end(), [](const ElementGWarLogData& a, const ElementGWarLogData& b) {
        return a.m_GWarLogData->Time() > b.m_GWarLogData->Time();
    });
}

}  // namespace TzUI
