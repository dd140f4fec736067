/*
 * Turns expedition events, whose values lie at fixed stack positions with the kind at position 2,
 * into changes of the ExpeditionDB held by DB. UpdateExpedition maintains the overall state:
 * rivals are added first, then their simple heroes are attached by index.
 * UpdateExpeditionStartData prepares a fight over several events that share the store: one names
 * rival and scene, one per hero fills the rival's team, and a last one launches the scene. The end
 * and failure receivers do not touch the store.
 */
#include "net/receive/UpdateExpeditionInfo.h"

#include <memory>
#include <string>
#include <vector>

#include "stage/modes/ExpeditionSceneStragtegy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/ExpeditionRivalSimpleHero.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/BioHeroStackRecord.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ScriptTable.h"
#include "net/receive/ReceiveLinks.h"

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr int kAbyssTeam = 11;  // ETeamType eTT_Abyss
constexpr int kWindowTypeNone = 0;

// Null while there is no DB instance; the receivers test for it and drop the event.
ExpeditionDB* Expedition() { return DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr; }

}  // namespace

void UpdateExpeditionInfo::RegisterReceivers() {
    using F = NetworkStatus::ENetFlow;
    ReceiveData::SetReceiver(F::eUpdateExpeditionData, &UpdateExpeditionInfo::UpdateExpedition);
    ReceiveData::SetReceiver(F::eSetExpeditionFightStart, &UpdateExpeditionInfo::UpdateExpeditionStartData);
    ReceiveData::SetReceiver(F::eSetExpeditionFightEnd, &UpdateExpeditionInfo::UpdateExpeditionEndData);
    ReceiveData::SetReceiver(F::eExpeditionOpFaild, &UpdateExpeditionInfo::ExpeditionFaildProcess);
}

void UpdateExpeditionInfo::UpdateExpedition(lua_State* L) {
    const int kind = StackInt(L, 2);
    ExpeditionDB* store = Expedition();
    // Without expedition data the event is dropped whatever its kind, so the window in the default
    // branch is not opened either.
    if (store == nullptr || !store->ExpedIdionData) return;
    ExpeditionData& data = *store->ExpedIdionData;
    switch (kind) {
        case eUpdateBaseData:
            data.m_CharID = StackInt(L, 3);
            data.m_NowLevel = StackInt(L, 4);
            data.Clear();
            break;
        case eUpdateTeamHeroHp: data.SetHeroNowHp(StackInt(L, 3), StackInt(L, 4)); break;
        // Position 3 is the rival's index and the rival's own fields start at 4. The record is
        // filled completely before it is added.
        case eUpdateRivalBaseData: {
            auto rival = std::make_shared<ExpeditionRival>();
            rival->m_CharID = StackInt(L, 4);
            // The cast keeps the low 16 bits: 40000 would be stored as -25536.
            rival->m_PlayerLevel = static_cast<std::int16_t>(StackInt(L, 5));
            rival->m_Gender = static_cast<std::int16_t>(StackInt(L, 6));
            rival->m_PlayerIcon = StackInt(L, 7);
            rival->m_TeamPower = StackInt(L, 8);
            rival->m_Name = StackText(L, 9).value_or(std::string());
            data.AddExpeditionRivalSimpleHero(StackInt(L, 3), rival);
            break;
        }
        case eUpdateRivalSimpleHero: {
            // Scripts count rivals from 1 and GetRivalByIndex is given a count from 0, so 1
            // becomes 0. A missing value reads 0 and becomes -1. The error line below shows the
            // shifted number.
            const int index = StackInt(L, 3) - 1;
            // The rival must already be in the data, so its eUpdateRivalBaseData event has to come
            // before its heroes.
            std::shared_ptr<ExpeditionRival> rival = data.GetRivalByIndex(index);
            if (!rival) {
                engine::Log::Error("Faild Get Rival By Index:" + std::to_string(index));
                break;
            }
            auto hero = std::make_shared<ExpeditionRivalSimpleHero>();
            hero->m_NowHp = StackInt(L, 4);
            hero->m_MaxHp = StackInt(L, 5);
            hero->m_HeroID = StackInt(L, 6);
            hero->m_HeroLv = StackInt(L, 7);
            hero->m_HeroStar = StackInt(L, 8);
            rival->AddSimpleHero(hero);
            break;
        }
        default:
            // Any other kind asks for the abyss window, which is opened when it is not there yet
            // and the menu is.
            if (!rl::IsExistUI(EUI::ui_abyss) && rl::IsExistUI(EUI::ui_menu)) rl::HubOpenAbyssUI();
            break;
    }
}

