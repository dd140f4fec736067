// HeroUI: the skill page (spell classes 0 to 4): the list with its lock
// marks and level-up hints, the details of the selected skill, and its
// level-up for gold; the awakening-skill page: the awakening skill (spell
// class 5) with its level-up for conquest points and gold, and the hero's
// spirit slot.
#include "ui/screens/hero/HeroUI.h"

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SGetRewardData.h"
#include "data/player/SpiritData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/hero/SpiritUI.h"

namespace TzUI {

namespace {

// The list nodes of spell classes 0 to 4 (the unique skill sits in "skill00").
constexpr const char* kSkillTable[5] = {"skill01", "skill02", "skill00", "skill03", "skill04"};
// m_InfoText in order: type, name, rank, tip, learn line, gold, energy gain, energy cost.
constexpr const char* kInfoTexts[8] = {"txt_type", "txt_name",  "txt_level", "txt_tip",
                                       "txt_learn", "num_money", "txt_getep", "txt_costep"};
// Energy that one cost pip stands for. SetInfo divides by it in whole numbers, so a remainder
// below 200 lights no pip.
constexpr int kPipEnergy = 200;
// The awakening skill always shows ten ranks.
constexpr int kAwakeSkillRanks = 10;
// The spirit icon's show type (an awakening item).
constexpr auto kAwakeItemShow = static_cast<EItemShowType>(2);

// Puts two numbers into one coloured text. The order matters: the first is the current rank or the
// price, the second is the rank cap or the amount the player owns.
std::string Colour2(int a, int b) { return engine::Format(Util::GetTextIndex(eTI_2_ColorTxt1), a, b); }

// Tells which level a skill step needs. Levels above the awakening parameter are counted from that
// parameter and shown as an awakening level: with a parameter of 60, a learn level of 63 gives 63
// - 60 + 1 = 4, and 61 gives 2. A learn level of 60 or less is shown as it is.
std::string LearnLine(int learnLv) {
    const int awake = Util::IntParameter(e459_HeroAwakeLevel);
    return awake < learnLv ? engine::Format(Util::GetTextIndex(eTI_1569_AWakeSkillLevel), learnLv - awake + 1)
                           : engine::Format(Util::GetTextIndex(eTI_52_HeroLvLearn), learnLv);
}

}  // namespace

// Callers may use spellInfo unchecked for any result but -1, since a null spell always turns into
// -1. spellLearnData has no such promise: it can be null next to a learned rank, when there is no
// further step, so each caller tests it.
int HeroUI::GetLeranSkill(const HeroData& heroData, ESpellClass spellclass, const SpellLearnData*& spellLearnData,
                          const SpellQueryRow*& spellInfo) {
    spellInfo = nullptr;
    const std::size_t at = static_cast<std::size_t>(spellclass);
    // A class beyond the end of the rank list counts as rank 0, so a short list reads as "not
    // learned" instead of being read out of bounds.
    const int rank = at < heroData.SpellLearnRankList.size() ? heroData.SpellLearnRankList[at] : 0;
    spellLearnData = heroData.GetSpellLearnData(spellclass);
    if (rank != 0) {
        spellInfo = heroData.GetSpellInfo(spellclass);
        return spellInfo != nullptr ? rank : -1;
    }
    // At rank 0 the hero has no learned spell to ask for, so the spell is looked up through the id
    // in the learn step. Without a step or a table row the class has no skill to show.
    if (spellLearnData == nullptr) return -1;
    const SpellQueryTable* spells = QueryDB::Spell();
    spellInfo = spells != nullptr ? spells->GetDataByID(spellLearnData->m_SpellID) : nullptr;
    return spellInfo != nullptr ? 0 : -1;
}

// The classes without a case of their own share the ability label. The texts carry their own
// colour, and LoadSkill and SetAwakeSkill put the brackets around them.
std::string HeroUI::GetSkillType(ESpellClass spellClass) {
    switch (spellClass) {
        case eSC_NormalSkill1: return Util::GetTextIndex(eTI_54_NormalTxtWithColor);
        case eSC_FeatureSkill: return Util::GetTextIndex(eTI_954_SpecialTxtWithColor);
        case eSC_UniqueSkill: return Util::GetTextIndex(eTI_55_UniqueSkillTxtWithColor);
        case eSC_AwakeSkill: return Util::GetTextIndex(eTI_1530_AWakeSkillTxtWithColor);
        default: return Util::GetTextIndex(eTI_56_AbilityTxtWithColor);
    }
}

// Collects the nodes of the skill page and hooks up its taps. It has to run once per screen: a
// second run would push the pips into m_EPStartList again and append another tap handler to each
// icon.
void HeroUI::GetSkillChilds() {
    engine::SceneObject* root = gameObject();
    for (const char* page : {"bottom/page_skill", "bottom/page_info"})
        if (engine::Ref<engine::SceneObject> n = root->FindChild(page)) n->SetActive(true);
    // The loop counter is both the spell class and the array index, while the node name comes from
    // kSkillTable: class 2 is found under "skill00", not "skill02".
    for (int c = 0; c < 5; ++c) {
        const std::size_t k = static_cast<std::size_t>(c);
        const std::string node = std::string("bottom/page_skill/area_menu/") + kSkillTable[k];
        engine::Ref<engine::SceneObject> icon = root->FindChild(node);
        // A missing node is logged and its class skipped, which leaves its icon, lock, hint and
        // effect references empty. The drawing code therefore tests these references before it
        // uses them.
        if (!icon) {
            engine::Log::Error(engine::Format("FindSkillIcons not found! {0}", kSkillTable[k]));
            continue;
        }
        m_SkillIcon[k] = icon->GetComponent<engine::Image>();
        m_SkillLock[k] = heroview::Find<engine::Image>(root, node + "/lock");
        m_LevelUp[k] = heroview::Find<engine::Image>(root, node + "/hint_up");
        m_SkillEffect[k] = root->FindChild(node + "/effect");
        // The handler copies the class, so each icon keeps its own value after the loop has moved
        // on.
        const ESpellClass spellClass = static_cast<ESpellClass>(c);
        if (EventTriggerListener* tap = EventTriggerListener::Get(icon.get()))
            tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                [this, spellClass](engine::SceneObject*) { SetInfo(spellClass); }));
    }
    m_InfoIcon[0] = heroview::Find<engine::Image>(root, "bottom/page_skill/area_info/icon");
    m_InfoIcon[1] = heroview::Find<engine::Image>(root, "bottom/page_skill/area_info/icon/lock");
    for (int i = 0; i < 8; ++i)
        m_InfoText[static_cast<std::size_t>(i)] =
            heroview::Find<engine::Text>(root, std::string("bottom/page_skill/area_info/") + kInfoTexts[i]);
    // Pips are gathered in child order, and only from children that have "pos_" in their name and
    // carry an image. SetInfo lights them from the front of the list, so the order of the nodes
    // decides which pips light first.
    if (engine::Ref<engine::SceneObject> cost = root->FindChild("bottom/page_skill/area_info/txt_costep/cost"))
        for (engine::Transform* child : cost->transform()->children())
            if (child->gameObject()->name().find("pos_") != std::string::npos)
                if (engine::Ref<engine::Image> pip = child->gameObject()->GetComponent<engine::Image>()) m_EPStartList.push_back(pip);
    m_AreaCD = root->FindChild("bottom/page_skill/area_info/area_cd");
    m_TextCD = heroview::Find<engine::Text>(root, "bottom/page_skill/area_info/area_cd/txt_cd");
    m_TxtSkillMoney = root->FindChild("bottom/page_skill/area_info/txt_money");
    m_TxtSkillMoneyIcon = root->FindChild("bottom/page_skill/area_info/img_coin");
    m_SkillupBtn = heroview::Find<engine::Button>(root, "bottom/page_skill/btn_skillup");
    if (m_SkillupBtn) m_SkillupBtn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroUI::SkillUpBtnClick));
}

