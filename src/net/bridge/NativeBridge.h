#pragma once
// The bridge between the client and the native script host.
#include <string>

class NativeBridge {
public:
    // Text of a native buffer: the `len` bytes at `strBuf`; the empty text for a
    // null pointer or a length that is not positive.
    static std::string IntPtrToString(const char* strBuf, int len);
};
