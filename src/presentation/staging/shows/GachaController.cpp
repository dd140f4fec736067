/*
 * Runs the gacha show as a small state machine on one shared controller. A Create call fills the
 * draw lists, requests the assets and derives m_rarity; WaitAndStartGacha then waits for the
 * loader, prepares the screens and lets StartGacha enter eGS_DoorOpen. From there Update moves the
 * state on by watching the camera and plate animations. In eGS_DragPlate it also calls DragHandle,
 * whose RunGachaPlate call starts the plate clip that StateCheck is waiting for. EndGacha shows
 * the result and CloseRoutine puts the stage back. Awake looks up the scene parts by name, and
 * later steps pass over those it did not find.
 */
#include "presentation/staging/shows/GachaController.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IWaitIndicator.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweener.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioPlayList.h"
#include "presentation/staging/shows/IShowScreens.h"

namespace {

// Keeps the one live controller. Make fills the slot; DestroyController and OnDestroy empty it.
struct GachaState {
    engine::Ref<GachaController> controller;
};

// Returned by reference because callers assign to the slot as well as read it.
engine::Ref<GachaController>& Current() { return Resettable<GachaState>::Get().controller; }

// An empty root gives an empty result, so Awake can chain lookups without checking each parent
// first.
engine::Ref<engine::SceneObject> Below(const engine::Ref<engine::SceneObject>& root, std::string_view path) {
    return root ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
}

void PlaySoundList(const engine::Ref<engine::SceneObject>& anchor) {
    if (!anchor) return;
    if (engine::Ref<AudioPlayList> list = anchor->GetComponent<AudioPlayList>()) list->Play();
}

// Puts a clip at its start, to play once, stopped.
void Rewind(const engine::Ref<engine::Animation>& anim) {
    if (!anim) return;
    // Sample applies the pose of time 0 before Stop ends playback. A caller that wants the clip to
    // run must call Play after this.
    anim->SetTime(0.0f);
    anim->Sample();
    anim->wrapMode = engine::WrapMode::Once;
    anim->Stop();
}

// Can be null: LightGem and SpawnAt check for it, and other callers first ask IsValid or hold a
// nonzero effect ID.
EffectManager* Effects() { return EffectManager::instance(); }

GachaResult ResultOf(const GachaController& c) {
    return GachaResult{c.NowGachaType() == eGT_Item, c.GachaItemIDs(), c.GachaItemStars(), c.GachaAgain};
}

}  // namespace

// ---------------------------------------------------------------- creation

GachaController* GachaController::Controller() { return Current().get(); }
bool GachaController::IsValid() { return static_cast<bool>(Current()); }

// Reuses a live controller, so a second Create call works on the same object and the state it
// already has.
GachaController* GachaController::Make() {
    if (!Current()) Current() = engine::SceneObject::Create(kObjectName)->AddComponent<GachaController>();
    return Current().get();
}

// The type and IDs are set before Preload, which reads them to choose the icons. Rarity is the
// star less 1, held to 0..2: 1 star gives 0, 2 gives 1, 3 or more gives 2.
void GachaController::CreateGachaController(int heroID, int heroStar, bool gachaAgain) {
    GachaController* c = Make();
    c->m_NowGachaType = eGT_Hero;
    c->m_GachaItemIDs.push_back(heroID);
    c->m_GachaItemStars.push_back(heroStar);
    c->GachaAgain = gachaAgain;
    c->Preload();
    c->m_rarity = std::clamp(heroStar - 1, 0, 2);
}

void GachaController::CreateGachaController(std::vector<int> heroIDs, std::vector<int> heroStars, bool gachaAgain) {
    GachaController* c = Make();
    c->m_NowGachaType = eGT_Hero;
    c->GachaAgain = gachaAgain;
    c->m_GachaItemIDs = std::move(heroIDs);
    c->m_GachaItemStars = std::move(heroStars);
    c->Preload();
    // The best hero sets the rarity of the whole draw: stars 1, 3, 2 give 0, 2, 1, so m_rarity
    // ends at 2. An empty list leaves 0.
    c->m_rarity = 0;
    for (int star : c->m_GachaItemStars) c->m_rarity = std::max(c->m_rarity, std::clamp(star - 1, 0, 2));
}

