#pragma once
// Sent with "EVENT_BUFFER_REMOVE" when a buff's effects are rolled back.
class IInstAble;

struct BufferEventData {
    IInstAble* m_instExecutor = nullptr;  // the buff's owner
    int m_BuffID = 0;
    int m_BuffEffectInstanceID = 0;
};
