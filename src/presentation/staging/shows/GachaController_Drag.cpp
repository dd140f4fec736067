// The gem plate drag of the gacha show: the plate turns with the pointer
// around the screen centre, each gem the plate passes lights and the passes
// are counted in each direction; a release past 22.5 degrees spins the plate
// back to rest through full turns that depend on the counts, then the egg
// stage starts; a smaller turn springs back.
#include "presentation/staging/shows/GachaController.h"

#include <cmath>
#include <cstdlib>

#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

float AngleOf(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

}  // namespace

// Converts between a gem's list index and its clock index, which numbers the sectors by growing
// angle. 0..4 map to 4..0 and 5..7 to 7..5, so applying it twice returns the input and
// GetClockIndex can reuse it.
int GachaController::GetDummyIndex(int clockIndex) {
    if (clockIndex < 0) return -1;
    return clockIndex < 5 ? 4 - clockIndex : 12 - clockIndex;
}

int GachaController::GetClockIndex(int dummyIndex) { return GetDummyIndex(dummyIndex); }

engine::Vector2 GachaController::GetDir() const {
    const engine::Vector2 p = engine::InputSource::pointerPosition();
    return engine::Vector2(p.x - static_cast<float>(engine::Screen::width() / 2),
                           p.y - static_cast<float>(engine::Screen::height() / 2));
}

void GachaController::DragHandle() {
    if (m_gachaState != eGS_DragPlate || DragLock || !m_turnObjTs) return;
    engine::Transform* turn = m_turnObjTs->transform();
    const auto spin = [&](float t) {
        turn->SetLocalRotation(engine::Quaternion::Euler(0.0f, (1.0f - t) * m_rotateAngle, 0.0f));
    };
    if (m_isEndDrag) {
        // The spin ended on an earlier frame. The rest pose is set exactly before the plate clip
        // starts, and StateCheck leaves eGS_DragPlate once it sees that clip playing.
        if (m_turnRound > 0) {
            turn->SetLocalRotation(engine::Quaternion::identity());
            RunGachaPlate();
            return;
        }
        spin(m_lerpControlValue);
        if (m_lerpControlValue >= 1.0f) {
            m_lerpControlValue = 1.0f;
            m_clockwise = 0;
            m_counterClockwise = 0;
            ++m_turnRound;
            m_lastClockIndex = -1;
            return;
        }
        m_lerpControlValue += engine::Time::deltaTime() * m_rotateSpeed;
        ShowRotateEffect();
        return;
    }
    const engine::Vector2 dir = GetDir();
    const float p = AngleOf(dir.y, dir.x);
    if (engine::InputSource::pointerDownThisFrame()) {
        if (m_gachaElement) m_gachaElement->SetActive(false);
        m_isMouseDrag = true;
        m_baseAngle = p;
    } else if (engine::InputSource::pointerUpThisFrame()) {
        const int rounds = GetTargetRound();
        const engine::Vector3 right = turn->right();
        const float a = AngleOf(right.y, right.x);
        // Whole turns do not change the start pose, only the distance spun back to 0: 1 round with
        // a = 30 gives 330, -2 rounds with a = -100 give -620.
        m_rotateAngle = static_cast<float>(rounds) * 360.0f - a;
        m_isMouseDrag = false;
        if (std::fabs(m_rotateAngle) > 22.5f) m_isEndDrag = true;
        m_lerpControlValue = 0.0f;
    }
    if (m_isMouseDrag) {
        // Turns by the change since the last frame. A pointer crossing from 179 to -179 degrees
        // gives -358, the same rotation as 2, so no jump shows.
        turn->SetLocalRotation(turn->localRotation() * engine::Quaternion::Euler(0.0f, p - m_baseAngle, 0.0f));
        m_baseAngle = p;
        ShowRotateEffect();
    } else {
        spin(m_lerpControlValue);
        if (m_lerpControlValue < 1.0f) m_lerpControlValue += engine::Time::deltaTime() * m_rotateSpeed;
    }
}