void GachaController::CreateGachaItemController(std::vector<int> itemList, std::vector<int> itemStarList,
                                                bool gachaAgain) {
    GachaController* c = Make();
    c->m_NowGachaType = eGT_Item;
    c->m_GachaItemIDs = std::move(itemList);
    c->m_GachaItemStars = std::move(itemStarList);
    c->GachaAgain = gachaAgain;
    c->Preload();
    // Item rarity comes from the table's m_ExtVar1, not from the star list, which is only passed
    // on to the result screens. Values 2, 3 and 4 give 0, 1 and 2; an ID without a row does not
    // count.
    c->m_rarity = 0;
    const ItemQueryTable* items = QueryDB::Item();
    for (int id : c->m_GachaItemIDs)
        if (const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr)
            c->m_rarity = std::max(c->m_rarity, std::clamp(row->m_ExtVar1 - 2, 0, 2));
}

void GachaController::DestroyController() {
    GachaController* c = Controller();
    if (c == nullptr) return;
    if (c->m_fadeImg) engine::Object::Destroy(c->m_fadeImg->gameObject());
    if (c->m_gachaSkip) engine::Object::Destroy(c->m_gachaSkip.get());
    engine::Object::Destroy(c->gameObject());
    // Emptied here so that IsValid turns false at once, without waiting for OnDestroy.
    Current() = engine::Ref<GachaController>();
}

void GachaController::OnDestroy() {
    // The comparison keeps a controller that is destroyed late from clearing the slot of a newer
    // one.
    if (Current().get() == this) Current() = engine::Ref<GachaController>();
}

// ---------------------------------------------------------------- wake and preload

void GachaController::Awake() {
    m_sceneCamRoot = engine::SceneObject::FindByName("Camera_Transforms");
    m_gachaCamRoot = Below(m_sceneCamRoot, "Camera_Transform_4");
    m_gachaCamTs = Below(m_gachaCamRoot, "Main Camera_4");
    if (m_gachaCamTs) {
        m_gachaAnim = m_gachaCamTs->GetComponent<engine::Animation>();
        // StartGacha adds its clips to this component, so one is created when the camera has none.
        if (!m_gachaAnim) m_gachaAnim = m_gachaCamTs->AddComponent<engine::Animation>();
    }
    engine::Ref<engine::SceneObject> object = engine::SceneObject::FindByName("Object");
    if (!object) return;
    m_objRoot = Below(object, "04");
    if (m_objRoot) m_objRoot->SetActive(false);
    m_doorTs = Below(object, "04/UA00158");
    if (m_doorTs) {
        m_doorAnim = m_doorTs->GetComponent<engine::Animation>();
        m_doorEffectSoundRoot = Below(m_doorTs, "UA00159_effect/s01011a");
    }
    ActiveDoor(false);
    m_gachaPlateTs = Below(object, "04/UA00157");
    if (!m_gachaPlateTs) return;
    m_turnObjTs = Below(m_gachaPlateTs, "Bip01/Bip01 Pelvis/Dummy004");
    m_plateEffect = Below(m_gachaPlateTs, "UA00157_EFFECT");
    m_plateEffectSoundRoot = Below(m_gachaPlateTs, "UA00157_EFFECT/0_1/s01010a");
    m_gemsEffectRoot = Below(m_gachaPlateTs, "Bip01/Bip01 Pelvis/Dummy002");
    // Fills two parallel lists: gem i has its effect ID at the same index, with 0 meaning unlit.
    // The names count from 1, so index 0 is "gem01/pos_gem01". A gem that is not found gets no
    // entry, which moves the later ones down.
    for (int i = 1; i <= GEMS_AMOUNT; ++i) {
        if (engine::Ref<engine::SceneObject> gem = Below(m_gemsEffectRoot, engine::Format("gem{0:D2}/pos_gem{1:D2}", i, i))) {
            m_GemsEffectTs.push_back(gem);
            m_gemsEffectID.push_back(0);
        }
    }
    m_plateEyeEffect = Below(m_gachaPlateTs, "Bip01/Bip01 Pelvis/Box035");
    if (engine::Ref<engine::SceneObject> l11 = m_gachaPlateTs->FindInDescendants("L11")) m_rarityEffectDummy = l11;
    m_plateAnim = m_gachaPlateTs->GetComponent<engine::Animation>();
    // Comes last because switching the plate off also uses the gem lists, the eye effect and the
    // plate animation found above.
    ActiveGachaPlate(false);
}

