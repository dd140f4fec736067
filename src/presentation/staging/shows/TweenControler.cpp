/*
 * Resolves a list of tweens from template paths, rewinds them and starts them by delayed calls.
 * Deserialize fills entries and paths in step, Awake turns the paths into tweens, and Play
 * schedules one GenTweener call per entry. Those calls share m_nowIndex, the entry the next one
 * starts; UpdateTweenList steps the same tweens without it.
 */
#include "presentation/staging/shows/TweenControler.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITweener.h"

// The name must match the string Play gives to Invoke.
TweenControler::TweenControler() { RegisterMethod("GenTweener", &TweenControler::GenTweener); }

void TweenControler::Deserialize(const nlohmann::json& fields) {
    auto it = fields.find("m_TweenerList");
    if (it == fields.end() || !it->is_array()) return;
    m_TweenerList.clear();
    m_TweenerPaths.clear();
    for (const nlohmann::json& e : *it) {
        TweentData d;
        if (auto t = e.find("m_TimeSec"); t != e.end() && t->is_number()) d.m_TimeSec = t->get<float>();
        m_TweenerList.push_back(d);
        auto p = e.find("m_Tweener");
        // An entry without a path still adds an empty string, which keeps both lists at the same
        // indices.
        m_TweenerPaths.push_back(p != e.end() && p->is_string() ? p->get<std::string>() : std::string());
    }
}

void TweenControler::Awake() {
    for (std::size_t i = 0; i < m_TweenerPaths.size() && i < m_TweenerList.size(); ++i) {
        const std::string& path = m_TweenerPaths[i];
        engine::Ref<engine::SceneObject> node = path.empty() ? engine::Ref<engine::SceneObject>(gameObject())
                                                             : gameObject()->FindChild(path);
        if (node) m_TweenerList[i].m_Tweener = node->GetComponent<engine::UITweener>();
        if (!m_TweenerList[i].m_Tweener)
            engine::Log::Error("TweenControler of " + name() + ": no tween at \"" + path + "\"");
    }
    m_TweenerPaths.clear();
    StopTweenList();
}

void TweenControler::StopTweenList() {
    for (TweentData& entry : m_TweenerList) {
        if (!entry.m_Tweener) continue;
        entry.m_Tweener->SetEnabled(true);
        entry.m_Tweener->Play(true);
        entry.m_Tweener->Sample(0.0f);
        entry.m_Tweener->SetEnabled(false);
    }
}

void TweenControler::Play() {
    // Calls left over from an earlier Play would advance m_nowIndex ahead of the new schedule.
    CancelInvoke();
    m_nowIndex = 0;
    for (TweentData& entry : m_TweenerList) {
        if (entry.m_Tweener) {
            entry.m_Tweener->SetEnabled(false);
            entry.m_Tweener->Sample(0.0f);
        }
        // With delays 0.5 and 0.2, entry 0 starts at 0.2 s and entry 1 at 0.5 s.
        Invoke("GenTweener", entry.m_TimeSec);
    }
}

void TweenControler::GenTweener() {
    if (m_nowIndex < 0 || m_nowIndex >= static_cast<int>(m_TweenerList.size())) return;
    TweentData& entry = m_TweenerList[static_cast<std::size_t>(m_nowIndex)];
    if (!entry.m_Tweener) return;
    entry.m_Tweener->SetEnabled(true);
    ++m_nowIndex;
}

void TweenControler::UpdateTweenList(float allTime, float deltaTime) {
    for (TweentData& entry : m_TweenerList) {
        engine::UITweener* tween = entry.m_Tweener.get();
        if (tween == nullptr) continue;
        if (!tween->enabled() && entry.m_TimeSec > allTime) continue;
        if (!tween->enabled()) tween->SetEnabled(true);
        // A 2 s tween with deltaTime 0.1 moves its factor by 0.05; a zero duration takes the full
        // step of 1 and avoids the division.
        const float step = tween->duration > 0.0f ? deltaTime / tween->duration : 1.0f;
        tween->Sample(tween->tweenFactor() + (tween->forward() ? step : -step));
    }
}
