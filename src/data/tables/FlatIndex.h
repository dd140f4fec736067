#pragma once
// An index a table builds over its rows once they are loaded: (key, value)
// entries in one sorted array, a key's entries in the order they were added
// (usually row order), looked up by binary search. It holds one block for
// all its entries, where a map of maps holds one or more blocks a key.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

template <class Key, class Value>
class FlatIndex {
public:
    struct Entry {
        Key key;
        Value value;
    };

    void clear() { m_Entries.clear(); }
    void reserve(size_t count) { m_Entries.reserve(count); }
    void Add(const Key& key, const Value& value) { m_Entries.push_back({key, value}); }
    // Puts the entries added in key order, a key's entries in the order they
    // were added; call it once all are added and before any lookup.
    void Build() {
        // Rows mostly come in key order already: they are sorted only when not.
        const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
        if (!std::is_sorted(m_Entries.begin(), m_Entries.end(), byKey))
            std::stable_sort(m_Entries.begin(), m_Entries.end(), byKey);
        m_Entries.shrink_to_fit();
    }
    // Keeps the first entry of each key, passing each one dropped (after the
    // others of its key were kept) to dropped(entry), in key order.
    template <class F>
    void KeepFirstOfEachKey(F&& dropped) {
        auto out = m_Entries.begin();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (out != m_Entries.begin() && !((out - 1)->key < it->key)) {
                dropped(*it);
                continue;
            }
            *out++ = *it;
        }
        m_Entries.erase(out, m_Entries.end());
        m_Entries.shrink_to_fit();
    }

    // The entries of a key, in the order they were added. The end of the
    // key's entries is searched from its first one, in steps that double,
    // then by halves within the last step: a key's few entries are found
    // near their first, where a search over the rest of the index would
    // start far from it.
    std::span<const Entry> Find(const Key& key) const {
        const auto end = m_Entries.end();
        const auto first = std::lower_bound(m_Entries.begin(), end, key,
                                            [](const Entry& e, const Key& k) { return e.key < k; });
        if (first == end || key < first->key) return {first, first};
        // first->key is the key: find the first entry past it.
        const std::ptrdiff_t count = end - first;
        std::ptrdiff_t known = 1;  // entries from `first` known to hold the key
        std::ptrdiff_t step = 1;
        while (known + step - 1 < count && !(key < first[known + step - 1].key)) {
            known += step;
            step *= 2;
        }
        const auto last = std::upper_bound(first + known, first + std::min(known + step - 1, count), key,
                                           [](const Key& k, const Entry& e) { return k < e.key; });
        return {first, last};
    }
    // The entries of the keys from `low` to `high`, both included, in key order.
    std::span<const Entry> Range(const Key& low, const Key& high) const {
        auto first = std::lower_bound(m_Entries.begin(), m_Entries.end(), low,
                                      [](const Entry& e, const Key& k) { return e.key < k; });
        auto last = std::upper_bound(first, m_Entries.end(), high,
                                     [](const Key& k, const Entry& e) { return k < e.key; });
        return {first, last};
    }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    std::span<const Entry> Entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

// One group of a FlatGroups: its (key, value) entries in the order they were
// added, each key once; read like the ordered map it stands for (size,
// iteration over (key, value) pairs, get).
template <class K, class V>
class FlatGroup {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = const value_type*;
    using iterator = const value_type*;

    FlatGroup() = default;
    FlatGroup(const value_type* entries, size_t count) : m_Entries(entries), m_Count(count) {}

    const value_type* begin() const { return m_Entries; }
    const value_type* end() const { return m_Entries + m_Count; }
    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    // The value of the key, or null when the group has not the key.
    const V* get(const K& key) const {
        for (const value_type& e : *this)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool contains(const K& key) const { return get(key) != nullptr; }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

private:
    const value_type* m_Entries = nullptr;
    size_t m_Count = 0;
};

// Groups of (key, value) entries, a key once a group, each group's entries
// in the order they were added: all entries in one array ordered by group,
// the groups in another. Stands for a map of ordered maps filled by
// try_emplace.
template <class G, class K, class V>
class FlatGroups {
public:
    using Group = FlatGroup<K, V>;

    FlatGroups() = default;
    // The groups view the entries: a copy would view the original's.
    FlatGroups(const FlatGroups&) = delete;
    FlatGroups& operator=(const FlatGroups&) = delete;
    FlatGroups(FlatGroups&&) noexcept = default;
    FlatGroups& operator=(FlatGroups&&) noexcept = default;

