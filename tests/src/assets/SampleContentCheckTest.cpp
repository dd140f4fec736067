// The content check: every asset the sample's content names, asked for the
// way the client asks for it, is in the packed sample. The requests are the
// client's own: the battle's fixed preload, every spell's, buff's and
// creature's resources (icons, effects, sounds), every hero's voice lines and
// effects, the login music, the music of a round that names none and of a
// battle's closing cutscene; the
// scenes, maps and world data of every place (as its kind of place loads
// them) with its music and every encounter's music; the hero and creature
// models and the models, effects, backgrounds, portraits, sounds and music of
// every dialog; the unique-skill, appear and dialog cutscenes; what the
// shipped cutscenes hold (their actors and further assets, their sound and
// effect clips) and what the shipped world data names (event cutscenes,
// trigger and born effects, ambient sounds); the sprites the UI templates
// name; the scripts the sample scripts require; the pictures, sounds and
// costume models the screens show from the tables' rows; and every name the
// client's code passes to the loader (CodeAssetNames), unless
// content/sample/unshipped.txt says why the sample leaves it out.
//
// A name the packed sample does not hold fails the test with the file that
// names it and the line that ships a placeholder for it, the form of
// content/sample/placeholders.txt (docs/CONTENT.md, "Placeholder assets").
// A second test loads the cutscenes and the spell takes and checks what they
// hold; a third that every body costume dresses the body in a style element
// the sample ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AsyncRequestAssets.h"
#include "assets/BaseGenerator.h"
#include "assets/CutscenePack.h"
#include "assets/ModelGenerator.h"
#include "assets/ResourceLoader.h"
#include "CodeAssetNames.h"
#include "battle/engine/commands/BattleNextCommand.h"
#include "battle/view/BattleCamControler.h"
#include "data/player/BioData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DialogQueryTable.h"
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
#include "data/tables/UtilCharacterStyle.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/audio/UtilSound.h"
#include "presentation/staging/cutscenes/CutsceneComponents.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/cutscenes/KyAudioClip.h"
#include "presentation/staging/cutscenes/KyEffectClip.h"
#include "stage/BattleStageSubject.h"
#include "support/PackedLoader.h"
#include "ui/screens/dialog/DialogUI.h"
#include "world/DataResourcePreLoader.h"
#include "world/field/BioActor.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/WorldData.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(TZ_SOURCE_DIR) / "content/sample";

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
        case LoadingType::CharItem: return ResourceLoader::m_KyItem;
        default: return nullptr;
    }
}

// What a kind is called in a failure line.
const char* KindWord(LoadingType type) {
    switch (type) {
        case LoadingType::UIIcon: return "icon";
        case LoadingType::Effect: return "effect";
        case LoadingType::Audio: return "sound";
        case LoadingType::UI: return "UI template";
        case LoadingType::Prefab: return "prefab";
        case LoadingType::Scene: return "scene";
        case LoadingType::WorldData: return "world data";
        case LoadingType::Cutscene: return "cutscene";
        case LoadingType::Hero: return "hero model";
        case LoadingType::Bio: return "creature model";
        case LoadingType::CharItem: return "costume model";
        default: return "asset";
    }
}

// The names the code asks for that the sample does not ship on purpose:
// content/sample/unshipped.txt, "<folder> <name> <why>" a line ('#' comments).
const char* const kUnshipped = "content/sample/unshipped.txt";

std::map<std::pair<std::string, std::string>, std::string> ReadUnshipped() {
    std::map<std::pair<std::string, std::string>, std::string> unshipped;
    std::ifstream in(fs::path(TZ_SOURCE_DIR) / kUnshipped);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string folder, name, why;
        words >> folder >> name;
        std::getline(words >> std::ws, why);
        unshipped[{folder, name}] = why;
    }
    return unshipped;
}

