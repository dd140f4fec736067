#pragma once
// The rows of the guild war log:
// - TzUI::SlotGWarLog: one fight: the attacker (looked up in its side's
//   guild), the target (a crystal or a castle, as the log's target type
//   says) with its picture of the other side.
// - TzUI::ElementGWarLog: the row's look: side band, attacker level, name
//   and portrait, fight count, target name, the damage (a crystal's share of
//   its HP, a castle's defence taken) and the time since the fight in hours
//   (whole days counted) and minutes. A reused row rewrites every field.
// - TzUI::GWarLogTableViewController: a page of the log, newest first.
#include <memory>
#include <string>
#include <vector>

#include "data/player/GWarLogData.h"
#include "data/player/GWarTargetData.h"
#include "data/player/GuildMemberData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class GuildBuildingQueryRow;
class GuildGuardQueryRow;

namespace TzUI {

struct ElementGWarLogData {
    std::shared_ptr<GWarLogData> m_GWarLogData;
};

class SlotGWarLog : public IElement {
public:
    SlotGWarLog() = default;
    SlotGWarLog(const SlotGWarLog&) = default;

    std::shared_ptr<GWarLogData> m_LogData;
    EGWarLogPageType m_PageType = eGLP_Army;
    EGWarPageType m_WarPageType = eGPT_Army;
    EGWarStageType m_StageType = eGST_Castle;
    std::shared_ptr<GuildMemberData> m_MemberData;
    const GuildGuardQueryRow* GuardData = nullptr;
    const GuildBuildingQueryRow* BuildingData = nullptr;
    std::string StageIconName, PlayerIconName;

    bool SetData() override;
    // Hours (whole days counted) and minutes of the time since a fight.
    static std::pair<int, int> SinceFight(int now, int fightTime);
};

class ElementGWarLog : public SlotGWarLog {
public:
    ElementGWarLog() = default;
    ElementGWarLog(const ElementGWarLog&) : SlotGWarLog() {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetWindowLog();
    void SetLogTime();

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> m_ImgArmy, m_TxtArmy, m_ImgEnemy, m_TxtEnemy, m_Hp, m_Force;
    engine::Ref<engine::Text> m_NumLevel, m_TxtId, m_TxtTimes, m_TxtName, m_NumHp, m_NumForce, m_TxtTime;
    engine::Ref<engine::Image> m_IconHero, m_IconStage;
    std::string m_LevelFormat;
};

class GWarLogTableViewCell : public TableViewCell<ElementGWarLogData> {
public:
    GWarLogTableViewCell() = default;
    GWarLogTableViewCell(const GWarLogTableViewCell&) = default;

    void UpdateContent(ElementGWarLogData row) override;
};

class GWarLogTableViewController : public TableViewController<ElementGWarLogData> {
public:
    GWarLogTableViewController() = default;
    GWarLogTableViewController(const GWarLogTableViewController&) = default;

    EGWarLogPageType m_Page = eGLP_All;
    bool bInit = false;

    void Init();
    void SetData();
    void Sort();
};

}  // namespace TzUI
