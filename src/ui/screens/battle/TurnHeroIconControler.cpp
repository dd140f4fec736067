/*
 * Runs one hero's panel in the battle HUD: portrait, health, buff mark, cost stars and the
 * controls for three skills. Init binds the nodes and must come before AddNotify, which attaches a
 * combatant; from then on its notifications redraw the panel through RefreshByAttr. Skill use is a
 * press-and-drag: pressing the frame opens the skill panel, entering a skill selects it and
 * previews its energy change, and release goes through BtnUp, which sends the use-skill event. The
 * selected spell class and the down switch carry the state between these steps.
 */
#include "ui/screens/battle/TurnHeroIconControler.h"

#include <typeinfo>

#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "core/UtilIcons.h"
#include "data/player/BioHeroData.h"
#include "data/player/HeroData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "ui/framework/Show.h"
#include "ui/framework/UGUILongPress.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

using TzUI::ShowOf;

namespace {

// Returns the first spell of the class, or null when the combatant is null or has none. The
// pointer stays owned by the combatant's spell list.
BattleSpell* SpellOf(BattleAttrData* attr, ESpellClass spellClass) {
    if (attr == nullptr) return nullptr;
    for (const std::shared_ptr<BattleSpell>& spell : attr->BattleSpellList)
        if (spell && spell->SpellClass() == spellClass) return spell.get();
    return nullptr;
}

}  // namespace

// The three skill views are created here and not in Init, so the other methods use them without a
// null check.
TurnHeroIconControler::TurnHeroIconControler()
    : m_NormalSpell1(std::make_unique<HeroSpellUI>()),
      m_UniqueSpell(std::make_unique<HeroSpellUI>()),
      m_AwakeSpell(std::make_unique<HeroAWakeSpellUI>()) {}

void TurnHeroIconControler::SetBattleUI(TurnBattleUI* ui) { m_BattleUI = ui; }

