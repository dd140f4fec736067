#include "core/CvLibUtil.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"

namespace CvLib {
namespace {

struct DeviceState {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

DeviceState& Device() {
    static DeviceState state;
    static const bool registered = [] {
        engine::App::RegisterReset([] { state = DeviceState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)>;

DigestContext NewDigest() {
    DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest is not available");
    return ctx;
}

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

}  // namespace

std::string Util::GetMD5(std::string_view text) {
    DigestContext ctx = NewDigest();
    EVP_DigestUpdate(ctx.get(), text.data(), text.size());
    return FinishHex(ctx.get());
}

std::string Util::GetMD5File(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno;
        throw std::runtime_error("md5file() fail, error:cannot open '" + path +
                                 "': " + std::string(err != 0 ? std::strerror(err) : "unknown error"));
    }
    DigestContext ctx = NewDigest();
    std::vector<char> buffer(64 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0) EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got));
    }
    if (in.bad()) throw std::runtime_error("md5file() fail, error:cannot read '" + path + "'");
    return FinishHex(ctx.get());
}

std::string Util::GetFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("GetFileText: cannot read " + path);
        return std::string();
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

void Util::ClearMemory() {
    // Memory is released as soon as nothing holds it, so there is nothing to collect.
    engine::Log::Info("ClearMemory");
}

bool Util::IsNetAvailable() { return Device().reachability != NetworkReachability::NotReachable; }

bool Util::IsWifi() { return Device().reachability == NetworkReachability::ReachableViaLocalAreaNetwork; }

NetworkReachability Util::GetNetworkReachability() { return Device().reachability; }

void Util::SetNetworkReachability(NetworkReachability reachability) { Device().reachability = reachability; }

}  // namespace CvLib
