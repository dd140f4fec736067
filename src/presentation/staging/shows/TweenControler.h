#pragma once
// TweenControler: starts a list of tweens one after another, each after its
// own delay from Play (the k-th delayed start to fire starts the k-th entry,
// so the entries start in list order at the delays sorted shortest first;
// an entry without tween ends the sequence there). When it wakes every tween
// is put at its start and switched off.
//
// Template fields: "m_TweenerList": [{"m_TimeSec": seconds, "m_Tweener":
// "path/below/this/object"}] (the path names the node that carries the
// tween; "" is this object).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UITweener;
}

class TweentData {
public:
    float m_TimeSec = 0.0f;
    engine::Ref<engine::UITweener> m_Tweener;
};

class TweenControler : public engine::Component {
public:
    TweenControler();
    TweenControler(const TweenControler& other) = default;

    std::vector<TweentData>& TweenerList() { return m_TweenerList; }

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;
    void Play();
    void GenTweener();
    void StopTweenList();
    // Manual stepping without delayed calls.
    void UpdateTweenList(float allTime, float deltaTime);

private:
    std::vector<TweentData> m_TweenerList;
    std::vector<std::string> m_TweenerPaths;  // per entry, from a template
    int m_nowIndex = 0;
};
