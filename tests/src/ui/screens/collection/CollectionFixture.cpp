/*
 * Builds the world the collection tests run in: texts, table rows and two owned heroes, laid on
 * top of what the social fixture provides. Heroes 9001 to 9007 fill one group, while 1001 to 1004
 * have a group each, and 1001 alone carries stages, spells and stories. These rows refer to each
 * other by id, so changing one id means following it through the others. Tests then open the
 * collection screen through the hub or a hero's page directly, and use Usable to ask whether a
 * control can be pressed.
 */
#include "CollectionFixture.h"

#include <memory>
#include <tuple>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectUI.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/collection/CollectionUI.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace collectiontest {

using EUI = TzUI::UIName::EUI;

// The base set-up runs between the two halves: the texts are in place before it, and the
// components and heroes are added after it.
void CollectionFixture::SetUp() {
    m_Texts[893] = "{0}\n{1}";
    m_Texts[742] = "Rate";
    m_Texts[3135] = "wait {0} min";
    m_Texts[3000] = "System";
    m_Texts[529] = "Lv{0}";
    m_Texts[231] = "EP {0}";
    m_Texts[232] = "CD {0}";
    m_Texts[4] = "Lv {0}";
    m_Texts[2] = "{0}/{1}";
    m_Texts[65] = "[{0}]";
    m_Texts[22] = "{0}";
    m_Texts[3136] = "Intimacy {0}";
    socialtest::SocialFixture::SetUp();
    TzUI::RegisterCollectionComponents();
    // 9005 was met on an earlier visit; 9002 is gained now.
    ::HeroDB* heroes = DB::instance()->HeroDB();
    // The two heroes take different roads. 9005 goes straight into the hero database and is marked
    // as read, while 9002 goes through CharacterManager::AddHero and gets no status here, so the
    // two differ in whether they have been seen.
    heroes->AddHeroData(std::make_shared<HeroData>(1, 8005, 9005, 1, 1, 0u));
    GlobalPlayerSetting::instance()->UpdateCollectionStatus(9005, GlobalPlayerSetting::eCS_Read);
    CharacterManager::AddHero(std::make_shared<HeroData>(1, 8002, 9002, 1, 1, 0u));
}