// The folders tools/sampleassets/make_placeholders.py makes placeholders for.
bool HasPlaceholders(std::string_view folder) {
    static const std::set<std::string_view> folders = {"ui_icon", "effect",      "audio", "cutscene",
                                                       "scene",   "scene/world", "item",  "biology/biologyunit"};
    return folders.count(folder) > 0;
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
        case LoadingType::CharItem: return {AssetKey(item.name) + "_prefab"};
        default: return {AssetKey(item.name)};
    }
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The assets of one folder of the sample's pack description (patch.json):
// (asset name, its file below content/sample) for the assets of one kind.
std::vector<std::pair<std::string, std::string>> PackAssets(const nlohmann::json& pack, std::string_view folder,
                                                            std::string_view kind) {
    std::vector<std::pair<std::string, std::string>> assets;
    for (const nlohmann::json& f : pack.value("folders", nlohmann::json::array())) {
        if (f.value("folder", "") != folder) continue;
        for (const nlohmann::json& bundle : f.value("bundles", nlohmann::json::array()))
            for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array()))
                if (asset.value("kind", "") == kind) {
                    const std::string file = asset.value("file", "");
                    assets.emplace_back(asset.value("name", fs::path(file).filename().string()), file);
                }
    }
    return assets;
}

// The sprite names a UI template's components carry: an image's sprite and
// the page and point marks of the paged and looping lists.
void SpritesOf(const nlohmann::json& node, std::vector<std::string>& out) {
    static const char* const kFields[] = {"sprite", "selectedPage", "unselectedPage", "pointSelected",
                                          "pointUnselected"};
    if (node.is_array()) {
        for (const nlohmann::json& child : node) SpritesOf(child, out);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("type"))
        for (const char* field : kFields)
            if (auto it = node.find(field); it != node.end() && it->is_string() && !it->get<std::string>().empty())
                out.push_back(it->get<std::string>());
    for (const auto& [key, value] : node.items())
        if (value.is_structured()) SpritesOf(value, out);
}

// Where each request of a batch came from: every request added since the
// last From call came from that file.
class Sources {
public:
    explicit Sources(const AsyncRequestAssets& batch) : m_Batch(batch) {}
    void From(const std::string& where) {
        while (m_Where.size() < m_Batch.RequestList().size()) m_Where.push_back(where);
    }
    const std::string& Of(std::size_t index) const { return m_Where.at(index); }

private:
    const AsyncRequestAssets& m_Batch;
    std::vector<std::string> m_Where;
};

// "content/sample/tables/Hero.tsv, row 1001 (m_HeroStandPic)".
std::string Sheet(std::string_view file, int row, std::string_view columns) {
    return "content/sample/tables/" + std::string(file) + ", row " + std::to_string(row) + " (" +
           std::string(columns) + ")";
}

// Every row's named columns, asked for as one kind (the batch's AddIcon,
// AddAudio, AddHero, AddBiology or AddCutscene), from one sheet.
using AddOne = void (IAsyncRequestLoad::*)(std::string_view);
template <class Table, class... Columns>
void AddColumns(AsyncRequestAssets& batch, Sources& sources, std::string_view file, std::string_view names,
                AddOne add, const Table* table, Columns... columns) {
    ASSERT_NE(table, nullptr) << file;
    for (const auto& row : table->m_TableData) {
        ((batch.*add)(row.*columns), ...);
        sources.From(Sheet(file, row.ID(), names));
    }
}

// The cutscenes the sample ships, loaded: (name, file); and its world data,
// loaded: (request, file).
struct Shipped {
    std::vector<std::pair<std::string, std::string>> cutscenes;
    std::vector<std::pair<std::shared_ptr<RequestItem>, std::string>> worlds;
};

Shipped LoadShipped(const nlohmann::json& pack) {
    Shipped shipped;
    std::shared_ptr<IAsyncRequestLoad> batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    for (const auto& [name, file] : PackAssets(pack, ResourceLoader::m_KyCutsceneFolder, "template")) {
        constexpr std::string_view kPrefab = "_prefab";
        if (!name.ends_with(kPrefab)) continue;
        shipped.cutscenes.emplace_back(name.substr(0, name.size() - kPrefab.size()), "content/sample/" + file);
        batch->AddCutscene(shipped.cutscenes.back().first);
    }
    for (const auto& [name, file] : PackAssets(pack, "scene/world", "data"))
        shipped.worlds.emplace_back(batch->AddWordData(name), "content/sample/" + file);
    EXPECT_TRUE(tztest::LoaderRun::Settle());
    return shipped;
}

