/*
 * Builds a raid record, replacing the reported owner name with a locally held one where possible.
 * The constructor reads the character and friend stores through DB, so those must exist before a
 * raid is made.
 */
#include "data/player/FriendBattle.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"

FriendBattle::FriendBattle(int charID, std::string charName, int activityID, int monsterHp, int endTime,
                           int rewardRank, bool useBuff, bool canBattle, int rewardTime)
    : CharID(charID),
      CharName(std::move(charName)),
      ActivityID(activityID),
      MonsterHp(monsterHp),
      EndTime(endTime),
      RewardRank(rewardRank),
      UseBuff(useBuff),
      CanBattle(canBattle),
      RewardTime(rewardTime) {
    DB* db = DB::instance();
    const std::shared_ptr<CharData>& own = db->CharDB()->CharData();
    // The friend lookup runs only when the raid is not the player's own; an owner found in neither
    // place keeps the name passed in.
    if (own != nullptr && own->ID() == charID) {
        CharName = own->Name();
    } else if (const std::shared_ptr<FriendData> owner = db->FriendDB()->GetDataByID(charID)) {
        CharName = owner->Name;
    }
}
