#pragma once
// Monster-team helpers: the away team of a monster battle from its row of
// the monster-team table, and the kinds of creature a row holds.
#include <memory>
#include <string>

class MonsterTeamQueryRow;
class TeamData;

namespace Util {

// The away team of the row: each member above 0 in its position (0-based),
// the elite in position m_EliteLoc - 1 when bornElite is 1, and the boss
// (injectBossID when not 0, else the row's) in position 1. Every creature
// placed gets a record in the creature store. `cutscene` becomes the
// appearance cutscene of the last member that names one, the boss's winning;
// it is left as it was when none does. `bgm` is always set to the row's music.
std::shared_ptr<TeamData> ProceMonsterTeamData(const MonsterTeamQueryRow& row, std::string& cutscene, std::string& bgm,
                                               int bornElite, int injectBossID);

// The bosses, elites and normal monsters of a monster team: 1 boss for a
// boss row, plus every member by its creature kind (members without a
// creature row are not counted). All 0 without the row.
void GetMonsterNum(int monsterTeamID, int& bossNum, int& eliteNum, int& normalNum);

}  // namespace Util
