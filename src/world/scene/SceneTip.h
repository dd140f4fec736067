#pragma once
// SceneTip: the stage banners on the battle UI canvas, parts of the banner
// effect "s70043": stage start ("s01", raised by the stage adapter when a
// field map starts), battle start ("s02", with its elite or boss warning),
// the wave number when a battle continues ("s03"), the other player's team
// of an offline battle (the battle HUD's panel) and time up ("s04"). Each
// banner hides itself after 4 s through the global event handler
// ("TIME_TO_DISABLE_TIP"), which hides the previous one at once. One per
// stage, made by the stage controller when it sets up a stage's scene
// (not in the tutorial battle) and disposed with the stage; after Dispose
// it reacts to no tip.
#include <string_view>

#include "battle/engine/BattleTypes.h"
#include "core/EventNote.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/Text.h"

class SceneTip {
public:
    static constexpr EventKey TIP_STAGE_START = "TIP_STAGE_START";
    static constexpr EventKey TIP_BATTLE_ENTER = "TIP_BATTLE_ENTER";
    static constexpr EventKey TIP_OFFLINE_BATTLE_ENTER = "TIP_OFFLINE_BATTLE_ENTER";
    static constexpr EventKey TIP_CONTINUE_BATTLE = "TIP_CONTINUE_BATTLE";
    static constexpr EventKey TIP_TIME_UP = "TIP_TIME_UP";
    static constexpr float TIP_REMOVE_TIME = 4.0f;
    static constexpr std::string_view EFFECT = "s70043";

    explicit SceneTip(engine::Transform* canvas);
    SceneTip(const SceneTip&) = delete;
    SceneTip& operator=(const SceneTip&) = delete;
    ~SceneTip();

    void Dispose();

    void ShowStageStartTip();
    void ShowBattleEnterTip(TzTurnBattle::EBattleType battleType);
    void ShowOfflineBattleEnterTip();
    void ShowContinueBattleTip();
    void ShowTimeUpTip();
    void DisableAll();

    bool Disposed() const { return m_disposed; }
    int EffectID() const { return m_sceneTipEffectID; }
    engine::Transform* Part(int index) const;  // 1 to 4: "s01" .. "s04"
    engine::Transform* Elite() const { return m_s02Elite.get(); }
    engine::Transform* Boss() const { return m_s02Boss.get(); }
    engine::Text* WaveText() const { return m_s03WaveText.get(); }
    engine::Text* WaveTextCover() const { return m_s03WaveTextCover.get(); }

private:
    void Dispose(bool disposing);
    void Subscribe(bool add);
    // Shows the part alone with its sound, its 4 s and the effect replayed.
    void ShowPart(engine::Transform* part, bool sound);
    static void PlaySound(engine::Transform* part);
    void TipReplay();
    static void DisableAfter(engine::Transform* part);

    engine::Ref<engine::Transform> m_canvas;
    int m_sceneTipEffectID = 0;
    engine::Ref<engine::Transform> m_sceneTipEffect;
    engine::Ref<engine::ParticleSystem> m_particleRoot;
    engine::Ref<engine::Transform> m_s01, m_s02, m_s02Elite, m_s02Boss, m_s03, m_s04;
    engine::Ref<engine::Text> m_s03WaveText, m_s03WaveTextCover;
    bool m_disposed = false;

    EventNote::Message<> m_OnStageStart;
    EventNote::Message<TzTurnBattle::EBattleType> m_OnBattleEnter;
    EventNote::Message<> m_OnOfflineBattleEnter;
    EventNote::Message<> m_OnContinueBattle;
    EventNote::Message<> m_OnTimeUp;
};
