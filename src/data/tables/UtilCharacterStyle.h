#pragma once
// The look code of a player character, which the model loader builds the
// character from: the gender letter, then the body, face and hair parts,
// '|'-separated ("g|2|g2002s01|f|gf003s02|h|gh001s04"). The helpers read the
// item table for the body costume's look.
#include <string>
#include <string_view>

namespace Util {

// With L the gender letter ("g" for gender 0, else "b"): L, "|2|" and the
// body L + "2002s01", "|f|" and L + "f00" + face + "s0" + eyes, "|h|" and
// L + "h00" + hair + "s0" + hair colour. A body costume id of 1 or more
// whose item row exists makes the body its look icon + "s01".
std::string CharacterStyle(int gender, int faceStyle, int eyesColor, int hairStyle, int hairColor, int bodyCostume);

// The look code with its body part (after the first "2|", up to the next
// '|') replaced by `name`, "s01" appended when the name holds no 's'; an
// empty name, or a code without a body part, is returned unchanged.
std::string CharacterClothing(std::string_view characterConfig, std::string_view name);

}  // namespace Util
