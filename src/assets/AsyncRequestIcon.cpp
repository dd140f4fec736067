/*
 * Lets many images wait on one icon item, so a name is requested once however many images show it.
 */
#include "assets/AsyncRequestIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

void AsyncRequestIcon::Add(std::string_view name, engine::Ref<engine::Image> image) {
    std::shared_ptr<RequestItem> found = Item(name);
    if (auto icon = std::dynamic_pointer_cast<RequestIcon>(found)) {
        if (!icon->asset) {
            icon->AddWaiting(std::make_shared<RequestIcon>(std::string(name), std::move(image)));
        } else if (image) {
            // The sprite is already here, so the image is served now and nothing is queued.
            image->SetSprite(icon->asset.As<engine::Sprite>());
        }
        return;
    }
    m_requests.push_back(std::make_shared<RequestIcon>(std::string(name), std::move(image)));
}

void AsyncRequestIcon::Reset(int startIndex) {
    for (size_t i = startIndex < 0 ? 0 : static_cast<size_t>(startIndex); i < m_requests.size(); ++i)
        m_requests[i]->Reset();
    // Only exactly 0 empties the list: -1 also resets every item, but keeps them all.
    if (startIndex == 0) m_requests.clear();
}
