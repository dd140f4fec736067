/*
 * Scans a tree of C++ sources as plain text and lists the asset names they mention, each with its
 * loading type and the place where it was first found. Read blanks the comments and notes the
 * string literals by offset, and ReadConstants gathers named texts from all files before a name is
 * resolved, since a constant may be defined in another file. A second pass then finds loader
 * calls, icon-naming functions and icon variables, cuts out the expression with ExpressionEnd and
 * has NamesOf turn it into names. Blanking keeps the length, so one offset fits the text, the
 * literals and the line count.
 */
#include "CodeAssetNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace tztest {

namespace {

namespace fs = std::filesystem;

// The cast is needed because isalnum is undefined for negative values, which bytes outside ASCII
// can be where char is signed.
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A source file's text with its comments blanked (line ends kept) and, beside
// it, every string literal's text by the offset of its opening quote.
struct Source {
    // As long as the file's text, character for character. String literals stay in it, so a scan
    // has to step over them with SkipLiteral.
    std::string code;
    std::map<std::size_t, std::string> literals;
};

// A file that cannot be opened reads as empty text and gives an empty Source.
Source Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string t = text.str();
    Source s;
    // Decisions are made on t while blanks are written to the copy, so blanking cannot affect how
    // the rest is read.
    s.code = t;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') s.code[i++] = ' ';
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            const std::size_t end = std::min(t.size(), t.find("*/", i + 2) == std::string::npos ? t.size() : t.find("*/", i + 2) + 2);
            for (; i < end; ++i)
                if (s.code[i] != '\n') s.code[i] = ' ';
        } else if (c == '"' && i > 0 && t[i - 1] == 'R') {  // a raw literal: R"delim( ... )delim"
            // For R"x(a "b" c)x" the closing mark is )x" and the scan goes on after it. The
            // literal is passed over without a record, so that quotes inside it do not start
            // literals of their own.
            const std::size_t open = t.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + t.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = t.find(close, open);
            i = end == std::string::npos ? t.size() : end + close.size();
        } else if (c == '"') {
            std::string value;
            std::size_t j = i + 1;
            // Also stops at the line's end, so a stray quote cannot swallow the lines after it.
            while (j < t.size() && t[j] != '"' && t[j] != '\n') {
                // Takes the backslash together with the character after it, so an escaped quote
                // does not end the literal. Escapes are stored undecoded, as two characters.
                if (t[j] == '\\' && j + 1 < t.size()) value += t[j++];
                value += t[j++];
            }
            s.literals[i] = value;
            i = j + 1;
        } else if (c == '\'' && (i == 0 || !IsWord(t[i - 1]))) {  // a character literal, not a digit mark
            // Passed over because '"' would otherwise open a string. In 1'000 the mark follows a
            // word character and so does not get here.
            std::size_t j = i + 1;
            while (j < t.size() && t[j] != '\'' && t[j] != '\n') j += t[j] == '\\' ? 2 : 1;
            i = j + 1;
        } else {
            ++i;
        }
    }
    return s;
}

// Gives the offset after the literal's closing quote. For a quote that has no record it moves on
// by one character, so a caller's loop always advances.
std::size_t SkipLiteral(const Source& s, std::size_t i) {
    const auto it = s.literals.find(i);
    if (it == s.literals.end()) return i + 1;
    std::size_t j = i + 1;
    while (j < s.code.size() && s.code[j] != '"') j += s.code[j] == '\\' ? 2 : 1;
    return j + 1;
}

