// The include order of the whole tree: every include under src/ stays in its
// own layer or goes down, unless docs/ARCHITECTURE.md lists it. The layer
// table, the vocabulary headers (includable from any layer) and the allowed
// up-the-order includes are read from the section "Layers and includes" of
// that file, so the document and the tree cannot drift apart. Besides, no
// circle of includes ties units of two folders of layer 7 (7a-7d) together,
// listed includes or not.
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

// The folder of layer 7 a path is in (its table row's folder, "stage/"), or
// empty outside layer 7.
std::string Layer7FolderOf(const IncludeRules& rules, const std::string& path) {
    std::string best;
    for (const auto& [prefix, layer] : rules.folders)
        if (layer.number == 7 && path.rfind(prefix, 0) == 0 && prefix.size() > best.size()) best = prefix;
    return best;
}

// The unit of a file: a source file with the header of its name, which is how
// the code is read and changed. "Name.h" and "Name.cpp" are one unit, and so is
// "Name_Part.cpp" where "Name.h" exists; a header or a source alone is its own.
std::string UnitOf(const std::string& path, const std::set<std::string>& files) {
    const std::size_t dot = path.rfind('.');
    std::string stem = path.substr(0, dot);
    if (path.compare(dot, std::string::npos, ".cpp") != 0 || files.count(stem + ".h")) return stem;
    const std::size_t part = stem.rfind('_');
    const std::size_t slash = stem.rfind('/');
    if (part != std::string::npos && (slash == std::string::npos || part > slash) && files.count(stem.substr(0, part) + ".h"))
        return stem.substr(0, part);
    return stem;
}

// The circles of an include map between units: each set of two or more units
// that reach each other through includes (the strongly connected parts, by
// Tarjan's walk, kept iterative so that a long chain cannot exhaust the stack).
std::vector<std::vector<std::string>> Circles(const std::set<std::pair<std::string, std::string>>& arrows) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& [from, to] : arrows) {
        next[from].push_back(to);
        next[to];
    }
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> circles;
    int counter = 0;
    for (const auto& [root, ignored] : next) {
        (void)ignored;
        if (index.count(root)) continue;
        // (unit, the next arrow of it to follow)
        std::vector<std::pair<std::string, std::size_t>> walk{{root, 0}};
        index[root] = low[root] = counter++;
        stack.push_back(root);
        onStack.insert(root);
        while (!walk.empty()) {
            auto& [unit, arrow] = walk.back();
            const std::vector<std::string>& targets = next[unit];
            if (arrow < targets.size()) {
                const std::string& to = targets[arrow++];
                if (!index.count(to)) {
                    index[to] = low[to] = counter++;
                    stack.push_back(to);
                    onStack.insert(to);
                    walk.emplace_back(to, 0);
                } else if (onStack.count(to)) {
                    low[unit] = std::min(low[unit], index[to]);
                }
                continue;
            }
            const std::string done = unit;
            walk.pop_back();
            if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            if (low[done] != index[done]) continue;
            std::vector<std::string> circle;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                circle.push_back(member);
            } while (member != done);
            if (circle.size() > 1) {
                std::sort(circle.begin(), circle.end());
                circles.push_back(std::move(circle));
            }
        }
    }
    return circles;
}

// The circles that tie units of two or more folders of layer 7 together, each
// written as its units.
std::vector<std::string> CirclesAcrossLayer7(const IncludeRules& rules,
                                             const std::set<std::pair<std::string, std::string>>& arrows) {
    std::vector<std::string> found;
    for (const std::vector<std::string>& circle : Circles(arrows)) {
        std::set<std::string> folders;
        for (const std::string& unit : circle)
            if (std::string folder = Layer7FolderOf(rules, unit); !folder.empty()) folders.insert(folder);
        if (folders.size() > 1) found.push_back(::testing::PrintToString(circle));
    }
    return found;
}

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

