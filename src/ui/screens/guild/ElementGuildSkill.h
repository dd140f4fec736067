#pragma once
// TzUI::SlotGuildSkill and TzUI::ElementGuildSkill: one guild skill row, or
// in the war mode one guard buff of a war target.
//
// SlotGuildSkill finds the guild's record of the group (a fresh level-0
// record when the guild has none, not stored), its table row at that level
// (level 1 for level 0), the spell that describes it and its icon; a guard
// row finds the buff, the side's group-23 record and the own guild's group-22
// level.
//
// ElementGuildSkill shows name, level, the experience bar (or the guild
// level needed), the description, the mark and the state: researching, in
// use or cooling down with the time left, else idle. Its expand control
// opens the page's pop-up under the row, or closes it when it is this row's.
#include <memory>
#include <string>

#include "data/player/GuildSkillData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/screens/guild/GuildSkillTableViewController.h"

class BuffQueryRow;
class GuildSkillQueryRow;
class SpellQueryRow;

namespace TzUI {

class WindowTech;

class SlotGuildSkill : public IElement {
public:
    SlotGuildSkill() = default;
    SlotGuildSkill(const SlotGuildSkill&) = default;

    int TempID = 0;
    int GuildSkillID = 0;
    const GuildSkillQueryRow* GuildSkillQueryData = nullptr;
    std::shared_ptr<::GuildSkillData> GuildSkillData;
    const SpellQueryRow* SpellData = nullptr;
    std::string GuildSkillIconName;
    int GuardSkillDataLv = 0;
    const BuffQueryRow* BuffData = nullptr;
    EGuildSkillShowType SkillType = EGuildSkillShowType::EGSST_GuildSkill;
    EGWarPageType CampType = EGWarPageType::eGPT_Army;

    bool SetData() override;
    void GetIconName();
    // The time left to `end` on the server clock: days and hours from a day
    // on, else hours and minutes; empty for no end.
    static std::string GetLastTimeText(int end);
};

class ElementGuildSkill : public SlotGuildSkill {
public:
    ElementGuildSkill() = default;
    ElementGuildSkill(const ElementGuildSkill&) : SlotGuildSkill() {}

    engine::Ref<GuildSkillTableViewController> m_GuildSkillTableViewController;
    engine::Ref<WindowTech> m_WindowTech;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetGuildSkill();
    void SetGuardSkill();
    std::string GetGuildSkillStateText() const;
    void ShowWindowTech();

protected:
    void Awake() override;

private:
    bool PopupOpenHere() const;

    engine::Ref<engine::Image> m_IconSkill, m_IconMark;
    engine::Ref<engine::Text> m_TxtGuild, m_NumLevel, m_TxtPercent, m_TxtSkillInfo, m_TxtStart, m_TxtStarting,
        m_NumTime, m_TxtExpTip;
    engine::Ref<engine::Slider> m_Exp;
    engine::Ref<engine::SceneObject> m_Start, m_Starting;
    engine::Ref<engine::Toggle> m_Expansion;
};

}  // namespace TzUI
