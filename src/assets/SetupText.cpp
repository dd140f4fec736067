#include "assets/SetupText.h"

#include <string>
#include <vector>

#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

bool SetupText::GetClientVersionString(std::string_view ClientVersionText, int& ClientVersion, int& BundleVersion) {
    ClientVersion = -1;
    BundleVersion = -1;
    for (const std::string& line : engine::Split(ClientVersionText, '\n')) {
        std::vector<std::string> parts = engine::Split(line, '=');
        if (parts.size() < 2) continue;
        const std::string_view name = engine::Trim(parts[0]);
        int value = 0;
        if (!engine::TryParseInt(engine::Trim(parts[1]), value)) value = 0;
        if (name == "CLIENT_VERSION") ClientVersion = value;
        else if (name == "BUNDLE_VERSION") BundleVersion = value;
    }
    return true;
}
