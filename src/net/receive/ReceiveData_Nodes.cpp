/*
 * Carries the server's word on the field side into player data, mission state and stage events.
 * EnterNodeData is the centre: it reads the node table, updates the node's state and then either
 * closes the stage through ExitNode or builds a SceneTransferData in EnterNode and raises
 * LOAD_SCENE. The smaller receivers read a few stack values and pass them to CharData,
 * MissionManager or a screen. UpdateNodeItem applies battle items to the running stage. Receivers
 * and events act at once, so data is stored before the event that makes others read it.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/EStageState.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/BattleItemSpend.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/PuzzleData.h"
#include "data/player/RunScrollData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/SendData.h"
#include "net/receive/ICollectionScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"
#include "world/EventRequirement.h"
#include "world/MissionManager.h"

// The receivers of the field side: entering and leaving a node, node states,
// the continue and auto-play flags, battle items, missions, the next
// transport, puzzle boards and the ticker.

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;
using TzUI::ERefresh;

namespace {

constexpr int kWindowCostGemNotEnough = 14;  // WindowCheck eWT_CostGemNotEnough

// The battle items of code 28 (the kinds SendData::luaBattleItem sends).
enum EBattleItemKind : std::int32_t {
    eBIK_Win = 0,
    eBIK_ShowTrap = 1,
    eBIK_Recover = 2,
    eBIK_Revival = 3,
    eBIK_Restart = 4,
    eBIK_ResetTime = 5,
};

// Null while there is no CharacterManager, so callers test the pointer first.
std::shared_ptr<MissionManager> Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager() : nullptr;
}

void AddUseItemStar() {
    if (std::shared_ptr<MissionManager> missions = Missions()) missions->AddSceneStar(ESceneInfoTargetType::eSITT_UseItem, 1);
}

// Each entry of a list field holding (item id, amount) pairs.
template <class Add>
void ForEachDrop(const ScriptTable& info, const char* list, Add&& add) {
    // The scope closes when the walk ends, so a caller can read further fields of info afterwards.
    // Pairs are passed on as they come, without summing or checking ids.
    lua_State* L = info.State();
    LuaStackScope scope(L);
    info.Table(list).ForEachEntry([&](const ScriptTable& e) { add(e.Int("ItemID"), e.Int("ItemNumber")); });
}

// The node left: drops, then how the stage ends.
void ExitNode(const ScriptTable& info) {
    if (CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr) store->CleanMapBioHeroData();
    // Must come before the gold and items are added, or this node's drops would pile up on earlier
    // ones.
    CharacterManager::ClearNodeDrop();
    CharacterManager::AddDropGold(info.Int("Gold"));
    ForEachDrop(info, "DropItems", [](int item, int amount) { CharacterManager::SetItemDropList(item, amount); });
    ForEachDrop(info, "FirstDropItems", [](int item, int amount) { CharacterManager::SetItemFirstDropList(item, amount); });

    CharacterManager* manager = CharacterManager::instance();
    // The flag on CharacterManager tells a stage the player left from one that ran to its end. It
    // counts as unset when there is no manager.
    const bool leftByChoice = manager != nullptr && manager->ExitNode();
    if (!leftByChoice) {
        EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_ShowReward);
    } else {
        const SceneQueryTable* scenes = QueryDB::Scene();
        const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(rl::StageSceneID()) : nullptr;
        // Leaving by choice normally ends the stage without rewards. The reward state is entered
        // only if the scene's row grants rewards on failure or the scene is a family battle; a
        // missing row counts as neither.
        if (row != nullptr && (row->IsBattleFailReward() || row->m_sceneType == ESceneType::eST_FamilysBattle))
            EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_ShowReward);
        else
            EventNote::Invoke(EventKeys::STAGE_END, 0.0f);
    }
    // Cleared after use; left set, the next stage that ends normally would be taken for one the
    // player left.
    if (manager != nullptr) manager->SetExitNode(false);
}

// The node entered: the node record, the mission, then "LOAD_SCENE".
void EnterNode(const ScriptTable& info, int node, int nodeType, int bornPoint, int mission) {
    lua_State* L = info.State();
    const int friendID = info.Int("FriendID");
    const int team = info.Int("CharTeamID");
    const int gold = info.Int("Gold");
    const int var1 = info.Int("Var1");
    const int bonusIndex = info.Int("BonusIndex");

    // The previous record is dropped before the new one is built. The new record is not stored
    // here but travels inside the strategy passed to LOAD_SCENE.
    CharacterManager::SetSceneTransferData(nullptr);
    auto record = std::make_shared<SceneTransferData>(node, static_cast<ESceneType>(nodeType), bornPoint, mission,
                                                      friendID, gold, var1, bonusIndex, false, eBBTT_HomeTeam,
                                                      nullptr);
    if (std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData())
        activities->SetActiviesBuffIndex(bonusIndex);
    CharacterManager::SetNowTeamIndex(team);

    {
        // Three levels are nested: details, their monster teams, and each team's drops. The groups
        // are filed by generator id alone, so the detail they came from is not kept.
        LuaStackScope scope(L);
        info.Table("Detail").ForEachEntry([&](const ScriptTable& detail) {
            detail.Table("MonsterTeam").ForEachEntry([&](const ScriptTable& e) {
                const int generator = e.Int("GeneraterID");
                SceneTransferDataDetail group(e.Int("MonsterTeamID"), static_cast<EMonsterTeamType>(e.Int("MonsterTeamType")),
                                              e.Int("IsBornElite"));
                e.Table("DropItems").ForEachEntry([&](const ScriptTable& drop) {
                    // Gold is taken from each drop entry, even one without an item; an item id
                    // below 1 adds gold alone.
                    group.AddDropGold(drop.Int("DropGold"));
                    const int item = drop.Int("ItemID");
                    // Several entries may name the same item. Item 7 with 2 and later with 3 ends
                    // at 5 for the group.
                    if (item >= 1) (*group.m_DropItem)[item] += drop.Int("ItemNumber");  // summed
                });
                // Filed after the drop walk, when the group holds its full gold and items.
                record->AddDataDetial(generator, group);
            });
        });
    }
    {
        // These lists feed the same record and must be complete before LOAD_SCENE is raised below.
        LuaStackScope scope(L);
        info.Table("ExploreEvent").ForEachEntry(
            [&](const ScriptTable& e) { record->m_ExploreEvent->push_back(e.Int("ID")); });
        info.Table("ExtraBuffs").ForEachEntry(
            [&](const ScriptTable& e) { record->m_ExtraBuffs->push_back(e.Int("BuffID")); });
        info.Table("RandomVars").ForEachEntry([&](const ScriptTable& e) {
            const int number = e.Int("RandomNo");
            const int value = e.Int("RandomValue");
            // A number given twice keeps its first value; the entry goes on.
            if (record->m_RandomVars->contains(number))
                engine::Log::Error(engine::Format(
                    "EnterNodeData: random variable {0} of node {1} comes twice; it keeps {2}, {3} is dropped", number,
                    node, *record->m_RandomVars->get(number), value));
            else
                record->m_RandomVars->insert_or_assign(number, value);
        });
    }
    if (std::shared_ptr<MissionManager> missions = Missions()) {
        // The old mission is cleared first so that nothing of it carries over into the new node.
        missions->ClearCurrentMissionInfo();
        missions->SetCurrentMissionInfo(record->m_MissionID);
    }
    CharacterManager::ClearNodeDrop();
    std::shared_ptr<IBattleSceneStrategy> strategy = std::make_shared<NormalBattleSceneStragtegy>(record);
    // The last step, since whoever handles the event starts from the finished record. The pointer
    // is converted to ISceneMode explicitly, which fixes the type the event carries.
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
}

}  // namespace

void ReceiveData::RegisterNodeReceivers() {
    using F = NetworkStatus::ENetFlow;
    // Ties the field flows to their handlers; EnterNodeData serves both entering and leaving, told
    // apart by UpdateType.
    SetReceiver(F::ePlayerAllNodeState, &ReceiveData::AllNodeState);
    SetReceiver(F::ePlayerIsBattle, &ReceiveData::PlayerIsBattle);
    SetReceiver(F::ePlayerAutoPlay, &ReceiveData::PlayerAutoPlay);
    SetReceiver(F::eEnterNodeData, &ReceiveData::EnterNodeData);
    SetReceiver(F::eUpdateMission, &ReceiveData::UpdateMission);
    SetReceiver(F::eNodeItem, &ReceiveData::UpdateNodeItem);
    SetReceiver(F::eUpdateNextTransport, &ReceiveData::UpdateNextTransport);
    SetReceiver(F::eUpdateRunScrolls, &ReceiveData::UpdateRunScrolls);
    SetReceiver(F::eUpdatePuzzle, &ReceiveData::UpdatePuzzle);
    SetReceiver(F::ePuzzleReward, &ReceiveData::PuzzleReward);
}

void ReceiveData::EnterNodeData(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateData", "eEnterNodeData"));
    // Spans the whole method because info and its sub-tables are still read inside ExitNode and
    // EnterNode.
    LuaStackScope scope(L);
    ScriptTable info = ScriptTable::Global(L, "NodeMgr").Table("kNodeInfoList");
    if (!info) return;
    const int updateType = info.Int("UpdateType");
    engine::Log::Warning(engine::EnumName(static_cast<EEnterNodeUpdateType>(updateType)));
    const int node = info.Int("NodeID");
    const int nodeType = info.Int("NodeType");
    const int bornPoint = info.Int("BornPoint");
    const int mission = info.Int("MissionID");
    const int stars = info.Int("AchieveStars");
    const int times = info.Int("Times");
    const int enterTimes = info.Int("EnterTimes");
    // Done for whatever update type came, before the branch, so the stars and counts are current
    // when the stage ends or loads. Other update types change nothing more.
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->UpdateNodeState(node, stars, times, enterTimes);
    if (updateType == eENU_Exit) ExitNode(info);
    else if (updateType == eENU_Enter) EnterNode(info, node, nodeType, bornPoint, mission);
}

void ReceiveData::AllNodeState(lua_State* L) {
    const int node = StackInt(L, 2);
    // The three counts are cut to 16 signed bits: 65535 becomes -1 and 70000 becomes 4464.
    // EnterNodeData passes the same counts on at full width.
    const int stars = static_cast<std::int16_t>(StackInt(L, 3));
    const int times = static_cast<std::int16_t>(StackInt(L, 4));
    const int enterTimes = static_cast<std::int16_t>(StackInt(L, 5));
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->UpdateNodeState(node, stars, times, enterTimes);
}

void ReceiveData::PlayerIsBattle(lua_State* L) {
    const int kind = StackInt(L, 2);
    // Kind 1 carries the continue-battle flag at position 3, where 1 means set. Kind 0 carries no
    // further value and marks the key as renewed.
    if (kind == 1) {
        if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetContiuneBattle(StackInt(L, 3) == 1);
    } else if (kind == 0) {
        if (CharacterManager* manager = CharacterManager::instance()) manager->SetReKey(true);
        // The hub is told directly only while the menu is the top screen; otherwise just the flag
        // on CharacterManager records it.
        if (rl::IsExistUI(EUI::ui_menu) && rl::IsTopUI(EUI::ui_menu)) rl::HubReKey();
    }
}

void ReceiveData::PlayerAutoPlay(lua_State* L) {
    const int value = StackInt(L, 2);
    // Value 0 stops auto-play with a message, 1 turns it on, and other values turn it off without
    // a message.
    if (value == 0) {
        std::string text = Util::GetTextIndex(ETextIndex::eTI_3058_AutoPlayStop);
        std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
        // The cost comes from the current scene's row, so both the transfer record and its row
        // must be there before the placeholder is filled.
        if (record && record->ScnenData() != nullptr) text = engine::Format(text, record->ScnenData()->m_AutoCostMoney);
        rl::ShowMessageBox(kWindowCostGemNotEnough, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), text);
    }
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetIsAutoPlay(value == 1);
}

void ReceiveData::UpdateNodeItem(lua_State* L) {
    const int kind = StackInt(L, 2);
    const bool success = StackInt(L, 3) == 1;
    // A gem-paid item is reported as spent once the server confirms it.
    BattleItemSpend::Confirmed(kind, success);
    switch (kind) {
        case eBIK_Win:
            // A refused win item has no effect beyond the report above.
            if (success) EventNote::Invoke(EventKeys::BATTLE_RESULT, TzTurnBattle::eBR_BattleWin);
            break;
        case eBIK_ShowTrap:
            if (success) {
                // The event id comes from a game parameter, not from the message. The star and the
                // stage's trap mark follow success alone, while the refresh after this block runs
                // either way.
                EventNote::Invoke(EventKeys::EVENT_TRIGGER,
                                  std::make_shared<EventRequirement>(Util::IntParameter(EParamIndex::e171_ShowTrapEventID)));
                AddUseItemStar();
                rl::SetStageUseTrapItem();
            }
            rl::Refresh(ERefresh::eER_BattleItem_ShowTrap);
            break;
        case eBIK_Recover:
        case eBIK_Revival: {
            const bool recover = kind == eBIK_Recover;
            if (success) {
                HeroDB* heroes = CharacterManager::GetHeroDB();
                const float percent = Util::FloatParameter(EParamIndex::e375_RetrivialHPPercent);
                // nowHp is a reference, so the lambda writes straight into the stage's members.
                // Members without hero data are skipped.
                const bool ran = rl::ForEachStagePlayerMember([&](int heroId, int& nowHp) {
                    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(heroId) : nullptr;
                    if (!hero) return;
                    const int maxHp = BioDataComputer::GetBioMaxHP(hero.get(), nullptr, 0);
                    // Recover fills living members to the maximum and leaves those at 0 alone.
                    if (recover && nowHp >= 1) nowHp = maxHp;
                    // Revival touches only members at exactly 0 and gives them a share of the
                    // maximum: 1200 at 50 percent gives 600. The product is a float, so the
                    // conversion back is clamped to the int range.
                    if (!recover && nowHp == 0)
                        nowHp = engine::SaturateToInt(static_cast<float>(maxHp) * percent / 100.0f);
                });
                if (!ran) {
                    engine::Log::Error(engine::Format("UpdateNodeItem: battle item {0} arrived while no stage runs",
                                                      kind));
                    // Leaves the switch, so neither the star nor the refresh follows.
                    break;
                }
                AddUseItemStar();
            } else if (recover) {
                // A failed recover ends here without a refresh, unlike a failed revival.
                break;
            }
            // A failed revival is refreshed but earns no use-item star.
            rl::Refresh(recover ? ERefresh::eER_BattleItem_Recover : ERefresh::eER_BattleItem_Revival);
            break;
        }
        case eBIK_Restart:
        case eBIK_ResetTime:
            if (success) {
                // The clock is reset before the battle is restarted, for both kinds.
                EventNote::Invoke(EventKeys::EVENT_RESET_TIME);
                // A restart raises the event with true whatever the stage is doing. A time reset
                // raises it with false, and only while the stage is in battle.
                if (kind == eBIK_Restart) EventNote::Invoke(EventKeys::RESTART_TO_BATTLE, true);
                else if (rl::StageInBattle()) EventNote::Invoke(EventKeys::RESTART_TO_BATTLE, false);
            } else {
                // When the item is refused the client asks to leave the node instead.
                SendData::luaExitNode();
            }
            // Runs after success and failure alike, so the end window does not stay open over what
            // follows.
            if (rl::IsExistWindowUI(EUI::window_end)) rl::CloseWindow(EUI::window_end);
            break;
        default: break;
    }
}

void ReceiveData::UpdateMission(lua_State* L) {
    const int mission = StackInt(L, 2);
    const int state = StackInt(L, 3);
    engine::Log::Info(engine::Format("{0} : {1}. mission {2} state {3}", "NetworkData::UpdateData", "eUpdateMission",
                                     mission, state));
    if (std::shared_ptr<MissionManager> missions = Missions()) missions->UpdateMissionData(mission, state);
}

void ReceiveData::UpdateNextTransport(lua_State* L) {
    const int transport = StackInt(L, 2);
    engine::Log::Info(engine::Format("{0} : {1}. transport {2}", "NetworkData::UpdateData", "eUpdateNextTransport",
                                     transport));
    if (std::shared_ptr<MissionManager> missions = Missions()) missions->SetNextTransportID(transport);
}

void ReceiveData::UpdatePuzzle(lua_State* L) {
    auto board = std::make_shared<PuzzleData>();
    board->m_GroupID = StackInt(L, 2);
    // Pieces start at position 3 and run to PIECE_COUNT + 2. The times value sits at the fixed
    // position 19, directly after 16 pieces, so a change of the piece count means changing that
    // number too.
    for (int k = 0; k < PuzzleData::PIECE_COUNT; ++k) board->m_MissionIDs[static_cast<std::size_t>(k)] = StackInt(L, 3 + k);
    board->m_Times = StackInt(L, 19);
    engine::Log::Info(engine::Format("{0} : {1}. group {2}", "NetworkData::UpdateData", "eUpdatePuzzle", board->m_GroupID));
    // Boards are stored under their group id, and the refresh follows even when there is no
    // character to hold the board.
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetPuzzle(board->m_GroupID, board);
    rl::Refresh(ERefresh::eER_UpdateChangePuzzle);
}

void ReceiveData::PuzzleReward(lua_State* L) {
    const int puzzle = StackInt(L, 2);
    engine::Log::Info(engine::Format("{0} : {1}. puzzle {2}", "NetworkData::UpdateData", "ePuzzleReward", puzzle));
    Service<ICollectionScreens>::Get().ShowPuzzleReward(puzzle);
}

void ReceiveData::UpdateRunScrolls(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateData", "eUpdateRunScrolls"));
    // Message kinds other than 5 are ignored before the script table is read.
    if (StackInt(L, 2) != 5) return;
    // May be null; then messages and names are dropped, but the refresh at the end is still sent.
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    {
        LuaStackScope scope(L);
        ScriptTable messages = ScriptTable::Global(L, "Messages");
        messages.Table("Infos").ForEachEntry([&](const ScriptTable& e) {
            if (!ch) return;
            // Negative times are raised to 0 before the unsigned cast; otherwise -1 would become
            // 18446744073709551615 and lie in the far future.
            const std::int64_t begin = e.Int64("BeginTime");
            const std::int64_t end = e.Int64("EndTime");
            ch->PushMsg(std::make_shared<RunScrollData>(e.Int("ID"), e.Int("Type"), e.Text("Content").value_or(std::string()),
                                                        static_cast<std::uint64_t>(begin < 0 ? 0 : begin),
                                                        static_cast<std::uint64_t>(end < 0 ? 0 : end)));
        });
        std::vector<std::string> names;
        names.reserve(3);
        // A missing name is added as an empty string, so the names after it keep their rank. The
        // reserved 3 is a size hint, not a limit.
        messages.Table("GuildRankName").ForEachEntry(
            [&](const ScriptTable& e) { names.push_back(e.Text("Name").value_or(std::string())); });
        if (ch) ch->SetGuildWarTopRank(std::move(names));
    }
    rl::Refresh(ERefresh::eER_UpdateRunScroll);
}
