#include "assets/RequestIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

void RequestIcon::AddWaiting(const std::shared_ptr<RequestIcon>& request) {
    if (!request) return;
    request->m_next = m_next;
    m_next = request;
}

void RequestIcon::Reset() {
    m_next.reset();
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