// Rebuilds the stored details of the five skills from the hero's present data, updates the list
// marks, then lets SetInfo draw the selected skill. It has to run again after a rank, the hero's
// level or the gold changes, because SetInfo reads only the stored details. Without the hero
// nothing is touched.
void HeroUI::LoadSkill() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    if (!hero) return;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    const HeroSpellLearnQueryTable* learnTable = QueryDB::HeroSpellLearn();
    for (int c = 0; c < 5; ++c) {
        const std::size_t k = static_cast<std::size_t>(c);
        const ESpellClass spellClass = static_cast<ESpellClass>(c);
        const SpellLearnData* learn = nullptr;
        const SpellQueryRow* spell = nullptr;
        const int rank = GetLeranSkill(*hero, spellClass, learn, spell);
        // Past this line spell is never null, which the code below relies on. learn still can be.
        if (rank == -1) continue;
        if (IALoader != nullptr) {
            if (c == 0 && m_InfoIcon[0]) IALoader->RequestIcon(spell->Icon(), m_InfoIcon[0]);
            if (m_SkillIcon[k]) IALoader->RequestIcon(spell->Icon(), m_SkillIcon[k]);
        }
        SkillInfoData& info = skillInfoData[k];
        // A unique skill spends energy and the two types below gain it, so in either branch one
        // number of the pair is set to 0.
        if (spell->m_SpellType == ESpellType::eST_UniqueSkill) {
            info.m_GetEP = 0;
            info.m_CostEP = spell->m_UseAp;
        } else if (spell->m_SpellType == ESpellType::eST_Skill || spell->m_SpellType == ESpellType::eST_Special) {
            info.m_GetEP = spell->m_AddEp;
            info.m_CostEP = 0;
        }
        info.m_Type = engine::Format(Util::GetTextIndex(eTI_65_BracketTxt), GetSkillType(spellClass));
        info.m_Name = std::string(spell->m_Name.view());
        // Without the learn table the cap is shown as 0; the rank itself is still right.
        const int ranks = learnTable != nullptr ? learnTable->GetSkillCount(m_HeroID, c) : 0;
        info.m_Level = engine::Format(Util::GetTextIndex(eTI_4_LvTxt), Colour2(rank, ranks));
        info.m_Tip = Util::ReplaceSkillTip(spell->m_SkillTip.view(), spell);
        if (learn != nullptr) {
            // Below the required level the line names that level; once it is reached, the line
            // tells what the next rank improves.
            info.m_Learn = hero->Lv() < learn->m_SpellLearnLv ? LearnLine(learn->m_SpellLearnLv)
                                                               : std::string(spell->m_LevelUpTip.view());
            if (learn->m_SpellLvUpMoney < 1) {
                Show(m_TxtSkillMoney, false);
                Show(m_TxtSkillMoneyIcon, false);
                info.m_Cost.clear();
            } else {
                // Missing character data counts as 0 gold, so the price still shows, against an
                // owned amount of 0.
                info.m_Cost = Colour2(learn->m_SpellLvUpMoney, ch ? ch->Gold() : 0);
            }
            // Only the level decides here, not the gold, which is checked on the click. With a
            // learn level of 20, a hero at 19 gets false and one at 20 gets true. A learn level
            // below 1 gives false at any hero level.
            info.m_IsLevelUp = learn->m_SpellLearnLv >= 1 && hero->Lv() >= learn->m_SpellLearnLv;
        } else {
            // No further step exists, so the learn line and the price are emptied and the level-up
            // is turned off; otherwise the values of the previous rank would stay on the page.
            info.m_Learn.clear();
            info.m_Cost.clear();
            info.m_IsLevelUp = false;
        }
        if (m_LevelUp[k]) m_LevelUp[k]->SetEnabled(info.m_IsLevelUp);
        // The lock means "not learned and not learnable yet". An unlearned skill whose level is
        // reached shows the level-up hint instead, and a learned skill is never locked.
        info.m_IsLock = rank == 0 && !info.m_IsLevelUp;
        if (m_SkillLock[k]) m_SkillLock[k]->SetEnabled(info.m_IsLock);
        Show(m_SkillEffect[k], false);
        info.m_TextCD = spell->SkillCD();
    }
    ShowOf(m_SkillupBtn, false);
    // The selection survives a redraw; only a screen without one falls back to the first normal
    // skill. SetInfo decides whether the button hidden above comes back.
    SetInfo(m_skillIndex == eSC_None ? eSC_NormalSkill1 : m_skillIndex);
    // Undoes the disabling done by SkillUpBtnClick, so the button can be used again after the
    // redraw. A skill that can't be raised is kept from it by the hidden button, not by this flag.
    if (m_SkillupBtn) m_SkillupBtn->SetInteractable(true);
}

