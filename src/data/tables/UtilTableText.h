#pragma once
// Text helpers that read the text tables: text lookup by text id, skill tips,
// banned-word wrappers and the "minutes / hours / days ago" words of the
// lists. The helpers that need no table are in core/UtilText.h.
#include <string>
#include <string_view>

#include "data/tables/ETextIndex.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class SpellQueryRow;

namespace Util {

// The text of that row of the text table; empty when the table holder or
// the row is missing (an id not in the table also logs the table's line).
std::string GetTextIndex(ETextIndex textIndex);

// Puts the row's text into the text widget of the transform's object and
// answers the widget; without transform, widget or row it answers null and
// logs "Set {0} TextIndex ID:{1} Error!" (object name, text id name), or
// "Set TextIndex ID:{0} Error!" when there is no transform.
engine::Text* SetTextIndex(engine::Transform* transform, ETextIndex textIndex);

// A skill tip with its placeholders filled: "#29#" by the spell's power
// bonus, "#33#" by its buff probability, "#34#" by its buff duration; the
// text unchanged when the spell is missing or the text empty.
std::string ReplaceSkillTip(std::string_view text, const SpellQueryRow* spell);

// Whether the text holds a banned word (name-only words included). Without
// the banned-word table every text is refused, and an error says so.
bool CheckTextLimit(std::string_view text);
// The text with banned words masked; empty (with an error line) without the
// banned-word table.
std::string FixTextLimit(std::string_view text);

// The text of eTI_1384_MinsAgo; "分鐘前" when that text is empty.
std::string GetMinsAgoString();
// The text of eTI_1385_HoursAgo; "小時前" when that text is empty.
std::string GetHoursAgoString();
// The text of eTI_1386_DaysAgo; "天前" when that text is empty.
std::string GetDaysAgoString();

}  // namespace Util
