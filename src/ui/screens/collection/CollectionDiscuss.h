#pragma once
// The comment list of the hero encyclopedia page's discussion page:
// - DiscussItemTableViewController: the stored comments of the page's hero,
//   the three most liked first (of equal likes the later stored one ahead),
//   then every other comment, the last stored first.
// - SlotDiscuss / ElementDiscuss / DiscussItemTableViewCell: one comment
//   (author's portrait, name and level, date, text, heart with the like
//   count, like button). A like counts at once: the row and the store change
//   and the server is told once; a liked comment takes no second like.
//   Author names and comment texts are other players' words: they are shown
//   with their rich-text tags made harmless.
#include <memory>
#include <vector>

#include "data/player/DiscussData.h"
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementDiscussData {
public:
    std::shared_ptr<DiscussData> m_DiscussData;
};

class SlotDiscuss : public IElement {
public:
    SlotDiscuss() = default;
    SlotDiscuss(const SlotDiscuss&) = default;

    std::shared_ptr<DiscussData> m_DiscussData;
    void SetDicussData(std::shared_ptr<DiscussData> data) { m_DiscussData = std::move(data); }
};

class ElementDiscuss : public SlotDiscuss {
public:
    ElementDiscuss() = default;
    ElementDiscuss(const ElementDiscuss& other) : SlotDiscuss(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetCollect();
    void ClickLike();

    // The like count as a row shows it: "999+" above 999.
    static std::string LikeText(int likes);

protected:
    void Awake() override;

private:
    // Finds the row's nodes once (a row may be filled before it wakes, in a hidden page).
    void Bind();

    bool m_Bound = false;
    engine::Ref<engine::Text> m_Name, m_Level, m_Likes, m_Time, m_Content;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Toggle> m_Heart;
    engine::Ref<engine::Button> m_Great;
};

class DiscussItemTableViewCell : public TableViewCell<ElementDiscussData> {
public:
    DiscussItemTableViewCell() = default;
    DiscussItemTableViewCell(const DiscussItemTableViewCell&) = default;
    void UpdateContent(ElementDiscussData itemData) override;
};

class DiscussItemTableViewController : public TableViewController<ElementDiscussData> {
public:
    DiscussItemTableViewController() = default;
    DiscussItemTableViewController(const DiscussItemTableViewController&) = default;

    bool bInit = false;

    void Init() { SetData(); }
    // Refills from the store, only while the encyclopedia page is open.
    void SetData();
    // The comments in list order: the top three by likes, then the others,
    // the last stored first.
    static std::vector<std::shared_ptr<DiscussData>> ListOrder(const std::vector<std::shared_ptr<DiscussData>>& stored);
};

}  // namespace TzUI
