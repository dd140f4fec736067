/*
 * Plays a unique skill without the state list of the other attack commands. CommandSetting starts
 * at the banner, and ExecuteTemplateMethod goes on to the cutscene and then to the results, frame
 * by frame, led by the banner timer, the caster's animation state and m_CutSceneing. During the
 * clip HitProcess shows shares of the damage; DoDamgeProcess applies the whole afterwards. The
 * cutscene events, or a skip, lead to StartCutScene and EndCutScene, which put the staging in
 * place and take it away.
 */
#include "battle/engine/commands/BattleUniqueSkillCommand.h"

#include <cstdint>
#include <string>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActionBar.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleTutorial.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/NoviceTechBattleFlag.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/rules/TurnBattleComputer.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/BioHeroData.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

void BattleUniqueSkillCommand::Recycle() { *this = FreshCommand<BattleUniqueSkillCommand>(); }

void BattleUniqueSkillCommand::EnterEventNoteRegister() {
    IBattleAttackCommand::EnterEventNoteRegister();
    // The flag keeps a repeated registration from adding the two handlers twice, which would stage
    // the cutscene twice for one event.
    if (m_CutsceneSubscribed) return;
    m_CutsceneSubscribed = true;
    EventNote::Add(EventKeys::EVENT_CUT_SCENE_START, EventNote::Message<>(this, &BattleUniqueSkillCommand::StartCutScene));
    EventNote::Add(EventKeys::EVENT_CUT_SCENE_END, EventNote::Message<>(this, &BattleUniqueSkillCommand::EndCutScene));
}

void BattleUniqueSkillCommand::ExitEventNoteUnRegister() {
    IBattleAttackCommand::ExitEventNoteUnRegister();
    // ExitTemplateMethod calls this method too, so it has to bear a second call: the flag then
    // skips the removal.
    if (!m_CutsceneSubscribed) return;
    m_CutsceneSubscribed = false;
    EventNote::Remove(EventKeys::EVENT_CUT_SCENE_START,
                      EventNote::Message<>(this, &BattleUniqueSkillCommand::StartCutScene));
    EventNote::Remove(EventKeys::EVENT_CUT_SCENE_END, EventNote::Message<>(this, &BattleUniqueSkillCommand::EndCutScene));
}

void BattleUniqueSkillCommand::EnterTemplateMethod() {
    if (IBattleViewer* viewer = Viewer())
        if (IBattleUI* ui = viewer->BattleUI()) ui->ClearSkillDamage();
}

void BattleUniqueSkillCommand::CommandSetting() {
    if (AttackerActor() != nullptr) {
        if (m_Attack->TeamType == eBBTT_HomeTeam)
            Service<ITurnBattleStage>::Get().AddSceneStar(ESceneInfoTargetType::eSITT_UseUniqueSpell, 1);
        if (BioHeroData* hero = m_Attack->HeroBio()) hero->AddAngry(IntParam(e471_USkillAddAngry));
    }
    if (m_Spell != nullptr) {
        m_Spell->SetWaitUse(false);
        m_Spell->NotifyAll();
    }
    // Set before the clip has begun, so that ExecuteTemplateMethod waits from the start and
    // StartCutScene accepts its event. EndCutScene is what clears it.
    m_CutSceneing = true;
    m_ComputerDamgeEnd = false;
    m_NowSkillUIShowTime = 0.0f;
    m_NowState = EAttackStateFlow::eSkillUIShow;
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T46_UniqueSpellBefore, record);
    if (Process()->ProcessMode() == eBPM_Replay) m_Attack->ProcessUniqueSpellUse(m_Spell);
}

bool BattleUniqueSkillCommand::ExecuteTemplateMethod(float) {
    IBattleActor* actor = AttackerActor();
    if (actor == nullptr) {
        // A dead attacker may well have no actor any more, so only a living one without an actor
        // is logged as an error.
        if (m_Attack->GetHp() > 0) engine::Log::Error("Actor View Can't Get:" + std::to_string(m_UID));
        return false;
    }
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer != nullptr ? viewer->BattleUI() : nullptr;
    // Tested ahead of the banner step, so a skip is taken during the banner as well as during the
    // clip. The request is cleared in the same frame; left standing, it would interrupt again each
    // frame and the results would never be reached.
    if (ui != nullptr && ui->SkipCutScene()) {
        InterruptCutScene();
        ui->SetSkipCutScene(false);
        viewer->StopVoice();
        return true;
    }
    if (m_NowState == EAttackStateFlow::eSkillUIShow) {
        if (m_NowSkillUIShowTime >= SKILL_UI_TOTAL_SHOW_TIME) {
            actor->SwitchAnState(IActorAnimState::Shoot51);
            m_NowState = EAttackStateFlow::eCutScene;
        } else {
            m_NowSkillUIShowTime += engine::Time::deltaTime();
        }
        return true;
    }
    // The results wait for two things: the caster has left Shoot51, and the cutscene has ended by
    // its event or by a skip.
    if (actor->NowState() == IActorAnimState::Shoot51 || m_CutSceneing) return true;
    if (ui != nullptr) ui->SkillUIHide();
    // Has to be read before DoDamgeProcess, which sets m_ComputerDamgeEnd.
    const bool dealtNow = !m_ComputerDamgeEnd;
    if (!m_ComputerDamgeEnd) DoDamgeProcess(actor);
    // A command already finished by now must not hand on a second time.
    if (m_Finished) return true;
    // Once per skill, in the frame its damage lands (a death still being
    // shown brings this step back in later frames).
    if (dealtNow && NoviceTechBattleEnd()) return true;
    // While a death is still being processed this step is repeated each frame, without dealing the
    // damage again, and hands on once none is left.
    if (!Process()->HasDeadAttrProcess(Manager())) HandOn();
    return true;
}

