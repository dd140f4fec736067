// The screens and windows the code opens by name, against their UI templates
// in the sample content ("ui" bundle folder). The names are read from the
// sources where they are written: a screen ("ui_...") or window
// ("window_...") name of UIName::EUI that is an argument of an opening call (a
// call whose name begins with Load or Open, or AddUI, which loads a template
// with a batch) or the `.screen` of a hub entry row.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/framework/UIName.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::weakly_canonical(TZ_SOURCE_DIR);

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The code of a source text: comments and the insides of string and
// character literals blanked (line ends kept).
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    const auto blank = [&out](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        if (c == '/' && next == '/') {
            const size_t end = out.find('\n', i);
            blank(i, end);
            i = end;
        } else if (c == '/' && next == '*') {
            const size_t end = out.find("*/", i + 2);
            blank(i, end == std::string::npos ? end : end + 2);
            i = end == std::string::npos ? end : end + 2;
        } else if (c == '"' && i > 0 && out[i - 1] == 'R') {  // R"delimiter( ... )delimiter"
            const size_t open = out.find('(', i);
            const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
            const size_t end = out.find(close, open);
            blank(i + 1, end == std::string::npos ? end : end + close.size() - 1);
            i = end == std::string::npos ? end : end + close.size();
        } else if (c == '"' || (c == '\'' && (i == 0 || !IsNameChar(out[i - 1])))) {  // not 1'000
            size_t end = i + 1;
            while (end < out.size() && out[end] != c) end += out[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The name of the call whose argument list holds position `at`, or "" when
// `at` is not inside one within its statement.
std::string CallAround(const std::string& text, size_t at) {
    int depth = 0;
    for (size_t i = at; i-- > 0;) {
        const char c = text[i];
        if (c == ')') {
            ++depth;
        } else if (c == '(' && depth > 0) {
            --depth;
        } else if (c == '(') {
            size_t end = i;
            while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
            if (end > 0 && text[end - 1] == '>') {  // template arguments: LoadUI<UI>(...)
                int angle = 0;
                while (end > 0) {
                    const char a = text[--end];
                    if (a == '>') ++angle;
                    else if (a == '<' && --angle == 0) break;
                }
            }
            size_t begin = end;
            while (begin > 0 && IsNameChar(text[begin - 1])) --begin;
            return text.substr(begin, end - begin);
        } else if ((c == ';' || c == '{' || c == '}') && depth == 0) {
            return "";
        }
    }
    return "";
}

// Whether the name `word` ends just before position `end`, after a '.'
// (blanks around the name skipped): the `.screen` of a row.
bool FieldBefore(const std::string& text, size_t end, std::string_view word) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
    if (end < word.size() + 1 || text.compare(end - word.size(), word.size(), word) != 0) return false;
    return text[end - word.size() - 1] == '.';
}

// The screen and window names a source text opens.
std::set<std::string> OpenedIn(const std::string& source) {
    const std::string text = CodeOnly(source);
    std::set<std::string> opened;
    for (size_t at = text.find("EUI::"); at != std::string::npos; at = text.find("EUI::", at + 5)) {
        if (at > 0 && IsNameChar(text[at - 1])) continue;
        size_t end = at + 5;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string name = text.substr(at + 5, end - at - 5);
        if (name.rfind("ui_", 0) != 0 && name.rfind("window_", 0) != 0) continue;
        // The qualified form (UIName::EUI::..., TzUI::UIName::EUI::...) starts earlier.
        size_t start = at;
        while (start > 1 && text[start - 1] == ':' && text[start - 2] == ':') {
            start -= 2;
            while (start > 0 && IsNameChar(text[start - 1])) --start;
        }
        size_t assign = start;
        while (assign > 0 && std::isspace(static_cast<unsigned char>(text[assign - 1])) != 0) --assign;
        const bool rowScreen = assign > 0 && text[assign - 1] == '=' && FieldBefore(text, assign - 1, "screen");
        const std::string call = CallAround(text, start);
        if (rowScreen || call.rfind("Load", 0) == 0 || call.rfind("Open", 0) == 0 || call == "AddUI")
            opened.insert(name);
    }
    return opened;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> OpenedInTheSources() {
    std::set<std::string> opened;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        opened.merge(OpenedIn(ReadFile(entry.path())));
    }
    return opened;
}

bool HasTemplate(const std::string& screen) {
    return fs::is_regular_file(kRoot / "content/sample/bundles/ui" / (screen + ".json"));
}

TEST(OpenedScreens, TheNamesOpenedAreReadFromOpeningCallsAndHubRows) {
    const std::string text = R"src(
        MainUI::LoadUI<TzUI::UI>(UIName::EUI::ui_a, false, [](UI* s) { if (MainUI::IsExistUI(EUI::ui_b)) return; });
        screens.OpenWindow(TzUI::UIName::EUI::window_c, nullptr);
        batch->AddUI(EUI::ui_d);
        {.entry = Entry::E, .screen = EUI::ui_e, .toggle = 1},
        if (MainUI::IsTopUI(EUI::ui_f)) rl::CloseWindow(EUI::window_g);
        // MainUI::LoadUI<UI>(EUI::ui_h, true);
        OpenPackage(self, UIName::EUI::window_i);
        const EUI kept = EUI::ui_j;
        Log("(", EUI::ui_k, ')');
        constexpr int64_t kTicks = 10'000'000; Open(R"x(")x", EUI::ui_n); Note(R"(LoadUI()", EUI::ui_o);
        /* OpenWindow(EUI::window_l, nullptr); */ OpenScreen(EUI::market_m, nullptr);
    )src";
    EXPECT_EQ(OpenedIn(text), (std::set<std::string>{"ui_a", "window_c", "ui_d", "ui_e", "window_i", "ui_n"}));
}

TEST(OpenedScreens, EveryScreenTheCodeOpensHasItsTemplate) {
    const std::set<std::string> opened = OpenedInTheSources();
    // The login opens the hub; the hub's rows open the team screen.
    ASSERT_TRUE(opened.count("ui_menu") == 1 && opened.count("ui_team") == 1) << "the sources were not read";
    for (const std::string& name : opened)
        EXPECT_TRUE(HasTemplate(name)) << name << " is opened but has no template in content/sample/bundles/ui";
}

}  // namespace
