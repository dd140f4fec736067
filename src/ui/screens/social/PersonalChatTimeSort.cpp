/*
 * Sorts a conversation oldest first, in place; lines with equal send times keep their order.
 */
#include "ui/screens/social/PersonalChatTimeSort.h"

#include <algorithm>

namespace TzUI {

void PersonalChatTimeSort::Sort(std::vector<std::shared_ptr<PersonalChatData>>& lines) {
    std::stable_sort(lines.begin(), lines.end(), PersonalChatTimeSort());
}

}  // namespace TzUI
