#pragma once
// SetupText: the texts of the patch server's setup. Here: the client version
// text "clientversion" of the table folder, with the lines CLIENT_VERSION and
// BUNDLE_VERSION.
#include <string_view>

class SetupText {
public:
    // Reads the lines whose name before "=" (trimmed) is "CLIENT_VERSION" or
    // "BUNDLE_VERSION" and takes their values as integers: a missing line
    // gives -1, a value that is not a number 0 (a line given twice: the last
    // one). Always true.
    static bool GetClientVersionString(std::string_view ClientVersionText, int& ClientVersion, int& BundleVersion);
};
