#include "core/RefreshBroadcast.h"

#include "core/Resettable.h"

namespace {
struct Listeners {
    engine::DelegateChain<void(TzUI::ERefresh)> chain;
};
engine::DelegateChain<void(TzUI::ERefresh)>& Chain() { return Resettable<Listeners>::Get().chain; }
}  // namespace

// The chain calls the listeners as they were when the call began.
void RefreshBroadcast::Raise(TzUI::ERefresh code) { Chain()(code); }

void RefreshBroadcast::Listen(const Listener& listener) {
    auto& chain = Chain();
    if (!chain.Contains(listener)) chain.Append(listener);
}

void RefreshBroadcast::StopListening(const Listener& listener) { Chain().RemoveLast(listener); }
