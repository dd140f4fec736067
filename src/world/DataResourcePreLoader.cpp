/*
 * Turns game records into asset names queued with the resource loader. Entry points start from a
 * hero, monster, team or event list and work down: creature to spells, spell to buffs, buff to the
 * buffs attached to it, with sounds looked up by model name. The LoadResource overloads fetch the
 * default batch themselves, so a caller that opened a new batch puts only models into it. Buff
 * walks share a set of visited ids that is passed down by reference. CheckSwitchTeam stands apart:
 * it replaces the selected team's data and queues nothing.
 */
#include "world/DataResourcePreLoader.h"

#include <algorithm>
#include <typeinfo>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/BattleParams.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/InstructionCreator.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroCreator.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ExploreQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "world/IDialogPreload.h"

namespace {

using TzTurnBattle::IntParam;  // the parameter table read as the battle reads it

// The loader's default batch (bNewLoadQueue false) or a new one; null without a loader.
std::shared_ptr<IAsyncRequestLoad> Batch(bool bNewLoadQueue) {
    // The adapter is asked for on every call and never kept, so callers test the returned batch
    // each time.
    ILoadAdapter* loader = ResourceLoader::Adapter();
    return loader != nullptr ? loader->AsyncRequestLoad(bNewLoadQueue) : nullptr;
}

// Null without a spell table, otherwise whatever the lookup gives, so a caller needs one null test
// for both cases.
const SpellQueryRow* SpellRow(int id) {
    const SpellQueryTable* spells = QueryDB::Spell();
    return spells != nullptr ? spells->FindDataByID(id) : nullptr;
}

// Util.GetRandomSndList: the parts of a ';'-separated list, without empty
// parts and parts that are a single blank.
std::vector<std::string> SoundList(const std::string& entry) {
    // "a; ;b;" gives "a" and "b". Parts are not trimmed: " b" keeps its blank, and a part of two
    // blanks stays in the list.
    std::vector<std::string> out;
    for (const std::string& part : engine::Split(entry, ';'))
        if (!part.empty() && part != " ") out.push_back(part);
    return out;
}

}  // namespace

void DataResourcePreLoader::LoadBattleResource() {
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(false);
    if (!batch) return;
    for (const char* icon : {"unknown_hero", "unknown_skill", "role_tank01", "role_ranger01", "role_healer01",
                             "role_melee01", "edge_role01", "edge_role02", "edge_role03", "edge_role04", "flag_tank",
                             "flag_melee", "flag_ranger", "flag_healer", "frame_role01", "frame_role02", "frame_role03",
                             "frame_role04", "img_1p", "img_2p", "img_3p", "img_4p", "frame_sknormal", "frame_skpassive",
                             "frame_rank"})
        batch->AddIcon(icon);
    // D2 pads to two digits, so the names run from icon_round01 to icon_round09.
    for (int round = 1; round <= 9; ++round) batch->AddIcon(engine::Format("icon_round{0:D2}", round));
    for (const char* effect : {"s01231", "s90501", "s90502", "s01304", "s01305", "s01306", "s01301", "s01302",
                               "s01303", "s01444", "s01445", "s01446", "s01441", "s01442", "s01443", "s70062"})
        batch->AddEffect(effect);
    batch->AddUI(BATTLE_SKILL_PREFAB_NAME);
    batch->AddEffect("s10001");
    batch->AddUI("BattleHUDText");
    batch->AddUI("BuffHUDText");
    batch->AddPrefab("Skill_Animation");
    // Everything above is queued even without a character; the ability spells and the last effect
    // list are not.
    if (!CharacterManager::GetCharData()) return;
    // Each parameter holds a spell id, and one without a row is skipped. LoadResource compares
    // against the same three parameters, so for these spells m_SkillShoIcon is queued as an
    // effect.
    for (EParamIndex index : {e451_CharacterAbility1, e452_CharacterAbility2, e453_CharacterAbility3})
        if (const SpellQueryRow* spell = SpellRow(IntParam(index))) LoadResource(spell);
    for (const char* effect : {"s90471", "s70043", "s01471", "s01472", "s70069", "s70070"}) batch->AddEffect(effect);
}

void DataResourcePreLoader::LoadModel(const IBioData& bio, IAsyncRequestLoad& batch) {
    if (dynamic_cast<const BioHeroData*>(&bio) != nullptr) {
        batch.AddHero(bio.ModelIcon);
    } else {
        batch.AddBiology(bio.ModelIcon);
    }
}

