/*
 * Implements the non-template half of the helper library. The conversion templates in the header
 * settle the type and pass floating values and text to RoundToInteger, TextToInteger and
 * TextToFloat, which report bad input by throwing. Both MD5 functions share one path: NewDigest
 * opens a context, the bytes are fed in, and FinishHex closes it and writes the digits. The scene
 * helpers accept null nodes and answer with an empty result, and the network queries all read one
 * shared device state.
 */
#include "core/CvLibUtil.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Numbers.h"

namespace CvLib {
namespace {

struct DeviceState {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Kept in Resettable instead of a plain static, so that a world reset brings back the default
// reachability.
DeviceState& Device() { return Resettable<DeviceState>::Get(); }

using DigestContext = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)>;

// The smart pointer owns the context from the start, so it is also freed when the initialisation
// fails and the function throws.
DigestContext NewDigest() {
    DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest is not available");
    return ctx;
}

// Ends the digest, so a context can be finished just once. Each byte gives two digits, high half
// first: 0x3f becomes "3f", and the 16 bytes of an MD5 give 32 characters.
std::string FinishHex(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) throw std::runtime_error("MD5 digest failed");
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

// A fixed ASCII set, independent of the locale. Unlike std::isspace it also accepts negative char
// values, such as bytes of UTF-8 text, without undefined behaviour.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// An optional sign followed by decimal digits.
bool LooksInteger(std::string_view text) {
    // One sign at most is removed, and a digit has to follow: "-5" passes, while "+" and "--5" do
    // not.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

[[noreturn]] void NotANumber() { throw std::invalid_argument("Input string was not in a correct format."); }

}  // namespace

void Util::Overflow() { throw std::out_of_range("Value was either too large or too small for the integer type."); }

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding: for a 32-bit target 2147483647.4 still fits, while 2147483647.5 rounds up to
// 2147483648 and overflows. The check must precede the cast, as casting a double outside the
// integer's range is undefined.
std::int64_t Util::RoundToInteger(double value, std::int64_t min, std::int64_t max) {
    const double r = engine::RoundHalfEven(value);
    // The rounded value must lie in [min, max + 1); both bounds are exact in double.
    // NaN fails every comparison and overflows too.
    if (!(r >= static_cast<double>(min) && r < static_cast<double>(max) + 1.0)) Overflow();
    return static_cast<std::int64_t>(r);
}

std::int64_t Util::TextToInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::string_view t = Trim(text);
    std::int64_t v = 0;
    if (!engine::TryParseInt64(t, v)) {
        // Separates the two reasons a parse can fail: "99999999999999999999" is well formed but
        // too large for 64 bits and overflows, while "12a" is not a number.
        if (LooksInteger(t)) Overflow();
        NotANumber();
    }
    // Needed for narrower targets: "3000000000" parses as a 64-bit value but is beyond the 32-bit
    // maximum that ToInt passes in.
    if (v < min || v > max) Overflow();
    return v;
}

// Gives the parsed value unrounded; ToFloat applies the two decimal places afterwards, for text
// and numbers alike.
float Util::TextToFloat(std::string_view text) {
    float f = 0.0f;
    if (!engine::TryParseFloat(Trim(text), f)) NotANumber();
    return f;
}

// Rounded in double precision, on the float widened to double.
float Util::RoundFloat2(float value) {
    return static_cast<float>(engine::RoundHalfEven(static_cast<double>(value), 2));
}

const engine::ComponentType* Util::GetType(std::string_view fullName) {
    return engine::ComponentRegistry::Find(fullName);
}

std::int32_t Util::GetRandom(std::int32_t min, std::int32_t max) { return engine::Random::Range(min, max); }

float Util::GetRandomf(float min, float max) { return engine::Random::Range(min, max); }

std::int64_t Util::GetTimeTotalMilliseconds() { return engine::Clock::UnixMilliseconds(); }

double Util::GetTimeTotalSeconds() { return engine::Clock::UnixSeconds(); }

engine::Ref<engine::SceneObject> Util::GetChild(const engine::Transform* node, std::string_view path) {
    if (node == nullptr) return {};
    engine::Ref<engine::Transform> found = node->Find(path);
    return found ? engine::Ref<engine::SceneObject>(found->gameObject()) : engine::Ref<engine::SceneObject>();
}

// Passes a null transform on for a null object, so the null check lives in the transform overload
// alone.
engine::Ref<engine::SceneObject> Util::GetChild(const engine::SceneObject* node, std::string_view path) {
    return GetChild(node != nullptr ? node->transform() : nullptr, path);
}

// The search starts at the parent, so a path that names the node itself can lead back to it.
engine::Ref<engine::SceneObject> Util::GetPeer(const engine::Transform* node, std::string_view path) {
    if (node == nullptr) return {};
    engine::Ref<engine::Transform> parent = node->parent();
    if (!parent) return {};
    return GetChild(parent.get(), path);
}

engine::Ref<engine::SceneObject> Util::GetPeer(const engine::SceneObject* node, std::string_view path) {
    return GetPeer(node != nullptr ? node->transform() : nullptr, path);
}

void Util::ClearChild(engine::Transform* node) {
    if (node == nullptr) return;
    // Works on a local copy of the list, so destroying children cannot disturb the loop. Each
    // reference is tested again, in case its object is gone by then.
    const std::vector<engine::Ref<engine::Transform>> children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
}

engine::UIEvent<void(engine::BaseEventData&)>* Util::AddTriggerEvent(engine::SceneObject* node,
                                                                     engine::EventTriggerType type) {
    if (node == nullptr) return nullptr;
    engine::Ref<engine::EventTrigger> trigger = node->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = node->AddComponent<engine::EventTrigger>();
    if (!trigger) return nullptr;
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    // Every call adds its own entry, even for an event kind that already has one, so handlers from
    // separate calls stand side by side instead of replacing each other.
    trigger->triggers.push_back(std::move(entry));
    return &trigger->triggers.back().callback;  // a deque: the entry stays put as more are added
}

std::string Util::GetMD5(std::string_view text) {
    DigestContext ctx = NewDigest();
    EVP_DigestUpdate(ctx.get(), text.data(), text.size());
    return FinishHex(ctx.get());
}

std::string Util::GetMD5File(const std::string& path) {
    // Cleared first, so that an old error from some earlier call is not reported as the reason; if
    // opening leaves it at 0, the message says "unknown error".
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno;
        throw std::runtime_error("md5file() fail, error:cannot open '" + path +
                                 "': " + std::string(err != 0 ? std::strerror(err) : "unknown error"));
    }
    DigestContext ctx = NewDigest();
    std::vector<char> buffer(64 * 1024);
    // Reads in blocks of 64 KiB, so large files are not held in memory whole. The last, short read
    // puts the stream in a failed state but still delivers bytes, which is why gcount decides:
    // 150000 bytes arrive as 65536, 65536 and 18928.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0) EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got));
    }
    // The loop also ends on a normal end of file; only bad() marks a real read error, which must
    // not yield a digest of half a file.
    if (in.bad()) throw std::runtime_error("md5file() fail, error:cannot read '" + path + "'");
    return FinishHex(ctx.get());
}

// Unlike GetMD5File this does not throw. An unreadable file and an empty one both give an empty
// text, and the log line is what tells them apart.
std::string Util::GetFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("GetFileText: cannot read " + path);
        return std::string();
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The casts matter where char is signed: the byte 0xEF would otherwise compare as -17 and
    // never match. The size test keeps shorter texts from being read past their end.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

void Util::ClearMemory() {
    // Memory is released as soon as nothing holds it, so there is nothing to collect.
    engine::Log::Info("ClearMemory");
}

// Mobile data counts as available here but not in IsWifi.
bool Util::IsNetAvailable() { return Device().reachability != NetworkReachability::NotReachable; }

bool Util::IsWifi() { return Device().reachability == NetworkReachability::ReachableViaLocalAreaNetwork; }

NetworkReachability Util::GetNetworkReachability() { return Device().reachability; }

void Util::SetNetworkReachability(NetworkReachability reachability) { Device().reachability = reachability; }

}  // namespace CvLib
