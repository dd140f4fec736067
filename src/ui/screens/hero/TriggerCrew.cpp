/*
 * Picks the screen that fits the row's team kind, loads it by callback and hands it the kind
 * before passing it to MainUI. Guild war teams are checked against the war state before the load
 * starts.
 */
#include "ui/screens/hero/TriggerCrew.h"

#include "data/local/CharacterManager.h"
#include "data/player/GuildBaseData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "ui/framework/IElement.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

void TriggerCrew::OnPointerClick(engine::PointerEventData&) { CrewClick(); }

void TriggerCrew::CrewClick() {
    UIName::EUI screen = UIName::EUI::ui_team;
    if (TeamType == ETeamType::eTT_Abyss) {
        screen = UIName::EUI::ui_abyss_team;
    } else if (TeamType == ETeamType::eTT_FamilyFightAttack || TeamType == ETeamType::eTT_FamilyFightDefend) {
        GuildDB* guilds = CharacterManager::GetGuildDB();
        const std::shared_ptr<GuildData>& guild = guilds != nullptr ? guilds->GuildData() : nullptr;
        // Without guild data there is no war to block the change, so the code falls through to the
        // normal team screen.
        if (guild && guild->WarState() == static_cast<int>(EFamilyWarState::eFWS_Fight)) {
            heroview::ShowMessage(engine::Ref<engine::Component>(this), ETextIndex::eTI_2988_CantChangeTeamWhenGWar,
                                  WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_Yes);
            return;
        }
    }
    // The callback may run after this row is gone, so it holds a reference it can test and its own
    // copy of the kind.
    engine::Ref<TriggerCrew> self(this);
    const ETeamType type = TeamType;
    MainUI::LoadUI<UI>(screen, false, [self, type](UI* loaded) {
        if (loaded == nullptr) return;
        if (!self || !self->TriggerObj) {
            // With no row left to serve, the loaded screen is destroyed instead of being left
            // behind unused.
            engine::Object::Destroy(loaded->gameObject());
            return;
        }
        if (!self->TriggerObj->GetComponent<IElement>()) return;
        if (auto* team = dynamic_cast<TeamUI*>(loaded)) team->TeamType = type;
        MainUI::SetUI(loaded);
    });
}

}  // namespace TzUI