void TurnHeroIconControler::Init(engine::Transform* rootTs) {
    using NodeEvent = TzUI::UGUILongPress::NodeEvent;
    // Gives a node the five pointer handlers, reusing a long-press component that is already
    // there. A missing node is skipped. The frame and both skill buttons share the same handlers,
    // which tell them apart by the node they are passed.
    auto press = [this](const engine::Ref<engine::SceneObject>& node, bool frame) {
        if (!node) return;
        engine::Ref<TzUI::UGUILongPress> p = node->GetComponent<TzUI::UGUILongPress>();
        if (!p) p = node->AddComponent<TzUI::UGUILongPress>();
        p->_onDownWithData.AddListener(NodeEvent::Listener(this, &TurnHeroIconControler::OnDown));
        p->_onEnterWithData.AddListener(NodeEvent::Listener(this, &TurnHeroIconControler::OnEnter));
        p->_onExitWithData.AddListener(NodeEvent::Listener(this, &TurnHeroIconControler::OnExit));
        p->_onClickWithData.AddListener(NodeEvent::Listener(this, &TurnHeroIconControler::OnClick));
        p->_onUpWithData.AddListener(NodeEvent::Listener(this, &TurnHeroIconControler::OnUp));
        (void)frame;
    };
    m_Avatar = Get<engine::Image>(rootTs, "slot_hero/avatar");
    m_Edge = Get<engine::Image>(rootTs, "slot_hero/edge");
    m_Frame = Get<engine::Image>(rootTs, "slot_hero/frame");
    if (m_Frame) press(engine::Ref<engine::SceneObject>(m_Frame->gameObject()), true);
    if (engine::Ref<engine::SceneObject> buff = Node(rootTs, "slot_hero/buff_effect")) {
        buff->SetActive(true);
        m_BuffEffectIcon = buff->GetComponent<engine::Image>();
        m_BuffEffectTxt = Get<engine::Text>(rootTs, "slot_hero/buff_effect/num_buff");
        // The buff mark starts hidden; RefreshByAttr shows it once the combatant has a buff icon
        // to display.
        buff->SetActive(false);
    }
    m_Hp = Get<engine::Slider>(rootTs, "hp");
    m_HpNum = Get<engine::Text>(rootTs, "hp/num_hp");
    m_SkillRoot = Node(rootTs, "skill");

    HeroSpellUI& normal = *m_NormalSpell1;
    normal.m_SpellAreaTs = Node(rootTs, "skill/btn_skill01");
    press(normal.m_SpellAreaTs, false);
    normal.m_SpellIconImg = Get<engine::Image>(rootTs, "skill/btn_skill01/area_icon01/icon");
    normal.m_SpellLockTs = Node(rootTs, "skill/btn_skill01/area_icon01/lock");
    normal.m_SpellCDImg = Get<engine::Image>(rootTs, "skill/btn_skill01/area_icon01/cd");
    normal.m_SpellCDTxt = Get<engine::Text>(rootTs, "skill/btn_skill01/area_icon01/cd/time_cd");
    normal.m_SpellReadyTs = Node(rootTs, "hint_skill01/icon_ready");
    normal.m_SpellChargeTs = Node(rootTs, "hint_skill01/off/on");
    normal.m_SpellNumberTs = Node(rootTs, "hint_skill01/time_cd");
    normal.m_SpellNumCountImg = Get<engine::Image>(rootTs, "hint_skill01/time_cd/icon_number");
    normal.m_ReserveTs = Node(rootTs, "hint_skill01/order/icon_order");
    normal.m_ReserveTxt = Get<engine::Text>(rootTs, "hint_skill01/order/num_order");
    normal.m_SpellReadyTweener = Get<engine::UITweener>(rootTs, "tweener_arrow01");
    normal.m_SpellCountDownTwenner = Get<engine::UITweener>(rootTs, "tweener_time");

    HeroSpellUI& unique = *m_UniqueSpell;
    unique.m_SpellAreaTs = Node(rootTs, "skill/btn_skill02");
    press(unique.m_SpellAreaTs, false);
    unique.m_SpellIconImg = Get<engine::Image>(rootTs, "skill/btn_skill02/area_icon02/icon");
    unique.m_SpellLockTs = Node(rootTs, "skill/btn_skill02/area_icon02/lock");
    unique.m_SpellCDImg = Get<engine::Image>(rootTs, "skill/btn_skill02/area_icon02/cd");
    unique.m_SpellCDTxt = Get<engine::Text>(rootTs, "skill/btn_skill02/area_icon02/cd/time_cd");
    unique.m_SpellReadyTs = Node(rootTs, "hint_skill02/icon_ready");
    unique.m_SpellChargeTs = Node(rootTs, "hint_skill02/off/on");
    unique.m_ReserveTs = Node(rootTs, "hint_skill02/order/icon_order");
    unique.m_ReserveTxt = Get<engine::Text>(rootTs, "hint_skill02/order/num_order");
    unique.m_SpellReadyTweener = Get<engine::UITweener>(rootTs, "tweener_arrow02");
    unique.m_UniqueSpellReadyEffectTs = Node(rootTs, "effect_ready");

    HeroAWakeSpellUI& awake = *m_AwakeSpell;
    awake.m_Root = Node(rootTs, "aoyi");
    // All the awake parts hang on this root, so a layout without it simply leaves them unbound.
    if (awake.m_Root) {
        awake.m_Angry = Get<engine::Slider>(rootTs, "aoyi/slider_skill03");
        if (awake.m_Angry) {
            awake.m_Angry->SetMinValue(0.0f);
            // The slider's range is 0 to the maximum from the parameter table, not 0 to 1.
            awake.m_Angry->SetMaxValue(static_cast<float>(HUDTables::ParamInt(EParamIndex::e466_MaxAngry)));
        }
        awake.m_Skill = Get<engine::Button>(rootTs, "aoyi/btn_skill03");
        if (awake.m_Skill)
            awake.m_Skill->onClick.AddListener(
                engine::UIEvent<void()>::Listener(this, &TurnHeroIconControler::AwakeSkillBtn));
        awake.m_ReserveTxtArea = Node(rootTs, "aoyi/btn_skill03/order");
        awake.m_ReserveTxt = Get<engine::Text>(rootTs, "aoyi/btn_skill03/order/num_order");
    }

    m_EPStartList.clear();
    if (engine::Ref<engine::SceneObject> cost = Node(rootTs, "cost")) {
        for (engine::Transform* child : cost->transform()->children()) {
            // Only children with "pos_" in their name and an image are cost stars. Their order
            // under the node is the order in which AddNotify lights them.
            if (child->gameObject()->name().find("pos_") == std::string::npos) continue;
            if (engine::Ref<engine::Image> star = child->gameObject()->GetComponent<engine::Image>())
                m_EPStartList.push_back(star);
        }
    }
}

