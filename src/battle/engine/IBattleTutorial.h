#pragma once
// The guided tutorial as the battle flow starts it, reached through
// Service<IBattleTutorial>. Unwired: no tutorial manager.
#include <cstdint>
#include <string_view>

enum class ENoviceType : std::int32_t;

namespace TzTurnBattle {

class IBattleTutorial {
public:
    static constexpr std::string_view kProvider = "NoviceTeachingManager (src/tutorial), wired by the shell";
    virtual ~IBattleTutorial() = default;

    // Whether the tutorial manager exists.
    virtual bool IsValid() { return false; }
    // The tutorial battle's entry walk has ended: the analytics event 906
    // (empty arguments, platforms "1:2:3"), the manager's object activated,
    // the tutorial "novice_fight" loaded as a non-screen tutorial, the
    // battle-teaching flag set.
    virtual void StartBattleTeach() {}
    // Starts the battle screen tutorial when it is due.
    virtual void CheckBattleUINovice() {}
    // The running tutorial type (m_nowType); eNT_None (-1) when none runs.
    virtual ENoviceType NowType() { return static_cast<ENoviceType>(-1); }
    // Marks a tutorial as seen (NoviceLooked).
    virtual void NoviceLooked(ENoviceType type) { (void)type; }
    // The opening battle's end countdown, held by the tutorial manager for as
    // long as it lives (m_BattleTeachEndCount, 1 until a unique skill arms the
    // end, and m_BattleTeachEndSkill, the arming skill's spell id); null
    // without a manager, so nothing arms the end.
    virtual std::int32_t* BattleTeachEndCount() { return nullptr; }
    virtual std::int32_t* BattleTeachEndSkill() { return nullptr; }
};

}  // namespace TzTurnBattle
