#pragma once
// TzUI::ElementStar: the position of one open star in a star row (the evolve
// window's row of five, the astrolabe's stars): a tap on it names the star.
#include "engine/Component.h"

namespace TzUI {

class ElementStar : public engine::Component {
public:
    ElementStar() = default;
    ElementStar(const ElementStar&) = default;

    int ID = 0;
};

}  // namespace TzUI
