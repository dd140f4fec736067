/*
 * Settles at start-up where the client downloads its assets and which server it logs in to. The
 * deep link or the default redirect file sets the download path, then setup.txt under that path
 * supplies the login, version and update values, and a separate check compares the built version
 * with the fetched one. Settings and delegates sit in one process-wide state, while values that
 * were read are kept on the SetupText object. Messages go out through the delegates and are
 * awaited. The redirect has to run before the setup file, whose address is built from the download
 * path.
 */
#include "assets/SetupText.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/DBGenerator.h"
#include "core/Resettable.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "native/sdk/AndroidJava.h"

namespace {

constexpr const char* kCodeR2 = "code:R2 網路連線異常! 請確認網路狀態.";
constexpr const char* kForceUpdateText = "有新的遊戲版本!\n請到<遊戲商店>進行更新!";

struct SetupState {
    // The maker's patch server; the client's configuration names the real one.
    std::string redirectDefAddress = "http://127.0.0.1/patch/zn_hk.txt";
    std::vector<std::string> trustedHosts = {"127.0.0.1", "localhost"};
    int review = 0;
    int linkReviewPage = 0;
    SetupText::ErrorMessageDelegate onError;
    SetupText::ForceUpdateVersionDelegate onForceUpdate;
    std::unique_ptr<SetupText> instance;
};
SetupState& State() { return Resettable<SetupState>::Get(); }

std::string Show(const std::optional<std::string>& text) { return text ? *text : std::string(); }

// Calls f with each line of the text split at LF (and CR when asked), empty
// lines dropped; the lines are views of the text.
template <class F>
void ForEachLine(std::string_view text, bool atCR, F&& f) {
    std::size_t begin = 0;
    // The index runs one step past the end so that a last line without a line feed is passed on
    // too. For "a\n\nb" the calls are f("a") at index 1, nothing at 2 because the line is empty,
    // and f("b") at 4.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && !(atCR && text[i] == '\r')) continue;
        if (i > begin) f(text.substr(begin, i - begin));
        begin = i + 1;
    }
}

// The first two parts of a line split at any of the separators (the rest is
// never used), and whether there are two.
struct TwoParts {
    std::string_view first;
    std::string_view second;
    bool two = false;
};
// With the separators "=#", "port=8080#main" gives "port" and "8080", and the rest is dropped.
// "port=" still counts as two parts, the second being empty. A line without a separator comes back
// whole in first. The parts are views, so the line's text must outlive them.
TwoParts FirstTwo(std::string_view line, std::string_view separators) {
    const std::size_t a = line.find_first_of(separators);
    if (a == std::string_view::npos) return {line, {}, false};
    const std::size_t b = line.find_first_of(separators, a + 1);
    return {line.substr(0, a), line.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1),
            true};
}

// A decimal 32-bit value, or 0.
int NumberOr0(std::string_view text) {
    int value = 0;
    // Zero stands both for a real 0 and for text that is no number, so callers cannot tell the two
    // apart.
    return engine::TryParseInt(engine::Trim(text), value) ? value : 0;
}

void Quit() { engine::App::RequestQuit(); }

}  // namespace

// ---- settings and fields ----

const std::string& SetupText::REDIRECT_DEF_ADDRESS() { return State().redirectDefAddress; }
void SetupText::SetREDIRECT_DEF_ADDRESS(std::string address) { State().redirectDefAddress = std::move(address); }
const std::vector<std::string>& SetupText::TrustedHosts() { return State().trustedHosts; }
void SetupText::SetTrustedHosts(std::vector<std::string> hosts) { State().trustedHosts = std::move(hosts); }

// The whole host must equal a listed one, letter case aside. "LOCALHOST" matches "localhost",
// while "localhost:80" does not, so a port has to be removed first, as HostOf does.
bool SetupText::IsTrustedHost(std::string_view host) {
    if (host.empty()) return false;
    for (const std::string& trusted : TrustedHosts())
        if (engine::ToLower(trusted) == engine::ToLower(host)) return true;
    return false;
}

