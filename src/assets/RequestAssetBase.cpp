/*
 * Looks up the items of a batch and sets its completion callback; the lookup by screen goes
 * through the one by name, so both return the first match.
 */
#include "assets/RequestAssetBase.h"

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/text/Format.h"

std::shared_ptr<RequestItem> RequestAssetBase::Item(std::string_view name) const {
    for (const auto& item : m_requests)
        if (item->name == name) return item;
    return nullptr;
}

std::shared_ptr<RequestItem> RequestAssetBase::Item(TzUI::UIName::EUI eUI) const {
    return Item(std::string_view(TzUI::UIName::GetUIName(eUI)));
}

std::shared_ptr<RequestItem> RequestAssetBase::Item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_requests.size()) return nullptr;
    return m_requests[static_cast<size_t>(index)];
}

void RequestAssetBase::SetCallback(Callback callback) {
    // The check runs before the move because the log names the type of the incoming callback,
    // which the move takes away.
    if (callback && m_Callback)
        engine::Log::Error(engine::Format(" m_Callback override by: {0} ",
                                          engine::DisplayTypeName(callback.target_type().name())));
    m_Callback = std::move(callback);
}
