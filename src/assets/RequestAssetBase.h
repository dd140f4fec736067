#pragma once
// The base of the request batches: the items in the order they were added,
// the one completion callback and the batch's state. The loader's queue sets
// the state and runs the batch; requesters read the finished batch through
// IRequestAsset.
#include <memory>
#include <string_view>
#include <vector>

#include "assets/IAsyncRequestLoad.h"
#include "assets/IRequestAsset.h"
#include "assets/IRequestLoad.h"

class RequestAssetBase : public IRequestLoad, public IRequestAsset {
public:
    using Callback = IAsyncRequestLoad::Callback;

    RequestState State() const override { return m_State; }
    void SetState(RequestState state) { m_State = state; }
    bool IsRequestValid() const override { return !m_requests.empty(); }

    // ---- IRequestAsset ----
    const std::vector<std::shared_ptr<RequestItem>>& RequestList() const override { return m_requests; }
    std::shared_ptr<RequestItem> Item(std::string_view name) const override;
    std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI eUI) const override;
    std::shared_ptr<RequestItem> Item(int index) const override;

    // The completion callback (null when none).
    const Callback& GetCallback() const { return m_Callback; }
    // Replaces the callback; replacing a set callback by another logs
    // " m_Callback override by: {0} ". Null clears it without a log.
    void SetCallback(Callback callback);
    // True exactly while the batch is idle (RequestState::None).
    bool IsReady() const { return m_State == RequestState::None; }

protected:
    friend class ResourceLoader;  // its chunk routines share the items of a batch
    std::vector<std::shared_ptr<RequestItem>> m_requests;
    Callback m_Callback;
    RequestState m_State = RequestState::None;
};
