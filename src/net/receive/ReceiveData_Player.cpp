/*
 * Copies what the Lua side reports about the signed-in player into the local stores, chiefly the
 * shared CharData that CharacterManager hands out. Registration ties each network flow to one
 * handler, which takes its arguments by stack position or, for larger payloads, from a global
 * script table. Talent and buff rows arrive one per call along with a count and an index, so
 * closing work waits for the row whose index is count - 1. A handler that posts a refresh does so
 * after its writes, so that listeners read the new values.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/LOG.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/local/PointManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/HeroDB.h"
#include "data/player/ItemmallData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/UtilCharacterStyle.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/SpendReports.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/IProfileScreens.h"
#include "net/receive/ISocialScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The receivers of the signed-in character's own record: the character
// sheet, talents, buff grids, hearts, currencies, hero assignments, feature
// locks, update flags and hint points.

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;
using TzUI::ERefresh;

namespace {

// The device preference that remembers the last character (the login
// screen's first-login test reads it).
constexpr const char* kCharIdPreference = "char_id";

// The hub's home scenes (MainMenu.EMainSceneType).
constexpr int kHomeMain = 0;
constexpr int kHomeTower = 1;
constexpr int kHomePVP = 2;

// The character sheet as "PlayerInfoData" holds it.
struct PlayerSheet {
    int id = 0;
    std::string name;
    int level = 0, icon = 0, exp = 0, expertPoint = 0;
    // These five are the only fields that can keep their defaults after a successful read:
    // ReadSheet skips them when the sheet has no "SModelModifier" table.
    int gender = 0, face = 0, eyes = 0, hair = 0, hairColor = 0;
    // Filled from "closet_id_0" to "closet_id_3". Entry 2 also goes into the character style
    // string.
    int closet[4] = {0, 0, 0, 0};
    int mainHero = 0, towerLevel = 0, changeNameTimes = 0, changeStyleTimes = 0;
    int mainKey = 0, maxMainKey = 0, mainKeyTime = 0;
    int activitiesKey = 0, maxActivitiesKey = 0, activitiesKeyTime = 0;
    int pvpKey = 0, maxPvpKey = 0, pvpKeyTime = 0;
    bool slayerMode = false, noCheckStage = false;
    int moveSpeedRate = 0, battleSpeedRate = 0;
    int familyID = 0, familyDeleteTime = 0, lastTimeGotFreeAP = 0, comment = 0;
};

// Reads the whole sheet into a plain struct before the caller writes anything, and returns false
// when the global table is absent, so the record then stays untouched. The keys have to match the
// script's spelling exactly, odd capitals as in "PLayerID" included.
bool ReadSheet(lua_State* L, PlayerSheet& s) {
    // Declared ahead of the table handles, so it is destroyed after them.
    LuaStackScope scope(L);
    ScriptTable t = ScriptTable::Global(L, "PlayerInfoData");
    if (!t) return false;
    s.id = t.Int("PLayerID");
    s.name = t.Text("PlayerName").value_or(std::string());
    s.level = t.Int("PlayerLv");
    s.icon = t.Int("Icon");
    s.exp = t.Int("Exp");
    s.expertPoint = t.Int("ExpertPoint");
    if (ScriptTable look = t.Table("SModelModifier")) {
        s.gender = look.Int("Gender");
        s.face = look.Int("FaceStyle");
        s.eyes = look.Int("EyesColor");
        s.hair = look.Int("HairStyle");
        s.hairColor = look.Int("HairColor");
    }
    for (int k = 0; k < 4; ++k) s.closet[k] = t.Int(("closet_id_" + std::to_string(k)).c_str());
    s.mainHero = t.Int("MainHero");
    s.towerLevel = t.Int("TowerLevel");
    s.changeNameTimes = t.Int("ChangeNameTimes");
    s.changeStyleTimes = t.Int("ChangeStyleTimes");
    s.mainKey = t.Int("MainKey");
    s.maxMainKey = t.Int("MaxMainKey");
    s.mainKeyTime = t.Int("MainKeyRemainTime");
    s.activitiesKey = t.Int("ActivitiesKey");
    s.maxActivitiesKey = t.Int("MaxActivitiesKey");
    s.activitiesKeyTime = t.Int("ActivitiesKeyRemainTime");
    s.pvpKey = t.Int("PVPKey");
    s.maxPvpKey = t.Int("MaxPVPKey");
    s.pvpKeyTime = t.Int("PVPKeyRemainTime");
    s.slayerMode = t.Bool("SlayerMode");
    s.moveSpeedRate = t.Int("GMMoveSpeedRate");
    s.battleSpeedRate = t.Int("GMBattleSpeedRate");
    s.noCheckStage = t.Bool("IsNoCheckStage");
    s.familyID = t.Int("FamilyID");
    s.familyDeleteTime = t.Int("FamilyDeleteTime");
    s.lastTimeGotFreeAP = t.Int("LastTimeGotFreeAP");
    s.comment = t.Int("Comment");
    return true;
}

// Returns null after logging an error, so callers must still test the result. UpdatePlayerHeart
// asks CharacterManager directly instead and therefore logs nothing when there is no record.
std::shared_ptr<CharData> Character() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (!ch) engine::Log::Error("ReceiveData: no character record to write");
    return ch;
}

}  // namespace

// Each pairing needs a member function that takes the Lua state, as the handlers below do. A new
// flow for the player's own record needs a line here as well as its handler.
void ReceiveData::RegisterPlayerReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eUpdateCurrencyData, &ReceiveData::UpdatePlayerCurrency);
    SetReceiver(F::eUpdatePlayerData, &ReceiveData::UpdatePlayerData);
    SetReceiver(F::eUpdatePlayerExpert, &ReceiveData::UpdatePlayerExpert);
    SetReceiver(F::eUpdateSystemLock, &ReceiveData::UpdateSystemLock);
    SetReceiver(F::eHeroAssign, &ReceiveData::UpdateHeroAssign);
    SetReceiver(F::eUpdatePlayerHeart, &ReceiveData::UpdatePlayerHeart);
    SetReceiver(F::eUpdatePlayerBuff, &ReceiveData::UpdatePlayerBuff);
    SetReceiver(F::eUpdatePoint, &ReceiveData::OnUpdatePoint);
    SetReceiver(F::eUpdateFlag, &ReceiveData::OnUpdateFlag);
}

// Reads first and writes second: both early returns come before the first setter, so a missing
// sheet or record changes nothing. Within the writes the order matters around the key counts,
// because the gain effect compares old with new.
void ReceiveData::UpdatePlayerData(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "magenta>NetworkData::UpdateData", "eUpdatePlayerData"));
    PlayerSheet s;
    if (!ReadSheet(L, s)) return;
    std::shared_ptr<CharData> ch = Character();
    if (!ch) return;

    ch->SetAbilityPoint(s.expertPoint);
    ch->SetMainHero(s.mainHero);
    // The tower level lives in the activities record, not in CharData. If that record is absent,
    // only this value is dropped and the rest of the sheet is still stored.
    if (std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData())
        activities->SetNowTowerLevel(s.towerLevel);
    ch->SetChangeNameTimes(s.changeNameTimes);
    ch->SetChangeStyleTimes(s.changeStyleTimes);
    ch->SetMaxMainKey(s.maxMainKey);
    ch->SetMaxActivitiesKey(s.maxActivitiesKey);
    ch->SetMaxPVPKey(s.maxPvpKey);

    // The key-gain effect of the hub's home scene, judged before the keys are stored.
    if (rl::IsExistUI(EUI::ui_menu) && rl::IsTopUI(EUI::ui_menu)) {
        // Only the key that belongs to the visible home scene counts. With home 0, a stored main
        // key count of 3 and an incoming 5, the effect plays; a rise in the PVP key alone does not
        // trigger it there.
        const int home = rl::HubHomeScene();
        if ((home == kHomeMain && s.mainKey > ch->MainKey()) ||
            (home == kHomeTower && s.activitiesKey > ch->ActivitiesKey()) ||
            (home == kHomePVP && s.pvpKey > ch->PVPKey()))
            rl::HubShowGainKeyEffect();
    }
    ch->SetMainKey(s.mainKey);
    ch->SetActivitiesKey(s.activitiesKey);
    ch->SetPVPKey(s.pvpKey);
    ch->SetMainKeyTime(s.mainKeyTime);
    ch->SetActivitiesKeyTime(s.activitiesKeyTime);
    ch->SetPVPKeyTime(s.pvpKeyTime);
    // These three calls take no arguments and so cannot see the sheet. Keep them after the key and
    // time setters above, so that whatever they read from the record is already current.
    CharacterManager::SetPushByMainKey();
    CharacterManager::SetPushByActivitiesKey();
    CharacterManager::SetPushByPVPKey();

    ch->SetSlayerMode(s.slayerMode);
    // The sheet carries a percentage: 150 is stored as 1.5.
    ch->SetGMMoveSpeedRate(static_cast<float>(s.moveSpeedRate) / 100.0f);
    // A rate of zero or below is stored but not passed on, so the avatar on the field keeps the
    // speed it has.
    if (ch->GMMoveSpeedRate() > 0.0f) rl::FieldAvatarSpeed(ch->GMMoveSpeedRate());
    // Kept in the unit it arrives in, without the division used for the move speed: 150 is stored
    // as 150.0.
    ch->SetGMBattleSpeedRate(static_cast<float>(s.battleSpeedRate));
    ch->SetIsNoCheckStage(s.noCheckStage);

    // The countdowns receive the same remaining times that were just stored in the record, which
    // keeps the two in step.
    if (CountdownManager* countdowns = CharacterManager::GetCountdownMgr()) {
        countdowns->Sync(CountdownManager::eCDT_MainKey, s.mainKeyTime);
        countdowns->Sync(CountdownManager::eCDT_ActivitiesKey, s.activitiesKeyTime);
        countdowns->Sync(CountdownManager::eCDT_PVPKey, s.pvpKeyTime);
    }

    const std::string style = Util::CharacterStyle(s.gender, s.face, s.eyes, s.hair, s.hairColor, s.closet[2]);
    for (int k = 0; k < 4; ++k) ch->ClosetList()[static_cast<std::size_t>(k)] = s.closet[k];
    engine::Log::Warning(engine::Format(
        "player_name: {0} player_lv: {1}  exp:{2} Gender: {3} FaceStyle: {4} EyesColor: {5} HairStyle: {6} HairColor: "
        "{7} Icon {8}",
        s.name, s.level, s.exp, s.gender, s.face, s.eyes, s.hair, s.hairColor, s.icon));
    // The accessor returns a reference, so this writes the shared flag itself. It is reached only
    // once a sheet has been read and a record found; the early returns leave the flag as it was.
    ms_NeedCreateNewCharacter() = false;

    ch->SetID(s.id);
    ch->SetName(s.name);
    ch->SetIcon(s.icon);
    // The record holds the level in 16 bits, so a level has to stay at or below 32767 to be stored
    // unchanged.
    ch->SetLV(static_cast<std::int16_t>(s.level));
    ch->SetEXP(s.exp);
    ch->SetCharacterStyle(style);
    // Written only while the key is absent, so an id already on the device stays even if this
    // sheet carries a different one. An id of 0 is not stored.
    if (s.id != 0 && !engine::Prefs::HasKey(kCharIdPreference)) {
        engine::Prefs::SetString(kCharIdPreference, std::to_string(s.id));
        engine::Prefs::Save();
    }

    ch->SetLastTimeGotFreeAP(s.lastTimeGotFreeAP);
    ch->SetComment(s.comment);
    // The pointer is null when either the root DB or its guild store is missing. The family id
    // also needs a GuildData object, whereas the delete time sits on the store and is written
    // without one.
    if (GuildDB* guilds = DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr) {
        if (guilds->GuildData()) guilds->GuildData()->SetID(s.familyID);
        guilds->GuildCDTime = s.familyDeleteTime;
    }
    // Both refreshes come last, when the name, keys, style and guild fields are all in place.
    rl::Refresh(ERefresh::eER_Menu_Currency);
    rl::Refresh(ERefresh::eER_PlayerDataUpdate);
}

// Handles one talent row per call. The row with index 0 empties the old lists and the row with
// index count - 1 closes the batch, so rows must arrive in order. With a count of 1, the same call
// does both.
void ReceiveData::UpdatePlayerExpert(lua_State* L) {
    const int count = StackInt(L, 2);
    const int index = StackInt(L, 3);
    const int group = StackInt(L, 4);
    const int points = StackInt(L, 5);
    const int unlocked = StackInt(L, 7);
    // Measured before any list is changed, since PowerHint at the end needs the old power to
    // compare with.
    const int before = rl::AllHeroPower();
    // An empty batch leaves the filed talents alone, because the lists are cleared only by a row
    // with index 0.
    if (count < 1) return;
    std::shared_ptr<CharData> ch = Character();
    if (!ch) return;
    if (index == 0) {
        ch->AbilityUnLock().clear();
        ch->Ability().clear();
    }
    // Independent of the points below: a group whose points are already filed is still added to
    // the unlocked list.
    if (unlocked == 1) ch->AbilityUnLock().push_back(group);
    // A group filed twice in one batch keeps its first points; the rest of
    // the row (the last row's rebind, the power hint) still runs.
    if (ch->Ability().contains(group))
        engine::Log::Error(engine::Format("UpdatePlayerExpert: talent group {0} is already filed; its points stay {1}",
                                          group, *ch->Ability().get(group)));
    else
        ch->Ability().insert_or_assign(group, points);
    // The talent buffs are rebound once per batch, when the lists are complete. For a count of 3
    // that is the call with index 2.
    if (index == count - 1) {
        if (HeroDB* heroes = CharacterManager::GetHeroDB()) heroes->ReBindCharTalentsBuff(rl::TalentBuffList(*ch));
        SpendReports::Answered(SpendReports::EAnswer::Expert);
        rl::Refresh(ERefresh::eER_Ability_Change);
    }
    // Runs for each row, not just the last, with the power measured at the start of this same
    // call.
    rl::PowerHint(before);
}

// Handles one grid row per call. The index at position 4 tracks progress through the batch, while
// the row at position 5 says where the values go; the two need not be equal.
void ReceiveData::UpdatePlayerBuff(lua_State* L) {
    const int count = StackInt(L, 2);
    const int index = StackInt(L, 4);
    const int row = StackInt(L, 5);
    int fashion[CharData::BUFF_COL], refine[CharData::BUFF_COL];
    // Column c takes its fashion value from position 6 + c and its refine value from 10 + c, so
    // column 1 reads 7 and 11. The two groups stay apart only while BUFF_COL is at most 4.
    for (int c = 0; c < CharData::BUFF_COL; ++c) {
        fashion[c] = StackInt(L, 6 + c);
        refine[c] = StackInt(L, 10 + c);
    }
    const int before = rl::AllHeroPower();
    if (count < 1) return;
    // Has to precede the array writes, which do no checking of their own. The range in the message
    // is fixed text and must be edited along with BUFF_ROW.
    if (row < 0 || row >= CharData::BUFF_ROW) {
        engine::Log::Error(engine::Format("UpdatePlayerBuff: grid row {0} is outside 0..3; ignored", row));
        return;
    }
    std::shared_ptr<CharData> ch = Character();
    if (!ch) return;
    auto r = static_cast<std::size_t>(row);
    for (int c = 0; c < CharData::BUFF_COL; ++c) ch->m_FashionBuff[r][static_cast<std::size_t>(c)] = fashion[c];
    // Unlike the talent handler, this rebinds on each accepted row, once that row's fashion values
    // are stored.
    if (HeroDB* heroes = CharacterManager::GetHeroDB()) heroes->ReBindCharTalentsBuff(rl::TalentBuffList(*ch));
    for (int c = 0; c < CharData::BUFF_COL; ++c) ch->m_RefineBuff[r][static_cast<std::size_t>(c)] = refine[c];
    if (index == count - 1) {
        SpendReports::Answered(SpendReports::EAnswer::PlayerBuff);
        rl::Refresh(ERefresh::eER_PlayerBuff_Update);
    }
    rl::PowerHint(before);
}

// Position 2 selects the kind, and the later positions mean different things for each. A full
// update is one ePH_Point call, which sets the totals and empties the list, followed by one
// ePH_List call per entry.
void ReceiveData::UpdatePlayerHeart(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eUpdatePlayerHeart </color>");
    const int kind = StackInt(L, 2);
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    switch (kind) {
        case ePH_Point:
            if (ch) {
                ch->SetHeartPoint(StackInt(L, 3));
                ch->SetTotalHeart(StackInt(L, 4));
                ch->SetTodayHeart(StackInt(L, 5));
                // Must happen before the list entries arrive, as those only append; a late
                // ePH_Point call would drop them.
                ch->HeartList().clear();
            }
            break;
        case ePH_List:
            if (ch) ch->HeartList().push_back(StackInt(L, 3));
            break;
        case ePH_OthersData: {
            auto card = std::make_shared<FriendData>();
            // An ID of 0 counts as a missing card. The break leaves only the switch, so the heart
            // refresh below still goes out.
            if (!CUpdateFriendInfo::GetFriendData(L, *card, 1, CUpdateFriendInfo::eFLT_FriendData) || card->ID == 0) {
                engine::Log::Error("UpdatePlayerHeart: the player card is missing from FriendMgr.FriendData");
                break;
            }
            // The stores and screens below are all given this one shared card. Only this step
            // needs the character record, so the others still run without it.
            if (ch) ch->AddOtherPlayerData(card->ID, card);
            if (FriendDB* friends = CharacterManager::GetFriendDB()) friends->UpdateFriendData(eFTT_Friend, card);
            Service<IProfileScreens>::Get().UpdateHeart(card);
            rl::UpdateSearchFriendData(card);
            if (rl::IsExistUI(EUI::ui_friend)) Service<ISocialScreens>::Get().RefreshFriendData();
            break;
        }
        default:
            break;
    }
    rl::Refresh(ERefresh::eER_Heart_Update);
}

// Amounts are absolute, not differences. Slots that the list does not name keep what they had.
void ReceiveData::UpdatePlayerCurrency(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eUpdateCurrencyData </color>");
    LuaStackScope scope(L);
    ScriptTable t = ScriptTable::Global(L, "PlayerInfoData");
    if (!t) return;
    const int firstDeposit = t.Int("FirstDepositCompleted");
    // Stored before the character record is looked up, so the first deposit mark is kept even when
    // there is no record to take the currencies.
    if (ItemmallData* mall = DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr)
        mall->m_nFirstDepositCompleted = static_cast<std::int16_t>(firstDeposit);
    std::shared_ptr<CharData> ch = Character();
    if (ScriptTable list = t.Table("CurrencyList"); list && ch) {
        list.Pairs([&](int keyIdx, int valueIdx) {
            std::int32_t slot = 0, amount = 0;
            const bool numericKey = LuaRead::TryInt(L, keyIdx, slot);
            // The numeric test must come first: slot starts at 0, so without it a text key would
            // pass the range check and overwrite slot 0.
            if (!numericKey || slot < 0 || slot >= eCI_Max) {
                engine::Log::Error("UpdatePlayerCurrency: currency slot " + ScriptTable::KeyText(L, keyIdx) +
                                   " is outside 0..11; skipped");
                return true;
            }
            // Leaves the slot's previous amount in place rather than writing the 0 that amount
            // starts with.
            if (!LuaRead::TryInt(L, valueIdx, amount)) {
                engine::Log::Error(engine::Format("UpdatePlayerCurrency: the amount of currency slot {0} is no number; skipped",
                                                  slot));
                return true;
            }
            ch->Currency[static_cast<std::size_t>(slot)] = amount;
            return true;
        });
    }
    rl::Refresh(ERefresh::eER_Menu_Currency);
}

// Updates an existing assignment in place and creates none. Positions 5 to 8 hold the four heroes.
void ReceiveData::UpdateHeroAssign(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : UpdateHeroAssign </color>");
    const int slot = StackInt(L, 2);
    const int item = StackInt(L, 3);
    const int left = StackInt(L, 4);
    std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
    std::shared_ptr<AssignData> assignment = assigned ? assigned->GetHeroAssigned(slot) : nullptr;
    if (!assignment) {
        engine::Log::Error(engine::Format("UpdateHeroAssign: no assignment in slot {0}; ignored", slot));
        return;
    }
    assignment->LeftTime = left;
    assignment->ItemID = item;
    for (int k = 0; k < 4; ++k) assignment->Heros[static_cast<std::size_t>(k)] = StackInt(L, 5 + k);
    // One countdown id serves whichever slot changed. It is given 0, while the slot's own
    // remaining time is held in LeftTime above.
    if (CountdownManager* countdowns = CharacterManager::GetCountdownMgr())
        countdowns->Sync(CountdownManager::eCDT_HeroAssign, 0);
    rl::Refresh(ERefresh::eER_MapMaze_AssignUpdate);
}

// Can only open a feature: nothing here sets m_isLock back to true.
void ReceiveData::UpdateSystemLock(lua_State* L) {
    const bool announce = LuaRead::Bool(L, 2);
    const auto feature = static_cast<ESystemType>(StackInt(L, 3));
    LOG::logD(engine::Format("<color=magenta> UpdateNetFlow : eUpdateSystemLock </color> {0}", static_cast<int>(feature)));
    if (std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData()) {
        for (const auto& state : locks->LockList()) {
            // Stops at the first match, so the list is expected to hold one entry per feature.
            if (state && state->m_systemType == feature) {
                state->m_isLock = false;
                break;
            }
        }
    }
    // The announcement does not depend on the search above, so a feature without a lock entry is
    // queued too. Repeated reports queue it again.
    if (announce)
        if (CharacterManager* manager = CharacterManager::instance())
            manager->CurrentUnlockSystemList().push_back(feature);
    rl::Refresh(ERefresh::eER_Menu_All);
}

void ReceiveData::OnUpdateFlag(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eUpdateFlag </color>");
    // The flags arrive unsigned: a value above the signed range keeps its bits.
    double bits = lua_isnumber(L, 2) ? lua_tonumber(L, 2) : 0.0;
    unsigned int flags = 0;
    // The range check is needed because converting a double outside the target's range is
    // undefined. 3000000000 is too big for a signed int but converts here unchanged. A negative
    // value takes the other branch, where a StackInt result of -1 becomes 4294967295. An argument
    // that is no number yields 0.
    if (bits >= 0.0 && bits <= 4294967295.0) flags = static_cast<unsigned int>(bits);
    else flags = static_cast<unsigned int>(StackInt(L, 2));
    if (std::shared_ptr<CharData> ch = Character()) ch->AddUpdateFlag(flags);
}

// Acts only on kind 0; any other value returns without even a refresh.
void ReceiveData::OnUpdatePoint(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eUpdatePoint </color>");
    if (StackInt(L, 2) != 0) return;
    {
        // The inner block ends the table handles and the stack scope before the refresh lets other
        // code run.
        LuaStackScope scope(L);
        ScriptTable data = ScriptTable::Global(L, "Points").Table("Data");
        CharacterManager* manager = CharacterManager::instance();
        PointManager* points = manager != nullptr ? manager->PointMgr() : nullptr;
        data.ForEachEntry([&](const ScriptTable& entry) {
            if (points != nullptr) points->AddPointID(entry.Int("ID"));
        });
    }
    rl::Refresh(ERefresh::eER_Point_Update);
}
