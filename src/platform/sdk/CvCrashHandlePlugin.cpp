/*
 * Collects failures from the engine log and from std::terminate and passes them to static methods
 * of the Android crash handler class. Awake publishes the instance and installs both hooks; Start
 * then checks for the class and sets the flag that opens Forward, the gate for the reports and the
 * game-start, redirect and file data. Calls made before that are dropped, not queued.
 */
#include "platform/sdk/CvCrashHandlePlugin.h"

#include <exception>

#include "core/Resettable.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "native/sdk/AndroidJava.h"

namespace {

struct CrashState {
    engine::Ref<CvCrashHandlePlugin> mSingleton;
};
CrashState& State() { return Resettable<CrashState>::Get(); }

// The engine's log-type numbers as the handler sees them.
int LogTypeNumber(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return 0;
        case engine::LogType::Assert: return 1;
        case engine::LogType::Warning: return 2;
        case engine::LogType::Log: return 3;
        case engine::LogType::Exception: return 4;
    }
    // A value outside the enum counts as an ordinary log line, which HandleLog does not forward.
    return 3;
}

// Keeps the handler that was active before OnTerminate, so that it still gets its turn.
std::terminate_handler& PreviousTerminate() {
    static std::terminate_handler previous = nullptr;
    return previous;
}

// An exception that ends the program is reported before the program ends.
[[noreturn]] void OnTerminate() {
    // Terminate can also be called with no exception in flight; then there is nothing to report
    // and only the handlers below run.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is the way to reach the message inside an exception_ptr.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            CvCrashHandlePlugin::HandleUnhandledException("", e.what());
        } catch (...) {
            CvCrashHandlePlugin::HandleUnhandledException("", "unknown exception");
        }
    }
    if (std::terminate_handler previous = PreviousTerminate()) previous();
    // A terminate handler must not return, so this ends the program if there was no previous
    // handler or it came back.
    std::abort();
}

}  // namespace

CvCrashHandlePlugin::~CvCrashHandlePlugin() {
    // 0 means that Awake never registered a listener.
    if (m_LogListener != 0) engine::Log::RemoveListener(m_LogListener);
}

CvCrashHandlePlugin* CvCrashHandlePlugin::Instance() { return State().mSingleton.get(); }

void CvCrashHandlePlugin::Awake() {
    State().mSingleton = engine::Ref<CvCrashHandlePlugin>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Ref<CvCrashHandlePlugin> self(this);
    m_LogListener = engine::Log::AddListener([self](engine::LogType type, std::string_view text) {
        if (CvCrashHandlePlugin* plugin = self.get()) plugin->HandleLog(std::string(text), "", LogTypeNumber(type));
    });
    // Installed once per process. A second installation would store OnTerminate as its own
    // predecessor, and it would then call itself without end.
    static const bool installed = [] {
        PreviousTerminate() = std::set_terminate(&OnTerminate);
        return true;
    }();
    (void)installed;
}

void CvCrashHandlePlugin::Start() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    if (!native::AndroidJava::HasClass(kCrashHandlerClass)) return;
    // Must be set before CollectSystemInfo, which returns at once without it.
    CrashHandlePlugin = true;
    engine::Log::Info("CvCrashHandlePlugin Android Init");
    CollectSystemInfo();
}

void CvCrashHandlePlugin::CollectSystemInfo() {
    if (!CrashHandlePlugin) return;
    native::AndroidJava::CallStatic(kCrashHandlerClass, "setGLInfo", {"OpenGL ES 3.0 (headless)"});
}

void CvCrashHandlePlugin::Forward(const std::string& method, std::vector<std::string> args) {
    CvCrashHandlePlugin* plugin = Instance();
    if (plugin == nullptr || !plugin->CrashHandlePlugin) return;
    native::AndroidJava::CallStatic(kCrashHandlerClass, method, std::move(args));
}

void CvCrashHandlePlugin::ExceptionCrash(const std::string& type, const std::string& stackTrace,
                                         const std::string& condition) {
    Forward("exceptionCrash", {type, stackTrace, condition});
}

void CvCrashHandlePlugin::LOG_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                                        const std::string& _kServerId, const std::string& _kServerName,
                                        const std::string& _kJsonOthers) {
    Forward("log_GameStart", {_kAccountId, _kCharacterId, _kServerId, _kServerName, _kJsonOthers});
}

void CvCrashHandlePlugin::LOG_Redirect(const std::string& tag, const std::string& client_ver,
                                       const std::string& bundle_ver, const std::string& ip, const std::string& port,
                                       const std::string& patch) {
    Forward("setRedirectInfo", {tag, client_ver, bundle_ver, ip, port, patch});
}

void CvCrashHandlePlugin::IncludeFile(const std::string& tag, const std::string& path) {
    Forward("includeFile", {tag, path});
}

void CvCrashHandlePlugin::TestCrash() { Forward("testCrash", {}); }

void CvCrashHandlePlugin::HandleLog(const std::string& condition, const std::string& stackTrace, int logType) {
    std::lock_guard<std::mutex> lock(mLogLock);
    // Only asserts (1) and exceptions (4) pass; an ordinary error has number 0 and stays in the
    // log.
    if (logType != 1 && logType != 4) return;
    engine::Log::Info("CvCrashHandlePlugin LogCallback");
    if (condition != kIgnoredCondition) ExceptionCrash("ExceptionLog", stackTrace, condition);
}

void CvCrashHandlePlugin::HandleUnhandledException(const std::string& stackTrace, const std::string& message) {
    if (Instance() == nullptr) return;
    // The message travels in the condition slot, the last of the three arguments.
    ExceptionCrash("UnhandledException", stackTrace, message);
}
