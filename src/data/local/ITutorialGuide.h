#pragma once
// What the player-local services ask of the guided tutorial, reached through
// Service<ITutorialGuide>. Unwired: every tutorial's preconditions hold, and
// no teaching map runs.
#include <cstdint>
#include <string_view>

enum class ENoviceType : std::int32_t;

class ITutorialGuide {
public:
    static constexpr std::string_view kProvider = "NoviceTeachingManager (src/tutorial)";
    virtual ~ITutorialGuide() = default;

    // Whether a tutorial's preconditions hold now (CheckNoviceItem).
    virtual bool CheckNoviceItem(ENoviceType type) {
        (void)type;
        return true;
    }
    // Whether the tutorial manager exists and runs its teaching map.
    virtual bool InTeachingMap() { return false; }
    // Clears the teaching-map flag (m_IsTeachingMap) on a return home.
    virtual void ClearTeachingMap() {}
    // Sets the teaching-map flag when the hub enters the first tutorial map.
    virtual void SetTeachingMap() {}
    // Whether the first tutorial map is due now (CheckEnterTeachingMap).
    virtual bool CheckEnterTeachingMap() { return false; }
    // Whether the map-select tutorial is done (IsFinishEnterTeachingMap).
    virtual bool IsFinishEnterTeachingMap() { return true; }
    // Starts the tutorial of that type (LoadNoviceTeachingDataByType).
    virtual void LoadNoviceTeachingDataByType(ENoviceType type) { (void)type; }
    // Whether the tutorial manager exists and a tutorial type runs (m_nowType
    // is not eNT_None).
    virtual bool IsNoviceTeachingValid() { return false; }
};
