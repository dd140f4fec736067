#pragma once
// What the guild screens share: the guild store, the character and the
// player's member record, the one permission grid every guild control is
// enabled by, the message boxes of the guild screens (title 3000), the
// notice points a sub-screen clears, and the texts of other players shown
// in rich text.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "data/player/GuildDB.h"
#include "data/player/GuildMemberData.h"
#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "ui/framework/WindowCheck.h"

class CharData;
class GuildData;
class LevelQueryRow;

namespace engine {
class Component;
class Selectable;
}  // namespace engine

namespace TzUI::guild {

GuildDB* Store();
std::shared_ptr<CharData> Me();
// The player's own guild record (null without a store).
std::shared_ptr<::GuildData> Own();
// The player's member record in the own guild, applicants included; null before it arrived.
std::shared_ptr<GuildMemberData> MyMember();
// The player's rank; EGM_WaitToJoin (0) without a member record.
EGuildMemberRank MyRank();
// Whether the player's rank holds the function (GuildDB::CheckPrivilige).
bool MayUse(EGuildPowerSet power);
// The control is interactable exactly when the player's rank holds the function.
void Permit(engine::Selectable* control, EGuildPowerSet power);

const LevelQueryRow* LevelRow(int level);
std::string Text(ETextIndex index);

// A message box titled 3000 with the text in the middle, loaded on behalf of
// `owner` (destroyed when the owner is gone once it is ready). With a yes
// action it has yes / no buttons, else one OK button.
struct Box {
    explicit Box(std::string content) : text(std::move(content)) {}
    Box& Type(WindowCheck::EWindowType t) { return type = t, *this; }
    Box& Layout(WindowCheck::ETextType t) { return textType = t, *this; }
    Box& Cost(WindowCheck::ECostType t, std::string amount, bool enough = true) {
        return costType = t, cost = std::move(amount), gemEnough = enough, *this;
    }
    Box& Yes(std::function<void()> action) { return yes = std::move(action), *this; }
    Box& Arrived(std::function<void(WindowCheck&)> action) { return arrived = std::move(action), *this; }

    std::string text;
    WindowCheck::EWindowType type = WindowCheck::EWindowType::eWT_None;
    WindowCheck::ETextType textType = WindowCheck::ETextType::eTT_MidText;
    WindowCheck::ECostType costType = WindowCheck::ECostType::eCT_None;
    std::string cost;
    bool gemEnough = true;
    std::function<void()> yes;
    // Runs on the box once it is there (the leave and dissolve confirmations keep it).
    std::function<void(WindowCheck&)> arrived;
};
void Open(const Box& box, engine::Ref<engine::Component> owner);

// Removes the pending notice points of those types and lets the menus redraw (refresh 79).
void ClearPoints(std::initializer_list<int> types);
// The guild raid "ui_guild_raid", initialised at once; the raid's points cleared.
void OpenGuildRaid();

// Another player's name or a guild's own words, safe inside rich text.
std::string Plain(std::string_view text);

}  // namespace TzUI::guild
