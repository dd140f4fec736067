/*
 * Moves a rectangle and scales one axis, step by step, from the real time that passed between
 * Update calls. SetPos and SetScale store the targets and apply the start values at once; Update
 * then advances both with separate progress counters, t for the position and t2 for the scale.
 * m_EndPosMove marks the end of the move and makes the following Update destroy the component.
 */
#include "ui/screens/battle/ButtonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace TzUI {

void ButtonAnimation::Awake() { m_Trans = engine::Ref<engine::Component>(transform()); }

// Yields null when the cached transform is not a RectTransform, or before Awake has run; callers
// must test it.
engine::RectTransform* ButtonAnimation::Rect() const { return dynamic_cast<engine::RectTransform*>(m_Trans.get()); }

// With an X or Y bound the first target lies boundDis beyond endPos on that axis, and
// m_EndPosBound stays false until that leg is done. For endPos.x 100 and boundDis 10 the rectangle
// runs to 110, then back to 100. Without a bound there is a single leg, flagged as the last one.
void ButtonAnimation::SetPos(engine::Vector2 startPos, engine::Vector2 endPos, ButtonBoundType bound, float boundDis) {
    m_EndPosMove = false;
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_PosBound = bound;
    m_PosBoundDis = boundDis;
    m_EndPosBound = true;
    if (bound == ButtonBoundType::eBBT_X) {
        m_EndPos = {endPos.x + boundDis, endPos.y};
        m_EndPosBound = false;
    } else if (bound == ButtonBoundType::eBBT_Y) {
        m_EndPos = {endPos.x, endPos.y + boundDis};
        m_EndPosBound = false;
    }
    if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(startPos);
    t = 0.0f;
}

// Any bound other than Y scales along X; the other two axes are set to 1.
void ButtonAnimation::SetScale(float scale, float scale2, float scaleTime, ButtonBoundType bound) {
    m_EndScaleMove = false;
    m_ScaleBound = bound;
    m_TimeToReachScale = scaleTime;
    if (bound == ButtonBoundType::eBBT_Y) {
        transform()->SetLocalScale({1.0f, scale, 1.0f});
        m_EndScale = {1.0f, scale2, 1.0f};
    } else {
        transform()->SetLocalScale({scale, 1.0f, 1.0f});
        m_EndScale = {scale2, 1.0f, 1.0f};
    }
    m_TargetScale = m_EndScale;
    t2 = 0.0f;
}

void ButtonAnimation::Update() {
    if (m_EndPosMove) {
        engine::Object::Destroy(this);
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // The negative start value marks the first update, which therefore gets a dt of 0 rather than
    // the whole time since startup.
    if (m_LastTime < 0.0f) m_LastTime = now;
    const float dt = now - m_LastTime;
    if (engine::RectTransform* rect = Rect()) {
        t += dt / (m_EndPosBound ? m_TimeToReachBound : m_TimeToReachTarget);
        // Each step starts from the current position, not from m_StartPos, so k is a share of the
        // distance left. With 100 units to go, a 0.1 s leg and 0.02 s frames, k is 0.2, 0.4, 0.6
        // and so on, leaving 80, 48 and 19.2 units.
        const engine::Vector2 from = rect->anchoredPosition();
        const float k = std::min(t, 1.0f);
        engine::Vector2 next{from.x + (m_EndPos.x - from.x) * k, from.y + (m_EndPos.y - from.y) * k};
        const float dx = next.x - m_EndPos.x, dy = next.y - m_EndPos.y;
        if (std::sqrt(dx * dx + dy * dy) < 0.5f) {
            next = m_EndPos;
            if (m_EndPosBound) {
                m_EndPosMove = true;
            } else {
                // Takes the overshoot back off, so the last leg aims at the endPos given to
                // SetPos; t restarts for it.
                if (m_PosBound == ButtonBoundType::eBBT_X) m_EndPos.x -= m_PosBoundDis;
                else m_EndPos.y -= m_PosBoundDis;
                m_EndPosBound = true;
                t = 0.0f;
            }
        }
        rect->SetAnchoredPosition(next);
    } else {
        // Without a rectangle there is nothing to move, so the move counts as ended.
        m_EndPosMove = true;
    }
    // A scale time of zero or less skips scaling, which also keeps the division below valid.
    if (!m_EndScaleMove && m_TimeToReachScale > 0.0f) {
        t2 += dt / m_TimeToReachScale;
        engine::Vector3 scale = transform()->localScale();
        const float k = std::min(t2, 1.0f);
        if (m_ScaleBound == ButtonBoundType::eBBT_Y) scale.y += (m_EndScale.y - scale.y) * k;
        else scale.x += (m_EndScale.x - scale.x) * k;
        scale.z = 1.0f;
        if (std::fabs((m_ScaleBound == ButtonBoundType::eBBT_Y ? scale.y - m_TargetScale.y : scale.x - m_TargetScale.x)) <
            0.01f) {
            scale = m_TargetScale;
            m_EndScaleMove = true;
        }
        transform()->SetLocalScale(scale);
    }
    m_LastTime = now;
}

}  // namespace TzUI