// Selects a skill and draws its details from what LoadSkill stored, without looking up the hero. A
// class outside 0 to 4 leaves both the selection and the panel as they were.
void HeroUI::SetInfo(ESpellClass index) {
    const int c = static_cast<int>(index);
    if (c < 0 || c >= 5) return;
    m_skillIndex = index;
    const std::size_t k = static_cast<std::size_t>(c);
    for (std::size_t e = 0; e < m_SkillEffect.size(); ++e) Show(m_SkillEffect[e], e == k);
    const SkillInfoData& info = skillInfoData[k];
    // Takes the sprite the list icon holds at this moment instead of requesting the icon again.
    if (m_InfoIcon[0] && m_SkillIcon[k]) m_InfoIcon[0]->SetSprite(m_SkillIcon[k]->sprite());
    if (m_InfoIcon[1]) m_InfoIcon[1]->SetEnabled(info.m_IsLock);
    // The order has to match the first six names in kInfoTexts. Slots 6 and 7, the energy texts,
    // are handled separately below.
    const std::string* texts[6] = {&info.m_Type, &info.m_Name, &info.m_Level, &info.m_Tip, &info.m_Learn, &info.m_Cost};
    for (std::size_t t = 0; t < 6; ++t)
        if (m_InfoText[t]) m_InfoText[t]->SetText(*texts[t]);
    ShowOf(m_SkillupBtn, info.m_IsLevelUp);
    if (m_SkillupBtn) m_SkillupBtn->SetInteractable(info.m_IsLevelUp);
    // The energy gain stays hidden for every class; the energy cost shows for the unique skill
    // alone.
    ShowOf(m_InfoText[6], false);
    if (index == eSC_UniqueSkill) {
        ShowOf(m_InfoText[7], true);
        if (m_InfoText[7]) m_InfoText[7]->SetText(engine::Format(Util::GetTextIndex(eTI_231_CostUniquePoint), info.m_CostEP));
        // Pip p is lit while p is below cost / 200. A cost of 600 gives 3 and lights pips 0, 1 and
        // 2; a cost of 500 gives 2 and lights pips 0 and 1.
        for (std::size_t p = 0; p < m_EPStartList.size(); ++p)
            ShowOf(m_EPStartList[p], static_cast<int>(p) < info.m_CostEP / kPipEnergy);
    } else {
        ShowOf(m_InfoText[7], false);
    }
    // A cooldown below one round hides its area, and the text is emptied with it so that no old
    // number remains.
    if (info.m_TextCD < 1) {
        Show(m_AreaCD, false);
        if (m_TextCD) m_TextCD->SetText("");
    } else {
        Show(m_AreaCD, true);
        if (m_TextCD) m_TextCD->SetText(engine::Format(Util::GetTextIndex(eTI_232_SkillCDRound), info.m_TextCD));
    }
}

