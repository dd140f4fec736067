/*
 * Loads a hero or a dressed player character, makes it the held model and drives it through its
 * Animator, whose reference also tells whether a model is held. Load routines wait on the resource
 * loader; a delivered model goes through Take, which replaces the old one and sets the pose, then
 * through HandOver to the caller. Costume loads first rewrite the style string by the items'
 * rules, then request the character, then the item models bound onto it.
 */
#include "presentation/actors/ModelHelper.h"

#include <nlohmann/json.hpp>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/CharacterItem.h"

using engine::Ref;
using engine::SceneObject;

namespace {

constexpr ECostumeTabType kHeadSlot[] = {ECostumeTabType::eCTT_Head};

ILoadAdapter* Loader() { return ResourceLoader::Adapter(); }

// Id 0 is an empty slot and gives null, as does a missing item table; callers take null as no rule
// and no item model.
const ItemQueryRow* ItemRow(int id) {
    const ItemQueryTable* items = QueryDB::Item();
    return id != 0 && items ? items->GetDataByID(id) : nullptr;
}

bool HasParts(const std::string& styles) { return !styles.empty(); }

}  // namespace

// ---------------------------------------------------------------- holding and placing

void ModelHelper::Attach(SceneObject* go) { m_animator = go ? go->GetComponent<engine::Animator>() : nullptr; }

SceneObject* ModelHelper::GetGameObj() const { return m_animator ? m_animator->gameObject() : nullptr; }

// Switches the skinned mesh alone; the object stays active. It does nothing until a load that
// takes the skin (a hero, or the closet array load) has delivered.
void ModelHelper::Show(bool isShow) {
    if (m_skin) m_skin->SetEnabled(isShow);
}

void ModelHelper::SetTransform(engine::Transform* ts) {
    SceneObject* model = GetGameObj();
    if (!ts || !model) return;
    model->transform()->SetPositionAndRotation(ts->position(), ts->rotation());
}

void ModelHelper::SetParent(engine::Transform* ts) {
    SceneObject* model = GetGameObj();
    if (!ts || !model) return;
    // The model takes the node's layer, so a camera that draws only that layer shows it. The false
    // below keeps the local placement, so the node's own position, turn and scale apply to the
    // model.
    model->SetLayer(ts->gameObject()->layer());
    model->transform()->SetParent(ts, false);
}

void ModelHelper::AttachToCamera(engine::Transform* cameraTS, bool bForceScaleOnUI, float OffsetZ, float OffsetY) {
    SceneObject* model = GetGameObj();
    if (!cameraTS || !model) return;
    engine::Transform* t = model->transform();
    // The half turn is multiplied onto the present rotation, so a second call turns the model
    // back. Rotation and offsets are set before SetParent, whose false carries them over as values
    // local to the camera.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up()));
    t->SetLocalPosition({0.0f, OffsetY, OffsetZ});
    t->SetParent(cameraTS, false);
    if (bForceScaleOnUI) {
        // Takes the camera node's scale out of the offset: under an unrotated node scaled 0.01, an
        // OffsetZ of 5 becomes a local 500, which is 5 world units again.
        t->SetLocalPosition(cameraTS->InverseTransformVector(t->localPosition()));
        t->SetLocalScale(cameraTS->InverseTransformVector(t->localScale()));
    }
}

std::string ModelHelper::Destroy() {
    SceneObject* model = GetGameObj();
    if (!model) return std::string();
    std::string name = model->name();
    model->transform()->SetParent(nullptr, true);
    engine::Object::Destroy(model);
    m_animator = nullptr;
    return name;
}

// ---------------------------------------------------------------- animation

int ModelHelper::GetAction() const { return m_animator ? m_animator->GetInteger(VarDefine::ANIM_ACTIONID()) : 0; }

void ModelHelper::SetAction(int id) {
    if (!m_animator) return;
    // The id goes in before the trigger, so the transition that the trigger sets off already reads
    // the new id.
    m_animator->SetInteger(VarDefine::ANIM_ACTIONID(), id);
    m_animator->SetTrigger(VarDefine::ANIM_TRIGGER());
}

void ModelHelper::SetNormalAction() {
    if (m_animator) m_animator->SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
}

void ModelHelper::SetBattleAction() {
    if (m_animator) m_animator->SetFloat(VarDefine::ANIM_BATTLE(), 1.0f);
}

void ModelHelper::InitAction() {
    SceneObject* model = GetGameObj();
    if (!model) return;
    // The object is made active first, since an inactive animator does not advance; the
    // zero-length update then brings it up to date before the parameter and state are set. Play
    // starts battle01 on layer 0 half way through, so a clip of 2 seconds starts at 1 second.
    model->SetActive(true);
    m_animator->Update(0.0f);
    m_animator->SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
    m_animator->Play("battle01", 0, 0.5f);
}