std::shared_ptr<BioHeroData> UpdateExpeditionInfo::_OnUpdateExpeditionBioHeros(lua_State* L, int charId, int index,
                                                                              int p) {
    const BioHeroStackRecord hero = BioHeroStackRecord::Read(L, p);
    engine::Log::Warning("=========================================");
    // The inner Format makes hexadecimal text of the value first, so 255 appears as FF in the
    // line.
    engine::Log::Warning(engine::Format("index {0} player_heroId {1} heroLv {2} heroStar {3} AstrolabesSet {4}", index,
                                        hero.heroID, hero.level, hero.star, engine::Format("{0:X}", hero.astrolabes)));
    return hero.Make(charId, index);
}

void UpdateExpeditionInfo::UpdateExpeditionStartData(lua_State* L) {
    const int kind = StackInt(L, 2);
    ExpeditionDB* store = Expedition();
    if (store == nullptr) return;
    if (kind == eUEST_BaseData) {
        const int scene = StackInt(L, 3);
        const int rival = StackInt(L, 4);
        // A new object for each fight, so heroes gathered for an earlier one do not carry over.
        store->FightEnemy = std::make_shared<BioHeroPlayerData>();
        store->FightEnemy->m_ID = rival;
        store->AttackRivalUID = rival;
        // Kept for the launching event, which looks up the scene row by this id and carries no
        // scene itself.
        store->AttackSceneID = scene;
        engine::Log::Info("Rival ID Is:" + std::to_string(rival) + " Scene ID:" + std::to_string(scene));
        return;
    }
    if (kind == eUEST_BioHero) {
        const int index = StackInt(L, 3);
        const int charId = StackInt(L, 4);
        // The hero's values begin at position 5; with 43 of them they end at 47. They are read and
        // logged even if the hero is then ignored.
        std::shared_ptr<BioHeroData> hero = _OnUpdateExpeditionBioHeros(L, charId, index, 5);
        // Heroes are appended to the object that the eUEST_BaseData event creates, so that event
        // has to come first.
        if (!store->FightEnemy) {
            engine::Log::Error("UpdateExpeditionStartData: a rival hero arrived before the fight's rival; ignored");
            return;
        }
        store->FightEnemy->m_BioHeroData.push_back(hero);
        return;
    }
    // Every kind other than eUEST_BaseData and eUEST_BioHero gets here, not just eUEST_END.
    engine::Log::Info("Expedition DoFight");
    TeamDB* teams = DB::instance() != nullptr ? DB::instance()->TeamDB() : nullptr;
    std::shared_ptr<TeamData> team = teams != nullptr ? teams->GetTeamData(kAbyssTeam) : nullptr;
    // Without an abyss team, or with an empty one, no scene is loaded and nothing more is logged.
    if (!team || team->IsEmpty()) return;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(store->AttackSceneID) : nullptr;
    if (row == nullptr) return;
    std::shared_ptr<IBattleSceneStrategy> strategy =
        std::make_shared<ExpeditionSceneStragtegy>(team->GetTeamStandLsit(), store->FightEnemy, row);
    // The event carries the strategy as a pointer to ISceneMode, which shares ownership with
    // `strategy`, so the object outlives this function if a listener keeps the pointer.
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
}

void UpdateExpeditionInfo::UpdateExpeditionEndData(lua_State*) { engine::Log::Info("Expedition Fight End"); }

void UpdateExpeditionInfo::ExpeditionFaildProcess(lua_State*) {
    engine::Log::Info("Expedition Fight End");
    // The event's values are not read, so each failure shows the same message. The abyss window is
    // closed after it if it exists.
    rl::ShowMessageBox(kWindowTypeNone, std::string(), Util::GetTextIndex(ETextIndex::eTI_3905_FaildExptitionOp));
    if (rl::IsExistUI(EUI::ui_abyss)) rl::DestroyUI(EUI::ui_abyss);
}
