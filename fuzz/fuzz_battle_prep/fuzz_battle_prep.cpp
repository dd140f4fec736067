// Battle preparation JSON from the server: the arena, guild stronghold and
// guild crystal preparations as the modes make them, and the full wave read
// (versions, then every wave's sides and combatants) over a battle whose
// waves and sides are as many as the text names (no tables loaded: the
// table versions the client has are all 0).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "data/player/BioHeroPlayerData.h"
#include "fuzz/FuzzSupport.h"

using namespace TzTurnBattle;

namespace {
constexpr std::size_t kMostWaves = 8;
constexpr std::size_t kMostSeats = 8;

// A side with as many (empty) seats as the JSON side names.
std::shared_ptr<SBattlePrePareTeamData> Side(const nlohmann::json& side) {
    auto team = std::make_shared<SBattlePrePareTeamData>(SBattlePrePareTeamData::BioList{});
    if (side.is_array() && !side.empty() && side[0].is_array()) {
        const std::size_t seats = std::min(side[0].size(), kMostSeats);
        for (std::size_t k = 0; k < seats; ++k) team->BioDataList().emplace_back(nullptr, static_cast<int>(k));
    }
    return team;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const BioHeroPlayerData player;
    SBattlePrePareData::ArenaBattle(text, nullptr, player, player);
    const std::vector<std::shared_ptr<BioHeroPlayerData>> defenders(3, std::make_shared<BioHeroPlayerData>());
    SBattlePrePareData::GuildStrongholdBattle(nullptr, text, player, defenders);
    SBattlePrePareData::GuildCrystalBattle(nullptr, text, player);

    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return 0;
    SBattlePrePareData battle(0);
    if (root.is_array() && root.size() > 2 && root[2].is_array()) {
        const nlohmann::json& waves = root[2];
        for (std::size_t k = 0; k < std::min(waves.size(), kMostWaves); ++k) {
            auto pass = std::make_shared<SBattlePreParePassData>();
            const nlohmann::json& wave = waves[k];
            if (wave.is_array() && wave.size() > 1) {
                pass->m_HomeTeam = Side(wave[0]);
                pass->m_AwayTeam = Side(wave[1]);
            }
            battle.AddPass(std::move(pass));
        }
    }
    battle.DeseriFromJson(root, false);
    return 0;
}
