// The content check: every asset the sample's content names, asked for the
// way the client asks for it, is in the packed sample. The requests are the
// client's own: the battle's fixed preload, every spell's and every buff's
// resources (icons, effects, sounds), every hero's voice lines, the login
// music and the music of a round that names none; the scenes, maps and world
// data of every place (as its kind of place loads them) with its music and
// every encounter's music; the hero and creature models and the models,
// effects and backgrounds of every dialog; the unique-skill, appear and dialog
// cutscenes; and the pictures and sounds the screens show from the tables'
// rows (items, heroes, currencies, goals, arena tiers, areas, guild buildings,
// creatures' hints and map marks, spell sounds, hero voices). A name the
// packed sample's asset maps do not hold fails the test with a line
// "<folder> <name>", the form of content/sample/placeholders.txt
// (tools/sampleassets/make_placeholders.py packs a placeholder for it). A
// second test loads the cutscenes and the spell takes and checks what they
// hold.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/AsyncRequestAssets.h"
#include "assets/BaseGenerator.h"
#include "assets/CutscenePack.h"
#include "assets/ModelGenerator.h"
#include "assets/ResourceLoader.h"
#include "battle/view/BattleCamControler.h"
#include "engine/animation/Animation.h"
#include "engine/SceneObject.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/audio/UtilSound.h"
#include "presentation/staging/cutscenes/CutsceneComponents.h"
#include "stage/BattleStageSubject.h"
#include "support/PackedLoader.h"
#include "ui/screens/dialog/DialogUI.h"
#include "world/DataResourcePreLoader.h"
#include "world/scene/SceneCommonTool.h"

namespace {

// The kinds the check covers and their bundle folders.
const char* FolderOf(LoadingType type) {
    switch (type) {
        case LoadingType::UIIcon: return ResourceLoader::m_KyUIIcon;
        case LoadingType::Effect: return ResourceLoader::m_KyEffect;
        case LoadingType::Audio: return ResourceLoader::m_KyAudio;
        case LoadingType::UI: return ResourceLoader::m_KyUI;
        case LoadingType::Prefab: return ResourceLoader::m_KyPrefab;
        case LoadingType::Scene: return ResourceLoader::m_KyScene;
        case LoadingType::WorldData: return "scene/world";
        case LoadingType::Cutscene: return ResourceLoader::m_KyCutsceneFolder;
        case LoadingType::Hero: return ResourceLoader::m_KyHeroFolder;
        case LoadingType::Bio: return ResourceLoader::m_KyBiologyFolder;
        default: return nullptr;
    }
}

// The names the kind's generator looks up in its asset map for a request: a
// cutscene is its template and its data, a hero model the template of the
// name's first four characters, a creature model that template and the
// texture of its variant ("m20102$150": "m201" in variant "02").
std::vector<std::string> MapKeysOf(const RequestItem& item) {
    switch (item.loadingType) {
        case LoadingType::Cutscene: return {AssetKey(item.name) + "_prefab", AssetKey(item.name) + "_data"};
        case LoadingType::Hero: return {ModelGenerator::GetPrefabFullName(item.name.substr(0, 4))};
        case LoadingType::Bio: {
            std::string variant;
            float scale = 1.0f;
            const std::string model = AssetKey(ResourceLoader::BiologyName(item.name, variant, scale));
            return {ModelGenerator::GetPrefabFullName(model), model + variant + ".png"};
        }
        default: return {AssetKey(item.name)};
    }
}

// Every row's named columns, asked for as one kind (the batch's AddIcon,
// AddAudio, AddHero, AddBiology or AddCutscene).
using AddOne = void (IAsyncRequestLoad::*)(std::string_view);
template <class Table, class... Columns>
void AddColumns(IAsyncRequestLoad& batch, AddOne add, const Table* table, Columns... columns) {
    ASSERT_NE(table, nullptr);
    for (const auto& row : table->m_TableData) ((batch.*add)(row.*columns), ...);
}

}  // namespace

