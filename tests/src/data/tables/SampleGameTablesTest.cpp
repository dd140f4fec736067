// The sample game's tables: the table holder binds all 48 from the sample
// assets without an error line, and every id a row names in another table
// is a row of that table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/tables/QueryDB.h"
#include "data/tables/QueryTableHeaders.h"
#include "data/tables/QueryTableTypes.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"

namespace {
// Loads the sample game's tables for each test and checks them as a whole. One test walks the
// table list and requires each table to be bound and to have rows; the other follows the ids that
// rows hold to the tables they point into. Broken references are gathered in m_Missing and
// reported together at the end, so a single run shows them all. The lookups are chosen so that a
// missing id does not itself log an error, because both tests also require an error count of zero.
class SampleGame : public ::testing::Test {
protected:
    void SetUp() override {
        // As start-up does: the holder on its own object, then its loading routine.
        FolderLoadAdapter loader(TZ_BINARY_DIR "/content/sample/db");
        engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("QueryDB");
        engine::Ref<QueryDB> db = obj->AddComponent<QueryDB>();
        db->StartRoutine(db->InitDB(loader));
        // The loader is local to SetUp, so loading has to be finished within these frames.
        engine::App::StepFrames(3, 1.0f / 30.0f);
    }

    // Records a missing reference: "<what> <id>".
    template <class Table>
    void Need(const Table* table, int id, const std::string& what) {
        // Zero in a reference column means that the row names nothing.
        if (id == 0) return;
        // Asks the dictionary directly, since GetDataByID logs an error for an unknown id. An
        // unbound table counts as a missing reference instead of crashing the test.
        if (table == nullptr || !table->m_DictTable.contains(id)) m_Missing.push_back(what + " " + std::to_string(id));
    }

    std::vector<std::string> m_Missing;
};

}  // namespace

TEST_F(SampleGame, InitDBBindsEveryTableWithoutAnErrorLine) {
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
    // Repeats each error as a failure with its text, since the count alone would not tell which
    // table is at fault.
    for (const auto& e : engine::Log::Captured())
        if (e.type == engine::LogType::Error) ADD_FAILURE() << e.text;
// Expands to one pair of checks per table. The assert guards the row count that follows it and
// ends the test at the first unbound table, naming its property.
#define TZ_SAMPLE_BOUND(prop, cls, asset, display)        \
    ASSERT_NE(QueryDB::prop(), nullptr) << #prop;           \
    EXPECT_GT(QueryDB::prop()->GetDataCount(), 0) << #prop;
    // The list takes two macros; passing the same one for both applies the same checks to either
    // kind of entry.
    TZ_QUERY_TABLE_LIST(TZ_SAMPLE_BOUND, TZ_SAMPLE_BOUND)
#undef TZ_SAMPLE_BOUND
}

