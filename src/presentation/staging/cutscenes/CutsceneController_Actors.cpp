// The cutscene player's actors: preloading the assets the cutscene data
// names, building and binding the actors of a cutscene's groups before it
// plays, the placeholder names of team heroes and the awakened hero, and
// releasing the actors when the cutscene is destroyed.
#include "presentation/staging/cutscenes/CutsceneController.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/RectTransform.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/ModelPool.h"
#include "presentation/actors/ResourceUtil.h"
#include "presentation/staging/cutscenes/CutsceneHelper.h"

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Null both when the hero table is not available and when the lookup finds no row, so callers need
// a single test.
const HeroQueryRow* HeroRow(int heroId) {
    const HeroQueryTable* heroes = QueryDB::Hero();
    return heroes != nullptr ? heroes->GetDataByID(heroId) : nullptr;
}

// These kinds are placed by anchored position and stay under the canvas their builder chose.
// eCADT_UI is not one of them: its fetched object is placed and parented like a model.
bool IsUIKind(ECutsceneActorDataType kind) {
    return kind == eCADT_UIText || kind == eCADT_UIEffect || kind == eCADT_UIImg;
}

// A hero or monster actor object with its model loaded and posed at once.
engine::Ref<engine::SceneObject> BuildModelActor(const std::string& name, EBioType bioType) {
    // The one name serves twice, as the scene object's name and as the model that LoadActor loads.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    engine::Ref<IActor> actor = object->AddComponent<IActor>();
    actor->LoadActor(bioType, name);
    actor->SwitchAnState(IActorAnimState::Idle, false);
    if (engine::Ref<engine::Animator> animator = object->GetComponentInChildren<engine::Animator>(true)) {
        animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
        // A step of zero time applies the idle pose without moving the animation on, so the actor
        // does not show in its unposed state first.
        animator->Update(0.0f);
    }
    return object;
}

}  // namespace

// Entries are handled independently: one without data is logged and passed over, and the rest
// still load. The awakened hero's id must be set before this runs, since the lookup handed to
// ActorAssets reads it.
void CutsceneController::LoadCutsceneActorsAndObjects() {
    for (const CutsceneInfo& info : m_cutsceneInfoList) {
        if (!info.m_useCutsceneData) continue;
        if (!info.m_cutsceneData) {
            engine::Log::Error("CutsceneData is null while loading cutscene actors!!");
            continue;
        }
        for (const auto& [name, kind] :
             ActorAssets(*info.m_cutsceneData, [this](std::string_view actor) { return GetAwakeHeroIcon(actor); }))
            LoadByNameActorType(name, kind);
    }
}

// Works out what to load without touching the loader or the controller's state, which is why the
// awakened hero's lookup comes in as a function. The result keeps the data's order, main list
// first, and keeps duplicates.
std::vector<std::pair<std::string, ECutsceneActorDataType>> CutsceneController::ActorAssets(
    const CutsceneData& data, const std::function<std::string(std::string_view)>& awakeHeroIcon) {
    std::vector<std::pair<std::string, ECutsceneActorDataType>> assets;
    const std::vector<CutsceneActorData>& mains = data.m_mainActorList;
    // Starting at 1 leaves out the director's entry, and an empty list simply yields no turns.
    for (std::size_t i = 1; i < mains.size(); ++i) {
        const CutsceneActorData& actor = mains[i];
        // SetCutsceneActors gives a main effect entry a bare object and never uses its name, so
        // there is nothing to load for it here.
        if (actor.m_actorType == eCADT_Effect) continue;
        // The character kind loads the player's own model, whatever the
        // entry is called: its name is not used, and data that leaves it
        // empty must not go without the model it binds.
        if (actor.m_actorType == eCADT_Char) {
            assets.emplace_back(actor.m_actorName, eCADT_Char);
            continue;
        }
        // Team placeholders such as "Hero2" name no asset; they are resolved only when the actor
        // is built. The test is on part of the name, so it drops a matching entry of any kind that
        // gets this far.
        if (Contains(actor.m_actorName, "Hero") || Contains(actor.m_actorName, "TurnEgg")) continue;
        std::string name = actor.m_actorName;
        // Without a lookup function, or when the lookup finds no icon, the name becomes empty and
        // the entry is dropped below.
        if (Contains(name, "Awake")) name = awakeHeroIcon ? awakeHeroIcon(name) : std::string();
        if (!name.empty()) assets.emplace_back(std::move(name), actor.m_actorType);
    }
    // The sub list is taken whole: its entry 0 counts, effects are included, and names pass
    // through without placeholder handling.
    for (const CutsceneActorData& actor : data.m_subActorList) assets.emplace_back(actor.m_actorName, actor.m_actorType);
    return assets;
}