// The names one shipped cutscene holds, asked for the way the cutscene
// controller asks for them: its actors and further assets, and the sounds and
// effects of its clips.
void AddCutsceneNames(IAsyncRequestLoad& batch, const std::string& name) {
    std::shared_ptr<CutscenePack> pack = ResourceLoader::Adapter()->FetchCutscenePack(name);
    ASSERT_TRUE(pack) << name;
    if (std::shared_ptr<CutsceneData> data = pack->m_cutsceneData.As<CutsceneData>())
        for (const auto& [actor, kind] : CutsceneController::ActorAssets(*data, {}))
            CutsceneController::AddActorAsset(batch, actor, kind);
    engine::Cutscene* cutscene =
        pack->m_cutsceneInstance ? pack->m_cutsceneInstance->GetComponent<engine::Cutscene>().get() : nullptr;
    if (cutscene == nullptr) return;
    for (const auto& group : cutscene->groups())
        for (const auto& track : group->tracks())
            for (const auto& clip : track->clips()) {
                if (const auto* audio = dynamic_cast<const KyAudioClip*>(clip.get())) batch.AddAudio(audio->m_audioName);
                if (const auto* effect = dynamic_cast<const KyEffectClip*>(clip.get())) batch.AddEffect(effect->m_effectName);
            }
}

// The names one shipped world data holds: the cutscenes its events play, the
// effects of its trigger points and of its creatures' birth, its sounds.
void AddWorldNames(IAsyncRequestLoad& batch, const RequestItem& request, const std::string& file) {
    // The request's own asset: the generator keeps for a fetch only the world
    // data whose load opened the bundle.
    std::shared_ptr<WorldData> data = request.asset.As<WorldData>();
    ASSERT_TRUE(data) << file;
    for (const auto& event : data->m_worldEventData.value_or(std::vector<std::shared_ptr<WorldEventData>>{}))
        for (const WEAData& action : event->m_WEAList)
            if (action.m_WEAState == eWEA_CutscenePlayScene) batch.AddCutscene(action.m_cutsceneName);
    for (const auto& point : data->m_triggerPointData.value_or(std::vector<std::shared_ptr<TriggerPointData>>{}))
        batch.AddEffect(point->m_effectName);
    for (const auto& spawner : data->m_spawnBioData.value_or(std::vector<std::shared_ptr<SpawnBiologyData>>{}))
        batch.AddEffect(spawner->m_bornEffect);
    for (const auto& sound : data->m_soundData.value_or(std::vector<std::shared_ptr<SoundData>>{}))
        batch.AddAudio(sound->m_soundName);
}

}  // namespace

