#pragma once
// SpriteSheetManager: sprites of the built-in resource folders by folder and
// sprite name (the first sprite of a name wins; loading again adds only new
// names).
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

class SpriteSheetManager {
public:
    static void Load(std::string_view path);
    static std::shared_ptr<engine::Sprite> GetSpriteByName(std::string_view path, std::string_view name);
};