// Attaches the panel to a combatant, or empties it for null. Any earlier skill selection is
// dropped first in both cases.
void TurnHeroIconControler::AddNotify(BattleAttrData* attrData) {
    m_NowSelectSpellClass = eSC_None;
    if (attrData == nullptr) {
        if (m_Avatar) m_Avatar->SetSprite(nullptr);
        ShowOf(m_Frame, false);
        ShowOf(m_Edge, false);
        m_NormalSpell1->AddNotify(nullptr);
        m_UniqueSpell->AddNotify(nullptr);
        m_AwakeSpell->AddNotify(nullptr);
        return;
    }
    // Only the id is kept; Combatant() looks the actor up again from it whenever input arrives.
    m_HeroUID = attrData->UId;
    attrData->AddObserver(this);
    if (m_SkillRoot) m_SkillRoot->SetActive(false);
    ShowOf(m_Frame, true);
    ShowOf(m_Edge, true);
    // The portrait and job icons need hero data. For other data an error is logged, and the
    // skills, health and stars are still set up below.
    if (auto* hero = dynamic_cast<BioHeroData*>(attrData->BioData.get())) {
        const EBioJobType job = attrData->GetJobType();
        HUDTables::RequestIcon(hero->HeroIcon, m_Avatar);
        HUDTables::RequestIcon(Util::GetJobEdgeIcon(job), m_Edge);
        HUDTables::RequestIcon(Util::GetJobFlagIcon(job), m_Flag);
        HUDTables::RequestIcon(Util::GetFrameIcon(job), m_Frame);
        HUDTables::RequestIcon(attrData->GetImgPersonName(), m_ImgPerson);
    } else {
        engine::Log::Error("Add BioData Not Hero To Hero Icon Controler");
    }
    m_NormalSpell1->AddNotify(SpellOf(attrData, eSC_NormalSkill1));
    BattleSpell* unique = SpellOf(attrData, eSC_UniqueSkill);
    m_UniqueSpell->AddNotify(unique);
    m_AwakeSpell->AddNotify(SpellOf(attrData, eSC_AwakeSkill));
    // This comes after the skill views have received their spells, because it sets their dead mode
    // and makes each spell notify its observers.
    RefreshByAttr(attrData);
    if (unique != nullptr && unique->SPellQueryData() != nullptr) {
        // One star stands for 200 points of cost, rounded down: 600 lights three stars and 500
        // lights two. Stars from that index on are switched off.
        const int stars = unique->SPellQueryData()->m_UseAp / 200;
        for (std::size_t i = 0; i < m_EPStartList.size(); ++i)
            m_EPStartList[i]->gameObject()->SetActive(static_cast<int>(i) < stars);
    } else {
        for (const engine::Ref<engine::Image>& star : m_EPStartList) star->gameObject()->SetActive(false);
        // Without a usable unique spell, the row of the one the hero can learn is looked up
        // instead. Windows() passes it on as the extra skill, so the player can still see its name
        // and icon.
        if (auto* hero = dynamic_cast<BioHeroData*>(attrData->BioData.get()))
            if (const SpellLearnData* learn = hero->GetSpellLearnData(eSC_UniqueSkill))
                if (const SpellQueryTable* spells = QueryDB::Spell())
                    m_UniqueSpellInfo = spells->GetDataByID(learn->m_SpellID);
    }
}