TEST_F(IncludeOrder, NoCircleTiesTwoFoldersOfLayer7) {
    const std::set<std::string> known(files.begin(), files.end());
    std::set<std::pair<std::string, std::string>> arrows;
    for (const Include& inc : includes) {
        if (!known.count(inc.target)) continue;  // engine/ and native/ include nothing of src/
        const std::string from = UnitOf(inc.file, known);
        const std::string to = UnitOf(inc.target, known);
        if (from != to) arrows.emplace(from, to);
    }
    const std::vector<std::string> across = CirclesAcrossLayer7(rules, arrows);
    EXPECT_TRUE(across.empty()) << "circles of includes across the folders of layer 7:\n"
                                << ::testing::PrintToString(across);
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
    // Layer 7 is ordered: the staging, the battle, the field world, the stage.
    const std::vector<std::string> layer7 = {"presentation/staging/cutscenes/CutsceneController.h",
                                             "battle/engine/TurnBattleManager.h", "world/Adventure.h",
                                             "stage/BattleStageSubject.h"};
    for (std::size_t i = 0; i + 1 < layer7.size(); ++i) {
        const std::optional<Layer> lower = LayerOf(rules, layer7[i]);
        const std::optional<Layer> upper = LayerOf(rules, layer7[i + 1]);
        ASSERT_TRUE(lower && upper) << layer7[i] << ", " << layer7[i + 1];
        EXPECT_EQ(lower->number, 7);
        EXPECT_TRUE(*lower < *upper) << layer7[i] << " is not below " << layer7[i + 1];
    }
}

TEST_F(IncludeOrder, TheCheckSeesACircleAcrossLayer7) {
    // A made-up map: a unit of the field world and one of the stage that
    // include each other, a circle inside the stage, and a chain that closes
    // no circle.
    const std::set<std::pair<std::string, std::string>> arrows = {
        {"world/scene/SceneLoader", "stage/modes/IBattleSceneStrategy"},
        {"stage/modes/IBattleSceneStrategy", "stage/BattleStageSubject"},
        {"stage/BattleStageSubject", "world/scene/SceneLoader"},
        {"stage/FakeBattleLoader", "stage/FakeUtil"},
        {"stage/FakeUtil", "stage/FakeBattleLoader"},
        {"presentation/paths/Points", "core/EventNote"},
        {"world/field/SceneCameraTrigger", "presentation/paths/Points"},
    };
    const std::vector<std::vector<std::string>> circles = Circles(arrows);
    ASSERT_EQ(circles.size(), 2u);
    const std::vector<std::string> across = CirclesAcrossLayer7(rules, arrows);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_NE(across[0].find("world/scene/SceneLoader"), std::string::npos);
    EXPECT_EQ(across[0].find("FakeUtil"), std::string::npos);
    // A source with the header of its name, or of its name before "_Part", is one unit.
    const std::set<std::string> known = {"world/MissionManager.h", "world/MissionManager.cpp",
                                         "world/MissionManager_Stage.cpp", "stage/FakeBattleLoader_Fields.cpp"};
    EXPECT_EQ(UnitOf("world/MissionManager_Stage.cpp", known), "world/MissionManager");
    EXPECT_EQ(UnitOf("world/MissionManager.cpp", known), "world/MissionManager");
    EXPECT_EQ(UnitOf("stage/FakeBattleLoader_Fields.cpp", known), "stage/FakeBattleLoader_Fields");
}

// The document's list of parts not built yet (the table under "## Parts not
// built yet") names exactly the provider interfaces the shell does not wire,
// and every test the document names exists under tests/.
namespace {

std::string Unqualified(const std::string& name) {
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The provider interfaces a header declares: each class holding the line
// "static constexpr std::string_view kProvider" (the class last opened before
// that line; a forward declaration opens none).
std::vector<std::string> ProviderInterfacesIn(const std::string& text) {
    static const std::regex opens(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
    static const std::regex provider(R"(^\s*static\s+constexpr\s+std::string_view\s+kProvider\b)");
    std::vector<std::string> found;
    std::istringstream in(text);
    std::string line;
    std::string open;
    if (text.find("kProvider") == std::string::npos) return found;
    while (std::getline(in, line)) {
        std::smatch m;
        if ((line.find("class") != std::string::npos || line.find("struct") != std::string::npos) &&
            std::regex_search(line, m, opens))
            open = m[1];
        else if (line.find("kProvider") != std::string::npos && std::regex_search(line, provider) && !open.empty())
            found.push_back(open);
    }
    return found;
}

// The interfaces a source wires: "Service<I>::Wire(" outside a line comment.
std::set<std::string> WiredIn(const std::string& text) {
    static const std::regex wire(R"(Service<\s*([\w:]+)\s*>::Wire\s*\()");
    std::set<std::string> found;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        if (code.find("::Wire") == std::string::npos) continue;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), wire); it != std::sregex_iterator(); ++it)
            found.insert(Unqualified((*it)[1]));
    }
    return found;
}

// The names in the first column of the table under "## Parts not built yet",
// as written (a namespace included).
std::vector<std::string> NotBuiltRows(const std::string& doc) {
    const std::regex row(R"(^\|\s*`([^`]+)`[^|]*\|)");
    std::vector<std::string> names;
    std::istringstream in(doc);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Parts not built yet";
            continue;
        }
        std::smatch m;
        if (inSection && std::regex_search(line, m, row)) names.push_back(m[1]);
    }
    return names;
}

