// What the pre-loading of battles and scenes puts into the resource loader's
// batches, over the packed sample with tables of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AsyncRequestAssets.h"
#include "assets/ResourceLoader.h"
#include "data/player/BioData.h"
#include "data/player/CharData.h"
#include "data/player/CharDB.h"
#include "data/player/BioDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "support/TestTables.h"
#include "support/PackedLoader.h"
#include "support/TempDir.h"
#include "world/DataResourcePreLoader.h"

namespace {

// SetUp leaves the tables unloaded. A test first adds its rows and parameters, then calls Load
// itself, and only then looks rows up or runs the pre-loader.
class PreLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Captured log lines are the only sign some refusals give, so the tests search them with
        // HasCaptured.
        engine::Log::SetCapture(true);
        m_Loader = std::make_unique<tztest::LoaderRun>();
    }
    // The default batch's items of one kind, in the order they were added.
    static std::vector<std::string> Queued(LoadingType kind) {
        // Names are kept with their duplicates and in order: the ring test counts repeats, and
        // other tests compare the first, the last or the whole list.
        std::vector<std::string> names;
        for (const auto& item : ResourceLoader::DefaultAssetLoader()->RequestList())
            if (item->loadingType == kind) names.push_back(item->name);
        return names;
    }
    // Counts items of every kind, so it also catches an item of a kind the test did not list.
    static size_t QueuedCount() { return ResourceLoader::DefaultAssetLoader()->RequestList().size(); }
    // Each name carries the id, so a match in the batch tells which spell it came from.
    // Spell(9004, "show4") gives icon_9004.png and hit_9004.
    static SpellQueryRow Spell(int id, std::string showIcon) {
        SpellQueryRow row;
        row.m_ID = id;
        row.m_Icon = "icon_" + std::to_string(id) + ".png";  // as the spell table stores it
        row.m_SkillShoIcon = std::move(showIcon);
        row.m_HitEffect = "hit_" + std::to_string(id);
        return row;
    }
    // Two of these can point at each other, since the attached id need not have a row yet when the
    // buff is built.
    static BuffQueryRow Buff(int id, int attached) {
        BuffQueryRow row;
        row.m_BuffID = id;
        row.m_Icon = "buff_" + std::to_string(id);
        InstVariables inst;
        inst.m_InstID = 1084;  // attaches the buff named by its second variable
        // The attached id sits at index 1. It is held as a float, which is exact for ids as small
        // as these.
        inst.m_InstVar = {0.0f, static_cast<float>(attached)};
        row.m_InstList.push_back(inst);
        return row;
    }

    // The directory is declared before the tables because their initializer uses its path.
    // Destruction runs in reverse, so the loader goes first, then the tables, and the directory
    // last.
    tztest::TempDir m_Dir;
    tztest::TestTables m_Tables{std::filesystem::path(m_Dir.Path()) / "tables"};
    std::unique_ptr<tztest::LoaderRun> m_Loader;
};

}  // namespace

TEST_F(PreLoading, TheBattleListBeforeLoginHasNoAbilitySpells) {
    // The parameter names a spell that does have a row, so its absence from the batch below comes
    // from the missing character and not from missing data.
    m_Tables.Parameter(451, "9001");
    m_Tables.Row<SpellQueryTable>(Spell(9001, "show1"));
    m_Tables.Load();
    // A null character is how the state before login is set up here.
    DB::instance()->CharDB()->SetCharData(nullptr);
    DataResourcePreLoader::LoadBattleResource();
    const std::vector<std::string> icons = Queued(LoadingType::UIIcon);
    // 25 fixed icons at index 0 to 24, then the nine round icons at 25 to 33.
    ASSERT_EQ(icons.size(), 34u);
    EXPECT_EQ(icons.front(), "unknown_hero");
    EXPECT_EQ(icons[24], "frame_rank");
    EXPECT_EQ(icons[25], "icon_round01");
    EXPECT_EQ(icons.back(), "icon_round09");
    const std::vector<std::string> effects = Queued(LoadingType::Effect);
    ASSERT_EQ(effects.size(), 17u);  // the sixteen and s10001
    EXPECT_EQ(effects.front(), "s01231");
    EXPECT_EQ(effects.back(), "s10001");
    EXPECT_EQ(Queued(LoadingType::UI), (std::vector<std::string>{"element_skill", "BattleHUDText", "BuffHUDText"}));
    EXPECT_EQ(Queued(LoadingType::Prefab), (std::vector<std::string>{"Skill_Animation"}));
    // 34 icons, 17 effects, 3 UI items and 1 prefab make 55, so nothing of any other kind was
    // queued.
    EXPECT_EQ(QueuedCount(), 55u);
}

