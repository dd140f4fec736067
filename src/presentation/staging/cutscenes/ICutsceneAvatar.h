#pragma once
// What the cutscene player asks of the field avatar it hides: the avatar
// registered under eDRK_MainPlayerInBattleScene implements it (PlayerActor).
class ICutsceneAvatar {
public:
    virtual ~ICutsceneAvatar() = default;
    // The stick, indicators and path line around the avatar.
    virtual void SetPeripheryActive(bool active) = 0;
    // Back to the stand state.
    virtual void SwitchToStand() = 0;
};
