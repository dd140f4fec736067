/*
 * Opens and closes image effects by type and keeps them in one list, which fills as types are
 * first asked for. OpenEffect enables the effect and then starts the one animator that all types
 * share, if the type names a controller for it. EventCloseEffect closes the effect and hands the
 * oldest queued data to the end callback, so data has to be queued in the order in which the
 * effects end.
 */
#include "presentation/staging/cameras/KyImageEffectControler.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Shader.h"
#include "presentation/staging/cameras/KyImageEffect_BlurFocus.h"
#include "presentation/staging/cameras/KyImageEffect_SceneBlack.h"

void KyImageEffectControler::RegisterShaders() {
    engine::Shader::Register(KyImageEffect_SceneBlack::SHADER_NAME);
    engine::Shader::Register(KyImageEffect_BlurFocus::SHADER_NAME);
}

void KyImageEffectControler::Awake() {
    m_EffectAnimator = GetComponent<engine::Animator>();
    if (!m_EffectAnimator) m_EffectAnimator = gameObject()->AddComponent<engine::Animator>();
    // The animator stays off until OpenEffect gives it a controller.
    if (m_EffectAnimator) m_EffectAnimator->SetEnabled(false);
}

void KyImageEffectControler::OpenEffect(EKyImageEffectType effectType) {
    IKyImageEffect* effect = GetAndAddEffect(effectType);
    if (!effect) return;
    effect->DoEnable();
    const std::string animator = GetAnimatorName(effectType);
    if (!animator.empty() && m_EffectAnimator) {
        // For blur focus the path comes to KyImageEffect/Animator/EnterBattleBlur. The controller
        // is set before the animator is switched on, so that it does not start on the one from an
        // earlier opening.
        m_EffectAnimator->runtimeAnimatorController =
            std::make_shared<engine::RuntimeAnimatorController>(std::string(ANIMATOR_FOLDER) + animator);
        m_EffectAnimator->SetEnabled(true);
    }
}

void KyImageEffectControler::CloseEffect(EKyImageEffectType effectType) {
    if (IKyImageEffect* effect = GetAndAddEffect(effectType)) effect->DoDisable();
    if (m_EffectAnimator) m_EffectAnimator->SetEnabled(false);
}

void KyImageEffectControler::EventCloseEffect(EKyImageEffectType effectType) {
    CloseEffect(effectType);
    // With an empty queue the callback still runs and gets a std::any without a value. The entry
    // leaves the queue before the call, so a callback that queues new data does not disturb it.
    std::any data;
    if (!m_CloseEventDataQueue.empty()) {
        data = std::move(m_CloseEventDataQueue.front());
        m_CloseEventDataQueue.pop_front();
    }
    if (m_currentEndCallback) m_currentEndCallback(data);
}

void KyImageEffectControler::AddEffectEventDataToQueue(std::any data) {
    if (static_cast<int>(m_CloseEventDataQueue.size()) > EVENT_DATA_QUEUE_MAX_COUNT) {
        // End events stopped coming: the oldest data goes, the queue keeps the rest.
        engine::Log::Error("To Many Event Data Not Send!!!!!");
        m_CloseEventDataQueue.pop_front();
    }
    m_CloseEventDataQueue.push_back(std::move(data));
}

IKyImageEffect* KyImageEffectControler::GetEffect(EKyImageEffectType effectType) const {
    for (const auto& e : m_ImageEffectList)
        if (e && e->GetEffectType() == effectType) return e.get();
    return nullptr;
}

IKyImageEffect* KyImageEffectControler::GetAndAddEffect(EKyImageEffectType effectType) {
    if (IKyImageEffect* e = GetEffect(effectType)) return e;
    switch (effectType) {
        case KyIET_SceneBlack: return AddEffect<KyImageEffect_SceneBlack>();
        case KyIET_BlurFocus: return AddEffect<KyImageEffect_BlurFocus>();
    }
    return nullptr;
}

std::string KyImageEffectControler::GetAnimatorName(EKyImageEffectType imgEffectType) {
    return imgEffectType == KyIET_BlurFocus ? ANIMATOR_ENTERBATTLE_NAME : "";
}

void KyImageEffectControler::RemoveAllEffect() {
    // The effects are destroyed through the list, so it can be cleared only afterwards.
    for (const auto& e : m_ImageEffectList)
        if (e) engine::Object::Destroy(e.get());
    m_ImageEffectList.clear();
}
