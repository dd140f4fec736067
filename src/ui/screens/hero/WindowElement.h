#pragma once
// TzUI::WindowElement: the star-stone window "window_element" of the
// astrolabe: the sixteen star stones (water, fire, wind, wood, four grades
// each; items 17533 to 17548) with their icons and the amounts the player
// holds in the star-stone container.
//
// TzUI::DemandElement: one cost entry of the astrolabe's cost row (a plain
// record over its nodes): icon "icon", number area "area_number" with the
// amount needed "num_consume" and the amount held "num_reserve".
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class WindowElement : public WindowUI {
public:
    static constexpr int KINDS_OF_ELEMENT = 4;
    static constexpr int KINDS_PER_ELEMENT = 4;
    static constexpr int STAR_STONE_STARTID = 17533;

    WindowElement();
    WindowElement(const WindowElement&) = default;

    void GetChilds() override;
    void Init() override;

    const std::vector<engine::Ref<engine::Text>>& Texts() const { return m_textList; }

private:
    std::vector<engine::Ref<engine::Image>> m_imgList;
    std::vector<engine::Ref<engine::Text>> m_textList;
};

class DemandElement {
public:
    // Finds the nodes below the element, then hides it.
    DemandElement(engine::SceneObject* elementTsPos, engine::SceneObject* elementTs);

    // Shows or hides the element and its number area together.
    void SetActive(bool active);
    // Icon picture cleared, both texts emptied, element hidden.
    void Reset();

    engine::Ref<engine::SceneObject> m_tsElementPos;
    engine::Ref<engine::SceneObject> m_tsElement;
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::SceneObject> m_tsAreaNumber;
    engine::Ref<engine::Text> m_textConsume;
    engine::Ref<engine::Text> m_textReserve;
};

}  // namespace TzUI
