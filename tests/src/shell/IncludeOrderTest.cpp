// The include order of the whole tree: every include under src/ stays in its
// own layer or goes down, unless docs/ARCHITECTURE.md lists it. The layer
// table, the vocabulary headers (includable from any layer) and the allowed
// up-the-order includes are read from the section "Layers and includes" of
// that file, so the document and the tree cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::weakly_canonical(TZ_SOURCE_DIR);

// A layer as the table writes it ("7", "9a"): ordered by number, then letter.
struct Layer {
    int number = 0;
    char step = 0;
    std::string text;
    bool operator<(const Layer& o) const { return number != o.number ? number < o.number : step < o.step; }
};

struct IncludeRules {
    std::vector<std::pair<std::string, Layer>> folders;  // folder prefix ("data/player/") and its layer
    std::set<std::string> vocabulary;                    // headers any layer may include
    std::set<std::pair<std::string, std::string>> allowed;  // (file, included header)
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The section "Layers and includes" of docs/ARCHITECTURE.md.
IncludeRules ReadRules(std::string& error) {
    IncludeRules rules;
    std::istringstream doc(ReadFile(kRoot / "docs/ARCHITECTURE.md"));
    const std::regex row(R"(^\|\s*(\d+)([a-z]?)\s*\|(.*)\|\s*$)");
    const std::regex folder("`([^`]+/)`");
    const std::regex vocabulary(R"(^- `([^`]+)` \(vocabulary\))");
    const std::regex allowed(R"(^- `([^`]+)` includes `([^`]+)`)");
    bool inSection = false;
    std::string line;
    while (std::getline(doc, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Layers and includes";
            continue;
        }
        if (!inSection) continue;
        std::smatch m;
        if (std::regex_match(line, m, row)) {
            Layer layer{std::stoi(m[1]), m[2].length() ? m[2].str()[0] : '\0', m[1].str() + m[2].str()};
            const std::string cells = m[3];
            for (auto it = std::sregex_iterator(cells.begin(), cells.end(), folder); it != std::sregex_iterator(); ++it)
                rules.folders.emplace_back((*it)[1], layer);
        } else if (std::regex_search(line, m, vocabulary)) {
            rules.vocabulary.insert(m[1]);
        } else if (std::regex_search(line, m, allowed)) {
            rules.allowed.emplace(m[1], m[2]);
        }
    }
    if (rules.folders.empty()) error = "docs/ARCHITECTURE.md has no layer table under \"## Layers and includes\"";
    return rules;
}

// The layer of a path relative to src/ (or "engine/...", "native/..."): the
// longest folder prefix of the table.
std::optional<Layer> LayerOf(const IncludeRules& rules, const std::string& path) {
    std::optional<Layer> best;
    std::size_t bestLength = 0;
    for (const auto& [prefix, layer] : rules.folders)
        if (path.rfind(prefix, 0) == 0 && prefix.size() > bestLength) {
            best = layer;
            bestLength = prefix.size();
        }
    return best;
}

struct Include {
    std::string file;    // relative to src/
    int line = 0;
    std::string target;  // relative to src/, or to the root for engine/ and native/
};

// The quoted includes of a file, resolved as the build resolves them: next
// to the file, then from src/, then from the root. Unresolved ones keep their
// text and are reported.
std::vector<Include> IncludesOf(const fs::path& file, std::vector<std::string>& unresolved) {
    std::vector<Include> found;
    const std::string rel = fs::relative(file, kRoot / "src").generic_string();
    std::istringstream text(ReadFile(file));
    std::string line;
    int number = 0;
    while (std::getline(text, line)) {
        ++number;
        // #include "name", spaces allowed around the '#'.
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        const std::size_t open = line.find_first_not_of(" \t", i + 7);
        if (open == std::string::npos || line[open] != '"') continue;
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        std::string target;
        if (fs::exists(file.parent_path() / name)) {
            const fs::path p = fs::weakly_canonical(file.parent_path() / name);
            target = fs::relative(p, kRoot / "src").generic_string();
            if (target.rfind("..", 0) == 0) target = fs::relative(p, kRoot).generic_string();
        } else if (fs::exists(kRoot / "src" / name) || fs::exists(kRoot / name)) {
            target = name;
        } else {
            unresolved.push_back(rel + ":" + std::to_string(number) + " \"" + name + "\"");
            continue;
        }
        found.push_back({rel, number, target});
    }
    return found;
}

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "src"))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The tree is read once for all the tests below.
class IncludeOrder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        rules = ReadRules(error);
        rulesError = error;
        for (const fs::path& f : SourceFiles()) {
            std::vector<Include> found = IncludesOf(f, unresolved);
            includes.insert(includes.end(), found.begin(), found.end());
            files.push_back(fs::relative(f, kRoot / "src").generic_string());
        }
    }
    void SetUp() override { ASSERT_TRUE(rulesError.empty()) << rulesError; }

    static inline IncludeRules rules;
    static inline std::string rulesError;
    static inline std::vector<std::string> files;
    static inline std::vector<Include> includes;
    static inline std::vector<std::string> unresolved;
};

}  // namespace

