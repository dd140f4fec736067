/*
 * Builds the character creation set in one long routine and afterwards reacts to events. SetUp
 * frees old assets, loads the screen, subscribes, loads the scene, and only then looks up the
 * anchors that CreateBio and CreateModel place their models on. After that, ChangePlayerModel
 * stores the look it is sent, reloads that gender's model and, when the gender differs from
 * m_OriGender, starts a camera move. Routines and load callbacks hold a Ref to the component and
 * test it again when they resume, since it may be destroyed while they wait.
 */
#include "ui/screens/login/CreatePlayer.h"

#include <string>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/DB.h"
#include "data/player/BioDB.h"
#include "data/tables/UtilCharacterStyle.h"
#include "data/tables/VarDefine.h"
#include "engine/GC.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/rendering/Camera.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/actors/ModelPool.h"
#include "presentation/actors/UtilModel.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/login/CreateV3.h"
#include "world/DataResourcePreLoader.h"
#include "presentation/paths/HermiteSpline.h"

namespace {

// Finishes at once when there is no load adapter, so SetUp can go on without one.
engine::Routine WaitLoading() {
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
}

engine::Ref<engine::SceneObject> Anchor(const char* name) { return engine::SceneObject::FindByName(name); }

// Parents without keeping the world pose and then clears the local one, so the model stands
// exactly where the anchor is and faces the same way. The local scale is left as it is.
void Place(engine::SceneObject* model, engine::SceneObject* anchor) {
    model->transform()->SetParent(anchor->transform(), false);
    model->transform()->SetLocalPosition(engine::Vector3());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
}

HermiteSpline* PathOf(const engine::Ref<engine::SceneObject>& path) {
    return path ? path->GetComponent<HermiteSpline>().get() : nullptr;
}

}  // namespace

void CreatePlayer::Start() { StartRoutine(SetUp()); }

void CreatePlayer::OnDestroy() {
    // SetUp may not have reached its subscriptions when the component goes; the flag then skips
    // the removal. The delegates have to name the same target and method as those SetUp added.
    if (!m_subscribed) return;
    EventNote::Remove(EventKeys::EVENT_CREATE_PLAYER,
                      engine::Delegate<void(PlayerModelData)>(engine::Ref<CreatePlayer>(this), &CreatePlayer::ChangePlayerModel));
    EventNote::Remove(EventKeys::EVENT_CUTSCENE_CREATE,
                      engine::Delegate<void()>(engine::Ref<CreatePlayer>(this), &CreatePlayer::RemoveModel));
}

engine::Routine CreatePlayer::SetUp() {
    ModelPool::DestroySpawnPool();
    ResourceLoader::ReleaseUnUsed();
    co_await engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    co_await WaitLoading();

    TzUI::MainUI::LoadUI<TzUI::CreateV3>(TzUI::UIName::EUI::ui_create_ver03, true);
    co_await WaitLoading();

    EventNote::Add(EventKeys::EVENT_CREATE_PLAYER,
                   engine::Delegate<void(PlayerModelData)>(engine::Ref<CreatePlayer>(this), &CreatePlayer::ChangePlayerModel));
    EventNote::Add(EventKeys::EVENT_CUTSCENE_CREATE,
                   engine::Delegate<void()>(engine::Ref<CreatePlayer>(this), &CreatePlayer::RemoveModel));
    m_subscribed = true;
    engine::Ref<CreatePlayer> self(this);
    // Runs when the requested scene arrives. The rig is found here, before the code after the wait
    // places it; with no rig found, the placing is skipped.
    ILoadAdapter::SceneCallback onSet = [self](engine::Scene) {
        CreatePlayer* p = self.get();
        if (p == nullptr) return;
        if (engine::Ref<engine::Camera> main = engine::Camera::main()) main->gameObject()->SetActive(false);
        p->m_cameraController = engine::SceneObject::FindByName("MainCamera_98/Main Camera");
    };
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->RequestScene(CREATE_SCENE, true, onSet);

    m_modelBoyData = PlayerModelData(1, 1, 1, 1, 1);
    m_modelGirlData = PlayerModelData(0, 1, 1, 1, 1);
    // Looked up by name only after the scene request has been awaited. A name that is not found
    // leaves an empty Ref, which the later steps test.
    m_TsM306 = Anchor("m306");
    m_TsM424 = Anchor("m424");
    m_TsM442 = Anchor("m442");
    m_TsB = Anchor("b");
    m_TsG = Anchor("g");
    m_PathObject = Anchor("Path");
    if (engine::SceneObject* rig = m_cameraController.get()) {
        if (HermiteSpline* path = PathOf(m_PathObject)) {
            // Point 0 is the male end of the path, in line with m_OriGender starting at 1. Without
            // a path the rig gets the fixed pose and gender changes do not move it.
            rig->transform()->SetPosition(path->GetPointPos(0.0f));
            rig->transform()->SetRotation(path->GetPointLook(0.0f));
        } else {
            rig->transform()->SetPosition(pos01);
            rig->transform()->SetRotation(engine::Quaternion::Euler(ang01));
        }
    }
    co_await CreateSceneModel();
    co_await CreateModel(1);
    co_await CreateModel(0);
    m_OriGender = 1;
    m_setUpDone = true;
    engine::Log::Info("CreatePlayer: the creation set is ready");
}