// Only requests the assets; LaunchRoutine waits for them before the show fetches any. An ID
// without a table row is logged and left out, and the rest of the batch goes on.
void GachaController::Preload() {
    engine::Log::Warning(" Preload ");
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) return;
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(false);
    batch->AddPrefab("turnegganim");
    for (const char* effect : {EFFECT_NORMAL, EFFECT_RARE, EFFECT_SUPERRARE, EFFECT_ONE, EFFECT_TEN, EFFECT_STAR, EFFECT_GEM})
        batch->AddEffect(effect);
    batch->AddUI(TzUI::UIName::EUI::ui_gacha_skip);
    batch->AddUI(TzUI::UIName::EUI::ui_shift);
    if (m_NowGachaType == eGT_Hero) {
        const HeroQueryTable* heroes = QueryDB::Hero();
        for (int id : m_GachaItemIDs) {
            // ID 0 is an empty entry and is passed over without an error.
            if (id == 0) continue;
            const HeroQueryRow* row = heroes != nullptr ? heroes->GetDataByID(id) : nullptr;
            if (row == nullptr) engine::Log::Error(" heroDB not find, Hero ID = " + std::to_string(id));
            else batch->AddIcon(row->m_HeroStandPic + "_0");
        }
    } else if (m_NowGachaType == eGT_Item) {
        const ItemQueryTable* items = QueryDB::Item();
        for (int id : m_GachaItemIDs) {
            const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr;
            if (row == nullptr) engine::Log::Error(" itemDB not find, Item ID = " + std::to_string(id));
            else batch->AddIcon(row->m_Icon);
        }
        InitShiftUI();
    }
}

// ---------------------------------------------------------------- launch

void GachaController::WaitAndStartGacha() { StartRoutine(LaunchRoutine()); }

// The controller can be destroyed during the wait, so self is taken before it and checked after
// it, before any member is touched.
engine::Routine GachaController::LaunchRoutine() {
    engine::Ref<GachaController> self(this);
    Service<IWaitIndicator>::Get().StartWaitScreen(false, 15.0f);
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    if (!self) co_return;
    Service<IWaitIndicator>::Get().CloseWaitLoading();
    Service<IWaitIndicator>::Get().StopWaitScreen();
    // Must precede StartGacha, which shows or hides the skip element found here.
    InitGachaSkip();
    InitShiftUI();
    StartGacha();
}

void GachaController::LoadingInit() {
    InitGachaSkip();
    InitShiftUI();
}

// Returns early once the screen exists, so the skip button gets its listener a single time even
// when both LoadingInit and LaunchRoutine call this.
void GachaController::InitGachaSkip() {
    if (m_gachaSkip) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) return;
    m_gachaSkip = loader->FetchUI(TzUI::UIName::GetUIName(TzUI::UIName::EUI::ui_gacha_skip));
    if (!m_gachaSkip) return;
    if (engine::Ref<engine::SceneObject> black = m_gachaSkip->FindChild("black_panel"))
        m_fadeImg = black->GetComponent<engine::Image>();
    m_skipElement = m_gachaSkip->FindChild("skip");
    if (m_skipElement)
        if (engine::Ref<engine::Button> button = m_skipElement->GetComponent<engine::Button>()) {
            engine::Ref<GachaController> self(this);
            // The button may outlive the controller, so the listener holds a Ref and tests it on
            // each click.
            button->onClick.AddListener([self] {
                if (self) self->ButtonSkip();
            });
        }
    m_gachaElement = m_gachaSkip->FindChild("gacha_guide");
    if (m_gachaElement) {
        // The guide stays hidden until the door stage is over and the plate can be dragged.
        m_gachaElement->SetActive(false);
        m_gachaElement->transform()->SetLocalPosition(engine::Vector3::zero());
        if (engine::Ref<engine::SceneObject> tween = m_gachaElement->FindChild("tweener_alpha"))
            m_alphaTweener = tween->GetComponent<engine::UITweener>();
    }
}

