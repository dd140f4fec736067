#pragma once
// An index a table builds over its rows once they are loaded: (key, value)
// entries in one sorted array, a key's entries in the order they were added
// (usually row order), looked up by binary search. It holds one block for
// all its entries, where a map of maps holds one or more blocks a key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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

    // The entries of a key, in the order they were added.
    std::span<const Entry> Find(const Key& key) const { return Range(key, key); }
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
        std::vector<uint32_t> order(m_Added.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
        std::vector<bool> dropped(m_Added.size(), false);
        // Entries added in (group, key) order, no key repeated, are already
        // where the sorts below would put them.
        const auto before = [](const Added& x, const Added& y) {
            return x.group < y.group || (!(y.group < x.group) && x.entry.first < y.entry.first);
        };
        bool inOrder = true;
        for (size_t k = 1; k < m_Added.size() && inOrder; ++k) inOrder = before(m_Added[k - 1], m_Added[k]);
        if (!inOrder) {
            // By group, then key, then the order added: the first of a
            // repeated key comes first.
            std::sort(order.begin(), order.end(), [this, &before](uint32_t a, uint32_t b) {
                const Added& x = m_Added[a];
                const Added& y = m_Added[b];
                if (before(x, y)) return true;
                if (before(y, x)) return false;
                return a < b;
            });
            for (size_t k = 1; k < order.size(); ++k) {
                const Added& prev = m_Added[order[k - 1]];
                const Added& cur = m_Added[order[k]];
                if (!(prev.group < cur.group) && !(prev.entry.first < cur.entry.first)) dropped[order[k]] = true;
            }
            // Kept entries by group, in the order added.
            std::sort(order.begin(), order.end());
            std::stable_sort(order.begin(), order.end(),
                             [this](uint32_t a, uint32_t b) { return m_Added[a].group < m_Added[b].group; });
        }
        m_Entries.clear();
        m_Groups.clear();
        size_t kept = 0;
        for (const bool d : dropped) kept += d ? 0 : 1;
        m_Entries.reserve(kept);
        std::vector<size_t> firsts;
        for (const uint32_t i : order) {
            if (dropped[i]) continue;
            if (m_Groups.empty() || m_Groups.back().group < m_Added[i].group) {
                m_Groups.push_back({m_Added[i].group, Group()});
                firsts.push_back(m_Entries.size());
            }
            m_Entries.push_back(m_Added[i].entry);
        }
        m_Groups.shrink_to_fit();
        for (size_t g = 0; g < m_Groups.size(); ++g) {
            const size_t end = g + 1 < firsts.size() ? firsts[g + 1] : m_Entries.size();
            m_Groups[g].view = Group(m_Entries.data() + firsts[g], end - firsts[g]);
        }
        for (size_t i = 0; i < dropped.size(); ++i)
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