// What a document cites as a test, in backticks: a path under tests/ (a file,
// with or without ".cpp", or a folder), a test "Suite.Name" (a name ending in
// "..." is a prefix), or a test file or suite by its name ("HubTest": a
// HubTest.cpp under tests/ or a suite HubTest). C++ scopes are written with
// "::", so "A.B" is a test.
struct TestIndex {
    std::set<std::string> files;   // file names under tests/ ("HubTest.cpp")
    std::set<std::string> suites;  // "Suite"
    std::set<std::string> tests;   // "Suite.Name"
};

TestIndex ReadTestIndex() {
    TestIndex index;
    const std::regex test(R"(\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,\s*(\w+))");
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "tests")) {
        if (!e.is_regular_file()) continue;
        index.files.insert(e.path().filename().string());
        if (e.path().extension() != ".cpp") continue;
        std::istringstream in(ReadFile(e.path()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("TEST") == std::string::npos) continue;
            std::smatch m;
            if (!std::regex_search(line, m, test)) continue;
            index.suites.insert(m[1]);
            index.tests.insert(m[1].str() + "." + m[2].str());
        }
    }
    return index;
}

// The citations of `doc` that name no test of the index or no path under
// the root; `cited` counts the citations seen.
std::vector<std::string> MissingTests(const std::string& doc, const TestIndex& index, int& cited) {
    const std::regex quoted("`([^`\n]+)`");
    const std::regex testName(R"(^([A-Z]\w*)\.([A-Z]\w*)(\.\.\.)?$)");
    const std::regex testFile(R"(^[A-Z][A-Za-z0-9]*Tests?$)");
    std::vector<std::string> missing;
    cited = 0;
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[1];
        std::smatch m;
        if (text.rfind("tests/", 0) == 0) {
            ++cited;
            const std::string path = text.back() == '/' ? text.substr(0, text.size() - 1) : text;
            if (!fs::exists(kRoot / path) && !fs::exists(kRoot / (path + ".cpp"))) missing.push_back(text);
        } else if (std::regex_match(text, m, testName)) {
            ++cited;
            const std::string name = m[1].str() + "." + m[2].str();
            const bool found = m[3].matched ? [&] {
                auto at = index.tests.lower_bound(name);
                return at != index.tests.end() && at->rfind(name, 0) == 0;
            }()
                                            : index.tests.count(name) > 0;
            if (!found) missing.push_back(text);
        } else if (std::regex_match(text, testFile)) {
            ++cited;
            if (!index.files.count(text + ".cpp") && !index.suites.count(text)) missing.push_back(text);
        }
    }
    return missing;
}

}  // namespace

TEST_F(IncludeOrder, PartsNotBuiltYetAreExactlyTheProvidersTheShellDoesNotWire) {
    std::map<std::string, std::string> providers;  // interface -> its header
    for (const std::string& f : files)
        if (f.size() > 2 && f.compare(f.size() - 2, 2, ".h") == 0)
            for (const std::string& name : ProviderInterfacesIn(ReadFile(kRoot / "src" / f))) providers[name] = f;
    std::set<std::string> wired;
    for (const std::string& f : files)
        if (f.rfind("shell/", 0) == 0) wired.merge(WiredIn(ReadFile(kRoot / "src" / f)));
    ASSERT_FALSE(providers.empty()) << "no provider interface (kProvider) found under src/";

    std::set<std::string> unwired;
    for (const auto& [name, header] : providers)
        if (!wired.count(name)) unwired.insert(name);
    std::set<std::string> listed;
    for (const std::string& row : NotBuiltRows(ReadFile(kRoot / "docs/ARCHITECTURE.md"))) {
        const std::string name = Unqualified(row);
        listed.insert(name);
        // A name written with its namespace names the namespace of its header.
        if (name != row && providers.count(name)) {
            const std::string ns = row.substr(0, row.size() - name.size() - 2);
            EXPECT_NE(ReadFile(kRoot / "src" / providers[name]).find("namespace " + ns), std::string::npos)
                << row << ": " << providers[name] << " declares no namespace " << ns;
        }
    }
    for (const std::string& name : unwired)
        EXPECT_TRUE(listed.count(name)) << name << " (" << providers[name]
                                        << ") is wired by no Service<>::Wire in src/shell, but \"## Parts not built "
                                           "yet\" of docs/ARCHITECTURE.md does not list it";
    for (const std::string& name : listed)
        EXPECT_TRUE(unwired.count(name)) << name << " is listed under \"## Parts not built yet\" of docs/ARCHITECTURE.md, but "
                                         << (providers.count(name) ? "src/shell wires it" : "it is no provider interface (kProvider) under src/");
}

