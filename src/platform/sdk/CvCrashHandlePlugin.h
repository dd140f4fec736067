#pragma once
// CvCrashHandlePlugin: forwards crash and error reports, the game-start data
// and the redirect data to the Android crash handler class
// "com.corvane.plugin.CrashHandler". It lives on the start-up object for the
// whole run. When it wakes it listens to every engine log line (asserts and
// exceptions are forwarded, one at a time) and to exceptions that end the
// program; when it starts on Android it takes the handler's instance and
// reports the graphics device. Before that, and on other platforms, every
// forwarder does nothing.
#include <mutex>
#include <string>

#include "engine/Component.h"

class CvCrashHandlePlugin : public engine::Component {
public:
    static constexpr const char* kCrashHandlerClass = "com.corvane.plugin.CrashHandler";
    // A driver message that is no crash and is not forwarded.
    static constexpr const char* kIgnoredCondition =
        "OPENGL NATIVE PLUG-IN ERROR: GL_INVALID_ENUM: enum argument out of range";

    ~CvCrashHandlePlugin() override;

    // The live instance (null before it wakes and after it is gone).
    static CvCrashHandlePlugin* Instance();

    static void ExceptionCrash(const std::string& type, const std::string& stackTrace, const std::string& condition);
    static void LOG_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                              const std::string& _kServerId, const std::string& _kServerName,
                              const std::string& _kJsonOthers);
    static void LOG_Redirect(const std::string& tag, const std::string& client_ver, const std::string& bundle_ver,
                             const std::string& ip, const std::string& port, const std::string& patch);
    static void IncludeFile(const std::string& tag, const std::string& path);
    static void TestCrash();
    void CollectSystemInfo();

    // Whether the Android handler was taken when the component started.
    bool HasHandler() const { return CrashHandlePlugin; }

    // The two handlers (the engine's log lines, an exception that ends the program).
    void HandleLog(const std::string& condition, const std::string& stackTrace, int logType);
    static void HandleUnhandledException(const std::string& stackTrace, const std::string& message);

protected:
    void Awake() override;
    void Start() override;

private:
    // Forwards to a static method of the handler class, when this instance has it.
    static void Forward(const std::string& method, std::vector<std::string> args);

    std::mutex mLogLock;
    bool CrashHandlePlugin = false;
    int m_LogListener = 0;
};
