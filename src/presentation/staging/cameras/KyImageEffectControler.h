#pragma once
// KyImageEffectControler: owns the image effects of one camera (at most one
// per type, added on first use), switches them on and off, drives the effect
// animator and reports the end of an effect to whoever opened it.
//
// An opening queues its callback data; the end of an effect animation
// (EventCloseEffect, raised by the animation's end event) closes the effect
// and calls the end callback with the oldest queued data. The queue keeps at
// most 101 entries: past that the oldest entry is dropped (with the error
// "To Many Event Data Not Send!!!!!"), so the latest openings keep theirs.
#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/staging/cameras/IKyImageEffect.h"

namespace engine {
class Animator;
}

class KyImageEffectControler : public engine::Component {
public:
    using EndCallback = std::function<void(const std::any&)>;

    static constexpr const char* ANIMATOR_ENTERBATTLE_NAME = "EnterBattleBlur";
    static constexpr const char* EVENT_IMAGE_EFFECT_PLAY_END = "EVENT_IMAGE_EFFECT_PLAY_END";
    static constexpr int EVENT_DATA_QUEUE_MAX_COUNT = 100;
    // The animator controllers are resources under this folder.
    static constexpr const char* ANIMATOR_FOLDER = "KyImageEffect/Animator/";

    // The shaders of the two effects, which ship with the client: the
    // start-up (and a test) registers them with the engine.
    static void RegisterShaders();

    void Awake() override;

    void OpenEffect(EKyImageEffectType effectType);
    void CloseEffect(EKyImageEffectType effectType);
    // What the end event of an effect animation calls.
    void EventCloseEffect(EKyImageEffectType effectType);
    void AddEffectEventDataToQueue(std::any data);
    IKyImageEffect* GetEffect(EKyImageEffectType effectType) const;
    IKyImageEffect* GetAndAddEffect(EKyImageEffectType effectType);
    template <class T>
    T* AddEffect();
    static std::string GetAnimatorName(EKyImageEffectType imgEffectType);
    void RemoveAllEffect();

    const EndCallback& CurrentEndCallback() const { return m_currentEndCallback; }
    void SetCurrentEndCallback(EndCallback callback) { m_currentEndCallback = std::move(callback); }

    std::vector<engine::Ref<IKyImageEffect>> m_ImageEffectList;
    engine::Ref<engine::Animator> m_EffectAnimator;
    std::deque<std::any> m_CloseEventDataQueue;

private:
    EndCallback m_currentEndCallback;
};

template <class T>
T* KyImageEffectControler::AddEffect() {
    engine::Ref<T> effect = GetComponent<T>();
    if (!effect) effect = gameObject()->AddComponent<T>();
    if (effect) m_ImageEffectList.push_back(engine::Ref<IKyImageEffect>(effect.get()));
    return effect.get();
}
