#pragma once
// TzTurnBattle::TurnHeroIconControler: one hero icon of the battle HUD's
// bottom row: the combatant's avatar with job edge and frame, hit points, the
// shown buff and the energy stars of its unique skill, and the player's press,
// slide and release gesture that orders a skill ("EVENT_UI_USE_SKILL" with
// the icon as value; "BATTLE_PAUSE" freezes battle time while an owned hero's
// skills are shown). The awakening button is tapped directly.
#include <memory>
#include <vector>

#include "battle/engine/ITurnHeroIconControler.h"
#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/HeroAWakeSpellUI.h"
#include "ui/screens/battle/HeroSpellUI.h"
#include "ui/screens/battle/IBattleUIPiece.h"

class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;
class TurnBattleUI;

class TurnHeroIconControler : public IMonoObserver, public IBattleUIPiece, public ITurnHeroIconControler {
public:
    TurnHeroIconControler();
    TurnHeroIconControler(const TurnHeroIconControler&) = delete;

    // ---- IDataObserver ----
    void Notify(ISubject* subject) override;
    // Detached from a combatant of an earlier wave: nothing to release.
    void ReleaseResource() override {}
    void OnDestroyTemplateMethod() override;

    // ---- IBattleUIPiece ----
    void Init(engine::Transform* rootTs) override;
    void OnEnter(engine::SceneObject* go) override;
    void OnExit(engine::SceneObject* go) override;
    void OnClick(engine::SceneObject* go) override { (void)go; }
    void OnDown(engine::SceneObject* go) override;
    void OnUp(engine::SceneObject* go) override { BtnUp(go, true); }

    // ---- ITurnHeroIconControler ----
    int HeroUID() override { return m_HeroUID; }
    ESpellClass NowSelectSpellClass() override { return m_NowSelectSpellClass; }
    void SetNowSelectSpellClass(ESpellClass value) { m_NowSelectSpellClass = value; }

    // The HUD root the icon belongs to (set by the HUD before Init).
    void SetBattleUI(TurnBattleUI* ui);
    void AddNotify(BattleAttrData* attrData);
    void RefreshByAttr(BattleAttrData* attrData);
    void ResetSkillComp();
    void BtnUp(engine::SceneObject* go, bool useSkill);
    void AwakeSkillBtn();

    bool DownSwitch() const { return m_DownSwitch; }
    bool DeadMode() const { return m_DeadMode; }
    HeroSpellUI& NormalSpell() { return *m_NormalSpell1; }
    HeroSpellUI& UniqueSpell() { return *m_UniqueSpell; }
    HeroAWakeSpellUI& AwakeSpell() { return *m_AwakeSpell; }
    engine::SceneObject* FrameObject() const { return m_Frame ? m_Frame->gameObject() : nullptr; }
    engine::SceneObject* SkillRoot() const { return m_SkillRoot.get(); }
    const std::vector<engine::Ref<engine::Image>>& EPStartList() const { return m_EPStartList; }
    engine::Image* Avatar() const { return m_Avatar.get(); }
    engine::Slider* Hp() const { return m_Hp.get(); }
    engine::Text* HpNum() const { return m_HpNum.get(); }

private:
    // The living combatant of the icon in the running battle; none.
    BattleAttrData* Combatant() const;
    bool IsOwnHero(const BattleAttrData* attr) const;
    void SetPreview(BattleAttrData* attr, float value);
    void Windows(int selectState, BattleAttrData* attr);

    std::unique_ptr<HeroSpellUI> m_NormalSpell1;
    std::unique_ptr<HeroSpellUI> m_UniqueSpell;
    std::unique_ptr<HeroAWakeSpellUI> m_AwakeSpell;
    const SpellQueryRow* m_UniqueSpellInfo = nullptr;
    engine::Ref<TurnBattleUI> m_BattleUI;
    engine::Ref<engine::Image> m_Avatar, m_Edge, m_Frame, m_Flag, m_ImgPerson;
    engine::Ref<engine::Slider> m_Hp;
    engine::Ref<engine::Text> m_HpNum;
    engine::Ref<engine::SceneObject> m_SkillRoot;
    engine::Ref<engine::Image> m_BuffEffectIcon;
    engine::Ref<engine::Text> m_BuffEffectTxt;
    bool m_DownSwitch = false;
    bool m_DeadMode = false;
    ESpellClass m_NowSelectSpellClass = eSC_None;
    int m_HeroUID = 0;
    std::vector<engine::Ref<engine::Image>> m_EPStartList;
};

}  // namespace TzTurnBattle
