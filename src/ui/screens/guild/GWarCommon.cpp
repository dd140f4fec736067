/*
 * Computes guild war figures from the stored guild data and the parameter tables, and passes flag
 * icons to a loader. PhaseRemaining yields the seconds that PhaseText prints, and FlagNames yields
 * the names that RequestFlag pairs with images.
 */
#include "ui/screens/guild/GWarCommon.h"

#include "assets/ILoadAdapter.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/GuildBaseData.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"

namespace TzUI::gwar {

// 3725 seconds give 1, 2 and 5: 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5.
std::string PhaseText(int remaining) {
    if (remaining < 0) return "0時0分0秒";
    return engine::Format("{0}時{1}分{2}秒", remaining / 3600, remaining % 3600 / 60, remaining % 60);
}

// The parameters are in minutes, the clock in seconds. With GWarTime 10000, 30 minutes of
// preparation and a clock at 11000, 10000 + 1800 - 11000 leaves 800. The result can be negative,
// which PhaseText handles.
int PhaseRemaining(int warState) {
    GuildDB* store = guild::Store();
    std::shared_ptr<CharData> me = guild::Me();
    const int prepare = Util::IntParameter(EParamIndex::e149_FamilyWarprepareTime) * 60;
    const int fight = warState == eFWS_Fight ? Util::IntParameter(EParamIndex::e150_FamilyWarFightTime) * 60 : 0;
    return (store != nullptr ? store->GWarTime : 0) + prepare + fight - (me ? me->CurrentServerTime() : 0);
}

int WarForce(const GuildData& guild) {
    int force = 0;
    // Walks the ranks by value, so a rank outside EGM_R1 to EGM_Owner would not be counted.
    for (int rank = EGM_R1; rank <= EGM_Owner; ++rank) {
        const GuildData::MemberMap* members = guild.MemberDic().get(static_cast<EGuildMemberRank>(rank));
        if (members == nullptr) continue;
        for (const auto& [id, member] : *members)
            if (member && member->JoinWar() && member->GWarTeamData())
                force += ElementGuildMemberDataComparer::TeamPower(member->GWarTeamData()->m_BioHeroData);
    }
    return force;
}

int Capacity(int level) {
    const LevelQueryRow* row = guild::LevelRow(level);
    return row != nullptr ? row->m_FamilyNumber : 0;
}

std::array<std::string, 3> FlagNames(const GuildBaseData& guild) {
    return {guild.GetFlagImgName(EGF_BackPlane), guild.GetFlagImgName(EGF_Frame), guild.GetFlagImgName(EGF_Pattern)};
}

// Names and images must share one order, since index k joins them; an unset image is skipped.
void RequestFlag(ILoadAdapter* loader, const std::array<std::string, 3>& names,
                 const std::array<engine::Ref<engine::Image>, 3>& images) {
    if (loader == nullptr) return;
    for (std::size_t k = 0; k < 3; ++k)
        if (images[k]) loader->RequestIcon(names[k], images[k]);
}

}  // namespace TzUI::gwar