// Uses the lead of one direction over the other: 0 to 2 gives no full turn, 3 or 4 one, 5 or more
// two; all gems lit gives four. The spin takes 1 / m_rotateSpeed seconds, so 0.4 for one turn and
// 0.8 for four.
int GachaController::GetTargetRound() {
    const int d = std::abs(m_clockwise - m_counterClockwise);
    int rounds = 0;
    m_rotateSpeed = 2.0f;
    if (d >= 3 && d <= 4) {
        rounds = 1;
        m_rotateSpeed = 2.5f;
    } else if (d >= 5) {
        rounds = 2;
    }
    int lit = 0;
    for (int id : m_gemsEffectID) lit += id != 0 ? 1 : 0;
    if (lit == GEMS_AMOUNT) {
        rounds = 4;
        m_rotateSpeed = 1.25f;
    }
    return m_clockwise > m_counterClockwise ? -rounds : rounds;
}

// Sectors are 45 degrees wide and centred on multiples of 45. On a result of -1 ClockCounter keeps
// the last sector and waits for the plate to move on.
int GachaController::GemOfAngle(float y) {
    if ((y >= 0.0f && y < 22.5f) || (y > 337.5f && y <= 360.0f)) return 4;
    if (y > 22.5f && y < 67.5f) return 3;
    if (y > 67.5f && y < 112.5f) return 2;
    if (y > 112.5f && y < 157.5f) return 1;
    if (y > 157.5f && y < 202.5f) return 0;
    if (y > 202.5f && y < 247.5f) return 7;
    if (y > 247.5f && y < 292.5f) return 6;
    if (y >= 292.5f && y < 337.5f) return 5;
    return -1;
}

void GachaController::ShowRotateEffect() {
    if (!m_turnObjTs) return;
    float y = m_turnObjTs->transform()->localRotation().eulerAngles().y;
    y = std::fmod(y, 360.0f);
    if (y < 0.0f) y += 360.0f;
    for (int gem : ClockCounter(GemOfAngle(y))) {
        const std::size_t g = static_cast<std::size_t>(gem);
        // A gem lights only while its stored ID is 0, but the rotate sound plays for each gem
        // returned.
        if (g < m_gemsEffectID.size() && m_gemsEffectID[g] == 0) LightGem(g, true);
        AudioMgr::PlayOneShot(ROTATE_SOUND);
    }
}

// Includes both ends and counts each step: 1 to 3 returns gems 3, 2, 1 and adds 3.
std::vector<int> GachaController::CounterClockwise(int start, int target) {
    std::vector<int> gems;
    for (int c = start; c <= target; ++c) {
        gems.push_back(GetDummyIndex(c));
        ++m_counterClockwise;
    }
    return gems;
}

std::vector<int> GachaController::Clockwise(int start, int target) {
    std::vector<int> gems;
    for (int c = start; c >= target; --c) {
        gems.push_back(GetDummyIndex(c));
        ++m_clockwise;
    }
    return gems;
}

std::vector<int> GachaController::ClockCounter(int index) {
    const int c = GetClockIndex(index);
    if (c < 0) return {};
    const int last = m_lastClockIndex;
    std::vector<int> gems;
    // No sector is recorded yet. Sector 0 is the rest position and stays unrecorded; 1..4 count
    // upward from 1 and 5..7 downward from 7, so a first reading of 6 returns gems 5 and 6.
    if (last == -1) {
        if (c == 0) return {};
        gems = c <= 4 ? CounterClockwise(1, c) : Clockwise(7, c);
    } else if (c == last) {
        return {};
    } else if (c > last) {
        // Sectors 0 and 7 are neighbours, so going from 0 to 5..7 counts as clockwise, and further
        // down, going from 7 to 0..4 as counter-clockwise.
        if (last == 0) gems = c >= 5 ? Clockwise(7, c) : CounterClockwise(0, c);
        else gems = CounterClockwise(last, c);
    } else {
        if (last == 7) gems = c <= 4 ? CounterClockwise(0, c) : Clockwise(7, c);
        else gems = Clockwise(last, c);
    }
    m_lastClockIndex = c;
    return gems;
}