void DataResourcePreLoader::PreLoadBioList(const std::vector<std::shared_ptr<IBioData>>& bioList) {
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(true);
    if (!batch) return;
    for (const std::shared_ptr<IBioData>& bio : bioList) {
        if (!bio) continue;
        // Lands in the default batch, because LoadResource fetches its own; only the model goes
        // into the batch opened above. A creature listed twice is queued twice here, unlike in
        // PreLoadActorModel.
        LoadResource(bio.get());
        LoadModel(*bio, *batch);
    }
}

void DataResourcePreLoader::PreLoadActorModel(const std::vector<int>& ids) {
    std::vector<int> seen;
    for (int id : ids) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;  // a set of ids
        // Noted before the lookup, so an unknown id that is listed twice is logged once. The list
        // {7, 3, 7} loads 7, then 3.
        seen.push_back(id);
        std::shared_ptr<IBioData> bio = DB::GetBioData(id);
        if (!bio) {
            engine::Log::Error("Load Bio Faild:" + std::to_string(id));
            continue;
        }
        LoadResource(bio.get());
        if (std::shared_ptr<IAsyncRequestLoad> batch = Batch(false)) LoadModel(*bio, *batch);
    }
}

void DataResourcePreLoader::PreLoadTeam() {
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->NowSelectTeamData();
    if (!team) return;
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(true);
    if (!batch) return;
    for (int id : team->GetTeamIDList()) {
        std::shared_ptr<IBioData> bio = DB::GetBioData(id);
        // dynamic_cast on a null pointer gives null, so this one test skips both ids without a
        // creature and creatures that are not heroes. Neither is logged here.
        const BioHeroData* hero = dynamic_cast<const BioHeroData*>(bio.get());
        if (hero == nullptr) continue;
        LoadResource(hero);
        batch->AddHero(hero->ModelIcon);
    }
}

void DataResourcePreLoader::PreLoadTeam(const TeamData& team) {
    std::vector<int> ids;
    // Ids of 0 or below are dropped first, as PreLoadActorModel would look them up and log an
    // error for each one not found: {12, 0, 15, -1} passes on 12 and 15.
    for (int id : team.GetTeamIDList())
        if (id > 0) ids.push_back(id);
    PreLoadActorModel(ids);
}

void DataResourcePreLoader::PreloadPVPTeam() {
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(true);
    if (!batch) return;
    const BioHeroDB* heroes = DB::instance()->BioHeroDB();
    // The braced list holds its own copies of both teams for the length of the loop, the own team
    // first.
    for (const auto& team : {heroes->GetPvpSelfTeam(), heroes->GetPvpEnemyTeam()}) {
        for (const std::shared_ptr<IBioData>& bio : team) {
            const BioHeroData* hero = dynamic_cast<const BioHeroData*>(bio.get());
            if (hero == nullptr) continue;
            LoadResource(hero);
            batch->AddHero(hero->ModelIcon);
        }
    }
}

void DataResourcePreLoader::LoadResource(const IBioData* bio) {
    if (bio == nullptr) return;
    if (const BioHeroData* hero = dynamic_cast<const BioHeroData*>(bio)) {
        // The pointer's static type selects the hero overload. Passing bio again would call this
        // same function without end.
        LoadResource(hero);
    } else if (typeid(*bio) == typeid(BioData)) {
        // typeid matches the exact class only, so a class derived from BioData is passed over
        // here; that exact match is also what makes the static_cast valid.
        LoadResource(static_cast<const BioData*>(bio));
    }
}

void DataResourcePreLoader::LoadResource(const BioHeroData* hero) {
    if (hero == nullptr) return;
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(false);
    if (!batch) return;
    batch->AddEffect(hero->FlyEffectName);
    batch->AddEffect(hero->HitEffect);
    // Walks the spell classes as integers with both ends included, so it relies on the enumerators
    // between eSC_NormalSkill1 and eSC_AwakeSkill having consecutive values.
    for (int c = eSC_NormalSkill1; c <= eSC_AwakeSkill; ++c) {
        const SpellQueryRow* spell = hero->GetSpellInfo(static_cast<ESpellClass>(c));
        // Only the unique skill has a fallback: when the hero gives no spell for it, the spell id
        // in its learn data is looked up instead, so that spell's assets are queued as well.
        if (spell == nullptr && c == eSC_UniqueSkill) {
            if (const SpellLearnData* learnt = hero->GetSpellLearnData(c)) spell = SpellRow(learnt->m_SpellID);
        }
        if (spell != nullptr) LoadResource(spell);
    }
    const BuffQueryTable* buffs = QueryDB::Buff();
    // Each call starts a fresh set of visited buffs, so a buff reached from two of the hero's
    // buffs is queued once for each.
    for (int buffId : hero->GetNonEquipBuffIDList())
        if (const BuffQueryRow* buff = buffs != nullptr ? buffs->FindDataByID(buffId) : nullptr) LoadResource(buff);
    LoadSpellResource(hero->AIQueryRow());
    if (hero->m_HeroQueryRow != nullptr) PreLoadHeroSound(hero->m_HeroQueryRow->m_Id);
}

