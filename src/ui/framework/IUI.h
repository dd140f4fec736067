#pragma once
// TzUI::IUI: what every screen and list element offers: its root node.
namespace engine {
class Transform;
}

namespace TzUI {

class IUI {
public:
    virtual ~IUI() = default;
    virtual engine::Transform* GetTransform() = 0;
};

}  // namespace TzUI
