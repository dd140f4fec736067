#pragma once
// SetupText: what the client learns before anything else. The deep link that
// launched it (scheme "corvanetz": LoginIP, LoginPort, Redirect, Show), the
// redirect file that names the bundle server (its "QM_558" or "default"
// line), the setup file on that server (review mode, minimum app version,
// login server, store addresses) and the client version text of the table
// folder ("clientversion", checked against the built-in versions).
//
// One instance per process, made on first use (Instance()); the start-up
// runs its routines one after the other: RedirectWithURLSchema,
// ParserSetupText, and after the patch CheckClientVersion. The redirect sets
// the bundle base address (VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH) from
// which the patch and the bundle manager load everything.
//
// Texts for the player go to OnErrorDelegate / OnForceUpdateVersion, routines
// that end once the player has dismissed them; without one a text is only
// logged. A deep-link LoginIP (a bare host), and the host of a deep-link
// Redirect (an http or https address), take effect only for hosts on the
// trusted-host list (a setting). Everything is reset with the world. Main
// thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

class SetupText {
public:
    static constexpr const char* REDIRECT_TAG = "QM_558";
    static constexpr const char* CLIENT_VERSION = "180417";
    static constexpr const char* BUNDLE_VERSION = "180417";
    static constexpr int APP_VERSION = 6;
    static constexpr const char* NetworkErrorMessage = "網路連線異常! 請確認網路狀態.";
    static constexpr const char* URL_SCHEME = "corvanetz";
    // The largest redirect and setup files read (docs/CONTENT.md): a larger
    // one is refused whole when it arrives.
    static constexpr uint64_t kMaxRedirectBytes = 64 * 1024;
    static constexpr uint64_t kMaxSetupBytes = 64 * 1024;

    using ErrorMessageDelegate = std::function<engine::Routine(std::string errorMessage)>;
    using ForceUpdateVersionDelegate = std::function<engine::Routine(std::string update_url, std::string message)>;

    // ---- settings ----
    // The redirect file's address when no deep link names one (the maker's
    // patch server; the client sets it from its configuration).
    static const std::string& REDIRECT_DEF_ADDRESS();
    static void SetREDIRECT_DEF_ADDRESS(std::string address);
    // Hosts a deep link may point the login or the redirect at.
    static const std::vector<std::string>& TrustedHosts();
    static void SetTrustedHosts(std::vector<std::string> hosts);
    static bool IsTrustedHost(std::string_view host);
    // An address starting "http://" or "https://" (any letter case).
    static bool IsWebAddress(std::string_view address);
    // The host of an address ("http://host:port/path" gives "host").
    static std::string HostOf(std::string_view address);

    // ---- process-wide fields ----
    static int& review();
    static int& link_review_page();
    static ErrorMessageDelegate& OnErrorDelegate();
    static ForceUpdateVersionDelegate& OnForceUpdateVersion();

    static SetupText* Instance();

    // ---- the instance's fields ----
    int ios_version = 6;
    int android_version = 6;
    std::optional<std::string> redirect_tag;
    std::optional<std::string> login;
    std::optional<std::string> port;
    std::optional<std::string> friday_update_url;
    std::optional<std::string> ios_update_url;
    std::optional<std::string> xapk_update_url;
    std::optional<std::string> android_update_url;
    std::optional<std::string> m_urlSchemaParams;
    bool IsDone = false;

    // Both login and port set (an empty text counts as set).
    bool IsRedirect() const { return login.has_value() && port.has_value(); }
    static std::string PlatformName() { return "Android"; }

    // ---- routines (each runs to its end inside the caller's routine) ----
    engine::Routine RedirectWithURLSchema();
    engine::Routine RedirectAssetBundleAddress(std::string redirectDefTextPath);
    engine::Routine ParserSetupText();
    engine::Routine ProcessCheckVersion();
    engine::Routine CheckClientVersion();

    // The value of a setup line for the update addresses: after the first
    // "=", cut before the first "#", trimmed.
    static std::string ParserURLParam(std::string_view line);
    // The data of the intent that launched the activity (empty without one).
    static std::string AndroidGetUrlSchemaParam();
    // Reads the lines whose name before "=" (trimmed) is "CLIENT_VERSION" or
    // "BUNDLE_VERSION" and takes their values as integers: a missing line
    // gives -1, a value that is not a number 0 (a line given twice: the last
    // one). Always true.
    static bool GetClientVersionString(std::string_view ClientVersionText, int& ClientVersion, int& BundleVersion);

    // What a redirect file names: its "QM_558" and "default" values and the
    // tag of its last line that has one; other tags are logged as skipped.
    struct RedirectContent {
        std::string versionPath;
        std::string defaultPath;
        std::string lastTag;
    };
    static RedirectContent ReadRedirectText(std::string_view text);
    // Takes the keys of a setup file's text into the fields (the force-update
    // test is the caller's). Both readers walk the text in place: what they
    // keep is only the values they take.
    void ReadSetupText(std::string_view text);
    static std::string GetPurchaseCurrency() { return "HKD"; }

private:
    engine::Routine RunError(std::string message);
};