// The result is not a measure of what was queued. The two effects go in before the skill list is
// tested, so an empty list gives false with both queued, and leaves out the fixed buffs, the
// sounds and the AI spells. After that the result is that of LoadSpellResource, which is false
// without an AI row.
bool DataResourcePreLoader::LoadResource(const BioData* monster) {
    if (monster == nullptr) return false;
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(false);
    if (!batch) return false;
    batch->AddEffect(monster->FlyEffectName);
    batch->AddEffect(monster->HitEffect);
    if (monster->AIUseSkillProbList.empty()) return false;
    if (const BioQueryRow* row = monster->BioQueryData) {
        // One set serves all three fixed buffs, so a buff named twice, or attached to another of
        // them, is queued once. An id of 0 stands for no buff.
        SeenBuffs seen;
        for (int buffId : {row->m_FixedBuff1, row->m_FixedBuff2, row->m_FixedBuff3})
            if (buffId != 0) LoadBuffById(buffId, seen);
        PreLoadBiologySound(row->m_Icon);
    }
    return LoadSpellResource(monster->AIQueryRow());
}

// True means that a spell and a batch were there; buffs without a row do not change it.
bool DataResourcePreLoader::LoadResource(const SpellQueryRow* spell) {
    if (spell == nullptr) return false;
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(false);
    if (!batch) return false;
    batch->AddIcon(spell->Icon());  // the name the icon is fetched by: the column without ".png"
    if (!spell->m_SkillShoIcon.empty()) {
        // The same column names an effect for the three ability spells and an icon for every other
        // spell, so the id decides which queue it goes to.
        const int id = spell->m_ID;
        if (id == IntParam(e451_CharacterAbility1) || id == IntParam(e452_CharacterAbility2) ||
            id == IntParam(e453_CharacterAbility3)) {
            batch->AddEffect(spell->m_SkillShoIcon);
        } else {
            batch->AddIcon(spell->m_SkillShoIcon);
        }
    }
    // Pointers keep the braced list from copying the text columns. m_SpellUIIcon is queued as an
    // effect, too.
    for (const TableText* effect : {&spell->m_ChargeEffect, &spell->m_ShootEffect1, &spell->m_ShootEffect2,
                                      &spell->m_FlyEffect, &spell->m_HitEffect, &spell->m_SpellUIIcon})
        batch->AddEffect(*effect);
    // Shared by both buffs, so a spell that names the same buff in both columns queues it once.
    SeenBuffs seen;
    for (int buffId : {spell->m_SelfAddBuffID, spell->m_BuffAddID})
        if (buffId != 0) LoadBuffById(buffId, seen);
    return true;
}

bool DataResourcePreLoader::LoadResource(const BuffQueryRow* buff) {
    SeenBuffs seen;
    return LoadBuff(buff, seen);
}

void DataResourcePreLoader::LoadInst(const BuffQueryRow* buff) {
    if (buff == nullptr) return;
    // The buff's own id counts as visited from the start, so a ring leading back to it does not
    // queue its own icons and effects. If buff 5 attaches 6 and 6 attaches 5, only 6 is queued.
    SeenBuffs seen{buff->m_BuffID};
    LoadAttached(buff, seen);
}

bool DataResourcePreLoader::LoadBuff(const BuffQueryRow* buff, SeenBuffs& seen) {
    if (buff == nullptr) return false;
    // The id must go into the set before LoadAttached runs, because that call comes back here
    // through LoadBuffById. With 5 and 6 attached to each other, the walk goes 5, 6, then 5 again
    // and stops at this line; a later insert would recurse without end.
    if (!seen.insert(buff->m_BuffID).second) return true;  // queued already in this walk
    std::shared_ptr<IAsyncRequestLoad> batch = Batch(false);
    if (!batch) return false;
    batch->AddIcon(buff->m_Icon);
    batch->AddIcon(buff->m_TransIcon);
    batch->AddEffect(buff->m_BuffEffect);
    batch->AddEffect(buff->m_TransEffect);
    batch->AddIcon(buff->m_HeroEffectIcon);
    batch->AddIcon(buff->m_TransHeroEffectIcon);
    LoadAttached(buff, seen);
    return true;
}

void DataResourcePreLoader::LoadAttached(const BuffQueryRow* buff, SeenBuffs& seen) {
    for (int buffId : InstructionCreator::GetInstAttachBuffIDs(buff))
        if (buffId != 0) LoadBuffById(buffId, seen);
}

