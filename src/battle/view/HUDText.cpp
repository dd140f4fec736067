#include "battle/view/HUDText.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/view/HUDTextControler.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TzTurnBattle {

void HUDText::NewText(const std::shared_ptr<SHUDTextData>& data, bool waitPlayMode) {
    if (!data) return;
    if (data->IsShowTime()) {
        NewText(data->m_HudTxt, data->m_Trans.get(), data->m_AniName, data->m_isBuffInfo, data->m_buffType);
    } else if (waitPlayMode) {
        m_HudTextDataList.push_back(data);
    }
}

engine::Ref<engine::SceneObject> HUDText::GetHUDText(std::string_view templateName) {
    ILoadAdapter* loader = ResourceLoader::Adapter();
    engine::Ref<engine::SceneObject> object = loader != nullptr ? loader->FetchUI(templateName) : nullptr;
    if (!object) engine::Log::Error(engine::Format("Can't create HUDText({0})", templateName));
    return object;
}

void HUDText::NewText(const std::string& text, engine::Transform* node, std::string_view clip, bool isBuffInfo,
                      EBuffType buffType) {
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (*it && (*it)->m_Transform.get() == node && (*it)->m_isBuffText == isBuffInfo) {
            DestroyHUD((*it)->gameObject());
            texts.erase(it);
            break;
        }
    }
    engine::Ref<engine::SceneObject> object = GetHUDText(isBuffInfo ? BUFF_HUD_TEXT : BATTLE_HUD_TEXT);
    if (!object) return;
    if (engine::Ref<HUDTextControler> controler = object->GetComponent<HUDTextControler>()) {
        object->SetName(text);
        controler->m_text = text;
        controler->m_Transform = node;
        controler->m_isBuffText = isBuffInfo;
        object->transform()->SetParent(transform(), false);
        texts.push_back(controler);
    }
    engine::Ref<engine::Text> label;
    switch (buffType) {
        case eBFT_None: label = object->GetComponentInChildren<engine::Text>(true); break;
        case eBFT_Positive:
            if (auto child = object->transform()->Find("text_positive")) label = child->GetComponent<engine::Text>();
            break;
        case eBFT_Negative:
            if (auto child = object->transform()->Find("text_negative")) label = child->GetComponent<engine::Text>();
            break;
        default: break;
    }
    if (label) label->SetText(text);
    if (engine::Ref<engine::Animation> player = object->GetComponent<engine::Animation>())
        if (player->GetClip(clip) != nullptr) player->Play(clip);
}

void HUDText::DestroyHUD(engine::SceneObject* text) {
    if (text != nullptr) engine::Object::Destroy(text);
}

void HUDText::Update() {
    while (!m_HudTextDataList.empty() && m_HudTextDataList.front()->IsShowTime()) {
        std::shared_ptr<SHUDTextData> data = m_HudTextDataList.front();
        m_HudTextDataList.erase(m_HudTextDataList.begin());
        NewText(data->m_HudTxt, data->m_Trans.get(), data->m_AniName, data->m_isBuffInfo, data->m_buffType);
    }
}

void HUDText::LateUpdate() {
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        HUDTextControler* controler = it->get();
        if (controler == nullptr) {
            texts.erase(it);
            return;
        }
        if (!controler->m_Transform) {
            if (DestroyTextOnDeath) DestroyHUD(controler->gameObject());
            texts.erase(it);
            return;
        }
        engine::Ref<engine::Animation> player = controler->GetComponent<engine::Animation>();
        if (player && !player->isPlaying()) {
            DestroyHUD(controler->gameObject());
            texts.erase(it);
            return;
        }
    }
}

void HUDText::OnDisable() {
    for (const engine::Ref<HUDTextControler>& text : texts)
        if (text) engine::Object::Destroy(text->gameObject());
    texts.clear();
}

}  // namespace TzTurnBattle
