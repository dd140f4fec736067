/*
 * Keeps one process-wide map from type name to decoder and turns stored bytes into assets through
 * it. Register fills the map; Decode looks the name up, runs the decoder and turns a
 * std::exception thrown by it into an empty asset with an error text.
 */
#include "engine/assets/DataAssetTypes.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so registrations made while other static objects are set up find it ready.
std::map<std::string, DataAssetTypes::Decoder, std::less<>>& Decoders() {
    static std::map<std::string, DataAssetTypes::Decoder, std::less<>> decoders;
    return decoders;
}
}  // namespace

void DataAssetTypes::Register(std::string typeName, Decoder decoder) { Decoders()[std::move(typeName)] = std::move(decoder); }

bool DataAssetTypes::IsRegistered(std::string_view typeName) { return Decoders().count(typeName) != 0; }

Asset DataAssetTypes::Decode(std::string_view typeName, std::span<const uint8_t> bytes, std::string_view assetName,
                             std::string& error) {
    auto it = Decoders().find(typeName);
    // An empty std::function counts as no decoder, since calling it would throw.
    if (it == Decoders().end() || !it->second) {
        error = "no decoder for the data type " + std::string(typeName);
        return {};
    }
    try {
        Asset a = it->second(bytes, assetName, error);
        if (!a && error.empty()) error = "not a valid " + std::string(typeName);
        return a;
    } catch (const std::exception& e) {
        error = std::string(typeName) + ": " + e.what();
        return {};
    }
}

}  // namespace engine
