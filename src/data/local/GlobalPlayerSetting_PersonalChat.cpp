/*
 * Keeps chat lines in memory per partner in m_OneByOne and converts them to and from one saved
 * text per character. InitPersonalChat loads the signed-in character's text, AddPersonalChat
 * appends to it, and SavePersonalChat writes it back, leaving out lines that are unwatched or too
 * old. Records are separated by '#' and their fields by '|', so names and contents are escaped.
 * Saving writes under whichever character is signed in, so InitPersonalChat must have run for that
 * character first.
 */
#include "data/local/GlobalPlayerSetting.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/PersonalChatData.h"
#include "engine/text/TextUtil.h"

// The personal chat records of the signed-in character.

// ---- personal chat records ----

namespace {

// Marks a text of records whose names and contents are escaped.
constexpr const char* kEscapedChat = "%";

// Escapes just the two separators and the escape sign itself, so "a|b" becomes "a%7Cb". Escaping
// '%' as well is what lets a literal "%7C" typed in a message survive the round trip.
std::string EscapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '%': out += "%25"; break;
            case '#': out += "%23"; break;
            case '|': out += "%7C"; break;
            default: out += c;
        }
    }
    return out;
}

// Returns -1 for a character that is no hex digit, which UnescapeField uses to leave the '%' as it
// is.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UnescapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text; a '%' too near the end is copied unchanged. For
        // "%7C" the digits 7 and 12 give 124, the code of '|'.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

constexpr int kSecondsPerDay = 86400;
constexpr int kChatKeepDays = 29;
// The most lines of one partner a save writes (the newest), so that a flood
// of lines cannot grow the saved text without bound.
constexpr std::size_t kSavedChatLinesPerPartner = 200;

}  // namespace

// Copies the list but not the records: the caller shares each record with the store, while later
// additions do not show in its list. For an unknown partner the list is emptied.
bool GlobalPlayerSetting::GetPersonalChat(int ch_id, PersonalChatList& list) const {
    const PersonalChatList* found = m_OneByOne.get(ch_id);
    if (found == nullptr) {
        list.clear();
        return false;
    }
    list = *found;
    return true;
}

void GlobalPlayerSetting::AddPersonalChat(std::shared_ptr<PersonalChatData> data) {
    if (!data) return;
    PersonalChatList& list = m_OneByOne[data->m_TargetID];
    if (list.empty()) list.reserve(3);
    list.push_back(std::move(data));
}

// Drops the partner from memory only; the saved text keeps the lines until the next
// SavePersonalChat.
void GlobalPlayerSetting::RemovePersonalChat(int id) { m_OneByOne.erase(id); }

void GlobalPlayerSetting::SetPersonalChatWatching(int id) {
    if (PersonalChatList* list = m_OneByOne.get(id))
        for (const std::shared_ptr<PersonalChatData>& record : *list)
            if (record) record->m_MailStatu = 1;
}

void GlobalPlayerSetting::SavePersonalChat() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Without character data the time is 0, so no line with a normal send time counts as too old.
    const int64_t now = me ? me->CurrentServerTime() : 0;
    std::string text = kEscapedChat;
    std::vector<const PersonalChatData*> saved;
    for (const auto& [partner, list] : m_OneByOne) {
        saved.clear();
        for (const std::shared_ptr<PersonalChatData>& r : list) {
            // Lines with status 0 are not saved; SetPersonalChatWatching sets the status to 1.
            if (!r || r->m_MailStatu == 0) continue;
            // The division drops part days, so a line is left out once 30 full days, 2592000
            // seconds, have passed.
            if ((now - static_cast<int64_t>(r->m_SendTime)) / kSecondsPerDay > kChatKeepDays) continue;
            saved.push_back(r.get());
        }
        // Of a partner's lines only the newest are kept.
        const std::size_t from = saved.size() > kSavedChatLinesPerPartner ? saved.size() - kSavedChatLinesPerPartner : 0;
        // New lines are appended at the end, so the tail is the newest part: of 250 lines, those
        // from 50 to 249 are written.
        for (std::size_t k = from; k < saved.size(); ++k) {
            const PersonalChatData* r = saved[k];
            text += '#';
            // The order of these nine fields must match the one InitPersonalChat reads.
            text += std::to_string(partner) + '|' + EscapeField(r->m_TargetName) + '|' + std::to_string(r->m_TargetLv) +
                    '|' + std::to_string(r->m_TargetGender) + '|' + std::to_string(r->m_TargetIcon) + '|' +
                    std::to_string(r->m_SendTime) + '|' + EscapeField(r->m_Content) + '|' + std::to_string(r->m_Self) +
                    '|' + std::to_string(r->m_MailStatu);
        }
    }
    WriteFor(SignedInCharacterID(), SETTING_PERSONAL_CHAT, text);
}

void GlobalPlayerSetting::InitPersonalChat() {
    const int charID = SignedInCharacterID();
    // A second call for the same character must not load again, or every saved line would be added
    // twice.
    if (m_PersonalChatLoaded && m_PersonalChatLoadedFor == charID) return;
    // Records of another character stay out of this one's store.
    if (m_PersonalChatLoaded) m_OneByOne.clear();
    m_PersonalChatLoaded = true;
    m_PersonalChatLoadedFor = charID;
    const std::vector<std::string> parts =
        engine::Split(ReadFor(charID, SETTING_PERSONAL_CHAT), '#');
    // A text that does not start with the lone mark is taken as unescaped, so a "%7C" in it stays
    // as written.
    const bool escaped = !parts.empty() && parts.front() == kEscapedChat;
    const auto text = [escaped](const std::string& field) { return escaped ? UnescapeField(field) : field; };
    for (const std::string& part : parts) {
        const std::vector<std::string> f = engine::Split(part, '|');
        // Skips the leading mark, which is a single field, as well as damaged records.
        if (f.size() != 9) continue;
        AddPersonalChat(std::make_shared<PersonalChatData>(Util::ToInt(f[0]), text(f[1]), Util::ToInt(f[2]),
                                                           Util::ToInt(f[3]), Util::ToInt(f[4]), Util::ToInt(f[5]),
                                                           text(f[6]), Util::ToInt(f[7]), Util::ToInt(f[8])));
    }
}