TEST(SampleContentCheck, ThePackedSampleHoldsEveryAssetItsContentNames) {
    RegisterStagingComponents();
    RegisterCutsceneTypes();
    WorldData::RegisterAssetType();
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Spell(), nullptr);
    ASSERT_NE(QueryDB::Buff(), nullptr);
    ASSERT_NE(QueryDB::Hero(), nullptr);
    ASSERT_NE(QueryDB::Biology(), nullptr);
    const nlohmann::json pack = ReadJson(kSample / "patch.json");
    ASSERT_TRUE(pack.is_object());
    const Shipped shipped = LoadShipped(pack);
    ASSERT_FALSE(shipped.cutscenes.empty());
    ASSERT_FALSE(shipped.worlds.empty());
    const AddOne icon = &IAsyncRequestLoad::AddIcon, sound = &IAsyncRequestLoad::AddAudio,
                 model = &IAsyncRequestLoad::AddHero, creature = &IAsyncRequestLoad::AddBiology,
                 cut = &IAsyncRequestLoad::AddCutscene, effect = &IAsyncRequestLoad::AddEffect;

    // What the client asks for, gathered in the loader's batch (no frame runs
    // from here on, so nothing is loaded), each request with the file naming it.
    std::shared_ptr<AsyncRequestAssets> batch = ResourceLoader::DefaultAssetLoader();
    ASSERT_TRUE(batch);
    Sources sources(*batch);
    sources.From("(requests made before the walk)");
    DataResourcePreLoader::LoadBattleResource();
    sources.From("the battle's fixed preload (DataResourcePreLoader::LoadBattleResource)");
    for (const SpellQueryRow& spell : QueryDB::Spell()->m_TableData) {
        DataResourcePreLoader::LoadResource(&spell);
        sources.From(Sheet("Spell.tsv", spell.ID(), "the spell's icons, effects and sound"));
    }
    for (const BuffQueryRow& buff : QueryDB::Buff()->m_TableData) {
        DataResourcePreLoader::LoadResource(&buff);
        sources.From(Sheet("Enchant.tsv", buff.ID(), "the buff's icon, effects and sound"));
    }
    for (const BioQueryRow& row : QueryDB::Biology()->m_TableData) {
        const BioData bio(row.m_ID);
        DataResourcePreLoader::LoadResource(&bio);
        sources.From(Sheet("Biology.tsv", row.ID(), "the creature's effects, fixed buffs and behaviour's spells"));
    }
    for (const HeroQueryRow& hero : QueryDB::Hero()->m_TableData) {
        for (const std::string& voice : Util::HeroVoiceNames(hero.m_Id)) batch->AddAudio(voice);
        sources.From(Sheet("Hero.tsv", hero.ID(), "the hero's voice lines"));
    }
    batch->AddAudio(Util::kLoginBgm);
    sources.From("the login music (Util::kLoginBgm)");
    batch->AddAudio(TzTurnBattle::BattleStageSubject::kDefaultBattleMusic);
    sources.From("the music of a round without one (BattleStageSubject::kDefaultBattleMusic)");
    batch->AddAudio(TzTurnBattle::BattleNextCommand::kWinMusic);
    batch->AddAudio(TzTurnBattle::BattleNextCommand::kLoseMusic);
    sources.From("the music of a battle's closing cutscene (BattleNextCommand::kWinMusic, kLoseMusic)");
    batch->AddEffect(BioActor::kNoticeEffect);
    batch->AddEffect(BioActor::kHeroTeamEffect);
    sources.From("the field creatures' marks (BioActor::kNoticeEffect, kHeroTeamEffect)");
    // Every place's scenes and world data, as its kind of place loads them.
    ASSERT_NE(QueryDB::Scene(), nullptr);
    for (const SceneQueryRow& scene : QueryDB::Scene()->m_TableData) {
        if (SceneCommonTool::GetMapType(scene.m_sceneType) == eEMT_Scene) {
            batch->AddScene(scene.m_sceneMap, true);
            batch->AddWordData(std::to_string(scene.m_scenePrefab));
        }
        batch->AddScene(scene.m_battleScene, true);
        sources.From(Sheet("Scene.tsv", scene.ID(), "m_sceneMap, m_scenePrefab, m_battleScene"));
    }
    AddColumns(*batch, sources, "Scene.tsv", "m_sceneBGM", sound, QueryDB::Scene(), &SceneQueryRow::m_sceneBGM);
    AddColumns(*batch, sources, "MonsterTeam.tsv", "m_MonsterBGM", sound, QueryDB::MonsterTeam(),
               &MonsterTeamQueryRow::m_MonsterBGM);
    // Models, dialogs and cutscenes.
    AddColumns(*batch, sources, "Hero.tsv", "m_RankOneHeroIcon, m_RankTwoHeroIcon", model, QueryDB::Hero(),
               &HeroQueryRow::m_RankOneHeroIcon, &HeroQueryRow::m_RankTwoHeroIcon);
    AddColumns(*batch, sources, "Biology.tsv", "m_Icon", creature, QueryDB::Biology(), &BioQueryRow::m_Icon);
    ASSERT_NE(QueryDB::Dialog(), nullptr);
    std::set<int> dialogGroups;
    for (const DialogQueryRow& line : QueryDB::Dialog()->m_TableData) dialogGroups.insert(line.m_DialogGroupID);
    for (int group : dialogGroups) {
        for (const std::string& cutscene : TzUI::DialogUI::preLoad(group)) batch->AddCutscene(cutscene);
        sources.From("content/sample/tables/Dialog.tsv, group " + std::to_string(group) +
                     " (its lines' speakers, effects, backgrounds and cutscenes)");
    }
    AddColumns(*batch, sources, "Dialog.tsv", "m_IconName", icon, QueryDB::Dialog(), &DialogQueryRow::m_IconName);
    AddColumns(*batch, sources, "Dialog.tsv", "m_SoundEffect, m_BGM", sound, QueryDB::Dialog(),
               &DialogQueryRow::m_SoundEffect, &DialogQueryRow::m_BGM);
    AddColumns(*batch, sources, "Spell.tsv", "m_CutScene", cut, QueryDB::Spell(), &SpellQueryRow::m_CutScene);
    AddColumns(*batch, sources, "Biology.tsv", "m_AppearCutscene", cut, QueryDB::Biology(),
               &BioQueryRow::m_AppearCutscene);
    // What the shipped cutscenes and world data name.
    for (const auto& [name, file] : shipped.cutscenes) {
        AddCutsceneNames(*batch, name);
        sources.From(file);
        // The cutscene player takes a template only with its cutscene on it.
        std::shared_ptr<CutscenePack> shippedPack = ResourceLoader::Adapter()->FetchCutscenePack(name);
        EXPECT_TRUE(shippedPack && shippedPack->m_cutsceneInstance &&
                    shippedPack->m_cutsceneInstance->GetComponent<engine::Cutscene>())
            << file << " has no cutscene component";
    }
    for (const auto& [request, file] : shipped.worlds) {
        AddWorldNames(*batch, *request, file);
        sources.From(file);
    }
    // The sprites the packed UI templates name (icons by name).
    const auto uiTemplates = PackAssets(pack, ResourceLoader::m_KyUI, "template");
    ASSERT_FALSE(uiTemplates.empty());
    for (const auto& [name, file] : uiTemplates) {
        const nlohmann::json body = ReadJson(kSample / file);
        EXPECT_FALSE(body.is_discarded()) << "content/sample/" << file << " is not JSON";
        std::vector<std::string> sprites;
        SpritesOf(body, sprites);
        for (const std::string& sprite : sprites) batch->AddIcon(sprite);
        sources.From("content/sample/" + file);
    }
    // The models of the costumes worn in the hand, on the head and on the
    // back, as the model's closet loads them (a body costume is a style
    // element instead: the third test checks those).
    ASSERT_NE(QueryDB::Item(), nullptr);
    for (const ItemQueryRow& item : QueryDB::Item()->m_TableData) {
        if (item.m_ItemEquipFlag == eIEF_WeaponFashion || item.m_ItemEquipFlag == eIEF_HeadFashion ||
            item.m_ItemEquipFlag == eIEF_BackFashion)
            batch->AddItem(item.m_LookIcon);
        sources.From(Sheet("Item.tsv", item.ID(), "m_LookIcon, a costume model"));
    }
    // The pictures and sounds the screens show from the tables' rows.
    AddColumns(*batch, sources, "Item.tsv", "m_Icon", icon, QueryDB::Item(), &ItemQueryRow::m_Icon);
    AddColumns(*batch, sources, "Hero.tsv", "m_HeroIcon, m_HeroTwoIcon", icon, QueryDB::Hero(),
               &HeroQueryRow::m_HeroIcon, &HeroQueryRow::m_HeroTwoIcon);
    // The stand pictures as the hero detail asks for them, and the first
    // one's frame "<name>_0" as the summon show, the patch window and the
    // shift screen ask for it.
    AddColumns(*batch, sources, "Hero.tsv", "m_HeroStandPic, m_HeroStandPicTwo", icon, QueryDB::Hero(),
               &HeroQueryRow::m_HeroStandPic, &HeroQueryRow::m_HeroStandPicTwo);
    for (const HeroQueryRow& hero : QueryDB::Hero()->m_TableData) {
        if (!hero.m_HeroStandPic.empty()) batch->AddIcon(hero.m_HeroStandPic.str() + "_0");
        sources.From(Sheet("Hero.tsv", hero.ID(), "m_HeroStandPic, as \"<name>_0\""));
    }
    AddColumns(*batch, sources, "Hero.tsv", "m_ShootEffect, m_HitEffect", effect, QueryDB::Hero(),
               &HeroQueryRow::m_ShootEffect, &HeroQueryRow::m_HitEffect);
    AddColumns(*batch, sources, "Currency.tsv", "m_CurrencyIcon, m_CurrencySmallIcon", icon,
               QueryDB::Currency(), &CurrencyQueryRow::m_CurrencyIcon, &CurrencyQueryRow::m_CurrencySmallIcon);
    AddColumns(*batch, sources, "Achievement.tsv", "m_Icon", icon, QueryDB::Achievement(),
               &AchievementQueryRow::m_Icon);
    AddColumns(*batch, sources, "Activities.tsv", "m_Icon", icon, QueryDB::Activities(),
               &ActivitiesQueryRow::m_Icon);
    AddColumns(*batch, sources, "DailyActivity.tsv", "m_Icon", icon, QueryDB::DailyActivity(),
               &DailyActivityQueryRow::m_Icon);
    AddColumns(*batch, sources, "Point.tsv", "m_Icon", icon, QueryDB::Point(), &PointQueryRow::m_Icon);
    AddColumns(*batch, sources, "Pvp.tsv", "m_Image", icon, QueryDB::Pvp(), &PvpQueryRow::m_Image);
    AddColumns(*batch, sources, "Transport.tsv", "m_buttonIcon, m_areaMapIcon", icon, QueryDB::Transport(),
               &TransportQueryRow::m_buttonIcon, &TransportQueryRow::m_areaMapIcon);
    AddColumns(*batch, sources, "Collection.tsv", "m_BelongImg", icon, QueryDB::HeroCollect(),
               &HeroCollectQueryRow::m_BelongImg);
    AddColumns(*batch, sources, "Guildbuilding.tsv", "its four pictures", icon, QueryDB::GuildBuilding(),
               &GuildBuildingQueryRow::m_MyNormalImg, &GuildBuildingQueryRow::m_MyBrokenImg,
               &GuildBuildingQueryRow::m_EnemyNormalImg, &GuildBuildingQueryRow::m_EnemyBrokenImg);
    AddColumns(*batch, sources, "Guard.tsv", "its four pictures", icon, QueryDB::GuildGuard(),
               &GuildGuardQueryRow::m_MyNormalImg, &GuildGuardQueryRow::m_MyBrokenImg,
               &GuildGuardQueryRow::m_EnemyNormalImg, &GuildGuardQueryRow::m_EnemyBrokenImg);
    AddColumns(*batch, sources, "Biology.tsv", "m_HintIcon, m_MapIcon", icon, QueryDB::Biology(),
               &BioQueryRow::m_HintIcon, &BioQueryRow::m_MapIcon);
    AddColumns(*batch, sources, "Spell.tsv", "m_SpellSound", sound, QueryDB::Spell(),
               &SpellQueryRow::m_SpellSound);
    AddColumns(*batch, sources, "Hero.tsv", "m_EnterBattleVoice, m_WinnerVoice", sound, QueryDB::Hero(),
               &HeroQueryRow::m_EnterBattleVoice, &HeroQueryRow::m_WinnerVoice);

    // What the code passes to the loader by name (a literal or a named
    // constant), unless the list of names not shipped gives why it is not.
    const auto unshipped = ReadUnshipped();
    for (const auto& [key, why] : unshipped)
        EXPECT_FALSE(why.empty()) << kUnshipped << " lists the " << key.first << " \"" << key.second
                                  << "\" without saying why it is not shipped";
    std::set<std::pair<std::string, std::string>> listedAndAsked;
    for (const tztest::CodeAssetName& code : tztest::CodeAssetNames(fs::path(TZ_SOURCE_DIR) / "src", TZ_SOURCE_DIR)) {
        const char* folder = FolderOf(code.type);
        if (folder != nullptr && unshipped.count({folder, code.name}) > 0) {
            listedAndAsked.insert({folder, code.name});
            continue;
        }
        batch->Add(code.name, code.type);
        sources.From(code.where);
    }

    // A missing name: the first file naming it, its kind.
    std::map<std::pair<std::string, std::string>, std::pair<std::string, LoadingType>> missing;
    int checked = 0;
    const auto& requests = batch->RequestList();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const RequestItem& item = *requests[i];
        const char* folder = FolderOf(item.loadingType);
        if (folder == nullptr || item.name.empty()) continue;
        BaseGenerator* generator = ResourceLoader::Instance()->Item(item.loadingType);
        ASSERT_NE(generator, nullptr) << folder;
        ++checked;
        // A model is shown by the part its map lacks (its template or its texture).
        const bool isModel = item.loadingType == LoadingType::Hero || item.loadingType == LoadingType::Bio;
        for (const std::string& key : MapKeysOf(item))
            if (generator->BundleInfoDict().count(key) == 0)
                missing.try_emplace({folder, isModel ? key : item.name}, sources.Of(i), item.loadingType);
    }
    EXPECT_GT(checked, 1000);  // the walk reached the tables
    // A listed name the code no longer asks for, or that the sample now
    // ships, is a stale line.
    for (const auto& [key, why] : unshipped) {
        EXPECT_TRUE(listedAndAsked.count(key) > 0)
            << kUnshipped << " lists the " << key.first << " \"" << key.second << "\", which the code does not ask for";
        const BaseGenerator* generator = nullptr;
        for (LoadingType type : {LoadingType::UIIcon, LoadingType::Effect, LoadingType::Audio, LoadingType::UI,
                                 LoadingType::Prefab, LoadingType::Cutscene, LoadingType::CharItem})
            if (key.first == FolderOf(type)) generator = ResourceLoader::Instance()->Item(type);
        if (generator != nullptr) {
            EXPECT_EQ(generator->BundleInfoDict().count(AssetKey(key.second)), 0u)
                << kUnshipped << " lists the " << key.first << " \"" << key.second << "\", which the sample ships";
        }
    }

    // The scripts the sample scripts require: a script of the script bundle
    // ("<module>.lua" unless the name has an extension) or the host's socket module.
    std::set<std::string> scripts;
    const auto luaAssets = PackAssets(pack, ResourceLoader::m_KyLua, "text");
    for (const auto& [name, file] : luaAssets) scripts.insert(fs::path(name).stem().string());
    ASSERT_FALSE(luaAssets.empty());
    const std::regex require(R"re(require\s*\(?\s*["']([^"']+)["'])re");
    for (const auto& [name, file] : luaAssets) {
        const std::string text = ReadText(kSample / file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), require); it != std::sregex_iterator(); ++it) {
            std::string module = (*it)[1].str();
            if (module == "socket.core") continue;
            if (fs::path(module).extension().empty()) module += ".lua";
            EXPECT_TRUE(scripts.count(module) > 0)
                << "content/sample/" << file << " requires the script \"" << (*it)[1].str()
                << "\", which the script bundle (folder lua of content/sample/patch.json) does not hold";
        }
    }

    std::string lines;
    for (const auto& [key, source] : missing) {
        const auto& [folder, name] = key;
        const auto& [where, type] = source;
        if (HasPlaceholders(folder)) {
            lines += "\n" + folder + " " + name;
            ADD_FAILURE() << where << " names the " << KindWord(type) << " \"" << name
                          << "\", which the packed sample does not hold. To ship a placeholder, add the line \""
                          << folder << " " << name
                          << "\" to content/sample/placeholders.txt and run tools/sampleassets/make_placeholders.py";
        } else {
            ADD_FAILURE() << where << " names the " << KindWord(type) << " \"" << name
                          << "\", which the packed sample does not hold; the placeholder tool makes none for the folder "
                          << folder << ": ship the asset in that folder of content/sample/patch.json";
        }
    }
    if (!lines.empty())
        ADD_FAILURE() << "The lines to add to content/sample/placeholders.txt (then run "
                         "tools/sampleassets/make_placeholders.py and rebuild):"
                      << lines;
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

