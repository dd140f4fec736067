#pragma once
// CvLib::Util: the small general-purpose helper library (conversions, random
// numbers, the epoch clock, scene-node and component helpers, MD5 digests,
// file reading, memory release and network reachability).
//
// Network reachability is read from the device network state, which the
// platform side (or a test) sets with SetNetworkReachability; it starts as
// reachable through a local-area network and returns to that on a world reset.
#include <cstdint>
#include <string>
#include <string_view>

namespace CvLib {

// How the device reaches the internet.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,  // mobile data
    ReachableViaLocalAreaNetwork,    // Wi-Fi or cable
};

class Util {
public:
    // MD5 of the text's UTF-8 bytes as 32 lowercase hexadecimal digits.
    static std::string GetMD5(std::string_view text);
    // MD5 of the file's bytes as 32 lowercase hexadecimal digits. Throws
    // std::runtime_error("md5file() fail, error:" + reason) when the file cannot
    // be read.
    static std::string GetMD5File(const std::string& path);
    // The whole file as text (a leading UTF-8 byte-order mark dropped); the empty
    // text, with an error line, when it cannot be read.
    static std::string GetFileText(const std::string& path);
    // Releases memory nothing uses any more.
    static void ClearMemory();

    // True when the device reports any way to reach the internet.
    static bool IsNetAvailable();
    // True when it reaches the internet through a local-area network.
    static bool IsWifi();
    static NetworkReachability GetNetworkReachability();
    static void SetNetworkReachability(NetworkReachability reachability);
};

}  // namespace CvLib
