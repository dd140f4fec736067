/*
 * Reads, checks, queries and writes the list of a folder's bundles. Parse works in stages:
 * ScanText measures the raw bytes, ManifestReader takes the JSON events and fills m_Names, m_Info
 * and m_Deps, and Parse then builds m_Sorted and looks for duplicates and unlisted dependencies.
 * That order matters, since Find searches m_Sorted and the dependency test uses Find. m_Names and
 * m_Info run in parallel by index and keep stored order, while m_Sorted holds indices into them,
 * so a new entry has to reach all three. Add keeps the same state for a manifest built in code.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The fewest bytes one entry of the bundle list takes:
// {"name":"a","hash":"<32 digits>"} and its comma.
constexpr std::size_t kMinEntryBytes = 54;

// What a first pass over the bytes tells: an upper bound of the entries (each
// needs two keys, so two colons outside texts; a colon cannot be escaped),
// and the longest text.
struct Scan {
    std::size_t colons = 0;
    std::size_t longestText = 0;
};
Scan ScanText(std::span<const uint8_t> bytes) {
    Scan scan;
    bool inText = false, escaped = false;
    std::size_t length = 0;
    for (uint8_t c : bytes) {
        if (!inText) {
            if (c == '"') {
                inText = true;
                length = 0;
            } else if (c == ':') {
                ++scan.colons;
            }
            continue;
        }
        // The byte after a backslash is counted but not interpreted, so an escaped quote does not
        // end the text and an escaped backslash does not escape what follows it.
        if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inText = false;
            scan.longestText = std::max(scan.longestText, length);
            continue;
        }
        ++length;
    }
    // Input that breaks off inside a text still has that text measured.
    if (inText) scan.longestText = std::max(scan.longestText, length);
    return scan;
}

// A name as an error text shows it (a hostile name may be megabytes long).
std::string Shown(std::string_view name) {
    constexpr std::size_t kShown = 80;
    if (name.size() <= kShown) return std::string(name);
    return std::string(name.substr(0, kShown)) + "...";
}

}  // namespace

bool AssetBundleManifest::IsBundleName(std::string_view name) {
    if (name.empty() || name.size() > kMaxTextBytes) return false;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t slash = name.find('/', begin);
        const std::string_view part = name.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        // An empty part covers a leading, trailing or doubled slash: "a/" gives the parts "a" and
        // "", and fails on the second.
        if (part.empty() || part.size() > 200 || part == "." || part == "..") return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                            c == '_' || c == '-';
            if (!ok) return false;
        }
        if (slash == std::string_view::npos) return true;
        begin = slash + 1;
    }
}

// Reads the manifest's JSON as a stream of events, straight into the compact
// form: the value tree is never built, and a value the format does not use is
// skipped by counting its nesting.
class ManifestReader final : public nlohmann::json::json_sax_t {
public:
    ManifestReader(AssetBundleManifest& m, std::size_t bytes, std::size_t colons) : m_M(m) {
        // Both bounds are needed: the byte count limits input that is mostly colons, the colon
        // count limits input that is mostly other text. With 5400 bytes and 41 colons this is
        // min(100, 20) + 1 = 21 entries, reserved once so the vectors need not grow and copy while
        // reading.
        const std::size_t most = std::min(bytes / kMinEntryBytes, colons / 2) + 1;
        m_M.m_Names.reserve(most);
        m_M.m_Info.reserve(most);
    }

    std::string error;
    bool sawBundles = false;

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    // m_Depth tells where the text stands: 1 is the manifest object, 2 the bundle list, 3 an
    // entry, 4 its dependency list.
    bool string(string_t& value) override {
        if (m_Skip > 0 || m_Depth == 0) return Scalar();
        if (m_Depth == 3 && m_InEntry) {
            if (m_Key == "name") {
                m_Name = std::move(value);
                m_HasName = true;
            } else if (m_Key == "hash") {
                m_Hash = Hash128::Parse(value);
                m_HasHash = true;
            } else if (m_Key == "dependencies") {
                // A text where a list belongs is only noted here; FinishEntry reports it, when the
                // entry's name is known whatever the order of the keys.
                m_BadDeps = true;
            }
            return true;
        }
        if (m_Depth == 4 && m_InDeps) {
            // A name outside the name form cannot be a listed bundle (and
            // could not be kept NUL-ended).
            if (!AssetBundleManifest::IsBundleName(value)) {
                // Only the first such name is kept for the error text. The quotes stand in for an
                // empty one, because an empty m_BadDep means that nothing was wrong.
                if (m_BadDep.empty()) m_BadDep = Shown(value.empty() ? std::string("\"\"") : value);
                return true;
            }
            m_M.m_Deps.append(value);
            m_M.m_Deps.push_back('\0');
            ++m_DepCount;
            return true;
        }
        return Scalar();
    }

    bool start_object(std::size_t) override {
        // Enter counts the container first, so the depths tested below are its own level, not its
        // parent's.
        if (!Enter()) return false;
        if (m_Skip > 0) return true;
        if (m_Depth == 1) return true;  // the manifest object
        if (m_Depth == 3 && m_InBundles) {
            m_InEntry = true;
            m_HasName = m_HasHash = m_BadEntry = m_BadDeps = false;
            m_Name.clear();
            m_Hash.reset();
            m_BadDep.clear();
            // Entries are read one after another, so an entry's names lie together from the
            // buffer's present end on, and a start and a count are enough to find them.
            m_DepBegin = static_cast<uint32_t>(m_M.m_Deps.size());
            m_DepCount = 0;
            return true;
        }
        return Unexpected();
    }
    bool end_object() override {
        if (m_Skip > 0) return Leave();
        if (m_Depth == 3 && m_InEntry) {
            m_InEntry = false;
            if (!FinishEntry()) return false;
        }
        return Leave();
    }
    bool start_array(std::size_t) override {
        if (!Enter()) return false;
        if (m_Skip > 0) return true;
        if (m_Depth == 2 && m_Key == "bundles") {
            // A second list is refused even when the first was empty.
            if (sawBundles) return Fail("manifest has two bundle lists");
            m_InBundles = sawBundles = true;
            return true;
        }
        if (m_Depth == 4 && m_InEntry && m_Key == "dependencies") {
            m_InDeps = true;
            return true;
        }
        return Unexpected();
    }
    bool end_array() override {
        if (m_Skip > 0) return Leave();
        if (m_Depth == 2) m_InBundles = false;
        if (m_Depth == 4) m_InDeps = false;
        return Leave();
    }
    bool key(string_t& value) override {
        if (m_Skip == 0) m_Key = std::move(value);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Keeps a reason that was recorded earlier.
        if (error.empty()) error = "manifest is not a JSON object";
        return false;
    }

private:
    // A value where the format has none to read: inside the bundle list or an
    // entry it is an error; elsewhere (another key of the manifest or of an
    // entry) it is passed over.
    bool Scalar() {
        if (m_Skip > 0) return true;
        if (m_Depth == 0) return Fail("manifest is not a JSON object");
        if (m_Depth == 1 && m_Key == "bundles") return Fail("manifest has no bundle list");
        if (m_Depth == 2) return Fail("manifest entry without a name and a hash");
        if (m_Depth == 3 && (m_Key == "name" || m_Key == "hash")) {
            m_HasName = m_Key == "name" ? false : m_HasName;
            m_HasHash = m_Key == "hash" ? false : m_HasHash;
            // Stays set until the entry ends, so a later well-formed "name" or "hash" key does not
            // mend the entry.
            m_BadEntry = true;
            return true;
        }
        if (m_Depth == 3 && m_Key == "dependencies") {
            m_BadDeps = true;
            return true;
        }
        if (m_Depth == 4 && m_InDeps) {
            m_BadDeps = true;
            return true;
        }
        return true;
    }
    // A container where the format has none: skipped (or refused, as Scalar).
    bool Unexpected() {
        // Enter has already counted this container, so its parent's level is one less.
        const int depth = m_Depth - 1;  // where the container stands
        if (depth == 0) return Fail("manifest is not a JSON object");
        if (depth == 1 && m_Key == "bundles") return Fail("manifest has no bundle list");
        if (depth == 2 && m_InBundles) return Fail("manifest entry without a name and a hash");
        if (depth == 3 && m_InEntry && (m_Key == "name" || m_Key == "hash")) {
            if (m_Key == "name") m_HasName = false;
            else m_HasHash = false;
            m_BadEntry = true;
        }
        if (depth == 3 && m_InEntry && m_Key == "dependencies") m_BadDeps = true;
        if (depth == 4 && m_InDeps) m_BadDeps = true;
        // From here nested containers count in m_Skip, while m_Depth keeps counting this one until
        // Leave brings m_Skip back to 0.
        m_Skip = 1;
        return true;
    }
    bool Enter() {
        if (m_Skip > 0) {
            ++m_Skip;
        } else {
            ++m_Depth;
        }
        // The skipped container is in both counters, hence the -1: at m_Depth 2 with m_Skip 3 the
        // real nesting is 4. The limit thus holds inside skipped values as well.
        if (m_Depth + (m_Skip > 0 ? m_Skip - 1 : 0) > AssetBundleManifest::kMaxDepth)
            return Fail("manifest is nested deeper than " + std::to_string(AssetBundleManifest::kMaxDepth) + " levels");
        return true;
    }
    bool Leave() {
        if (m_Skip > 0) {
            // Leaving the outermost skipped container also gives back the level that Enter added
            // to m_Depth for it.
            if (--m_Skip == 0) --m_Depth;
            return true;
        }
        --m_Depth;
        return true;
    }
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // Runs when an entry's object closes, since its keys may come in any order. The name is
    // checked before the dependencies, so the later messages can show it whole: by then it has
    // passed IsBundleName and its length is bounded.
    bool FinishEntry() {
        const bool named = m_HasName && !m_BadEntry;
        m_BadEntry = false;
        if (!named || !m_HasHash) return Fail("manifest entry without a name and a hash");
        if (m_Name.empty() || !m_Hash)
            return Fail("manifest entry " + Shown(m_Name) + " has a bad name or hash");
        if (!AssetBundleManifest::IsBundleName(m_Name))
            return Fail("manifest entry " + Shown(m_Name) +
                        " is not a bundle name (plain parts of letters, digits, '.', '_' and '-', joined by '/')");
        if (m_BadDeps) return Fail("manifest entry " + m_Name + " has bad dependencies");
        if (!m_BadDep.empty())
            return Fail("manifest entry " + m_Name + " depends on " + m_BadDep + ", which it does not list");
        // Both vectors grow together and only for an accepted entry, which keeps their indices in
        // step.
        m_M.m_Names.push_back(std::move(m_Name));
        m_M.m_Info.push_back({*m_Hash, m_DepBegin, m_DepCount});
        m_Name = std::string();
        return true;
    }

    AssetBundleManifest& m_M;
    int m_Depth = 0;  // nesting of the values the format reads
    int m_Skip = 0;   // nesting inside a value passed over
    std::string m_Key;
    bool m_InBundles = false;
    bool m_InEntry = false;
    bool m_InDeps = false;
    bool m_BadEntry = false;
    bool m_BadDeps = false;
    bool m_HasName = false;
    bool m_HasHash = false;
    std::string m_Name;
    std::optional<Hash128> m_Hash;
    std::string m_BadDep;
    uint32_t m_DepBegin = 0;
    uint32_t m_DepCount = 0;
};

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxBytes) {
        error = "manifest is larger than " + std::to_string(kMaxBytes) + " bytes";
        return nullptr;
    }
    // No text of the format is long; a long one would only cost the reading.
    const Scan scan = ScanText(bytes);
    if (scan.longestText > kMaxTextBytes) {
        error = "manifest holds a text longer than " + std::to_string(kMaxTextBytes) + " bytes";
        return nullptr;
    }
    auto m = std::make_shared<AssetBundleManifest>();
    ManifestReader reader(*m, bytes.size(), scan.colons);
    const bool read = nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &reader);
    if (!read || !reader.error.empty()) {
        error = reader.error.empty() ? std::string("manifest is not a JSON object") : reader.error;
        return nullptr;
    }
    // An object without the key is refused, while an empty list is accepted and gives a manifest
    // with no bundles.
    if (!reader.sawBundles) {
        error = "manifest has no bundle list";
        return nullptr;
    }
    // The name index; a name listed twice stands next to itself in it.
    m->m_Sorted.resize(m->m_Names.size());
    // Sorting indices leaves m_Names in stored order: for the names "b", "a" m_Sorted becomes 1,
    // 0.
    for (uint32_t i = 0; i < m->m_Sorted.size(); ++i) m->m_Sorted[i] = i;
    std::stable_sort(m->m_Sorted.begin(), m->m_Sorted.end(),
                     [&](uint32_t a, uint32_t b) { return m->m_Names[a] < m->m_Names[b]; });
    for (size_t i = 1; i < m->m_Sorted.size(); ++i)
        if (m->m_Names[m->m_Sorted[i - 1]] == m->m_Names[m->m_Sorted[i]]) {
            error = "manifest lists " + m->m_Names[m->m_Sorted[i]] + " twice";
            return nullptr;
        }
    for (size_t i = 0; i < m->m_Names.size(); ++i) {
        std::string missing;
        // Waits until every name is indexed, so an entry may depend on one listed after it.
        // Dependencies on itself and cycles pass this test; GetAllDependencies copes with them.
        m->ForEachDependency(i, [&](std::string_view dep) {
            if (missing.empty() && m->Find(dep) < 0) missing = std::string(dep);
        });
        if (!missing.empty()) {
            error = "manifest entry " + m->m_Names[i] + " depends on " + missing + ", which it does not list";
            return nullptr;
        }
    }
    return m;
}

// Calls f with each name as a view into m_Deps, good only while the buffer is unchanged. With "a"
// and "bc" stored, each followed by a NUL, an entry with depBegin 2 and depCount 1 finds the NUL
// at 4 and passes "bc". It relies on names that hold no NUL themselves.
template <class F>
void AssetBundleManifest::ForEachDependency(std::size_t index, F&& f) const {
    const Info& info = m_Info[index];
    std::size_t at = info.depBegin;
    for (uint32_t k = 0; k < info.depCount; ++k) {
        const std::size_t end = m_Deps.find('\0', at);
        f(std::string_view(m_Deps).substr(at, end - at));
        at = end + 1;
    }
}

// Entries go out in stored order, each with a dependency list even when that is empty. Parse
// passes over the "manifest" number, which is a key it does not use.
std::string AssetBundleManifest::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < m_Names.size(); ++i) {
        std::vector<std::string> deps;
        ForEachDependency(i, [&](std::string_view dep) { deps.emplace_back(dep); });
        list.push_back({{"name", m_Names[i]}, {"hash", m_Info[i].hash.ToString()}, {"dependencies", deps}});
    }
    nlohmann::json j = {{"manifest", 1}, {"bundles", list}};
    return j.dump(1);
}

void AssetBundleManifest::Add(std::string name, Hash128 hash, std::vector<std::string> dependencies) {
    // Taken before the names are appended, so depBegin is the position of the first of them.
    Info info{hash, static_cast<uint32_t>(m_Deps.size()), static_cast<uint32_t>(dependencies.size())};
    for (const std::string& dep : dependencies) {
        // Cuts a name at its first NUL, since one inside it would be read back as two names and
        // upset the count.
        m_Deps.append(dep.substr(0, dep.find('\0')));
        m_Deps.push_back('\0');
    }
    // A replaced entry keeps its index and its name, so m_Sorted stays right as it is. Its earlier
    // names remain in m_Deps with no entry pointing at them.
    if (long at = Find(name); at >= 0) {
        m_Info[static_cast<size_t>(at)] = info;
        return;
    }
    const auto pos = std::lower_bound(m_Sorted.begin(), m_Sorted.end(), name,
                                      [&](uint32_t i, const std::string& n) { return m_Names[i] < n; });
    // The size before the push is the index the new name is about to get. Inserting at the lower
    // bound keeps the order that Find's binary search depends on.
    m_Sorted.insert(pos, static_cast<uint32_t>(m_Names.size()));
    m_Names.push_back(std::move(name));
    m_Info.push_back(info);
}

// Compares byte by byte, so letter case counts, unlike the asset lookup in AssetBundle. m_Sorted
// must cover every name, or a listed one may not be found.
long AssetBundleManifest::Find(std::string_view name) const {
    const auto pos = std::lower_bound(m_Sorted.begin(), m_Sorted.end(), name,
                                      [&](uint32_t i, std::string_view n) { return m_Names[i] < n; });
    if (pos == m_Sorted.end() || m_Names[*pos] != name) return -1;
    return static_cast<long>(*pos);
}

bool AssetBundleManifest::Contains(std::string_view name) const { return Find(name) >= 0; }

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const long at = Find(name);
    return at >= 0 ? m_Info[static_cast<size_t>(at)].hash : Hash128();
}

// An unlisted name gives an empty list, the same as a bundle without dependencies; Contains tells
// them apart.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    std::vector<std::string> out;
    const long at = Find(name);
    if (at >= 0) ForEachDependency(static_cast<size_t>(at), [&](std::string_view dep) { out.emplace_back(dep); });
    return out;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    // Depth first in stored order, on a stack of its own (a chain of
    // dependencies may be as long as the manifest).
    std::vector<std::string> out;
    // Starting with the bundle's own name keeps it out of the result when a cycle leads back to
    // it.
    std::set<std::string, std::less<>> seen{std::string(name)};
    struct Step {
        std::size_t index;
        // Views into m_Deps, which stays unchanged during this const call.
        std::vector<std::string_view> deps;
        std::size_t next = 0;
    };
    std::vector<Step> stack;
    auto push = [&](long at) {
        if (at < 0) return;
        Step s{static_cast<std::size_t>(at), {}};
        ForEachDependency(s.index, [&](std::string_view dep) { s.deps.push_back(dep); });
        stack.push_back(std::move(s));
    };
    push(Find(name));
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.next >= top.deps.size()) {
            stack.pop_back();
            continue;
        }
        // Copied out and advanced before the push below, which may move the stack's storage and
        // leave `top` dangling.
        const std::string_view dep = top.deps[top.next++];
        // A name is listed and followed at its first sight only, which also ends cycles. If A
        // needs B and C, and B needs A and D, the result for A is B, D, C.
        if (!seen.insert(std::string(dep)).second) continue;
        out.emplace_back(dep);
        push(Find(dep));
    }
    return out;
}

}  // namespace engine
