#pragma once
// engine::UIEvent: the listener list of a UI control (a button's click, a
// toggle's change). Listeners are delegates, so one can be removed again by
// naming the same object and member function; any other callable can be added
// too (it is then removed only by RemoveAllListeners).
//
// Listeners are added at run time and are not part of a control's template:
// a copied control (Object::Instantiate) starts with no listeners.
#include <type_traits>
#include <utility>

#include "engine/Delegate.h"

namespace engine {

template <class Sig>
class UIEvent;

template <class... Args>
class UIEvent<void(Args...)> {
public:
    using Listener = Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;

    void AddListener(Listener listener) {
        if (listener) m_Chain.Append(std::move(listener));
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && std::is_invocable_v<F&, Args...>)
    void AddListener(F&& f) {
        m_Chain.Append(Listener::FromCallable(std::forward<F>(f)));
    }
    bool RemoveListener(const Listener& listener) { return m_Chain.RemoveLast(listener); }
    void RemoveAllListeners() { m_Chain = DelegateChain<void(Args...)>(); }
    int GetListenerCount() const { return static_cast<int>(m_Chain.Count()); }

    // Calls every listener in the order added (on the list as it was when the
    // call began).
    void Invoke(Args... args) const { m_Chain(args...); }

private:
    DelegateChain<void(Args...)> m_Chain;
};

}  // namespace engine
