#pragma once
// engine::Animator: the animator component with its controller asset. The
// stand-in keeps which controller it runs and whether it is enabled; state
// machines, parameters and animation events are not there yet.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

// An animator controller asset, known by its name (its resource path).
class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

class Animator : public Component {
public:
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
};

}  // namespace engine
