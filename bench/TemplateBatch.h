/*
 * Wraps a ready template in a single completed request item when constructed, then answers every
 * lookup from that one item.
 */
#pragma once
// A finished request batch holding one UI template, for a screen's Init.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/IRequestAsset.h"

namespace benchsupport {

class TemplateBatch : public IRequestAsset {
public:
    TemplateBatch(std::string name, ObjectTemplatePtr row) {
        auto item = std::make_shared<RequestItem>(std::move(name), LoadingType::UI);
        item->OnComplete(AssetHandle::Make(row));
        m_Items.push_back(std::move(item));
    }
    const std::vector<std::shared_ptr<RequestItem>>& RequestList() const override { return m_Items; }
    // Both key lookups ignore their argument and give the one item; by index, 0 finds it while 1
    // or -1 gives null.
    std::shared_ptr<RequestItem> Item(std::string_view) const override { return m_Items[0]; }
    std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI) const override { return m_Items[0]; }
    std::shared_ptr<RequestItem> Item(int index) const override { return index == 0 ? m_Items[0] : nullptr; }

private:
    std::vector<std::shared_ptr<RequestItem>> m_Items;
};

}  // namespace benchsupport
