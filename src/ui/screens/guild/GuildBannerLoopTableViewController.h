#pragma once
// TzUI::GuildBannerLoopTableViewController: the activity banners of the
// guild main screen, a looping carousel. The banners follow the decimal
// digits of parameter 488 from the first to the last: 1 the guild raid
// (icon "guild002", feature lock 4), 2 the guild war (icon "guild001",
// feature lock 65536; withheld while parameter 493 is 0); other digits are
// passed over, and 0 or less shows none. A banner's button opens its screen
// and clears its notice points (raid 18, war 19).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"

namespace TzUI {

enum class EGuildBannerType : int { EBTY_None = 0, EBTY_GuildRaid = 1, EBTY_GuildWar = 2, EBTY_GuildMax = 3 };

struct ElementGuildBannerData {
    EGuildBannerType m_Type = EGuildBannerType::EBTY_None;
};

class ElementGuildBanner : public engine::Component {
public:
    ElementGuildBanner() = default;
    ElementGuildBanner(const ElementGuildBanner&) : engine::Component() {}

    EGuildBannerType BannerType = EGuildBannerType::EBTY_None;

    bool Init();
    void ClickBtnBanner();
    void OpenGuildRaidUI();
    void OpenGuildWarUI();

protected:
    void Awake() override { FindChilds(); }

private:
    void FindChilds();

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_Button;
};

class GuildBannerLoopTableViewCell : public TableViewCell<ElementGuildBannerData> {
public:
    GuildBannerLoopTableViewCell() = default;
    GuildBannerLoopTableViewCell(const GuildBannerLoopTableViewCell&) = default;

    void UpdateContent(ElementGuildBannerData itemData) override;
    ElementGuildBanner* GetElement() const;
};

class GuildBannerLoopTableViewController : public ScrollRectLoop<ElementGuildBannerData> {
public:
    GuildBannerLoopTableViewController() = default;
    GuildBannerLoopTableViewController(const GuildBannerLoopTableViewController&) = default;

    bool bInit = false;

    // The banner types of a show order, as the carousel lists them.
    static std::vector<EGuildBannerType> Order(int showOrder, bool warOpen);

    void Init() { SetData(); }
    void SetData();
    ElementGuildBanner* GetNowData() const;
};

}  // namespace TzUI
