#pragma once
// Service<I>: the one holder of a provider interface, for the parts that
// reach a provider above them or one not built yet. The interface is owned by
// the lowest part that calls it and names the part that provides it
// (`static constexpr std::string_view kProvider`); the shell wires every
// provider that exists at start-up, and a test wires its own stand-in:
//
//   Service<IHintPopup>::Get().CallHintUI(text);        // the provider, or the neutral answer
//   if (IFieldWorld* world = Service<IFieldWorld>::Find()) ...
//   Service<IHintPopup>::Wire(std::make_shared<HintPopupLink>());
//
// Get() answers the wired provider or, when none is wired, the interface's
// own neutral answers: an interface used through Get() is a class whose
// virtual operations give the neutral value (do nothing, false, null). Find()
// answers null when none is wired. The holder is reset with the world
// (Resettable), so every test starts with nothing wired.
//
// Main thread only.
#include <memory>
#include <string_view>
#include <type_traits>

#include "core/Resettable.h"

template <class I>
class Service {
    static_assert(std::is_convertible_v<decltype(I::kProvider), std::string_view>,
                  "a service interface names the part that provides it (kProvider)");

public:
    // The part that provides I (or will), as the interface names it.
    static constexpr std::string_view Provider() { return I::kProvider; }

    // The wired provider; null when none is.
    static I* Find() { return Slot().provider; }

    // The wired provider, else the interface's neutral answers.
    static I& Get() {
        if (I* provider = Slot().provider) return *provider;
        static I neutral;
        return neutral;
    }

    static bool IsWired() { return Slot().provider != nullptr; }

    // Wires a provider the holder keeps alive until it is replaced or the
    // world is reset.
    static void Wire(std::shared_ptr<I> provider) {
        Holder& s = Slot();
        s.provider = provider.get();
        s.owned = std::move(provider);
    }
    // Wires a provider that outlives its wiring (its owner unwires it, or it
    // lives longer than the world).
    static void Wire(I* provider) {
        Holder& s = Slot();
        s.owned = nullptr;
        s.provider = provider;
    }
    static void Unwire() { Wire(static_cast<I*>(nullptr)); }

private:
    struct Holder {
        std::shared_ptr<I> owned;
        I* provider = nullptr;
    };
    static Holder& Slot() { return Resettable<Holder>::Get(); }
};