// A body costume dresses the body through the look code: its look becomes the
// style's body element, which the character element list must hold and the
// character folder must ship as a bundle, or the model is built without it.
TEST(SampleContentCheck, EveryBodyCostumeDressesTheBodyInAShippedElement) {
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Item(), nullptr);
    const std::string database = "bundles/char/characterelementdatabase.json";
    const nlohmann::json elements = ReadJson(kSample / database);
    ASSERT_TRUE(elements.is_object()) << database;
    std::map<std::string, std::string> bundleOf;  // element name -> its bundle
    for (const nlohmann::json& row : elements.value("content", nlohmann::json::array()))
        bundleOf[row.value("m_objectName", "")] = row.value("m_bundleName", "");
    std::set<std::string> shipped;
    const nlohmann::json pack = ReadJson(kSample / "patch.json");
    for (const nlohmann::json& folder : pack.value("folders", nlohmann::json::array()))
        if (folder.value("folder", "") == "char")
            for (const nlohmann::json& bundle : folder.value("bundles", nlohmann::json::array()))
                shipped.insert(bundle.value("name", ""));
    ASSERT_FALSE(shipped.empty());
    int costumes = 0;
    for (const ItemQueryRow& item : QueryDB::Item()->m_TableData) {
        if (item.m_ItemEquipFlag != eIEF_BodyFashion) continue;
        ++costumes;
        // The body part of the look code: "<L>|2|<body>|f|...".
        const std::string style = Util::CharacterStyle(1, 1, 1, 1, 1, item.m_ID);
        const std::size_t from = style.find("|2|") + 3;
        const std::string body = style.substr(from, style.find("|f|") - from);
        const auto it = bundleOf.find(body);
        if (it == bundleOf.end()) {
            ADD_FAILURE() << Sheet("Item.tsv", item.ID(), "m_LookIcon, a body costume") << " dresses the body in \""
                          << body << "\", which content/sample/" << database << " does not list";
            continue;
        }
        EXPECT_TRUE(shipped.count("element/" + it->second) > 0)
            << "the body element \"" << body << "\" of " << Sheet("Item.tsv", item.ID(), "m_LookIcon")
            << " has no bundle \"element/" << it->second << "\" in the folder char of content/sample/patch.json";
    }
    EXPECT_GT(costumes, 0);
}