// The box gets the full price, not the amount that is missing.
void HeroUI::ShowGoldShort(int cost) {
    heroview::ShowMessage(engine::Ref<engine::Component>(this), Util::GetTextIndex(eTI_3002_GoldNotEnough),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck(this, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI)),
                          WindowCheck::ECostType::eCT_Money, std::to_string(cost));
}

// Looks up the hero, the step and the gold afresh instead of using the stored details, so the
// check uses the values at the time of the click. Nothing is changed locally: the method only
// sends a request, and the new rank appears once LoadSkill runs on updated data.
void HeroUI::SkillUpBtnClick() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    const SpellLearnData* learn = hero ? hero->GetSpellLearnData(m_skillIndex) : nullptr;
    // Covers a hero that is not found as well as a skill with no further step.
    if (learn == nullptr) return;
    const int cost = learn->m_SpellLvUpMoney;
    const std::size_t at = static_cast<std::size_t>(m_skillIndex);
    const int rank = at < hero->SpellLearnRankList.size() ? hero->SpellLearnRankList[at] : 0;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    // Owning exactly the price is enough: 500 gold pays for a cost of 500, while 499 opens the
    // box.
    if ((ch ? ch->Gold() : 0) < cost) {
        ShowGoldShort(cost);
        return;
    }
    // The request names the rank to reach, not the present one: rank 2 sends 3, and an unlearned
    // skill sends 1.
    SendData::luaHeroSkillLevelUp(m_HeroID, rank + 1, static_cast<int>(m_skillIndex));
    // Keeps a second tap from sending the same rank again while the page still shows the old one.
    // LoadSkill makes the button clickable again.
    if (m_SkillupBtn) m_SkillupBtn->SetInteractable(false);
}

