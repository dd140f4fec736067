#pragma once
// engine::Shader: a shader known by name. Find answers the shaders that ship
// with the program (registered at start-up with Register, reset with the
// world) and null for any other name. PropertyToID gives the id of a property
// name: the same id for the same name in every run (a hash of the name), so
// ids kept in static fields stay valid across world resets.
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

    static int PropertyToID(std::string_view name);
    // The name of an id PropertyToID has given (empty for any other id).
    static std::string PropertyName(int id);

private:
    std::string m_Name;
};

}  // namespace engine
