#pragma once
// What the package windows and the accumulated purchase window share: the
// purchase records of the shelf goods, the page indicators (the template
// and one copy for every further offer, the current one marked by its
// child "select"), the wrapping page index, and the in-app order of a
// shelf good. One purchase waits for the server at a time.
#include <cstdint>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/ScrollRectLoopPages.h"

class SShelvesInfoData;

namespace TzUI::mall {

// Purchases of a shelf good (0 without a record).
int PurchaseTimes(uint32_t goodsId);
bool Bought(uint32_t goodsId);
// A good limited for life, a week or a day that was bought up to its limit.
bool LimitReached(const SShelvesInfoData& good);

// The page indicators: the copies made before are destroyed, and
// (count - 1) shown copies of the template are made beside it.
void MakeIndicators(const engine::Ref<engine::SceneObject>& tpl, std::vector<engine::Ref<engine::SceneObject>>& copies,
                    int count);
void SelectIndicator(const engine::Ref<engine::SceneObject>& tpl,
                     const std::vector<engine::Ref<engine::SceneObject>>& copies, int index);
// `now` moved by `step` over `count` offers, wrapping round.
int StepIndex(int now, int step, int count);

// The carousel on "window/scroll_info" of a window, its pages under
// "window/scroll_info/container".
engine::Ref<ScrollRectLoop<void>> AttachCarousel(engine::SceneObject* root);

// The first node that `first` picks goes to the front; then each node's
// Next is the one after it, the last one's the first (a ring).
template <class Node, class Pick>
void FrontAndRing(std::vector<Node>& nodes, Pick first) {
    auto chosen = std::find_if(nodes.begin(), nodes.end(), first);
    if (chosen != nodes.end() && chosen != nodes.begin()) {
        Node front = *chosen;
        nodes.erase(chosen);
        nodes.insert(nodes.begin(), std::move(front));
    }
    for (std::size_t k = 0; k < nodes.size(); ++k) nodes[k].Next = (k + 1) % nodes.size();
}

// The three pages from the node before `index` on: in the carousel's order
// once it has started, else the window's own; each page alive gets its node
// (`give`), is initialised and stands at its place in `own`.
template <class Page, class Node, class Give>
void FillPages(ScrollRectLoop<void>* carousel, std::vector<engine::Ref<Page>>& own, const std::vector<Node>& nodes, int index,
               Give give) {
    std::vector<Page*> pages;
    if (carousel != nullptr) pages = carousel->GetElementList<Page>();
    if (pages.empty())
        for (const engine::Ref<Page>& p : own) pages.push_back(p.get());
    std::size_t node = index == 0 ? nodes.size() - 1 : static_cast<std::size_t>(index - 1);
    for (std::size_t j = 0; j < own.size(); ++j) {
        Page* page = j < pages.size() ? pages[j] : nullptr;
        if (page != nullptr) {
            give(*page, nodes[node]);
            page->Init(nullptr);
            own[j] = engine::Ref<Page>(page);
        }
        node = nodes[node].Next;
    }
}

// A shelf good bought with real money: the platform item linked to it is
// ordered from the server (mode 4) with the checkout event and the window's
// checkout line. False (nothing sent) without a platform item or while
// another purchase waits; the caller then closes the wait indicator.
bool OrderInApp(const SShelvesInfoData& good, const std::string& checkoutLine);
// A shelf good bought with gold or gems the character holds: sent as mode 2;
// what it costs is reported once the server confirms. False (nothing sent)
// while another purchase waits.
bool BuyWithCurrency(const SShelvesInfoData& good);

}  // namespace TzUI::mall
