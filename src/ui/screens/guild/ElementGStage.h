#pragma once
// TzUI::SlotGStage / ElementGStage: one target on the guild war map, a
// crystal (a guard with HP) or a castle (held by its defenders' teams), of
// the own side or the enemy's. The row looks its war record up on every
// redraw; a crystal without one counts as untouched. A castle's defender
// sum (the defence teams' hero power of its defenders) is kept in the row,
// never written into the war record. Its look: the crystal's HP percent, or
// the castle's five defender icons (a fallen defender greyed) and the
// defence force of its standing defenders among the first five. A tap opens
// the target pop-up.
#include <memory>
#include <string>

#include "data/player/GWarTargetData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/IElement.h"

class GuildBuildingQueryRow;
class GuildGuardQueryRow;

namespace TzUI {

class SlotGStage : public IElement {
public:
    SlotGStage() = default;
    SlotGStage(const SlotGStage&) = default;

    int TempID = 0;
    EGWarPageType m_Type = eGPT_Army;
    EGWarStageType m_StageType = eGST_Castle;
    std::shared_ptr<GWarTargetData> TargetData;
    const GuildGuardQueryRow* GuardData = nullptr;
    const GuildBuildingQueryRow* BuildingData = nullptr;
    std::string IconName;
    // A castle's defence: the summed defence team power of its defenders.
    int m_DefenceSum = 0;
    // Whether TargetData is the row's own stand-in for a missing record.
    bool m_OwnRecord = false;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override { (void)loader; }
};

class ElementGStage : public SlotGStage {
public:
    static constexpr int ICON_MEMBER_MAX = 5;

    ElementGStage() = default;
    ElementGStage(const ElementGStage&) : SlotGStage() {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void Refresh() { SetData(); }
    void OpenWindowGWar();

protected:
    void Awake() override;

private:
    void SetCrystal();
    void SetCastle();

    engine::Ref<engine::Image> m_IconStage;
    engine::Ref<engine::Text> m_TxtName, m_NumPercent, m_NumIntegral;
    engine::Ref<engine::Slider> m_SliderCrystal;
    engine::Ref<engine::SceneObject> m_AreaCastle, m_AreaArmy;
    engine::Ref<engine::Image> m_Members[ICON_MEMBER_MAX];
};

}  // namespace TzUI