    void clear() {
        m_Added.clear();
        m_Entries.clear();
        m_Groups.clear();
    }
    void reserve(size_t count) { m_Added.reserve(count); }
    void Add(const G& group, const K& key, const V& value) { m_Added.push_back({group, {key, value}}); }
    // Builds the groups from the entries added; an entry whose key its group
    // already has is left out, and its place among the entries added (0 for
    // the first) passed to repeated(place), in the order they were added.
    template <class F>
    void Build(F&& repeated) {
        static_assert(std::is_integral_v<G> && std::is_integral_v<K> && sizeof(G) <= 4 && sizeof(K) <= 4,
                      "groups and keys are 32-bit numbers");
        const size_t n = m_Added.size();
        // The groups in order, and each place's among them.
        std::vector<G> groups;
        std::vector<uint32_t> rank(n);
        for (size_t i = 0; i < n; ++i)
            if (i == 0 || m_Added[i].group != m_Added[i - 1].group) groups.push_back(m_Added[i].group);
        const bool ascending = std::is_sorted(groups.begin(), groups.end(), std::less_equal<G>());
        if (!ascending) {
            std::sort(groups.begin(), groups.end());
            groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        }
        for (size_t i = 0, g = 0; i < n; ++i) {
            if (i == 0 || m_Added[i].group != m_Added[i - 1].group) {
                g = ascending ? (i == 0 ? 0 : g + 1)
                              : static_cast<size_t>(std::lower_bound(groups.begin(), groups.end(), m_Added[i].group) -
                                                    groups.begin());
            }
            rank[i] = static_cast<uint32_t>(g);
        }
        // A (group, key) added before: found in a set of the pairs added,
        // unless the entries came in (group, key) order.
        std::vector<bool> dropped(n, false);
        bool inOrder = ascending;
        for (size_t k = 1; k < n && inOrder; ++k)
            inOrder = m_Added[k - 1].group != m_Added[k].group || m_Added[k - 1].entry.first < m_Added[k].entry.first;
        if (!inOrder) {
            const unsigned bits = static_cast<unsigned>(std::bit_width(n * 2 | 15));
            const size_t mask = (size_t{1} << bits) - 1;
            std::vector<uint64_t> pairs(mask + 1);
            std::vector<bool> used(mask + 1, false);
            for (size_t i = 0; i < n; ++i) {
                const uint64_t pair = uint64_t{static_cast<uint32_t>(m_Added[i].group)} << 32 |
                                      static_cast<uint32_t>(m_Added[i].entry.first);
                size_t at = static_cast<size_t>((pair * 0x9E3779B97F4A7C15ull) >> (64 - bits));
                while (used[at] && pairs[at] != pair) at = (at + 1) & mask;
                if (used[at]) {
                    dropped[i] = true;
                } else {
                    used[at] = true;
                    pairs[at] = pair;
                }
            }
        }
        // Kept entries by group, each group's in the order added: counted per
        // group, then each put after those of its group put before it.
        std::vector<size_t> firsts(groups.size() + 1, 0);
        for (size_t i = 0; i < n; ++i)
            if (!dropped[i]) ++firsts[rank[i] + 1];
        for (size_t g = 0; g < groups.size(); ++g) firsts[g + 1] += firsts[g];
        m_Entries.clear();
        m_Entries.resize(firsts.back());
        std::vector<size_t> next(firsts.begin(), firsts.end() - 1);
        for (size_t i = 0; i < n; ++i)
            if (!dropped[i]) m_Entries[next[rank[i]]++] = m_Added[i].entry;
        m_Groups.clear();
        m_Groups.reserve(groups.size());
        for (size_t g = 0; g < groups.size(); ++g)
            m_Groups.push_back({groups[g], Group(m_Entries.data() + firsts[g], firsts[g + 1] - firsts[g])});
        for (size_t i = 0; i < n; ++i)
            if (dropped[i]) repeated(static_cast<uint32_t>(i));
        m_Added.clear();
        m_Added.shrink_to_fit();
    }

    // The group, or null when no entry was kept for it.
    const Group* Find(const G& group) const {
        auto it = std::lower_bound(m_Groups.begin(), m_Groups.end(), group,
                                   [](const GroupSlot& s, const G& g) { return s.group < g; });
        return it == m_Groups.end() || group < it->group ? nullptr : &it->view;
    }
    size_t GroupCount() const { return m_Groups.size(); }

private:
    struct Added {
        G group;
        std::pair<K, V> entry;
    };
    struct GroupSlot {
        G group;
        Group view;
    };
    std::vector<Added> m_Added;
    std::vector<std::pair<K, V>> m_Entries;
    std::vector<GroupSlot> m_Groups;
};
