// The content check: every asset the sample's content names, asked for the
// way the client asks for it, is in the packed sample. The requests are the
// client's own: the battle's fixed preload, every spell's and every buff's
// resources (icons, effects, sounds), every hero's voice lines and the login
// music; and the pictures and sounds the screens show from the tables' rows
// (items, heroes, currencies, goals, arena tiers, areas, guild buildings,
// creatures' hints and map marks, spell sounds, hero voices). A name the packed sample's asset maps do not hold fails the test
// with a line "<folder> <name>", the form of content/sample/placeholders.txt
// (tools/sampleassets/make_placeholders.py packs a placeholder for it).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "assets/AsyncRequestAssets.h"
#include "assets/BaseGenerator.h"
#include "assets/ResourceLoader.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "presentation/staging/audio/UtilSound.h"
#include "support/PackedLoader.h"
#include "world/DataResourcePreLoader.h"

namespace {

// The kinds the check covers and their bundle folders.
const char* FolderOf(LoadingType type) {
    switch (type) {
        case LoadingType::UIIcon: return ResourceLoader::m_KyUIIcon;
        case LoadingType::Effect: return ResourceLoader::m_KyEffect;
        case LoadingType::Audio: return ResourceLoader::m_KyAudio;
        case LoadingType::UI: return ResourceLoader::m_KyUI;
        case LoadingType::Prefab: return ResourceLoader::m_KyPrefab;
        default: return nullptr;
    }
}

// Every row's named columns, asked for as icons or as sounds.
template <class Table, class... Columns>
void AddIcons(IAsyncRequestLoad& batch, const Table* table, Columns... columns) {
    ASSERT_NE(table, nullptr);
    for (const auto& row : table->m_TableData) (batch.AddIcon(row.*columns), ...);
}
template <class Table, class... Columns>
void AddSounds(IAsyncRequestLoad& batch, const Table* table, Columns... columns) {
    ASSERT_NE(table, nullptr);
    for (const auto& row : table->m_TableData) (batch.AddAudio(row.*columns), ...);
}

}  // namespace

TEST(SampleContentCheck, ThePackedSampleHoldsEveryAssetItsContentNames) {
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Spell(), nullptr);
    ASSERT_NE(QueryDB::Buff(), nullptr);
    ASSERT_NE(QueryDB::Hero(), nullptr);

    // What the client asks for, gathered in the loader's batch (no frame runs,
    // so nothing is loaded).
    DataResourcePreLoader::LoadBattleResource();
    for (const SpellQueryRow& spell : QueryDB::Spell()->m_TableData) DataResourcePreLoader::LoadResource(&spell);
    for (const BuffQueryRow& buff : QueryDB::Buff()->m_TableData) DataResourcePreLoader::LoadResource(&buff);
    std::shared_ptr<AsyncRequestAssets> batch = ResourceLoader::DefaultAssetLoader();
    ASSERT_TRUE(batch);
    for (const HeroQueryRow& hero : QueryDB::Hero()->m_TableData)
        for (const std::string& voice : Util::HeroVoiceNames(hero.m_Id)) batch->AddAudio(voice);
    batch->AddAudio(Util::kLoginBgm);
    // The pictures and sounds the screens show from the tables' rows.
    AddIcons(*batch, QueryDB::Item(), &ItemQueryRow::m_Icon);
    AddIcons(*batch, QueryDB::Hero(), &HeroQueryRow::m_HeroIcon, &HeroQueryRow::m_HeroTwoIcon);
    AddIcons(*batch, QueryDB::Currency(), &CurrencyQueryRow::m_CurrencyIcon, &CurrencyQueryRow::m_CurrencySmallIcon);
    AddIcons(*batch, QueryDB::Achievement(), &AchievementQueryRow::m_Icon);
    AddIcons(*batch, QueryDB::Activities(), &ActivitiesQueryRow::m_Icon);
    AddIcons(*batch, QueryDB::DailyActivity(), &DailyActivityQueryRow::m_Icon);
    AddIcons(*batch, QueryDB::Point(), &PointQueryRow::m_Icon);
    AddIcons(*batch, QueryDB::Pvp(), &PvpQueryRow::m_Image);
    AddIcons(*batch, QueryDB::Transport(), &TransportQueryRow::m_buttonIcon, &TransportQueryRow::m_areaMapIcon);
    AddIcons(*batch, QueryDB::HeroCollect(), &HeroCollectQueryRow::m_BelongImg);
    AddIcons(*batch, QueryDB::GuildBuilding(), &GuildBuildingQueryRow::m_MyNormalImg,
             &GuildBuildingQueryRow::m_MyBrokenImg, &GuildBuildingQueryRow::m_EnemyNormalImg,
             &GuildBuildingQueryRow::m_EnemyBrokenImg);
    AddIcons(*batch, QueryDB::GuildGuard(), &GuildGuardQueryRow::m_MyNormalImg, &GuildGuardQueryRow::m_MyBrokenImg,
             &GuildGuardQueryRow::m_EnemyNormalImg, &GuildGuardQueryRow::m_EnemyBrokenImg);
    AddIcons(*batch, QueryDB::Biology(), &BioQueryRow::m_HintIcon, &BioQueryRow::m_MapIcon);
    AddSounds(*batch, QueryDB::Spell(), &SpellQueryRow::m_SpellSound);
    AddSounds(*batch, QueryDB::Hero(), &HeroQueryRow::m_EnterBattleVoice, &HeroQueryRow::m_WinnerVoice);

    std::set<std::pair<std::string, std::string>> missing;
    int checked = 0;
    for (const std::shared_ptr<RequestItem>& item : batch->RequestList()) {
        const char* folder = FolderOf(item->loadingType);
        if (folder == nullptr || item->name.empty()) continue;
        BaseGenerator* generator = ResourceLoader::Instance()->Item(item->loadingType);
        ASSERT_NE(generator, nullptr) << folder;
        ++checked;
        if (generator->BundleInfoDict().count(AssetKey(item->name)) == 0) missing.emplace(folder, item->name);
    }
    EXPECT_GT(checked, 1000);  // the walk reached the tables
    for (const auto& [folder, name] : missing) ADD_FAILURE() << folder << " " << name;
}