bool BattleUniqueSkillCommand::NoviceTechBattleEnd() {
    if (NoviceTechBattleFlag::Bound() == nullptr) return false;
    IBattleTutorial& tutorial = Service<IBattleTutorial>::Get();
    std::int32_t* count = tutorial.BattleTeachEndCount();
    std::int32_t* skill = tutorial.BattleTeachEndSkill();
    if (count == nullptr || skill == nullptr) return false;
    // With a count of 1, the first skill sets it to 0, stores its row's ID, say 7, and lets the
    // battle go on. The next skill finds count 0 and the stored 7 and raises the end event. A
    // skill without a row stores 0, which arms nothing.
    if (*count == 1) {
        *count = 0;
        const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
        *skill = row != nullptr ? row->m_ID : 0;
        return false;
    }
    if (*skill == 0) return false;
    // The queue puts the end command first and enters it; this command is
    // left at once.
    EventNote::Invoke(BattleCommandProcess::EVENT_NOVICE_BATTLE_END);
    return true;
}

void BattleUniqueSkillCommand::StartCutScene() {
    // A cutscene skipped before its clip began is not staged any more (its
    // end would not put the staging back).
    if (!m_HasData || m_Finished || !m_CutSceneing) return;
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, true);
    // A close-up that cannot be staged is logged; the skill goes on without it.
    if (IBattleViewer* viewer = Viewer())
        if (!viewer->StageUniqueSkill(m_Attack, m_AttackTarget, m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr))
            engine::Log::Error("[BattleUniqueSkillCommand], StartCutscene: Start cutscene failed!!");
}

void BattleUniqueSkillCommand::EndCutScene() {
    // The staging is taken down once. When a skip has already ended the cutscene, a later end
    // event finds m_CutSceneing false and changes nothing.
    if (!m_HasData || !m_CutSceneing) return;
    m_CutSceneing = false;
    if (IBattleViewer* viewer = Viewer()) viewer->EndUniqueSkillStaging();
    // Counterpart of the true raised in StartCutScene.
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, false);
}

void BattleUniqueSkillCommand::InterruptCutScene() {
    if (IBattleActor* actor = AttackerActor()) {
        actor->SwitchAnState(IActorAnimState::Idle);
        actor->AnimatorInterrupt();
    }
    // Called directly rather than left to the end event, so the wait in ExecuteTemplateMethod is
    // over even if the broken-off animation raises none.
    EndCutScene();
}

void BattleUniqueSkillCommand::HitProcess(const AttackDamgeData& damge) {
    m_DamgeResult.UpdateDamgePer(damge.m_DamgePer);
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer != nullptr ? viewer->BattleUI() : nullptr;
    if (m_DamgeResult.m_NowTotalDamge >= 100 && ui != nullptr) ui->ClearSkillDamage();
    // Below a total of 100 the hit's own percentage is shown, from 100 on the whole. A hit of 30
    // that leaves the total at 60 shows 30; a hit of 40 that leaves it at 100 shows 100, after the
    // numbers so far were cleared above.
    const int share = m_DamgeResult.m_NowTotalDamge < 100 ? damge.m_DamgePer : 100;
    for (BattleAttrData* target : m_AttackTarget) {
        IBattleActor* actor = ActorOf(target);
        if (actor == nullptr) continue;
        const std::string shown = actor->DoHurt(true, true, share, m_DamgeResult.FindDamgeData(m_UID, target->UId), true);
        if (ui != nullptr) ui->SetSkillDamageText(Util::ToInt(shown));
    }
}

void BattleUniqueSkillCommand::DoDamgeProcess(IBattleActor* attackActor) {
    m_ComputerDamgeEnd = true;
    // A single hit of 100 percent stands for the whole skill, so the result does not depend on how
    // many hits the clip raised.
    const AttackDamgeData whole(attackActor != nullptr ? attackActor->ActorComponent() : nullptr, 100);
    TurnBattleComputer::DoHitProcess(m_DamgeResult, &whole, m_Attack, m_AttackTarget, m_Spell);
    EnterDeadCheck();
}

void BattleUniqueSkillCommand::ExitTemplateMethod() {
    // Comes before the null check, so the handlers bound to this object are removed even when
    // there is no attacker.
    ExitEventNoteUnRegister();
    if (m_Attack == nullptr) {
        UDebug::Log("Exit Attacker Faild");
        return;
    }
    RemoveActionBarEffect();
}

}  // namespace TzTurnBattle