bool SetupText::IsWebAddress(std::string_view address) {
    const std::string lower = engine::ToLower(engine::Trim(address));
    // rfind with position 0 can match only at the very start, which makes it a prefix test. The
    // text was trimmed and lowered before, so leading blanks and capitals do not matter.
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

std::string SetupText::HostOf(std::string_view address) {
    std::string_view rest = engine::Trim(address);
    if (size_t scheme = rest.find("://"); scheme != std::string_view::npos) rest = rest.substr(scheme + 3);
    // Path, query and fragment are cut off before the search for '@', so an '@' within a path is
    // not taken for the end of a user part. The port goes last, once only host and port are left.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);  // no user part
    // A bracketed host contains colons of its own, so it is taken up to the bracket and not up to
    // the first colon: "[::1]:80" gives "::1".
    if (!rest.empty() && rest.front() == '[') return std::string(rest.substr(1, rest.find(']') - 1));
    return std::string(rest.substr(0, rest.find(':')));
}

int& SetupText::review() { return State().review; }
int& SetupText::link_review_page() { return State().linkReviewPage; }
SetupText::ErrorMessageDelegate& SetupText::OnErrorDelegate() { return State().onError; }
SetupText::ForceUpdateVersionDelegate& SetupText::OnForceUpdateVersion() { return State().onForceUpdate; }

// Created on first use and owned by the state; the pointer must not be deleted and is good only
// while that state holds the object.
SetupText* SetupText::Instance() {
    SetupState& s = State();
    if (!s.instance) s.instance = std::make_unique<SetupText>();
    return s.instance.get();
}

std::string SetupText::AndroidGetUrlSchemaParam() { return native::AndroidJava::LaunchIntentData(); }

engine::Routine SetupText::RunError(std::string message) {
    // The delegate's routine is awaited, so the caller resumes only after the message has been
    // dealt with. With no delegate set, the message is dropped and the caller goes straight on.
    if (OnErrorDelegate()) co_await OnErrorDelegate()(std::move(message));
}

// ---- the deep link ----

engine::Routine SetupText::RedirectWithURLSchema() {
    m_urlSchemaParams = AndroidGetUrlSchemaParam();
    IsDone = true;
    const std::string link = *m_urlSchemaParams;
    if (link.empty()) {
        co_await RedirectAssetBundleAddress(REDIRECT_DEF_ADDRESS());
        co_return;
    }
    if (link.rfind(URL_SCHEME, 0) != 0) {
        co_await RunError(engine::Format("URL Error:{0}", link));
        Quit();
        // The quit is only a request, so the routine parks here for good; without this it would go
        // on to read settings from a link it has just rejected.
        co_await engine::Forever{};
    }
    const size_t query = link.find('?');
    if (query == std::string::npos) co_return;
    // Pairs take effect in the order they are written. A Redirect is fetched to its end before the
    // next pair is read, and Show reports only what earlier pairs have set, so "Show=1" placed
    // first shows none of the link's own values.
    for (const std::string& pair : engine::Split(std::string_view(link).substr(query + 1), '&')) {
        const std::vector<std::string> parts = engine::Split(pair, '=');
        // Pairs without a value are skipped silently. Only the part up to a second '=' is used, so
        // "Redirect=a=b" is read as "a".
        if (parts.size() < 2 || parts[1].empty()) continue;
        const std::string& key = parts[0];
        const std::string& value = parts[1];
        if (key == "LoginIP") {
            // A bare host: an address with a scheme (and its host) is not one.
            if (!IsTrustedHost(value)) {
                engine::Log::Warning(engine::Format("the deep link's LoginIP {0} is not a trusted host; ignored", value));
                continue;
            }
            login = value;
        } else if (key == "LoginPort") {
            port = value;
        } else if (key == "Redirect") {
            if (!IsWebAddress(value) || !IsTrustedHost(HostOf(value))) {
                engine::Log::Warning(engine::Format(
                    "the deep link's Redirect {0} is not an http or https address on a trusted host; ignored", value));
                continue;
            }
            co_await RedirectAssetBundleAddress(value);
        } else if (key == "Show") {
            if (value == "1")
                co_await RunError(engine::Format("重導資訊\nLoginIP:{0} Port:{1}\n Tag:{2}\nBundlePath:{3}", Show(login),
                                                 Show(port), Show(redirect_tag),
                                                 VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH()));
        } else {
            // An unknown key clears the done flag, but the remaining pairs are still read.
            IsDone = false;
            engine::Log::Error(engine::Format("Unknwon RedirectSetting key:{0}", key));
        }
    }
}

// ---- the redirect file ----

engine::Routine SetupText::RedirectAssetBundleAddress(std::string redirectDefTextPath) {
    std::string versionPath;
    std::string defaultPath;
    std::string lastTag;
    std::string fetchError;
    for (;;) {
        engine::Log::Info(engine::Format("Redirect download target: {0}", redirectDefTextPath));
        std::shared_ptr<engine::WebRequest> fetch =
            engine::WebRequest::Get(std::string(engine::Trim(redirectDefTextPath)), kMaxRedirectBytes);
        co_await fetch;
        fetchError = fetch->error();
        // A file past the bound is refused whole; it counts as read and naming
        // no address (fetching it again would bring the same file).
        IsDone = fetch->isDone() && (fetch->error().empty() || fetch->tooLarge());
        if (IsDone) {
            if (fetch->tooLarge()) {
                engine::Log::Error(engine::Format("the redirect file {0} is larger than {1} bytes; it is not read",
                                                  redirectDefTextPath, kMaxRedirectBytes));
            } else {
                // The view points into the buffer of the fetch, which stays alive for this block.
                // ReadRedirectText returns strings of its own, so nothing refers to the buffer
                // afterwards.
                const std::string_view text(reinterpret_cast<const char*>(fetch->data().data()), fetch->data().size());
                engine::Log::Info(engine::Format("parser redirect content:\n{0}", text));
                RedirectContent read = ReadRedirectText(text);
                versionPath = std::move(read.versionPath);
                defaultPath = std::move(read.defaultPath);
                lastTag = std::move(read.lastTag);
            }
            break;
        }
        const std::string message = engine::Format("{0}\ncode:R1 {1}", NetworkErrorMessage, REDIRECT_TAG);
        engine::Log::Info(engine::Format("{0}\n{1}", message,
                                         redirectDefTextPath.empty() ? std::string("redirectDefTextPath is null")
                                                                     : redirectDefTextPath));
        co_await RunError(message);
        // The fetch is repeated after every message (a frame at least between two).
        co_await engine::NextFrame{};
    }
    // This is the tag of the last line that had a '=', which need not be the line whose path is
    // used below.
    if (!lastTag.empty()) redirect_tag = lastTag;
    // The line for this build's tag wins over the "default" line, whichever comes first in the
    // file. With neither, the done flag is cleared, the error is shown and the earlier download
    // path stays in force.
    if (!versionPath.empty()) {
        VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(versionPath);
    } else if (!defaultPath.empty()) {
        VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(defaultPath);
    } else {
        IsDone = false;
        engine::Log::Error(engine::Format("{0}\n RedirectError:{1} downloadError:{2}", kCodeR2, redirectDefTextPath,
                                          fetchError));
        co_await RunError(kCodeR2);
    }
    // ParserSetupText appends the platform name directly to this path, so it has to end in a
    // slash; without one the last folder and the platform name would run together.
    std::string base = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH();
    if (base.empty() || base.back() != '/') {
        base += '/';
        VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(base);
    }
    engine::Log::Info(engine::Format("RedirectAssetBundleAddress => {0}", base));
}

// ---- the setup file ----

engine::Routine SetupText::ParserSetupText() {
    const std::string address =
        engine::Format("{0}{1}/setup.txt", VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), PlatformName());
    std::shared_ptr<engine::WebRequest> fetch = engine::WebRequest::Get(address, kMaxSetupBytes);
    co_await fetch;
    engine::Log::Info(engine::Format("setup.txt download target: {0}", address));
    if (fetch->error().empty()) {
        ReadSetupText(std::string_view(reinterpret_cast<const char*>(fetch->data().data()), fetch->data().size()));
        // The check compares the android_version just read and passes on its update address, so it
        // must come after ReadSetupText.
        co_await ProcessCheckVersion();
    } else {
        engine::Log::Error(engine::Format("read setup.txt error:{0}", fetch->error()));
    }
    engine::Log::Info(engine::Format("ParserSetupText complete => review:{0} ios_version:{1} android_version:{2} "
                                     "login:{3}, port:{4}",
                                     review(), ios_version, android_version, Show(login), Show(port)));
}