TEST_F(SampleGame, EveryNamedIdExists) {
    const auto* item = QueryDB::Item();
    const auto* spell = QueryDB::Spell();
    const auto* buff = QueryDB::Buff();
    const auto* scene = QueryDB::Scene();
    const auto* bio = QueryDB::Biology();
    const auto* team = QueryDB::MonsterTeam();
    const auto* drop = QueryDB::Drop();
    const auto* dialog = QueryDB::Dialog();
    const auto* mission = QueryDB::Mission();
    const auto* text = QueryDB::Text();
    // Ends the test before one of these shared pointers is dereferenced as null.
    ASSERT_TRUE(item && spell && buff && scene && bio && team && drop && dialog && mission && text);
    // Dialogs are named by group and not by row id, so Need cannot look them up.
    auto needDialog = [&](int group, const std::string& what) {
        if (group != 0 && dialog->GetDataByGroup(group) == nullptr) m_Missing.push_back(what + " " + std::to_string(group));
    };
    // The first parameter is the kind of command and decides what the rest mean: kind 2 has an
    // item id second, kind 5 has mission ids second and third. So {2, 40, 1} requires item 40,
    // while other kinds and shorter lists are passed over.
    auto needCommands = [&](const std::vector<ComplexData>& list, const std::string& what) {
        for (const ComplexData& c : list) {
            const auto& p = c.parameters;
            if (p.size() >= 3 && p[0] == 2) Need(item, p[1], what + " item");
            if (p.size() >= 3 && p[0] == 5) {
                Need(mission, p[1], what + " mission");
                Need(mission, p[2], what + " mission");
            }
        }
    };

    for (const auto& h : QueryDB::Hero()->m_TableData) Need(QueryDB::AI(), h.m_HeroAI, "hero ai");
    for (const auto& s : QueryDB::HeroStarLv()->m_TableData) {
        Need(QueryDB::Hero(), s.m_HeroIndex, "star hero");
        for (int e : s.m_Equip) Need(item, e, "star equip");
        for (const auto& n : s.m_Evolutions) Need(item, n.m_ItemID, "star evolution");
    }
    // The reverse direction: the hero names nothing here, but other tables must have rows for it,
    // namely a star level, at least one spell for the first normal skill and a collection entry.
    for (const auto& h : QueryDB::Hero()->m_TableData) {
        EXPECT_GT(QueryDB::HeroStarLv()->GetMaxStarNumberByHeroID(h.m_Id), 0) << h.m_Id;
        EXPECT_GT(QueryDB::HeroSpellLearn()->GetSkillCount(h.m_Id, eSC_NormalSkill1), 0) << h.m_Id;
        EXPECT_NE(QueryDB::HeroCollect()->GetDataByHeroID(h.m_Id), nullptr) << h.m_Id;
    }
    for (const auto& l : QueryDB::HeroSpellLearn()->m_TableData) {
        Need(QueryDB::Hero(), l.m_HeroID, "skill hero");
        for (const auto& e : l.m_SpellLearnDataList) Need(spell, e.m_SpellID, "skill spell");
    }
    for (const auto& a : QueryDB::HeroAstrolabe()->m_TableData)
        for (int s : {a.m_StarStone1, a.m_StarStone2, a.m_StarStone3, a.m_StarStone4, a.m_StarStone5})
            Need(item, s, "astrolabe stone");
    for (const auto& t : QueryDB::HeroTeam()->m_TableData) {
        for (int b : {t.m_Buff1, t.m_Buff2, t.m_Buff3}) Need(buff, b, "hero team buff");
        Need(drop, t.m_DropIndex, "hero team drop");
    }
    // Despite its name, m_BelongName holds the id of a text row and not the text itself.
    for (const auto& c : QueryDB::HeroCollect()->m_TableData) Need(text, c.m_BelongName, "collection title");
    for (const auto& e : QueryDB::Expert()->m_TableData) Need(spell, e.m_SkillID, "talent spell");
    for (const auto& s : spell->m_TableData) {
        Need(buff, s.m_BuffAddID, "spell buff");
        Need(buff, s.m_SelfAddBuffID, "spell self buff");
        // A spell may name another spell, so this lookup goes back into the table being walked.
        Need(spell, s.m_ExtendSpellID, "spell follow-up");
    }
    for (const auto& b : buff->m_TableData)
        for (const auto& inst : b.m_InstList) {
            // The meaning of a variable depends on the instruction id. For 7003 up to five leading
            // values are buff ids, for 3103 and 3104 it is the first value, and for 2074 the
            // third. The variables of other instructions are not treated as references.
            const auto& v = inst.m_InstVar;
            if (inst.m_InstID == 7003)
                for (size_t i = 0; i < 5 && i < v.size(); ++i) Need(buff, static_cast<int>(v[i]), "buff draw");
            if (inst.m_InstID == 3103 || inst.m_InstID == 3104) Need(buff, static_cast<int>(v[0]), "buff stack test");
            if (inst.m_InstID == 2074) Need(buff, static_cast<int>(v[2]), "buff on survival");
        }
    for (const auto& a : QueryDB::AI()->m_TableData)
        for (const auto& r : a.m_AIUseSkillProbList) {
            Need(spell, r.m_BattleSpell, "ai spell");
            Need(spell, r.m_TimerSpell, "ai timer spell");
            Need(buff, r.m_ExtendBuff, "ai buff");
        }
    for (const auto& b : bio->m_TableData) {
        Need(QueryDB::AI(), b.m_AIID, "creature ai");
        Need(drop, b.m_DropIndex, "creature drop");
        for (int f : {b.m_FixedBuff1, b.m_FixedBuff2, b.m_FixedBuff3}) Need(buff, f, "creature buff");
        // The level itself is the key: a creature of level 12 needs row 12 in the monster data.
        Need(QueryDB::MonsterData(), b.m_Lv, "creature level");
    }
    for (const auto& t : team->m_TableData) {
        // Teams can lead on to further teams, which are rows of this same table.
        for (int n : t.m_NextTeams) Need(team, n, "next team");
        for (int m : t.GetTotalMonster()) Need(bio, m, "team member");
        Need(bio, t.m_EliteID, "team elite");
    }
    for (const auto& s : scene->m_TableData) {
        Need(team, s.m_monsterTeam, "scene team");
        Need(QueryDB::HeroTeam(), s.m_HeroTeamID, "scene hero team");
        Need(buff, s.m_sceneBuff, "scene buff");
        Need(mission, s.m_missionNo, "scene mission");
        Need(scene, s.m_continueScene, "next scene");
        needDialog(s.m_enterDialog, "scene dialog");
        // The hero ids are stored as text here. Empty entries are skipped before the conversion,
        // because std::stoi throws when there is no number.
        for (const std::string& h : s.m_DisplaceHeros)
            if (!h.empty()) Need(QueryDB::Hero(), std::stoi(h), "trial hero");
    }
    for (const auto& i : QueryDB::SceneInfo()->m_TableData) {
        // The information row has no separate reference column: its own id must be that of a
        // scene.
        Need(scene, i.m_ID, "stage information");
        for (int r : i.m_Rewards) Need(item, r, "stage reward");
    }
    for (const auto& m : mission->m_TableData) {
        Need(scene, m.m_sceneNo, "mission scene");
        needDialog(m.m_acceptDialog, "mission dialog");
        needDialog(m.m_finishDialog, "mission dialog");
        needCommands(m.m_rewardCommands, "mission reward");
        needCommands(m.m_firstrewardCommands, "mission first reward");
        // A condition of kind 3 names a mission that has to exist: {3, 12} requires mission 12.
        // Other kinds are not looked up.
        for (const ComplexData& c : m.m_acceptCondition)
            if (c.parameters.size() >= 2 && c.parameters[0] == 3) Need(mission, c.parameters[1], "needed mission");
    }
    for (const auto& a : QueryDB::Transport()->m_TableData)
        for (const auto& p : a.m_subSceneData) {
            // The same column points into different tables: an activity area names an activity,
            // other areas name a scene.
            if (a.m_areaType == ETransportSceneType::eTST_Activity) {
                // Only the first entry of an activity area is looked up. The address comparison
                // finds it, which works because p is a reference into the list and not a copy.
                if (&p == &a.m_subSceneData.front()) Need(QueryDB::Activities(), p.subsceneNo, "area activity");
            } else {
                Need(scene, p.subsceneNo, "area place");
            }
        }
    for (const auto& e : QueryDB::ExploreInfo()->m_TableData) {
        needDialog(e.m_exploreDialogNo, "exploration dialog");
        Need(text, e.m_exploreTextIndex, "exploration text");
        for (const auto& r : e.m_exploreResult) {
            Need(text, r.m_btnTextIndex, "answer text");
            Need(text, r.m_resultTextIndex, "answer text");
            Need(buff, r.m_addBuffID, "answer buff");
            needDialog(r.m_dialogNo, "answer dialog");
            // The trigger type decides what the values are: monster teams for a monster fight,
            // hero teams for a hero fight. For other types they are not looked up.
            for (int v : r.m_triggerVar) {
                if (r.m_triggerType == eTET_MonsterFight) Need(team, v, "answer fight");
                if (r.m_triggerType == eTET_HeroFight) Need(QueryDB::HeroTeam(), v, "answer hero fight");
            }
        }
    }
    for (const auto& i : item->m_TableData) {
        Need(buff, i.m_BuffAddID, "item buff");
        // What the extra variables hold depends on the item type. The first is a drop row for a
        // lucky bag and a hero for a hero card.
        if (i.m_ItemType == EItemType::eIT_Fukubukuro) Need(drop, i.m_ExtVar1, "lucky bag drop");
        if (i.m_ItemType == EItemType::eIT_Hero) Need(QueryDB::Hero(), i.m_ExtVar1, "hero card");
        // A gem names combination groups, not rows, so the check asks for the buff of each group
        // at 100 and takes 0 as missing. Zero is not skipped here as it is in Need: all four
        // variables must lead to a buff.
        if (i.m_ItemType == EItemType::eIT_Gem)
            for (int g : {i.m_ExtVar2, i.m_ExtVar3, i.m_ExtVar4, i.m_ExtVar5})
                if (QueryDB::Combine()->GetBuff(g, 100) == 0) m_Missing.push_back("gem group " + std::to_string(g));
    }
    for (const auto& d : drop->m_TableData) {
        // The two drop lists are separate columns, but the ids in both are items.
        for (const auto& e : d.m_Scrop1Drop) Need(item, e.m_ID, "drop item");
        for (const auto& e : d.m_ExtDrop) Need(item, e.m_ID, "drop item");
    }
    for (const auto& c : QueryDB::Combine()->m_TableData) {
        Need(item, c.m_CombineItem, "combination item");
        Need(buff, c.m_BuffAddID, "combination buff");
        Need(text, c.m_TextIndex, "combination text");
    }
    for (const auto& c : QueryDB::Currency()->m_TableData) {
        Need(text, c.m_CurrencyTextID, "currency text");
        Need(text, c.m_CurrencyContentID, "currency text");
    }
    for (const auto& a : QueryDB::Activities()->m_TableData)
        for (int s : {a.m_SceneID1, a.m_SceneID2, a.m_SceneID3, a.m_SceneID4}) Need(scene, s, "activity scene");
    for (const auto& a : QueryDB::Achievement()->m_TableData) {
        // An achievement may require an earlier one, which is a row of this same table.
        Need(QueryDB::Achievement(), a.m_preConditionID, "achievement before");
        needDialog(a.m_achievementDialog, "achievement dialog");
        // The kinds differ from those in needCommands: in this list an item reward is kind 1, not
        // 2.
        for (const ComplexData& c : a.m_achivementReward)
            if (c.parameters.size() >= 3 && c.parameters[0] == 1) Need(item, c.parameters[1], "achievement item");
        if (a.m_achievementType == EAchievementType::eAT_HeroIntimate) Need(QueryDB::Hero(), a.HeroID(), "love hero");
        if (a.m_achievementType == EAchievementType::eAT_ClearNodeID) Need(scene, a.m_achievementTypeValue1, "node");
    }
    // Despite the name of the column, the reward id is a row of the drop table and not an item.
    for (const auto& r : QueryDB::DailyActivityReward()->m_TableData)
        for (const auto& e : r.m_RewardData) Need(drop, e.m_DailyRewardID, "daily reward drop");
    for (const auto& r : QueryDB::LoginReward()->m_TableData) Need(item, r.m_RewardID, "login reward");
    for (const auto& b : QueryDB::GuildBuilding()->m_TableData) Need(QueryDB::GuildGuard(), b.m_GuardID, "guard");
    for (const auto& g : QueryDB::GuildGuard()->m_TableData)
        for (int a : {g.m_Ability1, g.m_Ability2, g.m_Ability3, g.m_Ability4, g.m_Ability5, g.m_Ability6})
            Need(buff, a, "guard ability");
    for (const auto& s : QueryDB::GuildSkill()->m_TableData) Need(spell, s.m_SkillID, "guild skill");
    for (const auto& p : QueryDB::Pvp()->m_TableData) {
        Need(item, p.m_Reward, "arena reward");
        Need(scene, p.m_BattleSceneID, "arena scene");
        // The tier name is the id of a text row.
        Need(text, p.m_Name, "arena tier name");
    }
    // Several rows can share a combination group, so the groups are gathered in a set first. This
    // must come before the boards are walked, which refer to the group and not to a row id.
    std::set<int> comboGroups;
    for (const auto& c : QueryDB::PuzzleCombo()->m_TableData) {
        comboGroups.insert(c.m_Group);
        Need(item, c.m_ItemID, "altar piece");
    }
    for (const auto& p : QueryDB::Puzzle()->m_TableData) {
        // A hero board rewards a hero, the others an item.
        if (p.m_Type == PuzzleType::ePT_Hero) Need(QueryDB::Hero(), p.m_ItemID, "altar hero");
        else Need(item, p.m_ItemID, "altar reward");
        // A board must always have a known group; zero is reported like any other unknown number.
        if (!comboGroups.count(p.m_ComboGroupID)) m_Missing.push_back("altar combination " + std::to_string(p.m_ComboGroupID));
    }
    for (const auto& p : QueryDB::Point()->m_TableData) Need(text, p.m_TextIndex, "hint text");
    for (const auto& f : QueryDB::SendTreasure()->m_TableData)
        for (const auto& s : f.m_SendItemDataList) Need(item, s.m_ID, "festival item");

    // Ids the client itself names.
    Need(scene, 21, "duel scene");
    Need(scene, 1010, "first tutorial stage");
    for (int id : {18026, 25032, 25033}) Need(item, id, "named item");
    // Sixteen consecutive items, 17533 to 17548.
    for (int k = 0; k < 16; ++k) Need(item, 17533 + k, "star stone");
    for (int b : {56002, 56022}) Need(buff, b, "battle buff");
    // The main city node (transport row 1) leads to the Capital.
    const TransportQueryRow* city = QueryDB::Transport()->GetDataByID(1);
    // An assert, because the row is dereferenced in the next line.
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->m_subSceneData.front().subsceneNo, 100);
    EXPECT_EQ(scene->GetDataByID(100)->m_sceneType, ESceneType::eST_MainCity);

    // Parameters that name rows of the game tables, where the sample sets them.
    const ParameterQueryTable* param = QueryDB::Parameter();
    // A parameter that cannot be read as an int or is zero is passed over, so the sample need not
    // set these. The table type is left open because the parameters point into different tables.
    auto needParam = [&](EParamIndex index, auto* table, const std::string& what) {
        int id = 0;
        if (param->GetIntValue(index, id) && id != 0) Need(table, id, what);
    };
    for (EParamIndex p : {EParamIndex::e441_GuildStrongholdFight, EParamIndex::e442_GuildCrystalFight,
                          EParamIndex::e523_AbyssStart, EParamIndex::e524_AbyssEnd, EParamIndex::e226_TowerEnd})
        needParam(p, scene, "parameter scene");
    for (EParamIndex p : {EParamIndex::e451_CharacterAbility1, EParamIndex::e452_CharacterAbility2,
                          EParamIndex::e453_CharacterAbility3})
        needParam(p, spell, "parameter spell");
    // The maximum level must have its own row: a value of 80 requires level 80.
    needParam(EParamIndex::e67_MaxLevel, QueryDB::Level(), "parameter level");
    // Handled apart from the scene parameters above, because the start of the tower names a
    // transport row while its end names a scene.
    int towerStart = 0;
    if (param->GetIntValue(EParamIndex::e225_TowerStart, towerStart) && towerStart != 0)
        Need(QueryDB::Transport(), towerStart, "tower layer");

    // One failure per missing reference, each with its description and id, for example "missing
    // hero ai 5".
    for (const std::string& m : m_Missing) ADD_FAILURE() << "missing " << m;
    // Counts again after the walk, so an error logged by one of the lookups above fails the test
    // too.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}