float ModelHelper::GetActionTime() const {
    if (!m_animator) return 0.0f;
    const auto clips = m_animator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips[0].clip ? 0.0f : clips[0].clip->length();
}

std::string ModelHelper::NowActionName() const {
    if (!m_animator) return std::string();
    const auto clips = m_animator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips[0].clip ? std::string() : clips[0].clip->name();
}

void ModelHelper::DisableEventSystem() {
    if (!m_animator) return;
    m_animator->fireEvents = false;
    // The model behaviour would pass the model's animation events to an actor.
    if (Ref<engine::Component> behaviour = m_animator->gameObject()->GetComponent("ActorModelData"))
        engine::Object::Destroy(behaviour.get());
}

// A model that is already the held one is not destroyed, only set up again. Events go off before
// InitAction advances the animator, so that setting the start pose reports nothing.
void ModelHelper::Take(SceneObject* model, bool withSkin) {
    // The model this one replaces is the helper's own: it goes.
    if (SceneObject* held = GetGameObj(); held && held != model) Destroy();
    m_animator = model->GetComponent<engine::Animator>();
    if (withSkin) m_skin = model->GetComponent<engine::SkinnedMeshRenderer>();
    DisableEventSystem();
    InitAction();
}

// ---------------------------------------------------------------- loading

void ModelHelper::LoadHero(std::string modelIcon, Callback callback, engine::Component* behaviour) {
    Destroy();
    if (!behaviour) return;
    behaviour->StartRoutine(LoadHeroFunc(std::move(modelIcon), std::move(callback)));
}

engine::Routine ModelHelper::LoadHeroFunc(std::string modelIcon, Callback callback) {
    // This local shared pointer keeps the helper alive across the waits, even if its screen lets
    // go of it meanwhile.
    std::shared_ptr<ModelHelper> self = weak_from_this().lock();
    ILoadAdapter* loader = Loader();
    if (!loader) co_return;
    co_await loader->WaitLoading();
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    batch->AddHero(modelIcon);
    // The local keeps the batch (a captured copy in the awaited wait would be released twice by g++ 12).
    IAsyncRequestLoad* waiting = batch.get();
    co_await engine::WaitUntil([waiting] { return waiting->IsReady(); });
    // The adapter is asked for again, since it may have changed or gone during the wait. From here
    // a missing template or copy ends the load without the callback.
    loader = Loader();
    ObjectTemplatePtr hero = loader ? loader->FetchHero(modelIcon) : nullptr;
    if (!hero) co_return;
    Ref<SceneObject> copy = engine::ObjectTemplate::Instantiate(*hero);
    if (!copy) co_return;
    Take(copy.get(), true);
    HandOver(callback, copy);
}

engine::Routine ModelHelper::LoadCharacterFunc(std::string styles, Callback callback) {
    std::shared_ptr<ModelHelper> self = weak_from_this().lock();
    ILoadAdapter* loader = Loader();
    if (!HasParts(styles) || !loader) co_return;
    // A named callback: a lambda temporary in the awaited call would be destroyed twice (g++ 12).
    // The helper may be gone when a model arrives after its routine was
    // stopped: the model is then not taken.
    std::weak_ptr<ModelHelper> weak = self;
    Callback deliver = [weak, callback](Ref<SceneObject> model) {
        std::shared_ptr<ModelHelper> helper = weak.lock();
        if (!model || !helper) return;
        helper->Take(model.get(), false);
        helper->HandOver(callback, model);
    };
    co_await loader->RequestCharacter(styles, std::move(deliver));
}

engine::Routine ModelHelper::LoadClosetCharacter(std::string styles, std::array<int, 4> closet,
                                                 std::vector<ECostumeTabType> slots, bool activate, Callback callback) {
    std::shared_ptr<ModelHelper> self = weak_from_this().lock();
    styles = ApplyRules(styles, closet, slots);
    // LoadCharacterFunc calls this only for a model that arrived, so no null test is needed. It
    // also always finds a callback here, so the case of a caller without one is settled by the
    // HandOver below. Item requests go out before the caller is told, and an item may still bind
    // after that.
    Callback deliver = [closet, slots, activate, callback](Ref<SceneObject> model) {
        if (activate) model->SetActive(true);
        LoadParts(slots, closet, model);
        HandOver(callback, model);
    };
    co_await LoadCharacterFunc(styles, std::move(deliver));
}

// The player's closet is read at this call, so an item changed while the character loads does not
// show on it.
engine::Routine ModelHelper::LoadCharacterAllClosetFunc(std::string styles, Callback callback) {
    return LoadClosetCharacter(std::move(styles), PlayerCloset(), {std::begin(kWornItemSlots), std::end(kWornItemSlots)},
                               false, std::move(callback));
}