TEST(SampleContentCheck, ThePackedSampleHoldsEveryAssetItsContentNames) {
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Spell(), nullptr);
    ASSERT_NE(QueryDB::Buff(), nullptr);
    ASSERT_NE(QueryDB::Hero(), nullptr);
    const AddOne icon = &IAsyncRequestLoad::AddIcon, sound = &IAsyncRequestLoad::AddAudio,
                 model = &IAsyncRequestLoad::AddHero, creature = &IAsyncRequestLoad::AddBiology,
                 cut = &IAsyncRequestLoad::AddCutscene;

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
    batch->AddAudio(TzTurnBattle::BattleStageSubject::kDefaultBattleMusic);
    // Every place's scenes and world data, as its kind of place loads them.
    ASSERT_NE(QueryDB::Scene(), nullptr);
    for (const SceneQueryRow& scene : QueryDB::Scene()->m_TableData) {
        if (SceneCommonTool::GetMapType(scene.m_sceneType) == eEMT_Scene) {
            batch->AddScene(scene.m_sceneMap, true);
            batch->AddWordData(std::to_string(scene.m_scenePrefab));
        }
        batch->AddScene(scene.m_battleScene, true);
    }
    AddColumns(*batch, sound, QueryDB::Scene(), &SceneQueryRow::m_sceneBGM);
    AddColumns(*batch, sound, QueryDB::MonsterTeam(), &MonsterTeamQueryRow::m_MonsterBGM);
    // Models, dialogs and cutscenes.
    AddColumns(*batch, model, QueryDB::Hero(), &HeroQueryRow::m_RankOneHeroIcon, &HeroQueryRow::m_RankTwoHeroIcon);
    AddColumns(*batch, creature, QueryDB::Biology(), &BioQueryRow::m_Icon);
    ASSERT_NE(QueryDB::Dialog(), nullptr);
    std::set<int> dialogGroups;
    for (const DialogQueryRow& line : QueryDB::Dialog()->m_TableData) dialogGroups.insert(line.m_DialogGroupID);
    for (int group : dialogGroups)
        for (const std::string& cutscene : TzUI::DialogUI::preLoad(group)) batch->AddCutscene(cutscene);
    AddColumns(*batch, cut, QueryDB::Spell(), &SpellQueryRow::m_CutScene);
    AddColumns(*batch, cut, QueryDB::Biology(), &BioQueryRow::m_AppearCutscene);
    // The pictures and sounds the screens show from the tables' rows.
    AddColumns(*batch, icon, QueryDB::Item(), &ItemQueryRow::m_Icon);
    AddColumns(*batch, icon, QueryDB::Hero(), &HeroQueryRow::m_HeroIcon, &HeroQueryRow::m_HeroTwoIcon);
    AddColumns(*batch, icon, QueryDB::Currency(), &CurrencyQueryRow::m_CurrencyIcon, &CurrencyQueryRow::m_CurrencySmallIcon);
    AddColumns(*batch, icon, QueryDB::Achievement(), &AchievementQueryRow::m_Icon);
    AddColumns(*batch, icon, QueryDB::Activities(), &ActivitiesQueryRow::m_Icon);
    AddColumns(*batch, icon, QueryDB::DailyActivity(), &DailyActivityQueryRow::m_Icon);
    AddColumns(*batch, icon, QueryDB::Point(), &PointQueryRow::m_Icon);
    AddColumns(*batch, icon, QueryDB::Pvp(), &PvpQueryRow::m_Image);
    AddColumns(*batch, icon, QueryDB::Transport(), &TransportQueryRow::m_buttonIcon, &TransportQueryRow::m_areaMapIcon);
    AddColumns(*batch, icon, QueryDB::HeroCollect(), &HeroCollectQueryRow::m_BelongImg);
    AddColumns(*batch, icon, QueryDB::GuildBuilding(), &GuildBuildingQueryRow::m_MyNormalImg,
               &GuildBuildingQueryRow::m_MyBrokenImg, &GuildBuildingQueryRow::m_EnemyNormalImg,
               &GuildBuildingQueryRow::m_EnemyBrokenImg);
    AddColumns(*batch, icon, QueryDB::GuildGuard(), &GuildGuardQueryRow::m_MyNormalImg, &GuildGuardQueryRow::m_MyBrokenImg,
               &GuildGuardQueryRow::m_EnemyNormalImg, &GuildGuardQueryRow::m_EnemyBrokenImg);
    AddColumns(*batch, icon, QueryDB::Biology(), &BioQueryRow::m_HintIcon, &BioQueryRow::m_MapIcon);
    AddColumns(*batch, sound, QueryDB::Spell(), &SpellQueryRow::m_SpellSound);
    AddColumns(*batch, sound, QueryDB::Hero(), &HeroQueryRow::m_EnterBattleVoice, &HeroQueryRow::m_WinnerVoice);

    std::set<std::pair<std::string, std::string>> missing;
    int checked = 0;
    for (const std::shared_ptr<RequestItem>& item : batch->RequestList()) {
        const char* folder = FolderOf(item->loadingType);
        if (folder == nullptr || item->name.empty()) continue;
        BaseGenerator* generator = ResourceLoader::Instance()->Item(item->loadingType);
        ASSERT_NE(generator, nullptr) << folder;
        ++checked;
        // A model is shown by the part its map lacks (its template or its texture).
        const bool isModel = item->loadingType == LoadingType::Hero || item->loadingType == LoadingType::Bio;
        for (const std::string& key : MapKeysOf(*item))
            if (generator->BundleInfoDict().count(key) == 0) missing.emplace(folder, isModel ? key : item->name);
    }
    EXPECT_GT(checked, 1000);  // the walk reached the tables
    for (const auto& [folder, name] : missing) ADD_FAILURE() << folder << " " << name;
}

