#pragma once
// What the battle rules ask of the battle view (TurnBattleViewer) and its
// actors (TrunBattleActor): the buff presentation of one combatant.
#include <string_view>

class BuffQueryRow;

class ITrunBattleActor {
public:
    virtual ~ITrunBattleActor() = default;

    // The form's floating info text, when the row has one.
    virtual void AddBuffInfoText(const BuffQueryRow* row, bool isTransferred) = 0;
    // Replaces the effect shown for that buff and form (none when the effect
    // name is empty) on the model point named location.
    virtual void RefreshBuffEffect(int buffID, bool isTransferred, std::string_view effectName,
                                   std::string_view locationName) = 0;
    virtual void RemoveBuffEffect(const BuffQueryRow* row, bool isTransferred) = 0;
    // Plays the buff action's animation state.
    virtual void SetBuffAction(std::string_view action) = 0;
    // Re-picks the buff action from the combatant's first buff action id.
    virtual void RefreshBuffAction() = 0;
};

class ITurnBattleViewer {
public:
    virtual ~ITurnBattleViewer() = default;

    // The combatant's actor; none when the view has none.
    virtual ITrunBattleActor* GetActor(int uid) = 0;
};