// The base's tables come first and the rows here are added to them. The small lambdas fill the
// fields the hero rows have in common, and each finished row is moved into its table.
void CollectionFixture::AddTables(tztest::TestTables& tables) {
    socialtest::SocialFixture::AddTables(tables);
    tables.Parameter(90, "10");
    tables.Parameter(332, "2");
    const auto hero = [&tables](int id, int job) {
        HeroQueryRow row;
        row.m_Id = id;
        row.m_HeroName = "hero" + std::to_string(id);
        row.m_HeroIcon = "hero_" + std::to_string(id);
        row.m_HeroStandPic = "stand_" + std::to_string(id);
        row.m_RankOneHeroIcon = "m001";
        row.m_RankTwoHeroIcon = "m002";
        row.m_HeroTip = "tip" + std::to_string(id);
        row.m_HeroRivew = "story" + std::to_string(id);
        row.m_JobType = static_cast<EBioJobType>(job);
        row.m_MaxLv = 80;
        tables.Row<HeroQueryTable>(std::move(row));
    };
    // Captured by reference, so the numbering runs on over both loops below: rows 1 to 7 for the
    // large group and 8 to 11 for the rest.
    int rowID = 1;
    const auto collect = [&tables, &rowID](int heroID, int group, int sort) {
        HeroCollectQueryRow row;
        row.m_ID = rowID++;
        row.m_HeroID = heroID;
        row.m_BelongGroup = static_cast<ECollectBelong>(group);
        // Text id and picture follow the group number: group 1 gives 421 and collect_group_01.
        row.m_BelongName = 420 + group;
        row.m_BelongImg = "collect_group_0" + std::to_string(group);
        row.m_Sort = sort;
        row.m_HPRank = ECR_S_Plus;
        row.m_AtkRank = ECR_A;
        row.m_DefRank = ECR_None;
        row.m_CritRank = ECR_D_Minus;
        row.m_TechRank = static_cast<ECollectRank>(16);
        tables.Row<HeroCollectQueryTable>(std::move(row));
    };
    for (int k = 1; k <= 7; ++k) {
        // The job cycles through 1 to 4: for k from 1 to 7 it is 2, 3, 4, 1, 2, 3, 4, so every job
        // occurs in the group.
        hero(9000 + k, 1 + k % 4);
        collect(9000 + k, 1, k);
    }
    for (int k = 1; k <= 4; ++k) {
        hero(1000 + k, k);
        // Hero 1001 goes to group 2 and so on up to 1004 in group 5, each the sole member of its
        // group.
        collect(1000 + k, 1 + k, 1);
    }
    // Hero 1001's two stages.
    for (int star = 1; star <= 2; ++star) {
        HeroStarLvQueryRow row;
        row.m_ID = 1001 * 10 + star;
        row.m_HeroIndex = 1001;
        row.m_Star = star;
        row.m_NickName = "nick" + std::to_string(star);
        row.m_HpGrow = 10, row.m_AtkGrow = 20, row.m_DefGrow = 30, row.m_CirtGrow = 40, row.m_GenEP = 50;
        tables.Row<HeroStarLvQueryTable>(std::move(row));
    }
    HeroSpellLearnQueryRow learn;
    learn.m_ID = 10011;
    learn.m_HeroID = 1001;
    // The first elite slot has spell 0, a slot without a spell, and the loop below makes no row
    // for it. The other five ids each need their spell row.
    learn.m_SpellLearnDataList = {{eSC_NormalSkill1, 501, 1, 0, 0}, {eSC_FeatureSkill, 511, 1, 0, 0},
                                  {eSC_UniqueSkill, 521, 1, 0, 0},  {eSC_EliteSkill1, 0, 1, 0, 0},
                                  {eSC_EliteSkill2, 541, 1, 0, 0},  {eSC_AwakeSkill, 551, 1, 0, 0}};
    tables.Row<HeroSpellLearnQueryTable>(learn);
    for (int id : {501, 511, 521, 541, 551}) {
        SpellQueryRow spell;
        spell.m_ID = id;
        spell.m_Name = "spell" + std::to_string(id);
        spell.m_SpellType = id == 521 ? ESpellType::eST_UniqueSkill : ESpellType::eST_Skill;
        spell.m_UseAp = 450;
        spell.m_AddEp = 100;
        // 511 alone has a cooldown and 521 alone is the unique skill, so the spells cover both
        // variants of each field.
        spell.m_SkillCD = id == 511 ? 3 : 0;
        tables.Row<SpellQueryTable>(std::move(spell));
    }
    // Hero 1001's stories: level 3 (its second row ignored) and level 5.
    for (auto [id, level, dialog] : {std::tuple{7001, 3, 90001}, std::tuple{7002, 3, 90002}, std::tuple{7003, 5, 90003}}) {
        AchievementQueryRow row;
        row.m_ID = id;
        row.m_achievementType = EAchievementType::eAT_HeroIntimate;
        row.m_achievementTypeValue1 = 1001;
        row.m_achievementTypeValue2 = level;
        row.m_achievementDialog = dialog;
        tables.Row<AchievementQueryTable>(std::move(row));
    }
    // Dialog rows exist for groups 90001 and 90003 only; 90002 belongs to the ignored second row
    // of level 3 and needs none.
    for (auto [id, group, name] : {std::tuple{1, 90001, "First Tea"}, std::tuple{2, 90003, "Late Walk"}}) {
        DialogQueryRow row;
        row.m_ID = id;
        row.m_Name = name;
        row.m_DialogGroupID = group;
        row.m_Sequence = 1;
        row.m_CharName = "Aria";
        row.m_Context = std::string("Tea with ") + name + "?";
        if (group == 90001) row.m_cutsceneName = "cs_tea";  // a cutscene the story loads first
        tables.Row<DialogQueryTable>(std::move(row));
    }
}

TzUI::CollectUI* CollectionFixture::OpenCollect() {
    CoolDown();
    m_Hub->CollectBtnClick();
    Arrive();
    return TzUI::MainUI::GetUI<TzUI::CollectUI>(EUI::ui_collect);
}

// Loads a hero's page without passing through the collection screen. The hero's own row gives the
// group whose members the page receives, and a hero without a row yields nullptr. The fields are
// set before SetUI so that the page is shown with its data, and the callback captures by value
// because it may run after this statement has returned.
TzUI::CollectionUI* CollectionFixture::OpenPage(int heroID) {
    const HeroCollectQueryTable* table = QueryDB::HeroCollect();
    const HeroCollectQueryRow* row = table->GetDataByHeroID(heroID);
    if (row == nullptr) return nullptr;
    TzUI::MainUI::LoadUI<TzUI::CollectionUI>(EUI::ui_collection, false, [row, heroID](TzUI::CollectionUI* page) {
        if (page == nullptr) return;
        page->SetFields(QueryDB::HeroCollect()->GetGroupData(row->m_BelongGroup), heroID, row->m_BelongGroup);
        TzUI::MainUI::SetUI(page);
    });
    Arrive();
    return TzUI::MainUI::GetUI<TzUI::CollectionUI>(EUI::ui_collection);
}

// A null root, a missing node and a node without a selectable component all give false, so false
// covers an absent control as well as a disabled one.
bool CollectionFixture::Usable(engine::Component* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root != nullptr ? root->gameObject()->FindChild(path) : nullptr;
    engine::Ref<engine::Selectable> s = node ? node->GetComponent<engine::Selectable>() : nullptr;
    return s && s->IsInteractable();
}

}  // namespace collectiontest