// ---------------------------------------------------------------- awakening-skill page

void HeroUI::GetAwakeSkillChilds() {
    engine::SceneObject* root = gameObject();
    const std::string page = "bottom/page_upskill/";
    m_SpiritTip = heroview::Find<engine::Text>(root, page + "area_spirit/area_spirit/txt_tip");
    // Accepts a null node, so the caller can pass a failed lookup straight in.
    const auto tapSpirit = [this](engine::SceneObject* node) {
        if (EventTriggerListener* tap = node != nullptr ? EventTriggerListener::Get(node) : nullptr)
            tap->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([this](engine::SceneObject*) { EquipSpiritBtnClick(); }));
    };
    // The slot and the item icon inside it each get the handler, so a tap on either opens the
    // spirit bag.
    tapSpirit(root->FindChild(page + "area_spirit/equip_spirit").get());
    if (engine::Ref<engine::SceneObject> icon = root->FindChild(page + "area_spirit/equip_spirit/pos_spirit/element_item")) {
        m_SpiritItem = heroview::Ensure<ElementItem>(icon.get());
        tapSpirit(icon.get());
    }
    m_AwakeSkillIcon = heroview::Find<engine::Image>(root, page + "area_info/icon");
    m_AwakeSkillLock = root->FindChild(page + "area_info/icon/lock");
    m_AwakeSkillType = heroview::Find<engine::Text>(root, page + "area_info/txt_type");
    m_AwakeSkillName = heroview::Find<engine::Text>(root, page + "area_info/txt_name");
    m_AwakeSkillLevel = heroview::Find<engine::Text>(root, page + "area_info/txt_level");
    m_AwakeSkillTip = heroview::Find<engine::Text>(root, page + "area_info/txt_tip");
    m_AwakeSkillLearn = heroview::Find<engine::Text>(root, page + "area_info/txt_learn");
    m_AwakeSkillCostTowerToken = heroview::Find<engine::Text>(root, page + "area_info/spend01/num_money");
    m_AwakeSkillCostMoney = heroview::Find<engine::Text>(root, page + "area_info/spend02/num_money");
    m_AwakeSkillUpBtn = heroview::Find<engine::Button>(root, page + "btn_skillup");
    if (m_AwakeSkillUpBtn)
        m_AwakeSkillUpBtn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroUI::AwakeSkillUpBtnClick));
}

// Null when the page has no item node in the spirit slot.
ElementItem* HeroUI::SpiritItem() const { return m_SpiritItem.get(); }

void HeroUI::SetSpirit() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    if (!hero) return;
    // Hidden first and shown again only for a spirit with a table row, so the icon of a removed
    // spirit does not stay in the slot.
    if (m_SpiritItem) Show(m_SpiritItem->gameObject(), false);
    // The cast yields null for an empty slot and for equipment that is not a spirit, so both end
    // at the next check.
    std::shared_ptr<SpiritData> spirit = std::dynamic_pointer_cast<SpiritData>(hero->GetEquip(eHET_Spirit));
    if (!spirit) return;
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* row = items != nullptr ? items->GetDataByID(spirit->SpiritItemID) : nullptr;
    if (row != nullptr) {
        if (m_SpiritItem) {
            Show(m_SpiritItem->gameObject(), true);
            m_SpiritItem->InitItem(nullptr, 0, 0, spirit->SpiritItemID, spirit->LocID, kAwakeItemShow, 1,
                                   ESlotItemContentType::eSICT_Item, 0xFFFFFFFFu);
        }
        if (m_SpiritTip) m_SpiritTip->SetText(std::string(row->m_Tip.view()));
    } else if (m_SpiritTip) {
        m_SpiritTip->SetText(Util::GetTextIndex(eTI_1532_SpiritHint));
    }
}

