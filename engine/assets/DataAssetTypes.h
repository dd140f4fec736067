#pragma once
// engine::DataAssetTypes: the registry of data asset types. A data asset is
// stored in a bundle as bytes under a type name; the program registers, once,
// a decoder per type name that turns the bytes into its own record (like the
// component registry, this is program wiring and survives a world reset). A
// data asset whose type has no decoder loads as nothing, with a logged error.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class DataAssetTypes {
public:
    // Decodes the bytes of the asset named assetName; an empty result with an
    // error text when they are not a valid asset of the type.
    using Decoder = std::function<Asset(std::span<const uint8_t> bytes, std::string_view assetName, std::string& error)>;

    // Registers (or replaces) the decoder of a type name.
    static void Register(std::string typeName, Decoder decoder);
    static bool IsRegistered(std::string_view typeName);
    // Empty with an error text for an unregistered type or bad bytes.
    static Asset Decode(std::string_view typeName, std::span<const uint8_t> bytes, std::string_view assetName,
                        std::string& error);
};

}  // namespace engine
