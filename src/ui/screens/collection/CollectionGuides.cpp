/*
 * Opens screens for the guide windows through MainUI and answers their guild check. OpenStage
 * looks the transport row up first, then goes through OpenPrepared, whose load callback fills the
 * screen in before SetUI shows it. Loading finishes in a callback, so whatever the setup needs is
 * captured by value beforehand.
 */
#include "ui/screens/collection/CollectionGuides.h"

#include <string>

#include "data/local/CharacterManager.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/MapStageUI.h"

namespace TzUI::collection {

void OpenScreen(UIName::EUI ui) { MainUI::LoadUI<UI>(ui, true); }

void OpenPrepared(UIName::EUI ui, std::function<void(UI&)> set) {
    MainUI::LoadUI<UI>(ui, false, [set = std::move(set)](UI* screen) {
        // A failed load ends here: the setup is not run and SetUI is not called.
        if (screen == nullptr) return;
        set(*screen);
        MainUI::SetUI(screen);
    });
}

void OpenStage(int transportID, ETransportSceneType mapType) {
    const TransportQueryTable* table = QueryDB::Transport();
    const TransportQueryRow* row = table != nullptr ? table->GetDataByID(transportID) : nullptr;
    if (row == nullptr) {
        engine::Log::Error(engine::Format("WindowGuide: transport {0} has no row", transportID));
        return;
    }
    // The id and name are copied out of the row so that the callback holds its own values and does
    // not depend on the table row when the load completes.
    const int id = row->m_ID;
    const std::string name = row->m_areaName.str();
    OpenPrepared(UIName::EUI::ui_map_stage, [id, name, mapType](UI& screen) {
        if (auto* stage = dynamic_cast<MapStageUI*>(&screen)) {
            stage->ID = id;
            stage->Name = name;
            if (mapType != ETransportSceneType::eTST_None) stage->MapType = mapType;
        }
    });
}

bool InGuild() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    return guild && guild->IsHaveGuild();
}

}  // namespace TzUI::collection