// Each call makes its own request for one asset. The loader test comes first, so without a loader
// even the player's model is not requested.
void CutsceneController::LoadByNameActorType(const std::string& actorName, ECutsceneActorDataType kind) {
    ILoadAdapter* loader = CutsceneAdapter();
    if (loader == nullptr) return;
    if (kind == eCADT_Char) {
        ResourceUtil::LoadMainChar();
        return;
    }
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(false);
    AddActorAsset(*batch, actorName, kind);
    // Sent after the asset was added to the request, and only for the two kinds that bring a
    // character model by name.
    if (kind == eCADT_Hero || kind == eCADT_Biology) EventNote::Invoke(EventKeys::ADD_CUTSCENE_ACTOR, actorName);
}

// Kinds without a case, such as eCADT_SceneObject or eCADT_UIText, add nothing to the batch.
void CutsceneController::AddActorAsset(IAsyncRequestLoad& batch, const std::string& actorName, ECutsceneActorDataType kind) {
    switch (kind) {
        case eCADT_Hero: batch.AddHero(actorName); break;
        case eCADT_Biology: batch.AddBiology(actorName); break;
        case eCADT_Item: batch.AddItem(actorName); break;
        case eCADT_Effect: batch.AddEffect(actorName); break;
        case eCADT_Sound:
            // One sound entry can name several clips: "a;;b" requests a and b, the empty part
            // between them being dropped.
            for (const std::string& part : engine::Split(actorName, ';'))
                if (!part.empty() && part != " ") batch.AddAudio(part);
            break;
        case eCADT_UI: batch.AddUI(actorName); break;
        default: break;
    }
}

// Main entry i describes the actor of group i, so the order of both lists matters and the shorter
// one ends the loop. Groups that already have an actor are left alone, which also means a second
// call does not build their actors again.
void CutsceneController::SetCutsceneActors(CutsceneInfo& currentInfo) {
    if (!currentInfo.m_useCutsceneData || !currentInfo.m_cutscene) return;
    if (!currentInfo.m_cutsceneData) {
        engine::Log::Error("CutsceneData is null while setting cutscene actors!!");
        return;
    }
    engine::Cutscene& cutscene = *currentInfo.m_cutscene;
    const auto& groups = cutscene.groups();
    const std::vector<CutsceneActorData>& mains = currentInfo.m_cutsceneData->m_mainActorList;
    for (std::size_t i = 1; i < mains.size() && i < groups.size(); ++i) {
        engine::CutsceneGroup& group = *groups[i];
        if (group.actor() != nullptr) continue;
        const CutsceneActorData& data = mains[i];
        engine::Ref<engine::SceneObject> built;
        switch (data.m_actorType) {
            case eCADT_Char: {
                // The player's object is built once and kept in m_mainActor for later entries and
                // cutscenes. It is stored only after CreateChar succeeds; on failure the new
                // object is destroyed and the next eCADT_Char entry tries afresh.
                if (!m_mainActor) {
                    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("CS_MainChar");
                    object->SetTag("Player");
                    engine::Ref<IActor> actor = object->AddComponent<IActor>();
                    if (ResourceUtil::CreateChar(actor.get())) m_mainActor = object;
                    else engine::Object::Destroy(object.get());
                }
                // Inside the switch, continue goes on to the next group, while break only leaves
                // the switch and goes on to the placing below.
                if (!m_mainActor) continue;
                built = m_mainActor;
                currentInfo.m_useMainChar = true;
                break;
            }
            case eCADT_Hero: {
                std::string name = data.m_actorName;
                // "Hero2" becomes the icon name of the hero in team slot 2. The Awake test then
                // looks at the name as it stands after this step.
                if (Contains(name, "Hero")) {
                    name = GetCutsceneTeamHeroName(name);
                    // A slot the team does not fill (past a team of fewer than four) gets no actor.
                    if (name.empty()) continue;
                }
                if (Contains(name, "Awake")) name = GetAwakeHeroIcon(name);
                built = BuildModelActor(name, EBioType::eBT_Hero);
                break;
            }
            case eCADT_Biology: built = BuildModelActor(data.m_actorName, EBioType::eBT_Monster); break;
            // The group gets an empty object that only carries the entry's position, rotation and
            // scale.
            case eCADT_Effect: built = engine::SceneObject::Create("DummyObject"); break;
            case eCADT_UI:
                if (ILoadAdapter* loader = CutsceneAdapter()) built = loader->FetchUI(data.m_actorName);
                break;
            case eCADT_UIText: built = CutsceneHelper::CreateUIText(); break;
            case eCADT_UIEffect: built = CutsceneHelper::CreateUIEffect(); break;
            case eCADT_UIImg: built = CutsceneHelper::CreateUIImg(); break;
            default: break;  // the group must be bound inside the cutscene; the others go on
        }
        // Reached with nothing built when there is no loader, the fetch gave nothing, or the kind
        // has no builder; the group then stays unbound.
        if (!built) continue;
        engine::Transform* ts = built->transform();
        if (IsUIKind(data.m_actorType)) {
            // UI actors start at the anchored origin and their m_initPosition is not used, though
            // rotation and scale below still apply to them.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(ts)) rect->SetAnchoredPosition(engine::Vector2());
        } else {
            ts->SetPosition(data.m_initPosition);
        }
        ts->SetRotation(data.m_initRotation);
        ts->SetLocalScale(data.m_initScale);
        built->SetActive(true);
        group.SetActor(built);
        // The player's object is shared between cutscenes through m_mainActor, so it is not hung
        // below this one. The UI kinds already sit below the cutscene canvas and must stay there
        // to keep their layout.
        if (data.m_actorType != eCADT_Char && !IsUIKind(data.m_actorType))
            ts->SetParent(cutscene.transform(), true);
    }
}

