/*
 * Serves one loaded icon sprite to the images waiting in a chain of requests, and takes that chain
 * apart in a loop.
 */
#include "assets/RequestIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

// Drops `chain`, unlinking each link that nothing else holds before it goes,
// so no link's destruction reaches the next.
void ReleaseChain(std::shared_ptr<RequestIcon> chain) {
    while (chain && chain.use_count() == 1) {
        // Taking m_next out first leaves the link's destructor nothing to release. A link that is
        // also held elsewhere ends the loop and keeps its followers.
        std::shared_ptr<RequestIcon> next = std::move(chain->m_next);
        chain = std::move(next);
    }
}

}  // namespace

RequestIcon::~RequestIcon() { ReleaseChain(std::move(m_next)); }

void RequestIcon::AddWaiting(const std::shared_ptr<RequestIcon>& request) {
    if (!request) return;
    // Adding B and then C to A gives the order A, C, B.
    request->m_next = m_next;
    m_next = request;
}

void RequestIcon::Reset() {
    ReleaseChain(std::move(m_next));
    asset.Reset();
    image = nullptr;
}

void RequestIcon::OnComplete(AssetHandle loadAsset) {
    std::shared_ptr<engine::Sprite> sprite = loadAsset.As<engine::Sprite>();
    asset = std::move(loadAsset);
    for (RequestIcon* r = this; r != nullptr; r = r->m_next.get()) {
        if (r->image) r->image->SetSprite(sprite);
        r->image = nullptr;
    }
    asset.Reset();
    image = nullptr;
}
