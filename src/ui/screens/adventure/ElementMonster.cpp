/*
 * Fills one recycled monster row from the creature tables. The base SetData copies the table row
 * of MonsterTampleID into plain fields, then the element's SetData writes those fields to its
 * labels and picks a rank mark. The icon is a separate step: LoadData requests the image named by
 * the last SetData, so it has to run after it. Child nodes are looked up once, from Awake or from
 * SetData, whichever comes first.
 */
#include "ui/screens/adventure/ElementMonster.h"

#include "assets/ILoadAdapter.h"
#include "data/player/BioDataProcessor.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureNodes.h"

namespace TzUI {

// Returns false before writing a field when the id is below 1, the table is missing or the id has
// no row.
bool SlotMonster::SetData() {
    const BioQueryTable* bios = QueryDB::Biology();
    const BioQueryRow* bio = MonsterTampleID > 0 && bios != nullptr ? bios->GetDataByID(MonsterTampleID) : nullptr;
    if (bio == nullptr) return false;
    MonsterIconName = bio->m_MapIcon.str();
    MonsterType = bio->m_BioType;
    MonsterName = bio->m_Name.str();
    Level = bio->m_Lv;
    Force = BioDataProcessor::GetMonsterForce(MonsterTampleID);
    // A creature without a fixed skill shows none, not the skill of the
    // creature this recycled row showed before.
    const BuffQueryTable* buffs = QueryDB::Buff();
    const BuffQueryRow* buff = buffs != nullptr && bio->m_FixedBuff1 != 0 ? buffs->GetDataByID(bio->m_FixedBuff1) : nullptr;
    SkillTip = buff != nullptr ? buff->m_Tip.str() : std::string();
    return true;
}

void ElementMonster::Awake() {
    SlotMonster::Awake();
    GetChilds();
}

void ElementMonster::GetChilds() {
    if (m_found) return;
    m_found = true;
    engine::SceneObject* root = gameObject();
    m_IconAvatar = adventure::Find<engine::Image>(root, "element_user/icon_hero");
    m_TextName = adventure::Find<engine::Text>(root, "txt_name");
    m_NumLevel = adventure::Find<engine::Text>(root, "element_user/level/num_level");
    m_NumForce = adventure::Find<engine::Text>(root, "force/num_force");
    m_MonsterSkill = adventure::Find<engine::Text>(root, "txt_tip");
    m_MonsterTypeIcons.clear();
    // A missing mark is skipped, so the list can end up shorter than three and its positions would
    // then no longer match type01 to type03.
    for (int i = 1; i <= MAX_MONSTER_TYPE; ++i)
        if (engine::Ref<engine::SceneObject> mark = root->FindChild(engine::Format("type0{0}", i)))
            m_MonsterTypeIcons.push_back(mark);
}

bool ElementMonster::SetData() {
    GetChilds();
    SlotMonster::SetData();
    adventure::SetText(m_TextName.get(), MonsterName);
    adventure::SetText(m_NumLevel.get(), std::to_string(Level));
    adventure::SetText(m_NumForce.get(), std::to_string(Force));
    adventure::SetText(m_MonsterSkill.get(), SkillTip);
    // The fixed positions 0, 1 and 2 below hold just when no mark was skipped. With a shorter list
    // the texts are already set and the marks stay untouched.
    if (m_MonsterTypeIcons.size() != MAX_MONSTER_TYPE) return false;
    for (const engine::Ref<engine::SceneObject>& mark : m_MonsterTypeIcons) adventure::Show(mark, false);
    if (MonsterType == EBioType::eBT_Boss) adventure::Show(m_MonsterTypeIcons[0], true);
    else if (MonsterType == EBioType::eBT_Elite) adventure::Show(m_MonsterTypeIcons[1], true);
    else if (MonsterType == EBioType::eBT_Monster) adventure::Show(m_MonsterTypeIcons[2], true);
    return true;
}

void ElementMonster::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_IconAvatar && !MonsterIconName.empty()) loader->RequestIcon(MonsterIconName, m_IconAvatar);
}

}  // namespace TzUI