engine::Routine ModelHelper::LoadCharacterSceneFunc(std::string styles, Callback callback) {
    return LoadClosetCharacter(std::move(styles), PlayerCloset(), {std::begin(kHeadSlot), std::end(kHeadSlot)}, false,
                               std::move(callback));
}

engine::Routine ModelHelper::LoadFriendCharacterFunc(std::string styles, int closetHand, int closetHead, int closetBack,
                                                     Callback callback) {
    return LoadClosetCharacter(std::move(styles), {closetHand, closetHead, 0, closetBack},
                               {std::begin(kWornItemSlots), std::end(kWornItemSlots)}, true, std::move(callback));
}

engine::Routine ModelHelper::LoadCharacterAllClosetFunc(std::string styles, std::vector<int> ClosetArray,
                                                        Callback callback, bool hasBody) {
    std::shared_ptr<ModelHelper> self = weak_from_this().lock();
    // Any size but 4 ends the load without the callback, before the fixed indexes below are read.
    if (ClosetArray.size() != 4) co_return;
    const std::array<int, 4> closet = {ClosetArray[0], ClosetArray[1], ClosetArray[2], ClosetArray[3]};
    std::vector<ECostumeTabType> slots(std::begin(kWornItemSlots), std::end(kWornItemSlots));
    // The body slot joins the list for its style rule alone: LoadPart puts 0 in that place, so no
    // item model is requested for it.
    if (hasBody) slots.push_back(ECostumeTabType::eCTT_Body);
    styles = ApplyRules(styles, closet, slots);
    ILoadAdapter* loader = Loader();
    if (!HasParts(styles) || !loader) co_return;
    // Shared by the callback, which fills it, and the routine, which reads it after the wait; it
    // stays empty when no model came.
    auto delivered = std::make_shared<Ref<SceneObject>>();
    Callback deliver = [this, delivered, callback](Ref<SceneObject> model) {
        if (!model) return;
        *delivered = model;
        Take(model.get(), true);
        HandOver(callback, model);
    };
    co_await loader->RequestCharacter(styles, std::move(deliver));
    // The items come after the callback here.
    if (*delivered) LoadParts(slots, closet, *delivered);
}

void ModelHelper::HandOver(const Callback& callback, Ref<SceneObject> model) {
    if (callback)
        callback(model);
    else
        engine::Object::Destroy(model.get());
}

void ModelHelper::LoadParts(std::span<const ECostumeTabType> slots, const std::array<int, 4>& closet,
                            Ref<SceneObject> model) {
    for (ECostumeTabType slot : slots) LoadPart(static_cast<int>(slot), closet[0], closet[1], closet[2], closet[3], model);
}

void ModelHelper::LoadPart(int index, int closetHand, int closetHead, int closetBody, int closetBack,
                           Ref<SceneObject> character) {
    (void)closetBody;  // body costumes act through the style rules only
    // Index 2, the body, is 0 whatever was passed, so ItemRow gives null and the call ends below.
    // With ids 5, 7, 8 and 9, index 1 asks for item 7 and index 2 for nothing.
    const std::array<int, 4> closet = {closetHand, closetHead, 0, closetBack};
    if (index < 0 || index >= 4) return;
    const ItemQueryRow* row = ItemRow(closet[static_cast<size_t>(index)]);
    ILoadAdapter* loader = Loader();
    if (!row || !loader) return;
    const std::string name = row->m_LookIcon;
    // The item may arrive after the character was destroyed; the captured reference then tests
    // false and the item is destroyed too, so it is not left loose in the scene.
    loader->RequestCharaItem(name, [character, name](Ref<SceneObject> item) {
        if (!item) return;
        if (character)
            CharacterItem::BindCharacter(character.get(), item.get(), name);
        else
            engine::Object::Destroy(item.get());
    });
}

std::string ModelHelper::ApplyCharacterItemRule(std::string styles) { return ApplyRules(std::move(styles), PlayerCloset(), kWornItemSlots); }

std::string ModelHelper::ApplyRules(std::string styles, const std::array<int, 4>& closet,
                                    std::span<const ECostumeTabType> slots) {
    for (ECostumeTabType slot : slots) {
        const ItemQueryRow* row = ItemRow(closet[static_cast<size_t>(slot)]);
        // Each rule works on the result of the one before, so the slot order can matter; a slot
        // without an item row leaves the string as it is.
        if (row) styles = CharacterItem::CharacterItemRule(styles, row->m_LookIcon);
    }
    return styles;
}

std::array<int, 4> ModelHelper::PlayerCloset() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->ClosetList() : std::array<int, 4>{};
}
