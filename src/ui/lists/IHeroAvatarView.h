#pragma once
// What a grid's hero list asks of the hero screens' avatar view, reached
// through Service<IHeroAvatarView>. Unwired: the elements keep their plain
// look.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace TzUI {

enum class EItemListType : int32_t;

class IHeroAvatarView {
public:
    static constexpr std::string_view kProvider = "ElementAvatar, the hero avatar view (src/ui/screens/hero)";
    virtual ~IHeroAvatarView() = default;

    // Draws the avatar of hero `heroTampleID` on one element node of a grid's
    // hero list (the list type, the second avatar style, every element node
    // of the grid); called when the grid is built or redrawn.
    virtual void HeroListElement(engine::SceneObject& element, EItemListType type, int heroTampleID, bool isAvatarV2,
                                 const std::vector<engine::SceneObject*>& all) {
        (void)element, (void)type, (void)heroTampleID, (void)isAvatarV2, (void)all;
    }
};

}  // namespace TzUI
