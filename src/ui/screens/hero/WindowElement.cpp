/*
 * Fills a window with the icon and owned amount of each element stone, and drives a separate
 * demand view with an icon and two number texts. GetChilds must run before Init: it collects
 * images and texts in element order, and Init pairs a list position with an item id. DemandElement
 * keeps its nodes hidden until SetActive shows them.
 */
#include "ui/screens/hero/WindowElement.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {
// Element folders and names, by element number 01 to 04.
constexpr const char* kElements[4][2] = {{"element01/area_water", "water"}, {"element02/area_fire", "fire"},
                                         {"element03/area_wind", "wind"},   {"element04/area_wood", "wood"}};
}  // namespace

WindowElement::WindowElement() { m_BtnCD = 1.0f; }

void WindowElement::GetChilds() {
    engine::SceneObject* root = gameObject();
    for (const auto& [folder, name] : kElements)
        for (int g = 1; g <= KINDS_PER_ELEMENT; ++g) {
            // For the first water stone this gives
            // "window/area_content/element01/area_water/water01/", under which the icon is
            // "icon_water01" and the amount "num_water01".
            const std::string stone = engine::Format("window/area_content/{0}/{1}{2:D2}/", folder, name, g);
            // The lookup of the stone itself needs the path without its final slash.
            if (!root->FindChild(stone.substr(0, stone.size() - 1))) continue;
            if (engine::Ref<engine::Image> icon = heroview::Find<engine::Image>(root, stone + engine::Format("icon_{0}{1:D2}", name, g)))
                m_imgList.push_back(icon);
            if (engine::Ref<engine::Text> text = heroview::Find<engine::Text>(root, stone + engine::Format("num_{0}{1:D2}", name, g)))
                m_textList.push_back(text);
        }
}

void WindowElement::Init() {
    const ItemQueryTable* items = QueryDB::Item();
    // The window's own loader is preferred and the common one is the fallback; with neither, the
    // amounts are still written.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    for (int k = 0; k < KINDS_OF_ELEMENT * KINDS_PER_ELEMENT; ++k) {
        // Ids run on without a gap between elements, so the second element starts at k =
        // KINDS_PER_ELEMENT. Skipping an id without a row does not shift later ones, because the
        // position comes from k.
        const int id = STAR_STONE_STARTID + k;
        const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr;
        if (row == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(k);
        if (!row->m_Icon.empty() && loader != nullptr && at < m_imgList.size())
            loader->RequestIcon(row->m_Icon.view(), m_imgList[at]);
        const int owned = heroview::OwnedAmount(EItemContainerType::eICT_StarStone, id);
        if (at < m_textList.size() && m_textList[at]) m_textList[at]->SetText(std::to_string(owned));
    }
}

DemandElement::DemandElement(engine::SceneObject* elementTsPos, engine::SceneObject* elementTs)
    : m_tsElementPos(elementTsPos), m_tsElement(elementTs) {
    // Without an element node the child references stay empty, which is why Reset tests each one
    // before using it.
    if (elementTs != nullptr) {
        m_imgIcon = heroview::Find<engine::Image>(elementTs, "icon");
        m_tsAreaNumber = elementTs->FindChild("area_number");
        m_textConsume = heroview::Find<engine::Text>(elementTs, "area_number/num_consume");
        m_textReserve = heroview::Find<engine::Text>(elementTs, "area_number/num_reserve");
    }
    Show(m_tsElement, false);
}

void DemandElement::SetActive(bool active) {
    Show(m_tsElement, active);
    Show(m_tsAreaNumber, active);
}

// Clears the old icon and numbers as well as hiding the node, so that a later SetActive(true) does
// not show the previous demand.
void DemandElement::Reset() {
    if (m_imgIcon) m_imgIcon->SetSprite(nullptr);
    if (m_textConsume) m_textConsume->SetText("");
    if (m_textReserve) m_textReserve->SetText("");
    Show(m_tsElement, false);
}

}  // namespace TzUI