// Uses the same pairing of entry i with group i as SetCutsceneActors, so the lists must not have
// changed in between. The kind in the data decides how an actor is released, including one that
// was bound before SetCutsceneActors ran.
void CutsceneController::DestroyCutsceneActors(CutsceneInfo& cutsceneInfo) {
    if (!cutsceneInfo.m_cutscene || !cutsceneInfo.m_cutsceneData) return;
    const auto& groups = cutsceneInfo.m_cutscene->groups();
    const std::vector<CutsceneActorData>& mains = cutsceneInfo.m_cutsceneData->m_mainActorList;
    for (std::size_t i = 1; i < mains.size() && i < groups.size(); ++i) {
        engine::SceneObject* actor = groups[i]->actor();
        if (actor == nullptr) continue;
        switch (mains[i].m_actorType) {
            case eCADT_Hero:
            case eCADT_Biology:
                if (engine::Ref<ActorModelData> model = actor->GetComponentInChildren<ActorModelData>(true)) {
                    model->m_enableEventTriggerFunc = true;
                    // The model returns to the pool and may be used again, so its alpha is
                    // restored first, and it must leave the actor before the actor is destroyed.
                    ModelSkinRenderCheck(actor);
                    ModelPool::DespawnModel(model->gameObject());
                }
                engine::Object::Destroy(actor);
                break;
            // Only hidden, because m_mainActor still refers to this object and the next cutscene
            // binds it again.
            case eCADT_Char: actor->SetActive(false); break;
            default: engine::Object::Destroy(actor); break;
        }
    }
}

// Undoes any fade left on the model: a colour of (0.2, 0.4, 0.6, 0.3) becomes (0.2, 0.4, 0.6, 1).
// Materials without "_Color" are skipped.
void CutsceneController::ModelSkinRenderCheck(engine::SceneObject* actor) {
    if (actor == nullptr) return;
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh :
         actor->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        for (const std::shared_ptr<engine::Material>& material : mesh->materials()) {
            if (!material || !material->HasProperty("_Color")) continue;
            engine::Color c = material->GetColor("_Color");
            c.a = 1.0f;
            material->SetColor("_Color", c);
        }
    }
}

// The slot is the fifth character alone: "Hero3" asks GetTeamHeroID for "3". An unfilled slot
// gives the id -1, finds no row and so ends as an empty name, which the caller takes as no actor.
std::string CutsceneController::GetCutsceneTeamHeroName(std::string_view actorName) {
    if (actorName.size() < 5) return {};
    const int heroId = CutsceneHelper::GetTeamHeroID(actorName.substr(4, 1));
    const HeroQueryRow* row = HeroRow(heroId);
    if (row == nullptr) return {};
    DB* db = DB::instance();
    std::shared_ptr<HeroData> owned = db != nullptr && db->HeroDB() ? db->HeroDB()->GetHeroDataByID(heroId) : nullptr;
    // Without player data for this hero the rank one icon is used, the same as for a hero that is
    // not awake.
    return owned && owned->IsAwake() ? row->m_RankTwoHeroIcon : row->m_RankOneHeroIcon;
}

// Callers look for "Awake" anywhere in a name, but only the exact "Awake1" and "Awake2" give an
// icon here.
std::string CutsceneController::GetAwakeHeroIcon(std::string_view actorName) const {
    const HeroQueryRow* row = HeroRow(m_awakeHeroID);
    if (row == nullptr) return {};
    if (actorName == "Awake1") return row->m_RankOneHeroIcon;
    if (actorName == "Awake2") {
        // When both ranks share an icon, the second form gets a name made from it: "h123" gives
        // "m1" plus "23", so "m123". The length test ensures that two characters follow index 2; a
        // shorter icon is returned unchanged.
        if (row->m_RankOneHeroIcon == row->m_RankTwoHeroIcon && row->m_RankOneHeroIcon.size() >= 4)
            return "m1" + row->m_RankOneHeroIcon.substr(2, 2);
        return row->m_RankTwoHeroIcon;
    }
    return {};
}
