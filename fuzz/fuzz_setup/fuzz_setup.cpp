// The redirect file and the setup file, each as the client reads what it
// fetched (up to the files' bound; a larger fetch is refused before reading).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/SetupText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > SetupText::kMaxSetupBytes || size > SetupText::kMaxRedirectBytes) return 0;
    tzfuzz::FreshWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SetupText::ReadRedirectText(text);
    SetupText setup;
    setup.ReadSetupText(text);
    return 0;
}
