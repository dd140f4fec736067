#include "engine/assets/AssetBundleManifest.h"

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::span<const uint8_t> bytes, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "manifest is not a JSON object";
        return nullptr;
    }
    auto list = j.find("bundles");
    if (list == j.end() || !list->is_array()) {
        error = "manifest has no bundle list";
        return nullptr;
    }
    auto m = std::make_shared<AssetBundleManifest>();
    for (const nlohmann::json& b : *list) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string() || !b.contains("hash") ||
            !b["hash"].is_string()) {
            error = "manifest entry without a name and a hash";
            return nullptr;
        }
        std::string name = b["name"].get<std::string>();
        std::optional<Hash128> hash = Hash128::Parse(b["hash"].get<std::string>());
        if (name.empty() || !hash) {
            error = "manifest entry " + name + " has a bad name or hash";
            return nullptr;
        }
        if (m->Contains(name)) {
            error = "manifest lists " + name + " twice";
            return nullptr;
        }
        std::vector<std::string> deps;
        if (auto d = b.find("dependencies"); d != b.end()) {
            if (!d->is_array()) {
                error = "manifest entry " + name + " has bad dependencies";
                return nullptr;
            }
            for (const nlohmann::json& dep : *d) {
                if (!dep.is_string()) {
                    error = "manifest entry " + name + " has bad dependencies";
                    return nullptr;
                }
                deps.push_back(dep.get<std::string>());
            }
        }
        m->Add(std::move(name), *hash, std::move(deps));
    }
    for (const std::string& name : m->m_Names)
        for (const std::string& dep : m->m_Bundles[name].dependencies)
            if (!m->Contains(dep)) {
                error = "manifest entry " + name + " depends on " + dep + ", which it does not list";
                return nullptr;
            }
    return m;
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& name : m_Names) {
        const Info& info = m_Bundles.at(name);
        list.push_back({{"name", name}, {"hash", info.hash.ToString()}, {"dependencies", info.dependencies}});
    }
    nlohmann::json j = {{"manifest", 1}, {"bundles", list}};
    return j.dump(1);
}

void AssetBundleManifest::Add(std::string name, Hash128 hash, std::vector<std::string> dependencies) {
    if (!Contains(name)) m_Names.push_back(name);
    m_Bundles[std::move(name)] = Info{hash, std::move(dependencies)};
}

const AssetBundleManifest::Info* AssetBundleManifest::Find(std::string_view name) const {
    auto it = m_Bundles.find(std::string(name));
    return it == m_Bundles.end() ? nullptr : &it->second;
}

bool AssetBundleManifest::Contains(std::string_view name) const { return Find(name) != nullptr; }

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Info* info = Find(name);
    return info ? info->hash : Hash128();
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    const Info* info = Find(name);
    return info ? info->dependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> out;
    std::set<std::string, std::less<>> seen{std::string(name)};
    std::function<void(std::string_view)> visit = [&](std::string_view n) {
        const Info* info = Find(n);
        if (!info) return;
        for (const std::string& dep : info->dependencies) {
            if (!seen.insert(dep).second) continue;
            out.push_back(dep);
            visit(dep);
        }
    };
    visit(name);
    return out;
}

}  // namespace engine