TEST_F(PreLoading, TheAbilitySpellsShowTheirIconAsAnEffectAndOtherSpellsAsAnIcon) {
    m_Tables.Parameter(451, "9001");
    m_Tables.Parameter(452, "9002");
    m_Tables.Parameter(453, "9003");  // no such spell: skipped
    m_Tables.Row<SpellQueryTable>(Spell(9001, "show1"));
    m_Tables.Row<SpellQueryTable>(Spell(9002, "show2"));
    m_Tables.Row<SpellQueryTable>(Spell(9004, "show4"));
    m_Tables.Load();
    // An empty character is enough: the ability spells depend on there being one, not on what it
    // holds.
    DB::instance()->CharDB()->SetCharData(std::make_shared<CharData>());
    DataResourcePreLoader::LoadBattleResource();
    const std::vector<std::string> effects = Queued(LoadingType::Effect);
    // Searched for rather than compared by position, because the fixed effects stand in the same
    // list.
    EXPECT_NE(std::find(effects.begin(), effects.end(), "show1"), effects.end());
    EXPECT_NE(std::find(effects.begin(), effects.end(), "show2"), effects.end());
    EXPECT_NE(std::find(effects.begin(), effects.end(), "hit_9002"), effects.end());
    // With a character the effects end in s70070, where the list before login ends in s10001.
    EXPECT_EQ(effects.back(), "s70070");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "s90471"), effects.end());

    // No parameter names spell 9004, so it comes in through the plain spell overload, and its show
    // icon goes to the icons instead of the effects.
    EXPECT_TRUE(DataResourcePreLoader::LoadResource(QueryDB::Spell()->FindDataByID(9004)));
    const std::vector<std::string> icons = Queued(LoadingType::UIIcon);
    EXPECT_NE(std::find(icons.begin(), icons.end(), "show4"), icons.end());
    // The spell icon is queued under the name the battle HUD fetches it by.
    EXPECT_NE(std::find(icons.begin(), icons.end(), "icon_9004"), icons.end());
    // The table stores the file extension, and a name queued with it would not match the one the
    // HUD asks for: icon_9004.png has to become icon_9004.
    EXPECT_EQ(std::find(icons.begin(), icons.end(), "icon_9004.png"), icons.end());
    // The cast picks the overload; a bare nullptr would fit several of the LoadResource pointer
    // types.
    EXPECT_FALSE(DataResourcePreLoader::LoadResource(static_cast<const SpellQueryRow*>(nullptr)));
}

TEST_F(PreLoading, BuffsAttachedInARingAreEachQueuedOnceAndTheWalkEnds) {
    // 501 attaches 502 and 502 attaches 501. A walk that did not stop at buffs it had already met
    // would never return.
    m_Tables.Row<BuffQueryTable>(Buff(501, 502));
    m_Tables.Row<BuffQueryTable>(Buff(502, 501));
    m_Tables.Load();
    // One call on 501 has to bring in both buffs, the second through the instance that attaches
    // it.
    EXPECT_TRUE(DataResourcePreLoader::LoadResource(QueryDB::Buff()->FindDataByID(501)));
    const std::vector<std::string> icons = Queued(LoadingType::UIIcon);
    EXPECT_EQ(std::count(icons.begin(), icons.end(), "buff_501"), 1);
    EXPECT_EQ(std::count(icons.begin(), icons.end(), "buff_502"), 1);
    // Nothing is asserted about its items. The point is that the call returns, although 502 leads
    // to 501 and 501 back to 502.
    DataResourcePreLoader::LoadInst(QueryDB::Buff()->FindDataByID(502));  // the attached one only
    EXPECT_FALSE(DataResourcePreLoader::LoadResource(static_cast<const BuffQueryRow*>(nullptr)));
}