// Redraws everything that depends on the combatant's current state. It runs once from AddNotify
// and again on each notification, so it must give the right picture from any earlier state,
// including a return from dead to alive.
void TurnHeroIconControler::RefreshByAttr(BattleAttrData* attrData) {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    if (attrData == nullptr) {
        if (m_Avatar) m_Avatar->color = grey;
        if (m_SkillRoot) m_SkillRoot->SetActive(false);
        return;
    }
    // Below 1 health counts as dead. That greys the portrait, closes the skill panel, is passed to
    // the three skill views and makes OnDown ignore presses. Coming back to life restores the
    // colour but does not reopen the panel.
    const bool dead = attrData->GetHp() < 1;
    m_DeadMode = dead;
    if (m_Avatar) m_Avatar->color = dead ? grey : engine::Color::white();
    if (dead && m_SkillRoot) m_SkillRoot->SetActive(false);
    m_NormalSpell1->SetDeadMode(dead);
    m_UniqueSpell->SetDeadMode(dead);
    m_AwakeSpell->SetDeadMode(dead);
    if (m_Hp) m_Hp->SetValue(attrData->NowHPPercent());
    if (m_HpNum) m_HpNum->SetText(std::to_string(attrData->GetHp()));
    // Each spell is asked to notify, so its observers redraw along with the panel.
    for (const std::shared_ptr<BattleSpell>& spell : attrData->BattleSpellList)
        if (spell) spell->NotifyAll();
    if (const BuffQueryRow* buff = attrData->BuffIconQuery) {
        HUDTables::RequestIcon(attrData->IsTransBuff ? buff->m_TransHeroEffectIcon : buff->m_HeroEffectIcon,
                               m_BuffEffectIcon);
        ShowOf(m_BuffEffectIcon, true);
        if (m_BuffEffectTxt) m_BuffEffectTxt->SetText(std::to_string(attrData->BuffTime));
    } else {
        ShowOf(m_BuffEffectIcon, false);
    }
}

// A subject of another type casts to null, which RefreshByAttr treats as having no combatant: grey
// portrait, closed panel.
void TurnHeroIconControler::Notify(ISubject* subject) { RefreshByAttr(dynamic_cast<BattleAttrData*>(subject)); }

void TurnHeroIconControler::OnDestroyTemplateMethod() {
    // The views are taken out of the global subject references before their own OnDestroy runs.
    ISubject::RemoveGlobalSubjectRef(m_NormalSpell1.get());
    ISubject::RemoveGlobalSubjectRef(m_UniqueSpell.get());
    ISubject::RemoveGlobalSubjectRef(m_AwakeSpell.get());
    m_NormalSpell1->OnDestroy();
    m_UniqueSpell->OnDestroy();
    m_AwakeSpell->OnDestroy();
}

// Abandons a press in progress without using a skill: the panel and windows close, the energy
// preview goes back to zero, and OnEnter stays inactive until the next press on the frame.
void TurnHeroIconControler::ResetSkillComp() {
    if (m_SkillRoot) m_SkillRoot->SetActive(false);
    if (TurnBattleUI* ui = m_BattleUI.get()) ui->SetSkillWindows(false, eWSSS_TwoBot, eWSSS_None, nullptr, nullptr, nullptr);
    if (BattleAttrData* attr = Combatant()) SetPreview(attr, 0.0f);
    m_DownSwitch = false;
}