void GachaController::InitShiftUI() {
    engine::Ref<GachaController> self(this);
    // The callback lets the screen side ask later whether this controller still exists.
    Service<IShowScreens>::Get().PrepareGachaResult(ResultOf(*this), [self] { return static_cast<bool>(self); });
}

void GachaController::StartGacha() {
    IShowScreens& screens = Service<IShowScreens>::Get();
    screens.HideTopUI();
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) {
        m_TurnEggAnimGO = loader->FetchPrefab("turnegganim");
        // Copies the two camera clips from the template to the camera's own animation, which plays
        // them by name. A clip the template lacks is left out.
        if (m_TurnEggAnimGO && m_gachaAnim)
            if (engine::Ref<engine::Animation> clips = m_TurnEggAnimGO->GetComponent<engine::Animation>())
                for (const char* name : {DOOR_OPEN_ANIM, TURNEGG_ANIM})
                    if (const engine::AnimationClipInfo* clip = clips->GetClip(name))
                        m_gachaAnim->AddClip(name, clip->length, clip->loop);
    }
    if (m_skipElement) m_skipElement->SetActive(!screens.IsFirstRollTutorial());
    m_gachaState = eGS_DoorOpen;
    EventNote::Invoke(EventKeys::ACTIVE_CURRENT_CAMERA, false);
    if (m_gachaCamRoot) m_gachaCamRoot->SetActive(true);
    if (m_objRoot) m_objRoot->SetActive(true);
    // ActiveDoor rewinds and stops the door clip, so Play has to follow it.
    ActiveDoor(true);
    if (m_doorAnim) m_doorAnim->Play();
    if (m_gachaAnim) {
        m_gachaAnim->clip = DOOR_OPEN_ANIM;
        m_gachaAnim->Play();
    }
    if (m_turnObjTs) m_turnObjTs->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Leaves the plate clip stopped at its start. StateCheck depends on that, since in
    // eGS_DragPlate a playing plate clip means the drag is finished.
    ActiveGachaPlate(true);
}

// ---------------------------------------------------------------- stage parts

void GachaController::ActiveDoor(bool active) {
    if (!m_doorTs) return;
    m_doorTs->SetActive(active);
    if (active) PlaySoundList(m_doorEffectSoundRoot);
    Rewind(m_doorAnim);
}

// Hiding the plate also puts out its effects, but showing it does not light them; RunGachaPlate
// does that after the drag.
void GachaController::ActiveGachaPlate(bool active) {
    if (!m_gachaPlateTs) return;
    m_gachaPlateTs->SetActive(active);
    if (!active) ActivePlateEffect(false);
    Rewind(m_plateAnim);
}

void GachaController::LightGem(std::size_t gem, bool withSound) {
    EffectManager* effects = Effects();
    if (effects == nullptr || gem >= m_GemsEffectTs.size() || !m_GemsEffectTs[gem]) return;
    const int id = effects->AddEffectOnDummy(EFFECT_GEM, m_GemsEffectTs[gem]->transform(), -2.0f, false, false, true);
    // An ID of 0 leaves the gem marked as unlit, so a later call can try again.
    m_gemsEffectID[gem] = id;
    if (withSound && id != 0) effects->PlayEffectSound(id);
}

// Lights the gems that are still dark, or removes the lit ones. Only the first gem lit here asks
// for sound: if the drag already lit gems 0 and 1, gem 2 sounds and the others stay silent.
void GachaController::ActivePlateEffect(bool active) {
    if (m_plateEffect) {
        m_plateEffect->SetActive(active);
        if (active) PlaySoundList(m_plateEffectSoundRoot);
    }
    bool first = true;
    for (std::size_t i = 0; i < m_GemsEffectTs.size(); ++i) {
        if (active && m_gemsEffectID[i] == 0) {
            LightGem(i, first);
            first = false;
        } else if (!active && m_gemsEffectID[i] != 0) {
            if (EffectManager::IsValid()) Effects()->RemoveEffectByInstanceID(m_gemsEffectID[i]);
            // Cleared even when the effect manager is gone, so the gem counts as unlit for the
            // next drag.
            m_gemsEffectID[i] = 0;
        }
    }
    if (m_plateEyeEffect) m_plateEyeEffect->SetActive(active);
}

