#pragma once
// engine::Shader: a shader known by name. Find answers the shaders that ship
// with the program (registered at start-up with Register, reset with the
// world) and null for any other name.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    explicit Shader(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    bool isSupported() const { return true; }

    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::string name);

private:
    std::string m_Name;
};

}  // namespace engine
