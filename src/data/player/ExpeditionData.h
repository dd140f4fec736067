#pragma once
// The expedition state: progress, the player's heroes' remaining hit points
// and the rivals, one per layer.
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/player/ExpeditionRival.h"

class ExpeditionData {
public:
    // Stores a hero's remaining hit points, adding the hero when absent.
    void SetHeroNowHp(int heroId, int remainHP) { m_NowHeroHp[heroId] = remainHP; }
    // The stored remaining hit points; -1 when none is stored.
    int GetHeroHp(int heroID) const {
        const auto it = m_NowHeroHp.find(heroID);
        return it == m_NowHeroHp.end() ? -1 : it->second;
    }
    // Appends the rival; rivals arrive in layer order, `index` is not used.
    void AddExpeditionRivalSimpleHero(int index, std::shared_ptr<ExpeditionRival> rival) {
        (void)index;
        m_NowExpeditionRival.push_back(std::move(rival));
    }
    // Empties the hit points and the rivals; owner and progress stay.
    void Clear() {
        m_NowHeroHp.clear();
        m_NowExpeditionRival.clear();
    }
    std::shared_ptr<ExpeditionRival> GetRivalByIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(m_NowExpeditionRival.size())) return nullptr;
        return m_NowExpeditionRival[static_cast<size_t>(index)];
    }
    std::shared_ptr<ExpeditionRival> GetRivalByUID(int rivalUID) const {
        for (const auto& rival : m_NowExpeditionRival)
            if (rival->m_CharID == rivalUID) return rival;
        return nullptr;
    }
    // The rival of the layer a scene id names.
    std::shared_ptr<ExpeditionRival> GetRivalBySceneID(int sceneID) const;

    int m_CharID = 0;
    int m_NowLevel = -1;  // the last layer cleared; -1 none
    std::unordered_map<int, int> m_NowHeroHp;
    std::vector<std::shared_ptr<ExpeditionRival>> m_NowExpeditionRival;
};
