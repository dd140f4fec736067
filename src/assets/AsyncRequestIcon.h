#pragma once
// The icon batch: one item per icon name, further images of a name waiting in
// the item's chain. It keeps its items after a run.
#include <memory>
#include <string_view>

#include "assets/RequestAssetBase.h"
#include "assets/RequestIcon.h"

class AsyncRequestIcon : public RequestAssetBase {
public:
    // Adds the image's request: behind the item of that name while it has no
    // asset, served at once when it holds its asset, else a new item.
    void Add(std::string_view name, engine::Ref<engine::Image> image);
    // Resets every item from startIndex on; removes all items only from 0.
    // The callback stays.
    void Reset(int startIndex) override;
};
