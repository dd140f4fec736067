#include "net/bridge/NativeBridge.h"

std::string NativeBridge::IntPtrToString(const char* strBuf, int len) {
    if (strBuf == nullptr || len <= 0) return std::string();
    return std::string(strBuf, static_cast<std::size_t>(len));
}
