#pragma once
// TzUI::SlotMonster / ElementMonster: one row of the monster list: a
// creature's icon, name, level, combat power, fixed skill text and its
// boss, elite or monster mark.
#include <string>
#include <vector>

#include "data/tables/EBioType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotMonster : public IElement {
public:
    SlotMonster() = default;
    SlotMonster(const SlotMonster&) = default;

    int MonsterTampleID = 0;
    std::string MonsterIconName;
    EBioType MonsterType = EBioType::eBT_None;
    std::string MonsterName;
    int Level = 1;
    int Force = 0;
    std::string SkillTip;

    bool SetData() override;
};

class ElementMonster : public SlotMonster {
public:
    static constexpr int MAX_MONSTER_TYPE = 3;

    ElementMonster() = default;
    ElementMonster(const ElementMonster& other) : SlotMonster(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

protected:
    void Awake() override;

private:
    void GetChilds();

    engine::Ref<engine::Image> m_IconAvatar;
    engine::Ref<engine::Text> m_TextName, m_NumLevel, m_NumForce, m_MonsterSkill;
    std::vector<engine::Ref<engine::SceneObject>> m_MonsterTypeIcons;
    bool m_found = false;
};

}  // namespace TzUI
