#pragma once
// Small JSON texts built by plain joining (analytics arguments, battle record
// arrays). Keys, values and elements are inserted unchanged: nothing is escaped
// or validated, so callers pass texts that are already valid in their place. No
// spaces or line breaks are added.
#include <string>
#include <string_view>
#include <vector>

namespace Util {

// "key":"value" (the value is always a JSON string).
std::string CreateJsonKeyValue(std::string_view key, std::string_view value);
// {"key":"value"}
std::string CreateJsonObjKeyValue(std::string_view key, std::string_view value);
// One pair: that pair unchanged; two or more: {p1,p2,...}.
std::string CreateJsonObj(const std::vector<std::string>& pairs);
// {"name":<CreateJsonObj(pairs)>}
std::string CreateJsonObjWithKey(std::string_view name, const std::vector<std::string>& pairs);
// []
std::string CreateEmptyJsonArray();
// [e1,e2,...], or [] for none.
std::string CreateJsonArray(const std::vector<std::string>& elements);

}  // namespace Util
