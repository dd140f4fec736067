#pragma once
// The asset names the client's code passes to the loader, read from its
// sources: the string literals (and the named constants holding one) given to
// a loader call (a batch's AddUI/AddIcon/AddEffect/..., an icon request or
// fetch, a UI sound, an effect on a dummy, a screen's UIName::EUI value), the
// names given to an icon's variable and those an icon-naming function returns.
// A name built at run time (formatted, joined) is not read.
#include <filesystem>
#include <string>
#include <vector>

#include "assets/LoadingType.h"

namespace tztest {

struct CodeAssetName {
    LoadingType type;
    std::string name;
    std::string where;  // "src/ui/screens/mall/ShiftUI.cpp:216 (AddEffect)"
};

// Every name of the sources below `root` (.h and .cpp files), by file and in
// file order; `base` is what `where` is relative to.
std::vector<CodeAssetName> CodeAssetNames(const std::filesystem::path& root, const std::filesystem::path& base);

}  // namespace tztest
