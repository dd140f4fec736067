#pragma once
// A request to apply a buff: its id, the time in turns of the owner (-2
// eternal) and which form (normal or transferred).
class IInstAble;

class BuffQuery {
public:
    static constexpr int ETERNAL_TIME = -2;

    BuffQuery() = default;
    BuffQuery(int buffID, int buffTimer, bool isTransBuff)
        : m_buffID(buffID), m_buffTimer(static_cast<float>(buffTimer)), m_isTransBuff(isTransBuff) {}
    BuffQuery(IInstAble* giver, int buffID, int buffTimer, bool isTransBuff)
        : m_buffID(buffID), m_buffGiver(giver), m_buffTimer(static_cast<float>(buffTimer)), m_isTransBuff(isTransBuff) {}

    int BuffID() const { return m_buffID; }

    int m_buffID = 0;
    IInstAble* m_buffGiver = nullptr;  // not read: the giver travels with BuffController::AddBuff
    float m_buffTimer = 0.0f;
    bool m_isTransBuff = false;
};
