#pragma once
// TzUI::SlotPkRank / ElementPkRank: one row of the ranking list: ranking,
// player icon and level, name, guild, tier icon and name, points, and the
// duel button, which asks before it challenges the row's player. An entry
// whose tier has no row (tier 0) shows no tier.
#include <memory>

#include "data/player/PvPRankingData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"

class PvpQueryRow;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotPkRank : public IElement {
public:
    SlotPkRank() = default;
    SlotPkRank(const SlotPkRank&) = default;

    std::shared_ptr<PvPRankingData> PvpData;
    const PvpQueryRow* PvpRowData = nullptr;

    bool SetData() override;
};

class ElementPkRank : public SlotPkRank {
public:
    ElementPkRank() = default;
    ElementPkRank(const ElementPkRank&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void DuelBtnClick();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_Rank, m_Level, m_Name, m_Guild, m_TierName, m_Points;
    engine::Ref<engine::Image> m_PlayerIcon, m_TierIcon;
};

}  // namespace TzUI