// Looks the combatant up by id on each call through the HUD, its manager and the database. Null at
// any of these steps gives null, so every caller has to check the result.
BattleAttrData* TurnHeroIconControler::Combatant() const {
    TurnBattleUI* ui = m_BattleUI.get();
    TurnBattleManager* manager = ui != nullptr ? ui->Manager() : nullptr;
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    return database != nullptr ? database->GetBattleActor(m_HeroUID) : nullptr;
}

// The type of the attached data decides this: only HeroData counts, while AddNotify accepts the
// wider BioHeroData for drawing.
bool TurnHeroIconControler::IsOwnHero(const BattleAttrData* attr) const {
    return attr != nullptr && dynamic_cast<const HeroData*>(attr->BioData.get()) != nullptr;
}

// The preview belongs to the combatant's team, not to this panel. A positive value is a gain, a
// negative one a cost, and zero clears it.
void TurnHeroIconControler::SetPreview(BattleAttrData* attr, float value) {
    TurnBattleManager* manager = attr != nullptr ? attr->Manager() : nullptr;
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (database != nullptr) database->GetMyTeam(attr).SetPreviewGainEp(value);
}

// Shows the two-window layout with the given highlight. The extra skill is the combatant's
// eSC_EliteSkill2 if it has one, otherwise the row AddNotify stored for a hero without a unique
// spell.
void TurnHeroIconControler::Windows(int selectState, BattleAttrData* attr) {
    TurnBattleUI* ui = m_BattleUI.get();
    if (ui == nullptr) return;
    const SpellQueryRow* extra = attr != nullptr && attr->BioData ? attr->BioData->GetSpellInfo(eSC_EliteSkill2) : nullptr;
    if (extra == nullptr) extra = m_UniqueSpellInfo;
    ui->SetSkillWindows(true, eWSSS_TwoBot, static_cast<EWindowSkillSelectState>(selectState),
                        m_NormalSpell1->SpellQuery, m_UniqueSpell->SpellQuery, extra);
}

void TurnHeroIconControler::OnDown(engine::SceneObject* go) {
    // Only a press on the frame starts the gesture, although the skill buttons send their presses
    // here too.
    if (go == nullptr || go != FrameObject() || m_DeadMode) return;
    if (BattleAttrData* attr = Combatant()) {
        // The pause, the skill panel and the windows are for own heroes only; for other combatants
        // just the area frame is switched on.
        if (IsOwnHero(attr)) {
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
            if (m_SkillRoot) m_SkillRoot->SetActive(true);
            Windows(eWSSS_None, attr);
        }
        if (TurnBattleUI* ui = m_BattleUI.get()) ui->AreaFrameSwitch(true);
    }
    // From here on OnEnter reacts, until BtnUp or ResetSkillComp clears the switch.
    m_DownSwitch = true;
}

// Follows the pointer during a press and turns the node it enters into the current selection.
// Without a press that began on the frame it does nothing, so plain hovering selects no skill.
void TurnHeroIconControler::OnEnter(engine::SceneObject* go) {
    if (!m_DownSwitch) return;
    BattleAttrData* attr = Combatant();
    if (m_NormalSpell1->IsSpellArea(go)) {
        m_NowSelectSpellClass = eSC_NormalSkill1;
        if (attr == nullptr) return;
        Windows(eWSSS_Mid, attr);
        if (IsOwnHero(attr) && m_NormalSpell1->SpellQuery != nullptr) {
            const int add = m_NormalSpell1->SpellQuery->m_AddEp;
            int gain = 0, percent = 0;
            if (BattleInstControler* inst = attr->InstControler()) {
                const std::shared_ptr<BattleInstTriggerResult>& result = inst->GenBattleInstTriggerResult(attr->UId);
                if (result) {
                    gain = result->SpellAttackGainEP;
                    percent = result->SpellAttackGainEPPer;
                }
            }
            // The percentage applies to the skill's own gain only, not to the flat bonus, and its
            // share is cut to a whole number. With add 25, gain 10 and percent 50 the share is
            // 12.5, cut to 12, so the preview is 47.
            SetPreview(attr, static_cast<float>(add + gain + static_cast<int>(add * (percent / 100.0f))));
        }
    } else if (m_UniqueSpell->IsSpellArea(go)) {
        if (attr == nullptr) return;
        m_NowSelectSpellClass = eSC_UniqueSkill;
        Windows(eWSSS_Bot, attr);
        const SpellQueryRow* unique = m_UniqueSpell->SpellQuery;
        TurnBattleManager* manager = attr->Manager();
        TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
        // The cost is previewed, as a negative value, only when the team has enough energy for it:
        // a cost of 600 shows -600 from 600 energy upwards.
        if (unique != nullptr && database != nullptr &&
            database->GetMyTeam(attr).NowEp() >= static_cast<float>(unique->m_UseAp))
            SetPreview(attr, -static_cast<float>(unique->m_UseAp));
    } else if (attr != nullptr) {
        // Entering any other node drops the selection, the preview and the highlight, so the
        // player can drag off a skill to cancel it.
        m_NowSelectSpellClass = eSC_None;
        SetPreview(attr, 0.0f);
        Windows(eWSSS_None, attr);
    }
}

