/*
 * Helpers the arena screens call for store access, tier lookup, battle launch, the explanation
 * window and team rows. They keep no state of their own: data comes from the DB and table
 * singletons, and the launcher reads the mode left in PvpDB and passes it on as an event.
 */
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
#include "engine/Object.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "stage/modes/PVPDuelStrategy.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI::pvp {

// Null while there is no DB instance, so callers test the result before use.
PvpDB* Store() { return DB::instance() != nullptr ? DB::instance()->PvpDB() : nullptr; }

const PvpQueryRow* TierRow(const std::shared_ptr<PvPRankingData>& entry) {
    const PvpQueryTable* table = QueryDB::Pvp();
    if (table == nullptr || !entry) return nullptr;
    return table->GetPvpQueryRow(static_cast<EPvpRankType>(entry->m_Group), entry->m_Star);
}

bool LaunchStoredMode(bool duel, const char* refused) {
    PvpDB* pvp = Store();
    // Stays null without a store. Both casts below then fail, so a missing mode takes the same
    // refusal path as one of the wrong kind.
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
    // The mode is passed as its ISceneMode base and shares ownership with the store, which still
    // holds it afterwards.
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(mode));
    return true;
}

void OpenExplanation(engine::Ref<engine::Component> owner, int textKind) {
    MainUI::LoadWindowUI<WindowDisplay>(UIName::EUI::window_display, [owner, textKind](WindowDisplay* window) {
        if (window == nullptr) return;
        // The window is loaded through a callback, so the owner may have gone in the meantime; the
        // new window is then destroyed before it is set up.
        if (!owner) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // Both content fields are set before Init is called on the window.
        window->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Text;
        window->TextContenType = static_cast<WindowDisplay::EDisplayTextType>(textKind);
        window->Init();
    });
}

engine::Ref<ElementCrewNew> AddOwnTeamRow(engine::SceneObject* rowPrefab, engine::SceneObject* parent,
                                          const engine::Ref<engine::SceneObject>& avatarPrefab, ETeamType team,
                                          EAvatarShowType avatarShow) {
    // Checked before instantiating, so a missing template or parent leaves no stray row behind.
    // avatarPrefab is passed on unchecked.
    if (rowPrefab == nullptr || parent == nullptr) return nullptr;
    engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(rowPrefab);
    if (!row) return nullptr;
    row->transform()->SetParent(parent->transform(), false);
    row->SetActive(true);
    engine::Ref<ElementCrewNew> crew = social::Ensure<ElementCrewNew>(*row);
    // The team, avatar template and show types are all in place before crew->Init() runs.
    crew->TeamID = static_cast<int>(team);
    crew->ElementAvatarPrefab = avatarPrefab;
    crew->AvatarShowType = avatarShow;
    crew->TeamShowType = ETeamShowType::eTST_Self;
    crew->Init();
    engine::Ref<TriggerCrew> trigger = social::Ensure<TriggerCrew>(*row);
    // The trigger gets the same team as the crew above; the two must agree, or a tap would act on
    // a different team from the one displayed.
    trigger->TeamType = team;
    trigger->TriggerObj = row;
    return crew;
}

}  // namespace TzUI::pvp
