#pragma once
// The one place where the parts' interfaces meet their providers. A part
// that reaches a provider above it (or one not built yet) owns an interface,
// reached through Service<I> (core/Service.h); here the client wires every
// provider that exists, once at start-up. The providers not built yet keep
// their interfaces' neutral answers; each interface names the part that will
// provide it.
class ClientWiring {
public:
    // Wires the providers that exist: the system hint pop-up (HintUI) for the
    // script bridge and the battle preparation, the screen manager (MainUI)
    // for the player-local services, the receivers, the connection control
    // and the control events (their boxes and windows, closing every screen),
    // the server event dispatcher (ReceiveData) and the audio manager
    // (AudioMgr) for the return to login, the player settings
    // (GlobalPlayerSetting) for the battle, the mission manager of the field
    // world for the character manager, and the character manager's node entry
    // record for the request facade, the start-up sequence (StartGame) for the
    // script bridge, and the screens, settings and login for the SDK's
    // callbacks. Wiring again replaces the providers with new ones.
    static void WireProviders();

    // Enters every component type that templates and scenes name (the
    // engine's UI, camera, audio and render types, the screen framework and
    // lists, the staged presentation, the field world, the start-up and the
    // battery plug-in) and the shaders that ship with the client. Once,
    // before the first scene is built; again does no harm.
    static void RegisterComponents();
};
