#pragma once
// What the input window asks of the guild screens for its search result,
// reached through Service<IGuildListScreens>. Unwired: nothing drawn.
#include <memory>
#include <string_view>

class GuildBaseData;

namespace engine {
class SceneObject;
}

namespace TzUI {

class IGuildListScreens {
public:
    static constexpr std::string_view kProvider = "the guild list screen (src/ui/screens/guild)";
    virtual ~IGuildListScreens() = default;

    // The input window's search result row under `holder`: the found guild
    // with its own detail panel; null clears the row.
    virtual void GuildSearchRow(engine::SceneObject& holder, const std::shared_ptr<GuildBaseData>& guild) {
        (void)holder, (void)guild;
    }
};

}  // namespace TzUI
