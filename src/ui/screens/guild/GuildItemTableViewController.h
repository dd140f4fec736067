#pragma once
// TzUI::GuildItemTableViewController: the join screen's guild list, with the
// detail panel (WindowGuild) as its in-list window row under the unfolded
// row. SetData lists the guild store's offered guilds in the order they
// arrived, kept by the show filter (0 none, 1 free-join guilds, 2 guilds
// joined by application, any other value all), sorted by the stored guild
// sort (key ESortGuildType: name, power, level, creation time, members,
// rank; order 1 highest first, any other lowest first; a key outside 0 to 5
// keeps the order) and numbered 1, 2, ... in that order; then the list is
// laid out from the top.
#include <memory>
#include <vector>

#include "data/player/GuildBaseData.h"
#include "engine/OrderedMap.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewWindowController.h"

namespace TzUI {

// Which guilds the list shows (bits: free-join 1, by application 2).
enum class EGuildShowType : int { eGUST_None = 0, eGUST_Join = 1, eGUST_Apply = 2, eGUST_AllShow = 3 };

// The key the guild list sorts by, as the guild sort setting stores it.
enum class ESortGuildType : int {
    eSGT_Name = 0,
    eSGT_Power = 1,
    eSGT_Level = 2,
    eSGT_CreateTime = 3,
    eSGT_Number = 4,
    eSGT_Rank = 5,
};

struct ElementGuildData {
    int m_TempID = 0;  // 1-based place after sorting
    std::shared_ptr<GuildBaseData> m_TempGuildData;
};

class GuildItemTableViewCell : public TableViewCell<ElementGuildData> {
public:
    GuildItemTableViewCell() = default;
    GuildItemTableViewCell(const GuildItemTableViewCell&) = default;

    void UpdateContent(ElementGuildData itemData) override;
};

class GuildItemTableViewController : public TableViewWindowController<ElementGuildData> {
public:
    using GuildMap = engine::OrderedMap<int, std::shared_ptr<GuildBaseData>>;

    GuildItemTableViewController() = default;
    GuildItemTableViewController(const GuildItemTableViewController&) = default;

    bool bInit = false;

    void Init() { SetData(); }
    void SetData();
    static bool CheckGuildTypeShow(const GuildBaseData& guild, int showType);
    // The rows of those guilds, filtered, sorted and numbered.
    static std::vector<ElementGuildData> Rows(const GuildMap& guilds, int showType, int sortType, int sequence);

protected:
    void SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* currentCell) override;
};

}  // namespace TzUI