// Places an effect at an offset from the rarity dummy along the world's y and z axes, whatever the
// dummy's rotation. Returns 0 when there is no effect manager.
int GachaController::SpawnAt(const char* effect, float up, float forward) {
    EffectManager* effects = Effects();
    if (effects == nullptr) return 0;
    const engine::Vector3 base = m_rarityEffectDummy ? m_rarityEffectDummy->transform()->position() : engine::Vector3();
    return effects->AddEffect(effect, base + engine::Vector3(0.0f, up, forward), engine::Quaternion::identity(), 2.0f,
                              false);
}

// ---------------------------------------------------------------- every frame

void GachaController::Update() {
    StateCheck();
    PlayFade();
}

// Polls once a frame: eGS_DoorOpen and eGS_TurnEggShow end when their animation stops,
// eGS_DragPlate when the plate clip starts.
void GachaController::StateCheck() {
    IShowScreens& screens = Service<IShowScreens>::Get();
    switch (m_gachaState) {
        case eGS_DoorOpen:
            // A missing camera animation counts as finished, so the show moves on to the plate.
            if (m_gachaAnim && m_gachaAnim->isPlaying()) break;
            if (m_skipElement) m_skipElement->SetActive(false);
            if (m_gachaElement) m_gachaElement->SetActive(true);
            if (m_alphaTweener) {
                m_alphaTweener->ResetToBeginning();
                m_alphaTweener->PlayForward();
            }
            // DragHandle does nothing while DragLock is set, and no method of this class clears
            // it.
            if (screens.IsFirstRollTutorial()) DragLock = true;
            m_gachaState = eGS_DragPlate;
            break;
        case eGS_DragPlate:
            if (m_plateAnim && m_plateAnim->isPlaying()) {
                if (m_skipElement) m_skipElement->SetActive(!screens.IsFirstRollTutorial());
                SpawnAt(m_GachaItemIDs.size() == 10 ? EFFECT_TEN : EFFECT_ONE, 5.0f, 1.45f);
                m_gachaState = eGS_TurnEggShow;
                // Zero point for the effect times in ShowRarityEffect.
                m_rareStartTime = engine::Time::time();
            }
            // If the state has just changed above, DragHandle returns at once.
            DragHandle();
            break;
        case eGS_TurnEggShow:
            ShowRarityEffect();
            if (m_plateAnim && m_plateAnim->isPlaying()) break;
            // Set before EndGacha so that the next Update does not end the show a second time.
            m_gachaState = eGS_None;
            if (m_skipElement) m_skipElement->SetActive(false);
            EndGacha();
            break;
        case eGS_None: break;
    }
}

void GachaController::RunGachaPlate() {
    if (m_plateAnim) m_plateAnim->Play();
    if (m_gachaAnim) {
        m_gachaAnim->clip = TURNEGG_ANIM;
        m_gachaAnim->Play();
    }
    ActivePlateEffect(true);
}

void GachaController::ShowRarityEffect() {
    const float s = engine::Time::time() - m_rareStartTime;
    const float dt = engine::Time::deltaTime();
    // True in the one frame whose span contains the mark: at s = 4.49 and dt = 0.02 the 4.5 mark
    // lies before 4.51, so it fires, and the next frame at 4.51 does not.
    const auto crosses = [&](float mark) { return s < mark && mark < s + dt; };
    static const char* const kByRarity[] = {EFFECT_NORMAL, EFFECT_RARE, EFFECT_SUPERRARE};
    const char* effect = nullptr;
    // The flares build up to the draw's rarity: 0 gives normal three times, 1 gives normal, rare,
    // rare, and 2 gives normal, rare, super rare.
    if (crosses(RARITY1ST_EFFECT_TIME)) effect = EFFECT_NORMAL;
    else if (crosses(RARITY2ND_EFFECT_TIME)) effect = m_rarity >= 1 ? EFFECT_RARE : EFFECT_NORMAL;
    else if (crosses(RARITY3RD_EFFECT_TIME)) effect = kByRarity[std::clamp(m_rarity, 0, 2)];
    if (effect == nullptr) return;
    const int id = SpawnAt(effect, 10.935f, -2.097f);
    if (id != 0) Effects()->PlayEffectSound(id);
}