// The parts of this test share one default batch, so the exact count of 2 has to be checked before
// the later parts add to it.
TEST_F(PreLoading, CreaturesTeamsAndSounds) {
    m_Tables.Load();
    // A monster without an AI skill list: its fly and hit effects only.
    BioData monster(0);
    monster.FlyEffectName = "fly_m";
    monster.HitEffect = "hit_m";
    // False does not mean that nothing was queued: both effects are in the batch afterwards.
    EXPECT_FALSE(DataResourcePreLoader::LoadResource(&monster));
    EXPECT_EQ(Queued(LoadingType::Effect), (std::vector<std::string>{"fly_m", "hit_m"}));
    EXPECT_EQ(QueuedCount(), 2u);
    EXPECT_FALSE(DataResourcePreLoader::LoadResource(static_cast<const BioData*>(nullptr)));

    // No creature has this id, so it is reported in the log and the call still returns normally.
    DataResourcePreLoader::PreLoadActorModel({55555});
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Load Bio Faild:55555"));

    // No selected team: nothing, not even a batch.
    ResourceLoader* loader = ResourceLoader::Instance();
    const size_t queued = loader->QueueLength();
    // Puts null into the slot that is selected, so the selection stays valid as a number but has
    // no team behind it.
    DB::instance()->TeamDB()->SwitchTeamData(DB::instance()->TeamDB()->NowSelectTeam(), nullptr);
    DataResourcePreLoader::PreLoadTeam();
    EXPECT_EQ(loader->QueueLength(), queued);

    // The animation sounds of a hero model key, each through the default batch.
    AudioMgr* audio = engine::SceneObject::Create("AudioMgr")->AddComponent<AudioMgr>().get();
    // The sound lists are read from the live audio manager, so it has to be registered before the
    // calls below.
    ASSERT_TRUE(AudioMgr::isValid());
    // One string may hold several names parted by semicolons. Empty and blank parts are dropped,
    // so "se_a;; ;se_b" gives se_a and se_b.
    audio->m_FbxAnimationDependSound.insert_or_assign("m007", std::vector<std::string>{"se_a;; ;se_b", "se_c"});
    audio->m_FbxAnimationDependSound.insert_or_assign("m1234", std::vector<std::string>{"se_d"});
    audio->m_FbxAnimationDependSound.insert_or_assign("m200", std::vector<std::string>{"se_e"});
    // The number is padded to three digits: 7 looks up m007, while 1234 already has more and looks
    // up m1234.
    DataResourcePreLoader::PreLoadHeroSound(7);
    DataResourcePreLoader::PreLoadHeroSound(1234);
    // Only the first four characters form the key: m2001$80 looks up m200 and queues se_e.
    DataResourcePreLoader::PreLoadBiologySound("m2001$80");
    DataResourcePreLoader::PreLoadBiologySound("m20");  // shorter than a key: its own name, no sounds
    EXPECT_EQ(Queued(LoadingType::Audio), (std::vector<std::string>{"se_a", "se_b", "se_c", "se_d", "se_e"}));
}