SetupText::RedirectContent SetupText::ReadRedirectText(std::string_view text) {
    RedirectContent out;
    ForEachLine(text, false, [&](std::string_view line) {
        const TwoParts parts = FirstTwo(line, "=");
        if (!parts.two) return;
        const std::string_view tag = engine::Trim(parts.first);
        // Recorded before the tag is compared, so a line with an unknown tag, logged below as
        // skipped, still counts as the last one.
        out.lastTag = std::string(tag);
        if (tag == REDIRECT_TAG) out.versionPath = std::string(parts.second);
        else if (tag == "default") out.defaultPath = std::string(parts.second);
        else engine::Log::Error(engine::Format("RedirectAssetBundleAddress skip:{0}", tag));
    });
    return out;
}

void SetupText::ReadSetupText(std::string_view text) {
    ForEachLine(text, false, [&](std::string_view line) {
        const TwoParts parts = FirstTwo(line, "=#");
        // A line that starts with '#' has an empty first part and is dropped without a warning,
        // which lets it serve as a remark.
        if (parts.first.empty()) return;
        if (!parts.two) {
            engine::Log::Warning(engine::Format("setup.text line error:{0}", line));
            return;
        }
        const std::string_view key = engine::Trim(parts.first);
        const std::string value(engine::Trim(parts.second));
        // Login and port are filled only while unset or empty, so values from the deep link, or
        // from an earlier line, win over this file. For the other keys a later line replaces an
        // earlier one. An unknown key is logged and reading goes on.
        if (key == "review") review() = NumberOr0(value);
        else if (key == "ios_version") ios_version = NumberOr0(value);
        else if (key == "android_version") android_version = NumberOr0(value);
        else if (key == "login") { if (!login || login->empty()) login = value; }
        else if (key == "port") { if (!port || port->empty()) port = value; }
        else if (key == "friday_update_url") friday_update_url = value;
        else if (key == "ios_update_url") ios_update_url = ParserURLParam(line);
        else if (key == "android_update_url") android_update_url = ParserURLParam(line);
        else if (key == "xapk_update_url") xapk_update_url = value;
        else if (key == "LinkReviewPage") link_review_page() = NumberOr0(value);
        else engine::Log::Error(engine::Format("ParserSetupText: Unknown key:{0}", parts.first));
    });
}

