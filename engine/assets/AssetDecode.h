#pragma once
// How the engine turns stored asset bytes into asset objects, shared by the
// bundles and the built-in resources; and how asset names are matched.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"

namespace engine {

class Texture2D;

// Stored bytes of each kind:
//   template  a JSON object (an object template)
//   text      the bytes as they are
//   texture   JSON {"width": w, "height": h}
//   sprite    JSON {"rect": [x, y, w, h], "pivot": [x, y]} (pivot in pixels), cut
//             from `texture` when it is a sprite of a sheet
//   audio     JSON {"length": seconds, "frequency": hz, "channels": n}
//   manifest  the manifest JSON (AssetBundleManifest)
//   data      decoded by the registered decoder of dataType
// The object is named after the asset (its stem: the file-name part without
// the last extension) unless it carries a name of its own.
Asset DecodeAsset(AssetKind kind, std::string_view dataType, std::string_view name, std::span<const uint8_t> bytes,
                  const std::shared_ptr<Texture2D>& texture, std::string& error);

// The file-name part of a stored name without its last extension.
std::string AssetStem(std::string_view storedName);
// Whether a requested name finds a stored asset (see AssetBundle.h).
bool AssetNameMatches(std::string_view storedName, std::string_view requested);

}  // namespace engine
