/*
 * Turns saved setting texts into switches and sort choices, and keeps the battle speed. The
 * reminder switches live in one colon-separated text: the GetPush without an argument reads it
 * from the store, while the indexed GetPush and SetPush work on the copy in m_Push. Sort choices
 * are parts of semicolon-separated texts, read through SortPart. The battle speed accessors go
 * through instance(), and a changed speed-up state reaches the store only when SaveBattleSpeed or
 * ResetBattleSpeed runs.
 */
#include "data/local/GlobalPlayerSetting.h"

#include <string>
#include <vector>

#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "assets/SetupText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "platform/sdk/CvSDKCall.h"

// The reminder switches, the parts of the sort choices, the helper button
// and the battle speed; the accessors of the list are in the header.

namespace {

size_t PartCount(std::string_view text, char separator) { return engine::Split(text, separator).size(); }

// Part `index` of a sort text that must have `parts` parts; 0 otherwise.
int SortPart(const std::string& text, size_t parts, size_t index) {
    // The count must match exactly: "4;1;2" with three parts expected gives 2 for index 2, but 0
    // for any index when two are expected. Callers cannot tell that 0 from a stored 0.
    const std::vector<std::string> split = engine::Split(text, ';');
    if (split.size() != parts || index >= split.size()) return 0;
    return Util::ToInt(split[index]);
}

}  // namespace

// ---- reminder switches ----

std::string GlobalPlayerSetting::GetPush() const {
    // A text with the wrong number of switches is replaced as a whole by PUSH_SET. The replacement
    // is only returned, not written back.
    std::string text = Read(SETTING_PUSH);
    if (PartCount(text, ':') != static_cast<size_t>(PUSH_MAX)) text = PUSH_SET;
    return text;
}

bool GlobalPlayerSetting::GetPush(int index) const {
    const std::vector<std::string> parts = engine::Split(m_Push, ':');
    // The count is checked before the index is used, so a malformed m_Push reads as switched off
    // for every index.
    if (parts.size() != static_cast<size_t>(PUSH_MAX) || index < 0 || index >= PUSH_MAX) return false;
    return parts[static_cast<size_t>(index)] == "1";
}

// Rebuilds the whole text with one switch changed, then updates memory and store together. With
// three switches, "1:0:1" and SetPush(1, true) become "1:1:1". A bad index or a malformed m_Push
// changes nothing.
void GlobalPlayerSetting::SetPush(int index, bool isPush) {
    const std::vector<std::string> parts = engine::Split(m_Push, ':');
    if (parts.size() != static_cast<size_t>(PUSH_MAX) || index < 0 || index > PUSH_MAX - 1) return;
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += static_cast<int>(i) == index ? (isPush ? "1" : "0") : parts[i];
        // No separator follows the last part, since a trailing one could change the part count
        // that the readers check.
        if (i + 1 < parts.size()) text += ':';
    }
    m_Push = text;
    Write(SETTING_PUSH, m_Push);
}

// ---- list sort choices ----

int GlobalPlayerSetting::ItemSortType() const { return SortPart(m_ItemSort, 2, 0); }
int GlobalPlayerSetting::ItemSortSequence() const { return SortPart(m_ItemSort, 2, 1); }
int GlobalPlayerSetting::HeroSortType() const { return SortPart(m_HeroSort, 2, 0); }
int GlobalPlayerSetting::HeroSortSequence() const { return SortPart(m_HeroSort, 2, 1); }
int GlobalPlayerSetting::FriendSortType() const { return SortPart(m_FriendSort, 2, 0); }
int GlobalPlayerSetting::FriendSortSequence() const { return SortPart(m_FriendSort, 2, 1); }
int GlobalPlayerSetting::SpiritSortType() const { return SortPart(m_SpiritSort, 2, 0); }
int GlobalPlayerSetting::SpiritSortSequence() const { return SortPart(m_SpiritSort, 2, 1); }
// The gem, accessory and guild texts carry a third part, the show sequence, so they must be read
// with a count of 3.
int GlobalPlayerSetting::GemSortType() const { return SortPart(m_GemSort, 3, 0); }
int GlobalPlayerSetting::GemSortSequence() const { return SortPart(m_GemSort, 3, 1); }
int GlobalPlayerSetting::GemShowSequenceType() const { return SortPart(m_GemSort, 3, 2); }
int GlobalPlayerSetting::AccessorySortType() const { return SortPart(m_AccessorySort, 3, 0); }
int GlobalPlayerSetting::AccessorySortSequence() const { return SortPart(m_AccessorySort, 3, 1); }
int GlobalPlayerSetting::AccessoryShowSequenceType() const { return SortPart(m_AccessorySort, 3, 2); }
int GlobalPlayerSetting::GuildSortType() const { return SortPart(m_GuildSort, 3, 0); }
int GlobalPlayerSetting::GuildSortSequence() const { return SortPart(m_GuildSort, 3, 1); }
int GlobalPlayerSetting::GuildShowSequenceType() const { return SortPart(m_GuildSort, 3, 2); }

// ---- the helper button and the reminders ----

void GlobalPlayerSetting::InitSystem() {
    const bool review = SetupText::review() != 0;
    // In review mode the floating ball call is skipped altogether, while the reminders below are
    // still set up. Any m_Helper value other than 1 is passed as 0.
    if (!review) CvSDKCall::API_ShowFloatingBall(m_Helper == 1 ? 1 : 0, 2);
    CharacterManager::InitPush();
}

// ---- battle speed ----

// Without the settings object the battle runs at normal speed and a choice is dropped.
float GlobalPlayerSetting::BattleSpeed() {
    const GlobalPlayerSetting* self = instance();
    return self != nullptr ? self->m_battleSpeed : VarDefine::BATTLE_TIME_SCALE;
}

void GlobalPlayerSetting::SetBattleSpeed(float value) {
    if (GlobalPlayerSetting* self = instance()) self->m_battleSpeed = value;
}

ESpeedUpState GlobalPlayerSetting::SpeedUpState() {
    const GlobalPlayerSetting* self = instance();
    return static_cast<ESpeedUpState>(self != nullptr ? self->m_speedUpState : VarDefine::DEFAULT_BATTLE_TIME_STATUS);
}

// Changes memory only; SaveBattleSpeed has to follow for the choice to be stored.
void GlobalPlayerSetting::SetSpeedUpState(ESpeedUpState value) {
    if (GlobalPlayerSetting* self = instance()) self->m_speedUpState = value;
}

void GlobalPlayerSetting::SaveBattleSpeed() {
    // Only the state is stored. The speed factor itself goes no further than the log line.
    Write(SETTING_BATTLE_STATUS, m_speedUpState);
    engine::Log::Warning("Save Battle Speed " + Util::ColorMagenta(engine::Format("{0}", m_battleSpeed)));
}

// Puts state and speed back to their defaults together, so that the two stay in step, and stores
// the state at once.
void GlobalPlayerSetting::ResetBattleSpeed() {
    m_speedUpState = VarDefine::DEFAULT_BATTLE_TIME_STATUS;
    m_battleSpeed = VarDefine::BATTLE_TIME_SCALE;
    Write(SETTING_BATTLE_STATUS, m_speedUpState);
    engine::Log::Warning("Reset Battle Speed " + Util::ColorMagenta(engine::Format("{0}", m_battleSpeed)));
}
