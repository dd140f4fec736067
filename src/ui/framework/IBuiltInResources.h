#pragma once
// The application's built-in resources as the common windows load them,
// reached through Service<IBuiltInResources>. Unwired: none is found.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace TzUI {

class IBuiltInResources {
public:
    static constexpr std::string_view kProvider = "the built-in resources of the resource loader (src/assets)";
    virtual ~IBuiltInResources() = default;

    // An object template of the built-in resources ("UI/HintUI"); null when missing.
    virtual std::shared_ptr<const nlohmann::json> Template(const std::string& path) {
        (void)path;
        return nullptr;
    }
};

}  // namespace TzUI
