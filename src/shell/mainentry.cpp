/*
 * Drives the native network core from the engine's component callbacks. Awake builds and
 * initialises the receiver, Start hooks the new-character handler and then starts the script
 * bridge, and Update hands the core the running time each frame. OnDestroy shuts the connections
 * and the Lua state down through the same bridge. The debug log text and its scroll position are
 * static state shared by all callers.
 */
#include "shell/mainentry.h"

#include <limits>

#include "core/LOG.h"
#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"

namespace {
struct MainEntryStatics {
    std::string logtext;
    engine::Vector2 scrollPosition{0.0f, 0.0f};
};
MainEntryStatics& Statics() { return Resettable<MainEntryStatics>::Get(); }
}  // namespace

mainentry::mainentry() : StartDate(engine::Clock::LocalNowTicks()) {}
mainentry::~mainentry() = default;

std::string& mainentry::logtext() { return Statics().logtext; }
engine::Vector2& mainentry::scrollPosition() { return Statics().scrollPosition; }

// The tick difference is divided by ten million: 25,000,000 ticks give 2.5 seconds.
float mainentry::ElapsedSeconds() const {
    const std::int64_t ticks = engine::Clock::LocalNowTicks() - StartDate;
    return static_cast<float>(ticks) / 10000000.0f;
}

void mainentry::Awake() {
    engine::Log::Info("<color=blue>mainentry::Awake</color>");
    // Until this runs, receiver() returns null.
    m_receveData = std::make_unique<ReceiveData>();
    m_receveData->Init();
}

void mainentry::Start() {
    // The handler is set before the bridge starts, so a report raised during start-up already
    // finds it.
    NetworkStatus::d_CreateCharacter() = NetworkStatus::delegate_Function(this, &mainentry::OnCreateNewCharacter);
    NativeBridge::initial();
    engine::Log::Info("mainentry End...");
}

// The core gets the total time since construction, not the length of the frame.
void mainentry::Update() { NativeBridge::CsUpdateEventQueue(ElapsedSeconds()); }

void mainentry::OnCreateNewCharacter() {
    ReceiveData::ms_NeedCreateNewCharacter() = true;
    LOG::logD("run OnCreateNewCharacter", e_cs);
}

void mainentry::UILogDebug(std::string msg, bool bIsError) {
    if (msg.find('\n') == std::string::npos) msg += "\n";
    const int seconds = static_cast<int>(engine::Clock::UnixSeconds());
    logtext() += engine::Format("[{0:0.00}] {1}", seconds, msg);
    scrollPosition().y = std::numeric_limits<float>::infinity();
    if (bIsError) engine::Log::Error(msg);
    else engine::Log::Info(msg);
}

void mainentry::OnDestroy() {
    LOG::logD("CsCloseServerConnection login", e_cs);
    NativeBridge::CsCloseServerConnection(1);
    LOG::logD("CsCloseServerConnection world", e_cs);
    NativeBridge::CsCloseServerConnection(2);
    LOG::logD("LuaClose", e_cs);
    NativeBridge::LuaClose();
    engine::Log::Info("mainentry::OnDestroy Complete");
}
