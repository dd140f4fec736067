#include "ui/screens/social/PvpScreens.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "stage/modes/PVPDuelStrategy.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"

namespace TzUI::pvp {

PvpDB* Store() { return DB::instance() != nullptr ? DB::instance()->PvpDB() : nullptr; }

const PvpQueryRow* TierRow(const std::shared_ptr<PvPRankingData>& entry) {
    const PvpQueryTable* table = QueryDB::Pvp();
    if (table == nullptr || !entry) return nullptr;
    return table->GetPvpQueryRow(static_cast<EPvpRankType>(entry->m_Group), entry->m_Star);
}

bool LaunchStoredMode(bool duel, const char* refused) {
    PvpDB* pvp = Store();
    std::shared_ptr<IBattleSceneStrategy> mode = pvp != nullptr ? pvp->NowPVPBattleSceneStragtegy : nullptr;
    // A duel mode is an arena mode too: the kind must be the exact one.
    const bool isDuel = dynamic_cast<PVPDuelStrategy*>(mode.get()) != nullptr;
    const bool isArena = !isDuel && dynamic_cast<PVPBattleSceneStragtegy*>(mode.get()) != nullptr;
    if (duel ? !isDuel : !isArena) {
        engine::Log::Error(refused);
        MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                    Util::GetTextIndex(ETextIndex::eTI_781_PVPResultFaild),
                                    WindowCheck::EBtnType::eBT_Yes);
        return false;
    }
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(mode));
    return true;
}

}  // namespace TzUI::pvp