namespace {

// Whether a scene's node tree holds a node "CommCam" with the children
// "Camera1" and "Camera2", where the battle root looks for its cameras.
bool HasBattleCameras(const nlohmann::json& node) {
    if (node.is_array()) {
        for (const nlohmann::json& child : node)
            if (HasBattleCameras(child)) return true;
        return false;
    }
    if (!node.is_object()) return false;
    const nlohmann::json children = node.value("children", nlohmann::json::array());
    if (node.value("name", "") == "CommCam") {
        bool normal = false, boss = false;
        for (const nlohmann::json& child : children) {
            normal = normal || child.value("name", "") == "Camera1";
            boss = boss || child.value("name", "") == "Camera2";
        }
        if (normal && boss) return true;
    }
    return HasBattleCameras(children);
}

}  // namespace

// Every battle scene a place names carries the cameras the battle root takes
// ("CommCam/Camera1" the normal one, "CommCam/Camera2" the boss one): without
// them the battle is fought with no view and no HUD.
TEST(SampleContentCheck, EveryBattleSceneCarriesTheBattleCameras) {
    tztest::LoaderRun loader;
    loader.LoadTables();
    ASSERT_NE(QueryDB::Scene(), nullptr);
    const nlohmann::json pack = ReadJson(kSample / "patch.json");
    std::map<std::string, std::string> fileOf;  // scene name -> its file
    for (const auto& [name, file] : PackAssets(pack, ResourceLoader::m_KyScene, "scene")) fileOf[name] = file;
    std::set<std::string> checked;
    for (const SceneQueryRow& scene : QueryDB::Scene()->m_TableData) {
        const std::string name(scene.m_battleScene);
        if (name.empty() || !checked.insert(name).second) continue;
        const auto it = fileOf.find(name);
        if (it == fileOf.end()) continue;  // the first check reports a scene the pack lacks
        EXPECT_TRUE(HasBattleCameras(ReadJson(kSample / it->second)))
            << "the battle scene \"" << name << "\" of " << Sheet("Scene.tsv", scene.ID(), "m_battleScene")
            << " (content/sample/" << it->second << ") has no CommCam/Camera1 and CommCam/Camera2";
    }
    EXPECT_GT(checked.size(), 5u);
}
