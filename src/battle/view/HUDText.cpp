/*
 * Shows short texts that float over nodes in the battle and follow them on the screen. A request
 * that is due goes straight to the second NewText; one that is not may wait in m_HudTextDataList,
 * which Update drains from the front. NewText takes an object from GetHUDText, fills its
 * HUDTextControler and lists it in texts, which LateUpdate walks to move the objects and retire
 * finished ones through DestroyHUD. Pooled spawning needs both the pool from Awake and the canvas
 * from OnEnable; until then GetHUDText falls back to the loader. OnDisable retires the listed
 * texts and drops the canvas, so OnEnable builds it anew.
 */
#include "battle/view/HUDText.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/view/HUDTextControler.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraProjection.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TzTurnBattle {

namespace {

// The template pools of the floating texts: none made ahead, no limit, idle
// copies above 4 culled after 3 s, at most 10 a pass.
std::shared_ptr<engine::PrefabPool> CreatePoolRule(const std::string& name, ObjectTemplatePtr tpl) {
    auto rule = std::make_shared<engine::PrefabPool>(name, std::move(tpl));
    rule->preloadAmount = 0;
    rule->limitInstances = false;
    rule->cullDespawned = true;
    rule->cullAbove = 4;
    rule->cullDelay = 3.0f;
    rule->cullMaxPerPass = 10;
    return rule;
}

// A child the template does not have is skipped, so one reset serves templates with different
// children. The position is restored only when place is set.
void ResetText(engine::Transform* text, const char* child, bool place) {
    engine::Ref<engine::Transform> node = text->Find(child);
    if (!node) return;
    engine::Ref<engine::Text> label = node->GetComponent<engine::Text>();
    if (!label) return;
    if (place) node->SetLocalPosition(engine::Vector3(0.0f, 20.0f, 0.0f));
    label->color = engine::Color::white();
    label->SetText("");
    label->SetEnabled(true);
}

}  // namespace

void HUDText::Awake() { SetUpPool(); }

void HUDText::SetUpPool() {
    // A pool that already exists under this name is shared, and its templates are not requested
    // again.
    if (!m_HUDPool) m_HUDPool = engine::PoolManager::Find(HUD_POOL);
    if (!m_HUDPool) {
        m_HUDPool = engine::PoolManager::Create(HUD_POOL);
        // The templates themselves (not copies) become the pool's assets, once loaded.
        if (ILoadAdapter* loader = ResourceLoader::Adapter())
            for (const char* name : {BATTLE_HUD_TEXT, BUFF_HUD_TEXT})
                loader->RequestUI(name, [pool = m_HUDPool, key = std::string(name)](ObjectTemplatePtr tpl) {
                    if (pool && tpl && !pool->HasPrefabPool(key)) pool->CreatePrefabPool(CreatePoolRule(key, tpl));
                });
    }
    // m_poolExist turns true only here, once the pool has a group to hang under this node;
    // GetHUDText and DestroyHUD ignore the pool before that.
    if (m_HUDPool && m_HUDPool->group() != nullptr) {
        m_HUDPool->group()->SetParent(transform(), false);
        m_poolExist = true;
    }
}

void HUDText::OnEnable() {
    if (!m_HUDCanvas) SetUpCanvas();
}

void HUDText::SetUpCanvas() {
    m_HUDCanvas = GetComponent<engine::Canvas>();
    if (!m_HUDCanvas) m_HUDCanvas = AddComponent<engine::Canvas>();
    // Anchors from (0,0) to (1,1) with no size delta stretch the rect over its whole parent.
    // SetHUDTextPos relies on this, since it uses viewport fractions as anchors.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    }
}

void HUDText::NewText(const std::shared_ptr<SHUDTextData>& data, bool waitPlayMode) {
    if (!data) return;
    if (data->IsShowTime()) {
        NewText(data->m_HudTxt, data->m_Trans.get(), data->m_AniName, data->m_isBuffInfo, data->m_buffType);
    } else if (waitPlayMode) {
        m_HudTextDataList.push_back(data);
    }
}

engine::Ref<engine::SceneObject> HUDText::GetHUDText(std::string_view templateName) {
    // Spawning needs the pool, the canvas and the template's own pool, which exists only after its
    // load callback has run. If a condition or the spawn itself fails, the loader is tried.
    if (m_poolExist && m_HUDPool && m_HUDCanvas && m_HUDPool->HasPrefabPool(templateName))
        if (engine::Ref<engine::Transform> spawned = m_HUDPool->Spawn(templateName, m_HUDCanvas->transform()))
            return engine::Ref<engine::SceneObject>(spawned->gameObject());
    ILoadAdapter* loader = ResourceLoader::Adapter();
    engine::Ref<engine::SceneObject> object = loader != nullptr ? loader->FetchUI(templateName) : nullptr;
    if (!object) engine::Log::Error(engine::Format("Can't create HUDText({0})", templateName));
    return object;
}