TEST_F(IncludeOrder, EveryFolderHasALayerAndEveryIncludeResolves) {
    for (const std::string& f : files) EXPECT_TRUE(LayerOf(rules, f).has_value()) << f << " is in no layer of the table";
    EXPECT_TRUE(unresolved.empty()) << "includes that name no file: " << ::testing::PrintToString(unresolved);
    EXPECT_TRUE(LayerOf(rules, "engine/App.h").has_value());
    EXPECT_TRUE(LayerOf(rules, "native/scripthost/ScriptHost.h").has_value());
}

TEST_F(IncludeOrder, NoIncludeRunsUpTheOrderUnlessListed) {
    std::set<std::pair<std::string, std::string>> used;
    std::vector<std::string> upward;
    for (const Include& inc : includes) {
        const std::optional<Layer> from = LayerOf(rules, inc.file);
        const std::optional<Layer> to = LayerOf(rules, inc.target);
        if (!from || !to || !(*from < *to)) continue;
        if (rules.vocabulary.count(inc.target)) continue;
        if (rules.allowed.count({inc.file, inc.target})) {
            used.emplace(inc.file, inc.target);
            continue;
        }
        upward.push_back(inc.file + ":" + std::to_string(inc.line) + " (layer " + from->text + ") includes " +
                         inc.target + " (layer " + to->text + ")");
    }
    EXPECT_TRUE(upward.empty()) << "includes up the order, not listed in docs/ARCHITECTURE.md:\n"
                                << ::testing::PrintToString(upward);
    for (const auto& entry : rules.allowed)
        EXPECT_TRUE(used.count(entry)) << "listed but no longer needed (or not up the order): " << entry.first
                                       << " includes " << entry.second;
}

TEST_F(IncludeOrder, VocabularyHeadersIncludeNothingOfTheSystem) {
    for (const std::string& header : rules.vocabulary) {
        ASSERT_TRUE(fs::exists(kRoot / "src" / header)) << header << " is listed as vocabulary but does not exist";
        for (const Include& inc : includes) {
            if (inc.file != header) continue;
            const std::optional<Layer> to = LayerOf(rules, inc.target);
            EXPECT_TRUE(to && to->number == 1) << header << " is vocabulary but includes " << inc.target;
        }
    }
}

TEST_F(IncludeOrder, TheCheckSeesAnUpwardInclude) {
    // The rules applied to a made-up include: the player records reaching a
    // screen would be refused.
    const std::optional<Layer> from = LayerOf(rules, "data/player/CharData.cpp");
    const std::optional<Layer> to = LayerOf(rules, "ui/framework/MainUI.h");
    ASSERT_TRUE(from && to);
    EXPECT_TRUE(*from < *to);
    EXPECT_FALSE(rules.allowed.count({"data/player/CharData.cpp", "ui/framework/MainUI.h"}));
    EXPECT_FALSE(rules.vocabulary.count("ui/framework/MainUI.h"));
}