// Takes the whole line because the key and value split stops at a second '='. For
// "ios_update_url=shop?id=5#new" that split would give "shop?id", while this keeps everything
// between the first '=' and the '#', which is "shop?id=5".
std::string SetupText::ParserURLParam(std::string_view line) {
    std::string_view value = line;
    if (size_t eq = value.find('='); eq != std::string_view::npos) value = value.substr(eq + 1);
    if (size_t hash = value.find('#'); hash != std::string_view::npos) value = value.substr(0, hash);
    return std::string(engine::Trim(value));
}

engine::Routine SetupText::ProcessCheckVersion() {
    engine::Log::Info(engine::Format("android_version:{0} APP_VERSION:{1}", android_version, APP_VERSION));
    // Only a strictly higher number prompts: with APP_VERSION 12, an android_version of 12 passes
    // and 13 calls the delegate. Nothing quits here, and the caller continues once the delegate's
    // routine has ended.
    if (android_version > APP_VERSION && OnForceUpdateVersion())
        co_await OnForceUpdateVersion()(Show(android_update_url), kForceUpdateText);
}

// ---- the client version ----

engine::Routine SetupText::CheckClientVersion() {
    std::any fetched = co_await DBGenerator::RequestClientVersion();
    // The pointer form of any_cast gives null instead of throwing when the result holds no string.
    // The text is then empty, and both versions stay at -1.
    const std::string* found = std::any_cast<std::string>(&fetched);
    const std::string text = found != nullptr ? *found : std::string();
    int clientVersion = -1;
    int bundleVersion = -1;
    GetClientVersionString(text, clientVersion, bundleVersion);
    const int builtClient = NumberOr0(CLIENT_VERSION);
    const int builtBundle = NumberOr0(BUNDLE_VERSION);
    // One higher number is enough. A fetched C3_R10 against a built C3_R9 shows the message and
    // requests a quit, while a fetched C2_R9 passes. A version left at -1 is never above a built
    // number of 0 or more.
    if (clientVersion > builtClient || bundleVersion > builtBundle) {
        const std::string message =
            engine::Format("客戶端版本不符!\nVersion:<B>C{0}_R{1}\n Client Version:C{2}_R{3}</B>", clientVersion,
                           bundleVersion, CLIENT_VERSION, BUNDLE_VERSION);
        engine::Log::Info(message);
        co_await RunError(message);
        Quit();
    }
    engine::Prefs::SetInt("BundleVersion", bundleVersion);
    engine::Prefs::Save();
}

// A name that is absent leaves its version at -1, while one whose value is no number gives 0. The
// result is true in every case, so callers have to look at the two numbers. Splitting at CR as
// well lets "CLIENT_VERSION=3\r\nBUNDLE_VERSION=12" give 3 and 12.
bool SetupText::GetClientVersionString(std::string_view ClientVersionText, int& ClientVersion, int& BundleVersion) {
    ClientVersion = -1;
    BundleVersion = -1;
    ForEachLine(ClientVersionText, true, [&](std::string_view line) {
        const TwoParts parts = FirstTwo(line, "=");
        if (!parts.two) return;
        const std::string_view name = engine::Trim(parts.first);
        if (name == "CLIENT_VERSION") ClientVersion = NumberOr0(parts.second);
        else if (name == "BUNDLE_VERSION") BundleVersion = NumberOr0(parts.second);
    });
    return true;
}
