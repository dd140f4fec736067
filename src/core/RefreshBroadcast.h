#pragma once
// The one road of refresh codes. A part that changed what the screens show
// raises the code here, whatever its layer; the screen manager listens while
// it exists and hands the code to the screens (MainUI::OnRefresh: the top
// screen, every window, then the hub). Listeners are told in the order they
// subscribed; they are reset with the world.
#include "engine/Delegate.h"
#include "ui/framework/ERefresh.h"

class RefreshBroadcast {
public:
    using Listener = engine::Delegate<void(TzUI::ERefresh)>;

    // Tells every listener of the code.
    static void Raise(TzUI::ERefresh code);
    // Adds a listener; one already listening is not added twice.
    static void Listen(const Listener& listener);
    static void StopListening(const Listener& listener);
};