// The end of the expression starting at `from`: the first ',', ';' or closing
// bracket outside brackets and literals.
std::size_t ExpressionEnd(const Source& s, std::size_t from, bool stopAtComma) {
    // For "Pick(a, b), 3)" with stopAtComma the result is the comma after Pick(...): the inner
    // comma is at depth 1 and does not count.
    int depth = 0;
    std::size_t i = from;
    while (i < s.code.size()) {
        const char c = s.code[i];
        if (c == '"') {
            // Brackets, commas and semicolons inside a literal must not count, so it is skipped
            // whole.
            i = SkipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket at depth 0 belongs to the call around the expression, so it ends
            // it.
            if (depth == 0) break;
            --depth;
        } else if (depth == 0 && (c == ';' || (stopAtComma && c == ','))) {
            break;
        }
        ++i;
    }
    return i;
}

using Constants = std::map<std::string, std::set<std::string>>;

// The named constants holding one literal: "constexpr const char* kCoin = "icon_coin";".
void ReadConstants(const Source& s, Constants& constants) {
    // Works backwards from each literal: blanks, an equals sign, then the name. In the example
    // above it reaches kCoin and stores "icon_coin" for it.
    for (const auto& [at, value] : s.literals) {
        std::size_t i = at;
        while (i > 0 && s.code[i - 1] == ' ') --i;
        if (i == 0 || s.code[i - 1] != '=') continue;
        --i;
        // Leaves out operators that merely end in an equals sign, such as == and +=.
        if (i > 0 && std::string_view("=!<>+-*/&|^%").find(s.code[i - 1]) != std::string_view::npos) continue;
        while (i > 0 && (s.code[i - 1] == ' ' || s.code[i - 1] == '[' || s.code[i - 1] == ']')) --i;
        std::size_t from = i;
        while (from > 0 && IsWord(s.code[from - 1])) --from;
        if (from == i) continue;
        const std::size_t lineStart = s.code.rfind('\n', from) == std::string::npos ? 0 : s.code.rfind('\n', from);
        const std::string_view line(s.code.data() + lineStart, from - lineStart);
        // "const" must stand on the same line before the name, which "constexpr" also satisfies; a
        // plain variable could change and is not taken.
        if (line.find("const") == std::string_view::npos) continue;
        std::size_t after = SkipLiteral(s, at);
        while (after < s.code.size() && s.code[after] == ' ') ++after;
        // The literal must be the whole value: one that is joined to something or followed by
        // another literal is not a constant's full text.
        if (after >= s.code.size() || s.code[after] != ';') continue;
        // A set, because files may use one name for different texts. NamesOf takes a constant only
        // when a single text is known for it.
        constants[s.code.substr(from, i - from)].insert(value);
    }
}

// Keeps out texts that cannot be a plain asset name: empty ones, format patterns such as "icon_{}"
// or "icon_%d", paths, and texts with spaces or escapes.
bool Plausible(const std::string& name) {
    return !name.empty() && name.find_first_of("{}/ %\\") == std::string::npos;
}