// Adds the three bios and preloads their models before CreateBio asks DB for the records; the wait
// in between lets the preload finish.
engine::Routine CreatePlayer::CreateSceneModel() {
    const std::vector<int> ids = {M306_ID, M424_ID, M442_ID};
    if (DB* db = DB::instance())
        if (::BioDB* bios = db->BioDB())
            for (int id : ids) bios->AddUniqueBio(id);
    DataResourcePreLoader::PreLoadActorModel(ids);
    co_await WaitLoading();
    co_await CreateBio(M306_ID, m_TsM306);
    co_await CreateBio(M424_ID, m_TsM424);
    co_await CreateBio(M442_ID, m_TsM442);
}

engine::Routine CreatePlayer::CreateBio(int id, engine::Ref<engine::SceneObject> anchor) {
    std::shared_ptr<IBioData> bio = DB::GetBioData(id);
    // An id without a record leaves its anchor empty and the other figures still get built.
    if (!bio) co_return;
    engine::Ref<engine::SceneObject> go = engine::SceneObject::Create(std::to_string(id));
    engine::Ref<IActor> actor = go->AddComponent<IActor>();
    if (actor->LoadBioActor(bio)) {
        if (id == M424_ID) actor->SwitchAnState(IActorAnimState::Idle, false);
        else if (id == M442_ID) actor->SwitchAnState(IActorAnimState::Condition, false);
        else {
            // Must be stored before SetAction, which works on m_MaidServant and returns when it is
            // empty.
            m_MaidServant = go;
            SetAction();
        }
    }
    if (anchor) Place(go.get(), anchor.get());
}

// Plays one of the Society states at random and calls itself again when the clip's time is up, so
// the figure keeps changing its action. The chain ends when the figure, its actor, its animator or
// a current clip is missing.
void CreatePlayer::SetAction() {
    engine::SceneObject* maid = m_MaidServant.get();
    if (maid == nullptr) return;
    const auto state = static_cast<IActorAnimState>(static_cast<int>(IActorAnimState::Society01) + engine::Random::Range(0, 4));
    IActor* actor = maid->GetComponent<IActor>().get();
    if (actor == nullptr) return;
    actor->SwitchAnState(state, false);
    engine::Ref<engine::Transform> first = maid->transform()->childCount() > 0 ? maid->transform()->GetChild(0) : nullptr;
    engine::Animator* animator = first ? first->gameObject()->GetComponent<engine::Animator>().get() : nullptr;
    if (animator == nullptr) return;
    const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips[0].clip) {
        engine::Log::Error("CreatePlayer Action null.");
        return;
    }
    // Cut to whole seconds: a clip of 3.7 s is followed by the next action after 3 s, one under a
    // second without any delay.
    const float wait = static_cast<float>(static_cast<int>(clips[0].clip->length()));
    engine::Ref<CreatePlayer> self(this);
    // The Ref and the time are passed as parameters, not captured: the lambda object is gone when
    // this statement ends, while a coroutine keeps its parameters in its own frame across the
    // wait.
    StartRoutine([](engine::Ref<CreatePlayer> p, float seconds) -> engine::Routine {
        co_await engine::WaitForSeconds(seconds);
        if (CreatePlayer* c = p.get()) c->SetAction();
    }(self, wait));
}

