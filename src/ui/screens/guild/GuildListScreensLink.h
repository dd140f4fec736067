#pragma once
// TzUI::GuildListScreensLink: the lists' IGuildListScreens served by the
// guild list screen: the input window's search result is a guild row
// (ElementGuild, made from the join screen's row) with a detail panel of
// its own (made from the join screen's panel) that its expand toggle
// unfolds and folds.
#include "ui/lists/IGuildListScreens.h"

namespace TzUI {

class GuildListScreensLink : public IGuildListScreens {
public:
    void GuildSearchRow(engine::SceneObject& holder, const std::shared_ptr<GuildBaseData>& guild) override;
};

}  // namespace TzUI