void HeroUI::EquipSpiritBtnClick() { SpiritUI::OpenFor(this, m_HeroID); }

void HeroUI::SetAwakeSkill() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    if (!hero) return;
    const SpellLearnData* learn = nullptr;
    const SpellQueryRow* spell = nullptr;
    const int rank = GetLeranSkill(*hero, eSC_AwakeSkill, learn, spell);
    // Both -1 (no such skill) and 0 (not learned) stop here with the lock shown, so spell is not
    // null below.
    if (rank < 1) {
        Show(m_AwakeSkillLock, true);
        return;
    }
    if (IALoader != nullptr && m_AwakeSkillIcon) IALoader->RequestIcon(spell->Icon(), m_AwakeSkillIcon);
    Show(m_AwakeSkillLock, false);
    const auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    };
    set(m_AwakeSkillType, engine::Format(Util::GetTextIndex(eTI_65_BracketTxt), GetSkillType(eSC_AwakeSkill)));
    set(m_AwakeSkillName, std::string(spell->m_Name.view()));
    set(m_AwakeSkillLevel, engine::Format(Util::GetTextIndex(eTI_4_LvTxt), Colour2(rank, kAwakeSkillRanks)));
    set(m_AwakeSkillTip, Util::ReplaceSkillTip(spell->m_SkillTip.view(), spell));
    set(m_AwakeSkillLearn, "");
    // The skill is learned but has no further step: both prices are emptied and the button goes
    // away.
    if (learn == nullptr) {
        set(m_AwakeSkillCostTowerToken, "");
        set(m_AwakeSkillCostMoney, "");
        ShowOf(m_AwakeSkillUpBtn, false);
        if (m_AwakeSkillUpBtn) m_AwakeSkillUpBtn->SetInteractable(false);
        return;
    }
    set(m_AwakeSkillLearn, LearnLine(learn->m_SpellLearnLv));
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    set(m_AwakeSkillCostTowerToken, Colour2(learn->m_SpellLvUpTowerMoney, ch ? ch->Conquest() : 0));
    set(m_AwakeSkillCostMoney, Colour2(learn->m_SpellLvUpMoney, ch ? ch->Gold() : 0));
    // Visibility follows the hero's level, while the next line always makes the button clickable,
    // which undoes the disabling after a click.
    ShowOf(m_AwakeSkillUpBtn, hero->Lv() >= learn->m_SpellLearnLv);
    if (m_AwakeSkillUpBtn) m_AwakeSkillUpBtn->SetInteractable(true);
}

// Works like SkillUpBtnClick, with a fixed spell class and a second currency to check before the
// request goes out.
void HeroUI::AwakeSkillUpBtnClick() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    const SpellLearnData* learn = hero ? hero->GetSpellLearnData(eSC_AwakeSkill) : nullptr;
    if (learn == nullptr) return;
    const int gold = learn->m_SpellLvUpMoney, conquest = learn->m_SpellLvUpTowerMoney;
    const std::size_t at = static_cast<std::size_t>(eSC_AwakeSkill);
    const int rank = at < hero->SpellLearnRankList.size() ? hero->SpellLearnRankList[at] : 0;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    // This box has a yes button only and no way to the shop, unlike the one for gold.
    if ((ch ? ch->Conquest() : 0) < conquest) {
        heroview::ShowMessage(engine::Ref<engine::Component>(this), Util::GetTextIndex(eTI_2984_NoTowerMoney),
                              WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_Yes);
        return;
    }
    if ((ch ? ch->Gold() : 0) < gold) {
        ShowGoldShort(gold);
        return;
    }
    SendData::luaHeroSkillLevelUp(m_HeroID, rank + 1, static_cast<int>(eSC_AwakeSkill));
    // Stays off until SetAwakeSkill draws the page again, so one rank is not requested twice by a
    // double tap.
    if (m_AwakeSkillUpBtn) m_AwakeSkillUpBtn->SetInteractable(false);
}

}  // namespace TzUI