// Requests a model for the stored look of one gender, 0 for female and anything else for male. The
// first model to arrive becomes the shown one; later ones only lend it their look.
engine::Routine CreatePlayer::CreateModel(int gender) {
    const PlayerModelData& m = gender != 0 ? m_modelBoyData : m_modelGirlData;
    const std::string look = Util::CharacterStyle(gender, m.m_FaceStyle, m.m_FaceColorStyle, m.m_HairStyle,
                                                  m.m_HairColorStyle, gender != 0 ? kBoyCloset : kGirlCloset);
    engine::Ref<CreatePlayer> self(this);
    ILoadAdapter::SceneObjectCallback arrived = [self, gender](engine::Ref<engine::SceneObject> model) {
        CreatePlayer* p = self.get();
        if (p == nullptr || !model) return;
        // Chosen when the model arrives, not when it is requested, so an earlier load that has
        // finished meanwhile is seen as the shown model.
        engine::Ref<engine::SceneObject>& shown = gender != 0 ? p->m_BoyObj : p->m_GirlObj;
        engine::Ref<engine::SceneObject>& anchor = gender != 0 ? p->m_TsB : p->m_TsG;
        model->SetActive(true);
        if (anchor) Place(model.get(), anchor.get());
        if (shown) {
            // The shown model takes the new look; the new model, now wearing
            // the old one, goes.
            Util::CharacterApplySkin(shown.get(), model.get());
            engine::Object::Destroy(model.get());
            return;
        }
        shown = model;
        // Only the first model of a gender gets this start pose. Later looks go onto the same
        // object, whose animator carries on undisturbed.
        if (engine::Animator* animator = model->GetComponentInChildren<engine::Animator>().get()) {
            animator->Update(0.0f);
            animator->SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
            animator->Play("battle01", 0, 0.5f);
            animator->SetInteger(VarDefine::ANIM_ACTIONID(), 811);
            animator->SetTrigger(VarDefine::ANIM_TRIGGER());
        }
    };
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->RequestCharacter(look, arrived);
}

void CreatePlayer::ChangePlayerModel(PlayerModelData record) {
    if (record.m_Gender != m_OriGender) {
        // Started while m_OriGender still holds the old gender, because ChangeCameraPos takes its
        // direction from it. A move still running is stopped first, so two never steer the rig
        // together.
        m_cameraMove.Stop();
        m_cameraMove = StartRoutine(ChangeCameraPos());
        engine::GC::Collect();
    }
    const int slot = record.m_Gender != 0 ? 1 : 0;
    if (record.m_Gender != 0) {
        m_OriGender = 1;
        m_modelBoyData = record;
    } else {
        m_modelGirlData = record;
        m_OriGender = 0;
    }
    // Each gender has its own handle, so a new male look stops the waiting male load and leaves a
    // female one alone.
    m_modelLoads[slot].Stop();
    m_modelLoads[slot] = StartRoutine(CreateModel(slot));
}

void CreatePlayer::PlaceCamera(float t, bool toGirl) {
    engine::SceneObject* rig = m_cameraController.get();
    HermiteSpline* path = PathOf(m_PathObject);
    if (rig == nullptr || path == nullptr) return;
    const float at = toGirl ? t : 1.0f - t;
    rig->transform()->SetPosition(path->GetPointPos(at));
    rig->transform()->SetRotation(path->GetPointLook(at));
}

engine::Routine CreatePlayer::ChangeCameraPos() {
    float elapsed = 0.05f;
    // Kept for the whole move, since m_OriGender changes right after the start. The first placing
    // is at 0.05 / 3, about 0.017 of the way.
    const bool toGirl = m_OriGender == 1;
    if (!m_cameraController || !PathOf(m_PathObject)) co_return;
    PlaceCamera(elapsed / CAMERA_MOV_TIME, toGirl);
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (elapsed >= CAMERA_MOV_TIME) co_return;
        // Tested again after each frame, because the rig or the path can go while the move is
        // under way.
        if (!m_cameraController || !PathOf(m_PathObject)) co_return;
        PlaceCamera(elapsed / CAMERA_MOV_TIME, toGirl);
    }
}

// Place made the figures and player models children of these anchors, so destroying the five
// anchors clears the set of them. The path and the camera rig stay.
void CreatePlayer::RemoveModel() {
    for (engine::Ref<engine::SceneObject>* anchor : {&m_TsM306, &m_TsM424, &m_TsM442, &m_TsB, &m_TsG})
        if (*anchor) engine::Object::Destroy(anchor->get());
}