void DataResourcePreLoader::LoadBuffById(int buffId, SeenBuffs& seen) {
    // An id without a row is logged by the lookup and skipped.
    if (const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffId)) LoadBuff(row, seen);
}

// Gives true for any AI row, even when none of its spells has a row. The battle spell and the
// timer spell of an entry are looked up independently, so one can be missing without losing the
// other.
bool DataResourcePreLoader::LoadSpellResource(const AIQueryRow* ai) {
    if (ai == nullptr) return false;
    for (const AIUseSkillProb& entry : ai->m_AIUseSkillProbList) {
        if (const SpellQueryRow* spell = SpellRow(entry.m_BattleSpell)) LoadResource(spell);
        if (const SpellQueryRow* spell = SpellRow(entry.m_TimerSpell)) LoadResource(spell);
    }
    return true;
}

void DataResourcePreLoader::PreLoadSound(std::string_view name) {
    // Tested before getInstance is used; without an audio manager there is no sound table to read.
    if (!AudioMgr::isValid()) return;
    const auto& sounds = AudioMgr::getInstance()->m_FbxAnimationDependSound;
    auto it = sounds.find(std::string(name));
    if (it == sounds.end()) return;
    // Each entry can itself hold several sounds, so it is split before queueing. A model without
    // an entry in the table queues nothing and logs nothing.
    for (const std::string& entry : it->second) {
        for (const std::string& sound : SoundList(entry)) {
            if (std::shared_ptr<IAsyncRequestLoad> batch = Batch(false)) batch->AddAudio(sound);
        }
    }
}

// Pads to at least three digits: 7 looks up "m007" and 1234 looks up "m1234".
void DataResourcePreLoader::PreLoadHeroSound(int heroId) { PreLoadSound(engine::Format("m{0:000}", heroId)); }

void DataResourcePreLoader::PreLoadBiologySound(std::string_view modelName) {
    // "m012_b" looks up "m012"; a name shorter than four characters is used whole.
    PreLoadSound(modelName.substr(0, std::min<size_t>(4, modelName.size())));
}

void DataResourcePreLoader::LoadCharResource(const CharData* charData) {
    if (charData == nullptr) return;
    for (const SpellQueryRow* spell : charData->GetAbilitySpellList())
        if (spell != nullptr) LoadResource(spell);
}

bool DataResourcePreLoader::LoadExploreResource(const std::vector<int>* exploreEvents) {
    if (exploreEvents == nullptr) {
        engine::Log::Error("SceneTransferData is null");
        return false;
    }
    const ExploreQueryTable* explores = QueryDB::ExploreInfo();
    IDialogPreload& dialogs = Service<IDialogPreload>::Get();
    // An empty list, or ids without a row, still give true; only a null list fails.
    for (int id : *exploreEvents) {
        const ExploreQueryRow* row = explores != nullptr ? explores->FindDataByID(id) : nullptr;
        if (row == nullptr) continue;
        dialogs.PreLoad(row->m_exploreDialogNo);
        for (const ExploreResult& result : row->m_exploreResult) {
            dialogs.PreLoad(result.m_dialogNo);
            // New for each result, so a buff given by two results is queued for both.
            SeenBuffs seen;
            if (result.m_addBuffID != 0) LoadBuffById(result.m_addBuffID, seen);
        }
    }
    return true;
}

// The selected team is replaced only after exactly four heroes have been made; any other count
// gives false and leaves the team as it was. Heroes already put into the hero store before a false
// return stay there.
bool DataResourcePreLoader::CheckSwitchTeam(int sceneId) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->FindDataByID(sceneId) : nullptr;
    if (scene == nullptr) return false;
    BioHeroDB* copies = DB::instance()->BioHeroDB();
    std::vector<int> ids;
    for (const std::string& text : scene->m_DisplaceHeros) {
        if (text.empty()) continue;
        const int heroId = Util::ToInt(text);
        // Empty texts and numbers of 0 or below are passed over without counting: {"11", "", "12",
        // "13", "14"} still makes four heroes, while a fifth valid id makes the switch fail.
        if (heroId <= 0) continue;
        std::shared_ptr<BioHeroData> hero = BioHeroCreator::CreateFakeHeroByQueryID(heroId, scene->m_RecommendLevel);
        if (!hero) return false;
        // The team built below holds only ids, so each hero is stored first. The id kept is the
        // created hero's own ID(), not the query id read from the scene row.
        copies->SetHeroData(hero);
        ids.push_back(hero->ID());
    }
    if (ids.size() != 4) return false;
    TeamDB* teams = DB::instance()->TeamDB();
    teams->SwitchTeamData(teams->NowSelectTeam(), std::make_shared<TeamData>(ids[0], ids[1], ids[2], ids[3]));
    return true;
}
