#pragma once
// One requested icon sprite for one UI image. Further requests of the same icon
// made while it loads wait in a chain behind the item that is in the batch;
// the item's completion serves every image of the chain.
#include <memory>
#include <string>

#include "assets/RequestItem.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class RequestIcon : public RequestItem {
public:
    RequestIcon(std::string iconName, engine::Ref<engine::Image> iconImage)
        : RequestItem(std::move(iconName), LoadingType::UIIcon), image(std::move(iconImage)) {}

    RequestIcon(const RequestIcon&) = delete;
    RequestIcon& operator=(const RequestIcon&) = delete;
    // Frees the waiting chain one link at a time (a chain of thousands of rows
    // must not be freed by recursion).
    ~RequestIcon() override;

    std::shared_ptr<RequestIcon> m_next;  // the next request waiting for the same icon
    engine::Ref<engine::Image> image;     // the image that gets the sprite

    // Links `request` directly behind this item.
    void AddWaiting(const std::shared_ptr<RequestIcon>& request);

    // Drops the waiting chain, the asset and the image; the name stays.
    void Reset() override;
    // Gives every image of the chain that still exists the loaded sprite (none
    // when the load gave no sprite) and forgets the images; the item keeps no
    // asset afterwards (the sprite stays with the icon generator).
    void OnComplete(AssetHandle loadAsset) override;
};