void TurnHeroIconControler::OnExit(engine::SceneObject* go) {
    (void)go;
    // Leaving a node clears only the preview. The selected class stays until OnEnter sees another
    // node.
    if (BattleAttrData* attr = Combatant()) SetPreview(attr, 0.0f);
}

// Ends the gesture. The down switch, area frame, windows and preview are reset first, whatever was
// selected; then the skill event is sent if one is due. Without a combatant nothing happens at
// all.
void TurnHeroIconControler::BtnUp(engine::SceneObject* go, bool useSkill) {
    BattleAttrData* attr = Combatant();
    if (attr == nullptr) return;
    TurnBattleUI* ui = m_BattleUI.get();
    m_DownSwitch = false;
    if (ui != nullptr) {
        ui->AreaFrameSwitch(false);
        ui->SetSkillWindows(false, eWSSS_TwoBot, eWSSS_None, nullptr, nullptr, nullptr);
    }
    SetPreview(attr, 0.0f);
    // A release on the frame itself also ends the pause and closes the skill panel.
    if (go != nullptr && go == FrameObject()) {
        EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
        if (m_SkillRoot) m_SkillRoot->SetActive(false);
        if (ui != nullptr) ui->AreaFrameSwitch(false);
    }
    // With nothing selected by dragging, a release on a skill icon still counts as choosing it.
    // The node's image is compared with the two icon images, and any other node ends here without
    // an event.
    if (m_NowSelectSpellClass == eSC_None) {
        engine::Ref<engine::Image> image = go != nullptr ? go->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
        if (!image) return;
        if (image == m_NormalSpell1->m_SpellIconImg) m_NowSelectSpellClass = eSC_NormalSkill1;
        else if (image == m_UniqueSpell->m_SpellIconImg) m_NowSelectSpellClass = eSC_UniqueSkill;
        else return;
        // The event carries only this component, so the selected class has to be set before it is
        // sent.
        EventNote::Invoke(EventKeys::EVENT_UI_USE_SKILL, engine::Ref<engine::Component>(this));
        EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
        if (m_SkillRoot) m_SkillRoot->SetActive(false);
    } else if (useSkill) {
        EventNote::Invoke(EventKeys::EVENT_UI_USE_SKILL, engine::Ref<engine::Component>(this));
    }
}

// The awake skill has a plain button and needs no drag, so the class is set here directly. The
// pause is lifted after the skill event has gone out.
void TurnHeroIconControler::AwakeSkillBtn() {
    if (Combatant() == nullptr) return;
    m_NowSelectSpellClass = eSC_AwakeSkill;
    EventNote::Invoke(EventKeys::EVENT_UI_USE_SKILL, engine::Ref<engine::Component>(this));
    EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
}

}  // namespace TzTurnBattle