TEST_F(IncludeOrder, TheProviderCheckReadsDeclarationsWiringAndTheTable) {
    const std::string header =
        "class IFoo;\n"
        "template <class T>\n"
        "class IBar {\n"
        "public:\n"
        "    static constexpr std::string_view kProvider = \"Bar (src/ui)\";\n"
        "};\n"
        "namespace N {\n"
        "class IBaz : public IBase {\n"
        "    static constexpr std::string_view kProvider =\n"
        "        \"Baz (src/world)\";\n"
        "};\n"
        "struct IPlain {\n"
        "    // static constexpr std::string_view kProvider in a comment names no provider\n"
        "};\n"
        "}\n";
    EXPECT_EQ(ProviderInterfacesIn(header), (std::vector<std::string>{"IBar", "IBaz"}));
    const std::string wiring =
        "    Service<N::IBaz>::Wire(std::make_shared<BazLink>());\n"
        "    // Service<IBar>::Wire(std::make_shared<BarLink>());\n"
        "    Service< IQux >::Wire(link);  Service<IQuux>::Find();\n";
    EXPECT_EQ(WiredIn(wiring), (std::set<std::string>{"IBaz", "IQux"}));
    const std::string doc =
        "## Seams and the shell\n"
        "| `IElsewhere` | a | b |\n"
        "## Parts not built yet\n"
        "| Interface | Owner |\n"
        "|---|---|\n"
        "| `IBar` | ui | Bar |\n"
        "| `N::IBaz` (part) | world | Baz |\n"
        "## Ownership\n"
        "| `IAfter` | c | d |\n";
    EXPECT_EQ(NotBuiltRows(doc), (std::vector<std::string>{"IBar", "N::IBaz"}));

    // Today's tree: the hint pop-up, the tutorial and the puzzle reward window are wired by the shell.
    EXPECT_EQ(ProviderInterfacesIn(ReadFile(kRoot / "src/net/receive/ICollectionScreens.h")),
              std::vector<std::string>{"ICollectionScreens"});
    const std::set<std::string> shell = WiredIn(ReadFile(kRoot / "src/shell/ClientWiring.cpp"));
    EXPECT_TRUE(shell.count("IHintPopup"));
    EXPECT_TRUE(shell.count("IBattleUIProvider"));  // written with its namespace
    EXPECT_TRUE(shell.count("ITutorialGuide"));
    EXPECT_TRUE(shell.count("ICollectionScreens"));
}

TEST_F(IncludeOrder, EveryTestTheDocumentNamesExists) {
    const TestIndex index = ReadTestIndex();
    int cited = 0;
    const std::vector<std::string> missing = MissingTests(ReadFile(kRoot / "docs/ARCHITECTURE.md"), index, cited);
    EXPECT_GT(cited, 0) << "docs/ARCHITECTURE.md names no test";
    EXPECT_TRUE(missing.empty()) << "docs/ARCHITECTURE.md names tests that do not exist under tests/: "
                                 << ::testing::PrintToString(missing);

    // The check itself, on made-up citations against a made-up index (paths
    // are looked up in the tree).
    const TestIndex madeUpIndex{{"HubTest.cpp"}, {"Hub", "ScoreTest"}, {"Hub.OpensOnTop", "ScoreTest.TellsTheWinOnce"}};
    const std::string doc =
        "`tests/src/shell/IncludeOrderTest.cpp`, `tests/src/shell/IncludeOrderTest`, `tests/src/shell/`, "
        "`Hub.OpensOnTop`, `Hub.Opens...`, `HubTest`, `ScoreTest`, `ScoreTest.TellsTheWinOnce`, "
        "`engine::Format`, `QueryDB.h`, `API_CrashTest`, `\"LOAD_SCENE\"`, `tests/src/shell/NoSuchTest.cpp`, "
        "`Hub.OpensBelow`, `Hub.Closes...`, `NoSuchSuite.Any...`, `NoSuchFileTest`";
    int madeUp = 0;
    EXPECT_EQ(MissingTests(doc, madeUpIndex, madeUp),
              (std::vector<std::string>{"tests/src/shell/NoSuchTest.cpp", "Hub.OpensBelow", "Hub.Closes...",
                                        "NoSuchSuite.Any...", "NoSuchFileTest"}));
    EXPECT_EQ(madeUp, 13);
}
