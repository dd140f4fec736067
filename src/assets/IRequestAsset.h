#pragma once
// A finished request batch as its requester reads it.
#include <memory>
#include <string_view>
#include <vector>

#include "assets/RequestItem.h"
#include "ui/framework/UIName.h"

class IRequestAsset {
public:
    virtual ~IRequestAsset() = default;

    // The batch's own item list (not a copy), in the order items were added.
    virtual const std::vector<std::shared_ptr<RequestItem>>& RequestList() const = 0;
    // The first item whose name equals `name` (exact, case-sensitive), else null.
    virtual std::shared_ptr<RequestItem> Item(std::string_view name) const = 0;
    // The first item named after the template of that screen, else null.
    virtual std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI eUI) const = 0;
    // The item at index (from 0); null outside the list.
    virtual std::shared_ptr<RequestItem> Item(int index) const = 0;
};
