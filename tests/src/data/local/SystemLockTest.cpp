// The feature locks of a fresh character and the table that ties each
// feature to the controls of the screens.
#include <gtest/gtest.h>

#include <string>

#include "../player/PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/SystemLockData.h"
#include "data/tables/SystemLockTable.h"

namespace {
class FeatureLocks : public tztest::PlayerFixture {};
}  // namespace

TEST_F(FeatureLocks, AFreshCharacterHasOnlyEquipmentStrengtheningOpen) {
    const std::shared_ptr<SystemLockData> locks = DB::instance()->CharDB()->SystemLockData();
    ASSERT_EQ(locks->LockList().size(), 26u);
    EXPECT_EQ(locks->LockList().front()->m_systemType, ESystemType::eST_EquipStrenghten);
    EXPECT_EQ(locks->LockList().back()->m_systemType, ESystemType::eST_Expedition);
    EXPECT_FALSE(locks->IsLock(ESystemType::eST_EquipStrenghten));
    for (size_t i = 1; i < locks->LockList().size(); ++i) EXPECT_TRUE(locks->LockList()[i]->m_isLock) << i;
    EXPECT_FALSE(locks->IsLock(static_cast<ESystemType>(3)));  // no such feature

    locks->LockList()[8]->m_isLock = false;  // the server opens the tower
    EXPECT_FALSE(locks->IsLock(ESystemType::eST_Tower));
}

TEST_F(FeatureLocks, RowsByScreenAndControl) {
    const std::shared_ptr<SystemLockTable> table = DB::instance()->CharDB()->LockTable();
    ASSERT_EQ(table->LockTable().size(), 34u);
    EXPECT_EQ(table->GetSystemLockRowByUIName("ui_menu").size(), 12u);
    EXPECT_TRUE(table->GetSystemLockRowByUIName("ui_nothing").empty());

    const auto tower = table->GetSystemLockRowByUIName("ui_menu", "btn_tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->m_uiBtnName, "enter_tower/btn_tower");
    EXPECT_EQ(tower->m_sysType, ESystemType::eST_Tower);
    // Two rows name the hub's event button: the first one is found.
    EXPECT_EQ(table->GetSystemLockRowByUIName("ui_menu", "btn_event")->m_sysType, ESystemType::eST_EventActivity);
    EXPECT_EQ(table->GetSystemLockRowByUIName("ui_menu", "btn_pk"), nullptr);
    EXPECT_EQ(table->GetFirstSystemLockRowByType(ESystemType::eST_Accessory)->m_uiComponentName, "ui_menu");
    EXPECT_EQ(table->GetFirstSystemLockRowByType(static_cast<ESystemType>(3)), nullptr);
    // Without the static tables the rows carry no scene and no name.
    EXPECT_EQ(tower->m_sceneID, 0);
    EXPECT_EQ(table->GetSystemNameByType(ESystemType::eST_Tower), "");
}

TEST_F(FeatureLocks, SceneIdsAndNamesComeFromTheParameterAndTextTables) {
    tztest::TestTables tables(m_Dir.File("db"));
    tables.Parameter(118, "1040");  // the tower's story scene
    tables.Parameter(119, "2210");  // the text id of its name
    tables.Parameter(104, "x");     // not a number: no scene
    tables.Text(2210, "Tower");
    tables.Load();

    SystemLockTable table;
    const auto tower = table.GetFirstSystemLockRowByType(ESystemType::eST_Tower);
    EXPECT_EQ(tower->m_sceneID, 1040);
    EXPECT_EQ(tower->m_systemInfo, "Tower");
    EXPECT_EQ(table.GetSystemNameByType(ESystemType::eST_Tower), "Tower");
    const auto guild = table.GetFirstSystemLockRowByType(ESystemType::eST_Family);
    EXPECT_EQ(guild->m_sceneID, 0);
    EXPECT_EQ(guild->m_systemInfo, "");
}
