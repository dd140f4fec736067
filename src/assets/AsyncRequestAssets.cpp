/*
 * Fills a request batch: asking again for a name with the kind of its first item returns that
 * item, while each named scene gets its own.
 */
#include "assets/AsyncRequestAssets.h"

AsyncRequestAssets::AsyncRequestAssets(std::string_view name, LoadingType type, Callback callback) {
    Add(name, type);
    m_Callback = std::move(callback);
}

void AsyncRequestAssets::Reset(int) {
    m_Callback = nullptr;
    m_requests.clear();
}

std::shared_ptr<RequestItem> AsyncRequestAssets::Add(std::string_view name, LoadingType loadingType) {
    // An empty name adds nothing and gives null, so the one-item constructor can leave a batch
    // with only its callback.
    if (name.empty()) return nullptr;
    for (const auto& item : m_requests) {
        if (item->name == name) {
            if (item->loadingType == loadingType) return item;
            break;
        }
    }
    auto item = std::make_shared<RequestItem>(std::string(name), loadingType);
    m_requests.push_back(item);
    return item;
}

void AsyncRequestAssets::AddUI(TzUI::UIName::EUI eUI) { Add(TzUI::UIName::GetUIName(eUI), LoadingType::UI); }

std::shared_ptr<RequestScene> AsyncRequestAssets::AddScene(std::string_view name, bool isAddtive) {
    auto item = std::make_shared<RequestScene>(std::string(name), isAddtive);
    // An unnamed scene stays out of the batch, yet the caller still receives an item, not null.
    if (!name.empty()) m_requests.push_back(item);
    return item;
}