void GachaController::EndGacha() {
    Service<IShowScreens>::Get().ShowGachaResult(ResultOf(*this));
    StartRoutine(CloseRoutine());
}

// Waits a quarter of a second after the result is shown before clearing the stage.
engine::Routine GachaController::CloseRoutine() {
    co_await engine::WaitForSeconds(0.25f);
    Service<IShowScreens>::Get().ShowTopUI();
    ActiveDoor(false);
    ActiveGachaPlate(false);
    // Without these two resets, the next drag on this controller would start the plate without a
    // turn by the player.
    m_isEndDrag = false;
    m_turnRound = 0;
    if (m_objRoot) m_objRoot->SetActive(false);
    EventNote::Invoke(EventKeys::ACTIVE_CURRENT_CAMERA, true);
    if (m_gachaCamRoot) m_gachaCamRoot->SetActive(false);
    if (m_TurnEggAnimGO) engine::Object::Destroy(m_TurnEggAnimGO.get());
    m_TurnEggAnimGO = engine::Ref<engine::SceneObject>();
}

// ---------------------------------------------------------------- skip and fade

void GachaController::ButtonSkip() {
    m_fadeTimer = 1.0f;
    if (m_fadeImg) m_fadeImg->gameObject()->SetActive(true);
    if (m_skipElement) m_skipElement->SetActive(false);
    if (m_gachaState == eGS_TurnEggShow) {
        m_gachaState = eGS_None;
        EndGacha();
        AudioMgr::StopVoice();
    } else if (m_gachaState == eGS_DoorOpen) {
        m_gachaState = eGS_DragPlate;
        StartRoutine(SkipDoorRoutine());
    }
}

engine::Routine GachaController::SkipDoorRoutine() {
    // The fade timer falls from 1.0 to 0.7 in this time, where GetFadeAlpha is fully black, so the
    // jump to the clip's last pose is covered.
    co_await engine::WaitForSeconds(0.3f);
    if (m_gachaAnim) {
        if (const engine::AnimationClipInfo* clip = m_gachaAnim->GetClip(m_gachaAnim->clip))
            m_gachaAnim->SetTime(clip->length);
        m_gachaAnim->Sample();
        m_gachaAnim->wrapMode = engine::WrapMode::Once;
        m_gachaAnim->Stop();
    }
    ActiveDoor(false);
    // Repeats the guide setup of eGS_DoorOpen, because ButtonSkip has already moved the state past
    // that branch.
    if (m_gachaElement) m_gachaElement->SetActive(true);
    if (m_alphaTweener) {
        m_alphaTweener->ResetToBeginning();
        m_alphaTweener->PlayForward();
    }
}

// t runs down from 1 to 0. Alpha rises from 0 to 1 by t = 0.7, then falls back to 0: t = 0.85 and
// t = 0.35 both give 0.5.
float GachaController::GetFadeAlpha(float t) { return t > 0.7f ? (1.0f - t) / 0.3f : 1.0f - (0.7f - t) / 0.7f; }

void GachaController::PlayFade() {
    // A negative timer means no fade is running. It starts at 0, so the first frame with an image
    // takes it below 0 and hides the panel.
    if (!m_fadeImg || m_fadeTimer < 0.0f) return;
    m_fadeTimer -= engine::Time::deltaTime();
    m_fadeImg->color = engine::Color(0, 0, 0, GetFadeAlpha(m_fadeTimer));
    if (m_fadeTimer < 0.0f) m_fadeImg->gameObject()->SetActive(false);
}