// What the loader needs inside: every cutscene the tables name loads as a
// cutscene (its template and its data), and every spell's camera take is a
// clip of the spell-takes template.
TEST(SampleContentCheck, TheCutscenesLoadAndEverySpellTakeIsAClip) {
    RegisterStagingComponents();
    RegisterCutsceneTypes();
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Spell(), nullptr);
    ASSERT_NE(QueryDB::Biology(), nullptr);
    std::set<std::string> cutscenes;
    for (const SpellQueryRow& spell : QueryDB::Spell()->m_TableData)
        if (!spell.m_CutScene.empty()) cutscenes.insert(spell.m_CutScene);
    for (const BioQueryRow& bio : QueryDB::Biology()->m_TableData)
        if (!bio.m_AppearCutscene.empty()) cutscenes.insert(bio.m_AppearCutscene);
    std::shared_ptr<IAsyncRequestLoad> batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    for (const std::string& name : cutscenes) batch->AddCutscene(name);
    batch->AddPrefab(BattleCamControler::SPELL_TAKES_NAME);
    ASSERT_TRUE(tztest::LoaderRun::Settle());

    for (const std::string& name : cutscenes) {
        std::shared_ptr<CutscenePack> pack = ResourceLoader::Adapter()->FetchCutscenePack(name);
        EXPECT_TRUE(pack && pack->m_cutsceneInstance && pack->m_cutsceneData) << name;
    }
    engine::Ref<engine::SceneObject> takes =
        ResourceLoader::Adapter()->FetchPrefab(BattleCamControler::SPELL_TAKES_NAME);
    ASSERT_TRUE(takes);
    engine::Ref<engine::Animation> player = takes->GetComponent<engine::Animation>();
    ASSERT_TRUE(player);
    for (const SpellQueryRow& spell : QueryDB::Spell()->m_TableData) {
        if (spell.m_spellTake.empty()) continue;
        EXPECT_NE(player->GetClip(spell.m_spellTake), nullptr) << spell.m_spellTake;
    }
}
