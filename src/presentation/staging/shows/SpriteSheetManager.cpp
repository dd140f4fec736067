/*
 * Keeps sprites in a map from path to sprite name, which Load fills and GetSpriteByName only
 * reads. A lookup does not load, so Load must have run for the same path string before it.
 */
#include "presentation/staging/shows/SpriteSheetManager.h"

#include <map>

#include "core/Resettable.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"

namespace {

struct Sheets {
    std::map<std::string, std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>, std::less<>> spriteSheets;
};

Sheets& State() { return Resettable<Sheets>::Get(); }

}  // namespace

void SpriteSheetManager::Load(std::string_view path) {
    // The path gets its entry even when no sprite comes; lookups there then fail at the name.
    auto& sheet = State().spriteSheets[std::string(path)];
    for (const engine::Asset& asset : engine::Resources::LoadAll(path, engine::AssetType(engine::AssetKind::Sprite)))
        if (std::shared_ptr<engine::Sprite> sprite = asset.As<engine::Sprite>())
            sheet.try_emplace(sprite->name(), sprite);
}

std::shared_ptr<engine::Sprite> SpriteSheetManager::GetSpriteByName(std::string_view path, std::string_view name) {
    auto& sheets = State().spriteSheets;
    auto it = sheets.find(path);
    if (it == sheets.end()) return nullptr;
    auto found = it->second.find(name);
    return found != it->second.end() ? found->second : nullptr;
}