// The names an expression gives: its literals and constants outside brackets
// (a bracket is a call, whose result is not read), none when it joins texts.
std::vector<std::string> NamesOf(const Source& s, std::size_t from, std::size_t to, const Constants& constants) {
    // For ok ? "icon_a" : kCoin both choices are returned, the literal and the constant's text; ok
    // is looked up too but is no known constant.
    std::vector<std::string> names;
    int depth = 0;
    std::size_t i = from;
    while (i < to) {
        const char c = s.code[i];
        if (c == '"') {
            if (depth == 0) {
                const auto it = s.literals.find(i);
                if (it != s.literals.end() && Plausible(it->second)) names.push_back(it->second);
            }
            i = SkipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        else if (depth == 0 && c == '+') return {};
        else if (depth == 0 && IsWord(c) && (i == from || !IsWord(s.code[i - 1]))) {
            // Reads a qualified name such as Names::kCoin as one word. A single colon, as in a
            // conditional expression, ends it.
            std::size_t end = i;
            while (end < to && (IsWord(s.code[end]) || (s.code[end] == ':' && end + 1 < to && s.code[end + 1] == ':')))
                end += s.code[end] == ':' ? 2 : 1;
            const std::string qualified = s.code.substr(i, end - i);
            const std::size_t cut = qualified.rfind("::");
            const std::string word = cut == std::string::npos ? qualified : qualified.substr(cut + 2);
            std::size_t next = end;
            while (next < to && s.code[next] == ' ') ++next;
            // A name after "." or "->" is a member of some object and could only match a constant
            // by chance.
            const bool member = i > 0 && (s.code[i - 1] == '.' || s.code[i - 1] == '>');
            const bool call = next < to && s.code[next] == '(';
            if (!member && !call) {
                // For EUI::Name the last part is itself the asset name, so no constant is looked
                // up.
                if (qualified.find("EUI::") != std::string::npos && cut != std::string::npos) {
                    names.push_back(word);
                } else if (const auto it = constants.find(word); it != constants.end() && it->second.size() == 1 &&
                                                                  Plausible(*it->second.begin())) {
                    names.push_back(*it->second.begin());
                }
            }
            i = end;
            continue;
        }
        ++i;
    }
    return names;
}

// Ties a function's name to the loading type of the asset that its first argument names.
struct Call {
    std::string_view function;
    LoadingType type;
};

// The loader's calls whose first argument is an asset name.
constexpr Call kCalls[] = {
    {"AddUI", LoadingType::UI},         {"FetchUI", LoadingType::UI},
    {"AddIcon", LoadingType::UIIcon},   {"RequestIcon", LoadingType::UIIcon},
    {"FetchIcon", LoadingType::UIIcon}, {"AddEffect", LoadingType::Effect},
    {"FetchEffect", LoadingType::Effect}, {"AddEffectOnDummy", LoadingType::Effect},
    {"AddAudio", LoadingType::Audio},   {"FetchAudio", LoadingType::Audio},
    {"PlayUIAudio", LoadingType::Audio}, {"AddPrefab", LoadingType::Prefab},
    {"FetchPrefab", LoadingType::Prefab}, {"AddCutscene", LoadingType::Cutscene},
    {"FetchCutscenePack", LoadingType::Cutscene}, {"AddHero", LoadingType::Hero},
    {"FetchHero", LoadingType::Hero},   {"AddBiology", LoadingType::Bio},
    {"FetchBio", LoadingType::Bio},     {"AddItem", LoadingType::CharItem},
    {"FetchItem", LoadingType::CharItem},
};

// An icon's variable: "icon", "iconName", "m_RewardIconName", "icon1".
bool IsIconVariable(std::string_view word) {
    // Without the "m_" prefix the word must start with a lower-case letter, which leaves out types
    // and functions such as IconName.
    if (word.starts_with("m_")) word.remove_prefix(2);
    else if (word.empty() || std::islower(static_cast<unsigned char>(word[0])) == 0) return false;
    // Drops one digit at the end, then "Name": "m_RewardIconName" becomes "RewardIcon" and passes,
    // "icon1" becomes "icon". "lexicon" fails, since the ending needs the capital I.
    std::size_t end = word.size();
    if (end > 0 && std::isdigit(static_cast<unsigned char>(word[end - 1]))) --end;
    std::string_view stem = word.substr(0, end);
    if (stem.ends_with("Name")) stem.remove_suffix(4);
    return stem == "icon" || stem == "Icon" || stem.ends_with("Icon");
}

// A view into code, so it is valid only as long as that string is.
std::string_view LineBefore(const std::string& code, std::size_t at) {
    const std::size_t start = code.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start;
    return std::string_view(code.data() + from, at - from);
}

// Counts from 1. It is right for the blanked code as well, because line ends are kept in it.
int LineOf(const std::string& code, std::size_t at) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace

// root is the tree that is searched; base is what the reported paths are relative to. A root that
// does not exist makes the directory iterator throw.
std::vector<CodeAssetName> CodeAssetNames(const fs::path& root, const fs::path& base) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the list, and which place counts as the first,
    // the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Source> sources;
    Constants constants;
    for (const fs::path& file : files) {
        // Kept in the same order as files, so one index serves both.
        sources.push_back(Read(file));
        ReadConstants(sources.back(), constants);
    }
    std::vector<CodeAssetName> out;
    // Keyed by type and name: a name used for two types is listed for both, while a repeated use
    // adds nothing.
    std::set<std::pair<LoadingType, std::string>> seen;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const Source& s = sources[f];
        const std::string file = fs::relative(files[f], base).generic_string();
        // at is where the finding is reported, from and to bound the expression that is read. The
        // name is copied into seen before it is moved into the result.
        const auto add = [&](LoadingType type, std::size_t at, std::size_t from, std::size_t to, std::string_view how) {
            for (std::string& name : NamesOf(s, from, to, constants))
                if (seen.emplace(type, name).second)
                    out.push_back({type, std::move(name),
                                   file + ":" + std::to_string(LineOf(s.code, at)) + " (" + std::string(how) + ")"});
        };
        const std::string& code = s.code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] == '"') {
                // One less than the offset after the literal, since the loop adds one.
                i = SkipLiteral(s, i) - 1;
                continue;
            }
            if (!IsWord(code[i]) || (i > 0 && IsWord(code[i - 1]))) continue;
            std::size_t end = i;
            while (end < code.size() && IsWord(code[end])) ++end;
            const std::string_view word(code.data() + i, end - i);
            std::size_t next = end;
            while (next < code.size() && (code[next] == ' ' || code[next] == '\n')) ++next;
            if (next < code.size() && code[next] == '(') {
                for (const Call& call : kCalls)
                    if (word == call.function) add(call.type, i, next + 1, ExpressionEnd(s, next + 1, true), word);
                // An icon-naming function's body: the names it returns.
                if (word.find("Icon") != std::string_view::npos) {
                    // Here commas do not stop the search, as the end of the whole parameter list
                    // is wanted.
                    const std::size_t close = ExpressionEnd(s, next + 1, false);
                    std::size_t body = close + 1;
                    while (body < code.size() && (code[body] == ' ' || code[body] == '\n' || IsWord(code[body]))) {
                        const std::size_t at = body;
                        while (body < code.size() && IsWord(code[body])) ++body;
                        const std::string_view mark(code.data() + at, body - at);
                        // Only these words may stand between the parameters and the body; another
                        // word means that this is no definition of that simple form.
                        if (!mark.empty() && mark != "const" && mark != "override" && mark != "noexcept") break;
                        if (mark.empty()) ++body;
                    }
                    // The brace tells a definition from a call: in "if (HasIcon(x)) {" the call is
                    // followed by another bracket, so it is not taken.
                    if (close < code.size() && code[close] == ')' && body < code.size() && code[body] == '{') {
                        const std::size_t bodyEnd = ExpressionEnd(s, body + 1, false);
                        // When no further "return" is found, npos is larger than bodyEnd and ends
                        // the loop. The checks on both sides keep out longer words such as
                        // "returned".
                        for (std::size_t r = code.find("return", body); r < bodyEnd; r = code.find("return", r + 6))
                            if (!IsWord(code[r - 1]) && !IsWord(code[r + 6]))
                                add(LoadingType::UIIcon, r, r + 6, ExpressionEnd(s, r + 6, false), "an icon it returns");
                    }
                }
            } else if (next + 1 < code.size() && code[next] == '=' && code[next + 1] != '=' && IsIconVariable(word) &&
                       LineBefore(code, i).find("constexpr") == std::string_view::npos) {  // a constant counts where it is used
                // Stops at a comma, so in a list of declarations or parameters only this
                // variable's own value is read.
                add(LoadingType::UIIcon, i, next + 1, ExpressionEnd(s, next + 1, true), "an icon's name");
            }
            // Goes on right after the word and not after the call, so calls nested in its
            // arguments are examined as well.
            i = end - 1;
        }
    }
    return out;
}

}  // namespace tztest
