#pragma once
// UGUIAudioEvent: five sound slots for pointer events. Its handlers receive
// the events and play nothing, so none of the clips is ever heard.
#include <memory>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class AudioClip;
}

class UGUIAudioEvent : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::AudioClip> m_DownAudio;
    std::shared_ptr<engine::AudioClip> m_UpAudio;
    std::shared_ptr<engine::AudioClip> m_EnterAudio;
    std::shared_ptr<engine::AudioClip> m_ExitAudio;
    std::shared_ptr<engine::AudioClip> m_ClickAudio;

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override {}
};