void HUDText::NewText(const std::string& text, engine::Transform* node, std::string_view clip, bool isBuffInfo,
                      EBuffType buffType) {
    // Keeps one text per node and kind: the older one is retired before the new one is made. The
    // loop must stop after the erase, which invalidates the iterator.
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
        // The node must be set before SetHUDTextPos, which returns without placing a text that has
        // no node. Placing it here means the text does not wait for the next LateUpdate to reach
        // its spot.
        controler->m_text = text;
        controler->m_Transform = node;
        controler->m_isBuffText = isBuffInfo;
        object->transform()->SetParent(transform(), false);
        SetHUDTextPos(controler.get());
        texts.push_back(controler);
    }
    engine::Ref<engine::Text> label;
    // The buff type picks which child carries the words; the other labels stay as the template or
    // the last reset left them.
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

engine::Camera* HUDText::CurrentCamera() {
    // The main camera wins, then the first of the others. Null means there is no camera, and
    // callers then leave the texts where they are.
    if (engine::Ref<engine::Camera> main = engine::Camera::main()) return main.get();
    const std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front().get();
}

void HUDText::SetHUDTextPos(HUDTextControler* controler) {
    engine::Camera* camera = CurrentCamera();
    if (camera == nullptr || controler == nullptr || !controler->m_Transform) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(controler->transform());
    if (rect == nullptr) return;
    const engine::Vector3 world =
        controler->m_Transform->position() + engine::Vector3(0.0f, HUDPosOffset.y, 0.0f);
    const engine::Vector3 view = engine::WorldToViewportPoint(*camera, world);
    // Viewport coordinates run from 0 to 1 across the screen, so they serve directly as anchors: a
    // view point of (0.25, 0.8) pins the text a quarter across and four fifths up.
    const engine::Vector2 at(view.x, view.y);
    rect->SetAnchorMin(at);
    rect->SetAnchorMax(at);
    rect->SetAnchoredPosition(at);
}

void HUDText::DestroyHUD(engine::SceneObject* text, bool onDisable) {
    if (text == nullptr) return;
    // Only an object this pool has spawned may be despawned; a copy from the loader fails the
    // IsSpawned test and is destroyed below.
    if (m_poolExist && m_HUDPool && m_HUDPool->isActiveAndEnabled() && m_HUDPool->IsSpawned(text->transform())) {
        if (!onDisable) text->transform()->SetParent(m_HUDPool->group(), false);
        // Reset comes before Despawn so that the next spawn does not start with the old words or
        // images.
        ResetHUDText(text->transform());
        m_HUDPool->Despawn(text->transform());
        return;
    }
    engine::Object::Destroy(text);
}

void HUDText::ResetHUDText(engine::Transform* text) {
    if (text == nullptr) return;
    for (const char* child : {"Image", "Image02"}) {
        engine::Ref<engine::Transform> node = text->Find(child);
        if (!node) continue;
        if (engine::Ref<engine::Image> image = node->GetComponent<engine::Image>()) {
            image->color = engine::Color::white();
            image->SetEnabled(false);
        }
    }
    ResetText(text, "text", true);
    ResetText(text, "text_positive", false);
    ResetText(text, "text_negative", false);
}

void HUDText::Update() {
    // Only the front entry is tested, so a due text behind one that is not due waits for it.
    while (!m_HudTextDataList.empty() && m_HudTextDataList.front()->IsShowTime()) {
        // This copy of the pointer keeps the data alive once the erase drops the list's own
        // reference.
        std::shared_ptr<SHUDTextData> data = m_HudTextDataList.front();
        m_HudTextDataList.erase(m_HudTextDataList.begin());
        NewText(data->m_HudTxt, data->m_Trans.get(), data->m_AniName, data->m_isBuffInfo, data->m_buffType);
    }
}

void HUDText::LateUpdate() {
    if (CurrentCamera() == nullptr) return;
    // Each removal ends the pass because the erase invalidates the iterator. Texts further down
    // the list are moved or retired in a later frame.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        HUDTextControler* controler = it->get();
        if (controler == nullptr) {
            texts.erase(it);
            return;
        }
        if (!controler->m_Transform) {
            // With DestroyTextOnDeath off, the entry leaves the list but its object is left in
            // place.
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
        SetHUDTextPos(controler);
    }
}

void HUDText::OnDisable() {
    // DestroyHUD does not touch texts, so the loop can run over the list and clear it afterwards.
    // The onDisable flag keeps each text under its current parent.
    for (const engine::Ref<HUDTextControler>& text : texts)
        if (text) DestroyHUD(text->gameObject(), true);
    texts.clear();
    if (m_HUDCanvas) engine::Object::Destroy(m_HUDCanvas.get());
    m_HUDCanvas = nullptr;
}

}  // namespace TzTurnBattle