TEST_F(PreLoading, EachCreatureQueuesWhatItUsesAsItsKindDoes) {
    HeroQueryRow heroRow;
    heroRow.m_Id = 7;
    m_Tables.Row<HeroQueryTable>(heroRow);
    heroRow.m_Id = 8;
    m_Tables.Row<HeroQueryTable>(heroRow);
    BioQueryRow bioRow;
    bioRow.m_ID = 20001;
    bioRow.m_Icon = "m2001";
    bioRow.m_ShootEffect = "fly_m";
    bioRow.m_HitEffect = "hit_m";
    m_Tables.Row<BioQueryTable>(bioRow);
    m_Tables.Load();
    AudioMgr* audio = engine::SceneObject::Create("AudioMgr")->AddComponent<AudioMgr>().get();
    // Both the hero and the monster have sounds on offer, so se_monster staying out of the batch
    // shows a choice by kind and not a missing entry.
    audio->m_FbxAnimationDependSound.insert_or_assign("m007", std::vector<std::string>{"se_hero"});
    audio->m_FbxAnimationDependSound.insert_or_assign("m200", std::vector<std::string>{"se_monster"});
    // Belongs to hero 8, who is not in the first request. It must stay out until that hero is
    // loaded further down.
    audio->m_FbxAnimationDependSound.insert_or_assign("m008", std::vector<std::string>{"se_other"});
    auto hero = std::make_shared<HeroData>(1, 0, 7, 1, 1, 0u);
    hero->ModelIcon = "h007";
    hero->FlyEffectName = "fly_h";
    hero->HitEffect = "hit_h";
    // PreLoadActorModel gets bare ids, so the hero and the monster have to be stored before it can
    // find them.
    ASSERT_TRUE(DB::instance()->HeroDB()->AddHeroData(hero));
    ASSERT_TRUE(DB::instance()->BioDB()->AddUniqueBio(20001));

    // The hero its effects, spells and animation sounds; the monster without
    // an AI skill list its effects only; each its model as its kind.
    DataResourcePreLoader::PreLoadActorModel({7, 20001});
    EXPECT_EQ(Queued(LoadingType::Effect), (std::vector<std::string>{"fly_h", "hit_h", "fly_m", "hit_m"}));
    EXPECT_EQ(Queued(LoadingType::Audio), (std::vector<std::string>{"se_hero"}));
    // The hero's model name is its ModelIcon, the monster's is the icon of its table row.
    EXPECT_EQ(Queued(LoadingType::Hero), (std::vector<std::string>{"h007"}));
    EXPECT_EQ(Queued(LoadingType::Bio), (std::vector<std::string>{"m2001"}));

    // A hero held as a creature of the base type reaches the hero's own pre-load.
    const std::shared_ptr<IBioData> other = std::make_shared<HeroData>(1, 1, 8, 1, 1, 0u);
    // The argument's static type picks the overload for the base type, which then has to find out
    // that it holds a hero. Otherwise se_other would be missing.
    DataResourcePreLoader::LoadResource(other.get());
    EXPECT_EQ(Queued(LoadingType::Audio), (std::vector<std::string>{"se_hero", "se_other"}));
    DataResourcePreLoader::LoadResource(static_cast<const IBioData*>(nullptr));
    // Four effects, two sounds and two models. Hero 8, with no effect names set, added only its
    // sound, and the null creature added nothing.
    EXPECT_EQ(QueuedCount(), 8u);
}

TEST_F(PreLoading, ExplorationsAndTheDisplacementTeamRefuseWhatTheyCannotUse) {
    SceneQueryRow scene;
    scene.m_ID = 301;
    scene.m_RecommendLevel = 10;
    // An empty text, a zero and a text that is no number: none of them names a hero.
    scene.m_DisplaceHeros = {"", "0", "x"};
    m_Tables.Row<SceneQueryTable>(scene);
    m_Tables.Load();
    EXPECT_FALSE(DataResourcePreLoader::LoadExploreResource(nullptr));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "SceneTransferData is null"));
    const std::vector<int> none{77};  // no such exploration event: nothing queued
    // Only a null list is refused. An id without an event is passed over and the call still
    // succeeds.
    EXPECT_TRUE(DataResourcePreLoader::LoadExploreResource(&none));

    TeamDB* teams = DB::instance()->TeamDB();
    // Kept to compare the pointer at the end: a refused switch must leave the very same team
    // selected.
    const std::shared_ptr<TeamData> before = teams->NowSelectTeamData();
    EXPECT_FALSE(DataResourcePreLoader::CheckSwitchTeam(300));  // no scene row
    EXPECT_FALSE(DataResourcePreLoader::CheckSwitchTeam(301));  // no hero to displace with
    EXPECT_EQ(teams->NowSelectTeamData(), before);
}
