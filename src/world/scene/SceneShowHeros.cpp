/*
 * Places the home scene's models one after another and switches between its cameras. Init looks up
 * the position transforms, waits for the end of the frame, then runs LoadModels as a routine of
 * its own, so that StopLoadModel can cut it short through the stored handle. Placed models go into
 * shared lists, from which UpdateCharModel later reads where each character stood. The camera list
 * has to be filled by InitCamera before ChangeCamera or ActiveCurrentCamera can find anything in
 * it.
 */
#include "world/scene/SceneShowHeros.h"

#include "core/Resettable.h"
#include "core/Service.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/actors/UtilModel.h"
#include "world/scene/ISceneScreens.h"

namespace TzUI {

namespace {
struct ShowLists {
    std::vector<engine::Ref<engine::Transform>> positions;
    std::vector<engine::Ref<engine::SceneObject>> heroes;
    engine::OrderedMap<int, engine::Ref<engine::SceneObject>> characters;
    std::vector<engine::Ref<engine::SceneObject>> cameras;
};
ShowLists& Lists() { return Resettable<ShowLists>::Get(); }

// One helper per placed model, kept by the loading routine: a helper's next load
// would destroy the model it holds, and the placed models belong to the scene.
std::shared_ptr<ModelHelper> NewHelper() { return std::make_shared<ModelHelper>(); }

// Position indices count from 0. The character takes 0, 1 and 4, which leaves 2, 3, 5 and 6 for
// hero slots 0 to 3.
bool IsCharacterPosition(int i) { return i == 0 || i == 1 || i == 4; }
// Valid only for an index that IsCharacterPosition rejects, since any unlisted value falls through
// to slot 3. Position 5, for instance, gives slot 2, the third hero of the list.
int HeroSlotOf(int i) { return i == 2 ? 0 : i == 3 ? 1 : i == 5 ? 2 : 3; }

std::string CharacterStyle() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch ? ch->CharacterStyle() : std::string();
}

// Counts from 0, so 0 stands for "Camera_Transform_1". That is also the choice when there are no
// settings yet.
int CameraIndex() {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    return settings != nullptr ? settings->MainSceneCameraIndex() : 0;
}
}  // namespace

std::vector<engine::Ref<engine::Transform>>& SceneShowHeros::ModelPositions() { return Lists().positions; }
std::vector<engine::Ref<engine::SceneObject>>& SceneShowHeros::HeroModels() { return Lists().heroes; }
engine::OrderedMap<int, engine::Ref<engine::SceneObject>>& SceneShowHeros::CharModels() { return Lists().characters; }
std::vector<engine::Ref<engine::SceneObject>>& SceneShowHeros::Cameras() { return Lists().cameras; }

void SceneShowHeros::InitCamera() {
    // FindCameras only appends, so without this a second set-up would list every camera twice and
    // shift the indices.
    Cameras().clear();
    FindCameras();
}

void SceneShowHeros::FindCameras() {
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::FindByName("Camera_Transforms");
    if (!holder) return;
    for (int i = 1; i <= SCENE_CAMERA_NUM; ++i)
        if (engine::Ref<engine::SceneObject> camera = holder->FindChild("Camera_Transform_" + std::to_string(i)))
            Cameras().push_back(camera);
    ISceneScreens& screens = Service<ISceneScreens>::Get();
    // With the main menu closed the cameras are only collected, and their active state stays as it
    // was.
    if (!screens.MainMenuOpen()) return;
    const int index = CameraIndex();
    screens.MainMenuChangeScene(index, false);
    ChangeCamera(index);
}

void SceneShowHeros::FindHeroModelPosition() {
    // The number is padded to two digits: n = 3 looks for "HeroPos03", which lands at index 2 when
    // the earlier ones exist. Names that are not found are passed over.
    for (int n = 1; n <= 8; ++n)
        if (engine::Ref<engine::Transform> pos = transform()->Find(engine::Format("HeroPos{0:00}", n)))
            ModelPositions().push_back(pos);
}

engine::Routine SceneShowHeros::Init() {
    ModelPositions().clear();
    HeroModels().clear();
    FindHeroModelPosition();
    co_await engine::EndOfFrame();
    m_Loading = StartRoutine(LoadModels());
    co_await m_Loading;
}

// Stops only the routine. Models already placed stay in the scene and in the lists.
void SceneShowHeros::StopLoadModel() {
    if (m_Loading.IsRunning()) StopRoutine(m_Loading);
}

// Each load is awaited before the next begins, so the models appear in position order. Every list
// access goes through the shared accessors.
engine::Routine SceneShowHeros::LoadModels() {
    std::vector<int> heroes;
    DB* db = DB::instance();
    if (db != nullptr && db->TeamDB() != nullptr && db->HeroDB() != nullptr)
        if (std::shared_ptr<TeamData> team = db->TeamDB()->NowSelectTeamData())
            for (const std::shared_ptr<HeroData>& hero : team->GetTeamHeroList())
                if (hero && db->HeroDB()->GetHeroDataByID(hero->GetHeroID())) heroes.push_back(hero->GetHeroID());
    if (heroes.empty()) co_return;  // nothing is shown, not even the character
    engine::Ref<SceneShowHeros> self(this);
    for (int i = 0; i < HERO_POSISION_NUM; ++i) {
        // The list is shared and may be refilled while a load is awaited, so it is read afresh on
        // each turn, and pos keeps its own reference.
        if (i >= static_cast<int>(ModelPositions().size()) || !ModelPositions()[static_cast<size_t>(i)]) continue;
        engine::Ref<engine::Transform> pos = ModelPositions()[static_cast<size_t>(i)];
        const int action = m_actionList[static_cast<size_t>(i)];
        if (IsCharacterPosition(i)) {
            // The callback holds the helper by raw pointer only, so this local has to stay alive
            // until the awaited load is over.
            std::shared_ptr<ModelHelper> helper = NewHelper();
            // Named callbacks: a lambda temporary in the awaited call would be destroyed twice (g++ 12).
            ModelHelper::Callback placed = [i, pos, action, h = helper.get()](engine::Ref<engine::SceneObject> model) {
                if (!model || !pos) return;
                model->SetActive(true);
                model->transform()->SetParent(pos.get(), false);
                h->SetAction(action);
                CharModels().insert_or_assign(i, model);
                Util::SetLayerRecursively(model.get(), pos->gameObject()->layer());
                Util::CharacterAnimUpdate(model.get(), 1.0f);
            };
            co_await helper->LoadCharacterSceneFunc(CharacterStyle(), placed);
            continue;
        }
        const size_t slot = static_cast<size_t>(HeroSlotOf(i));
        // A team with fewer than four heroes leaves the later places empty: with two heroes,
        // position indices 5 and 6 get no model.
        if (slot >= heroes.size()) continue;
        const int heroId = heroes[slot];
        std::shared_ptr<HeroData> hero = db->HeroDB()->GetHeroDataByID(heroId);
        // Earlier loads were awaited since the ids were collected, so the hero may be gone by now.
        if (!hero) continue;
        std::shared_ptr<ModelHelper> helper = NewHelper();
        ModelHelper::Callback placed = [pos, action, heroId, h = helper.get()](engine::Ref<engine::SceneObject> model) {
            if (!model || !pos) return;
            model->transform()->SetParent(pos.get(), false);
            h->SetAction(action);
            HeroModels().push_back(model);
            Util::SetLayerRecursively(model.get(), pos->gameObject()->layer());
            // Hides the descendant named after the hero's id, if the model has one: id 7 gives
            // "r007", id 12 gives "r012".
            if (engine::Ref<engine::SceneObject> mark = model->FindInDescendants(engine::Format("r0{0:00}", heroId)))
                mark->SetActive(false);
        };
        co_await helper->LoadHeroFunc(hero->ModelIcon, placed);
    }
    (void)self;
}

// Works in two passes, because the load callbacks insert into the map that the first pass walks.
// It does not run under m_Loading, so StopLoadModel has no hold on it.
engine::Routine SceneShowHeros::UpdateCharModel() {
    std::vector<std::pair<int, engine::Ref<engine::Transform>>> places;
    for (const auto& [position, model] : CharModels()) {
        if (!model) continue;
        // The parent is read before the model is destroyed, since the model is the only link here
        // from a position to its transform.
        places.emplace_back(position, model->transform()->parent());
        engine::Object::Destroy(model.get());
    }
    CharModels().clear();
    for (const auto& place : places) {
        const int position = place.first;  // named copies: a lambda cannot capture a structured binding in clang 14
        const engine::Ref<engine::Transform> parent = place.second;
        const int action = m_actionList[static_cast<size_t>(position)];
        std::shared_ptr<ModelHelper> helper = NewHelper();
        ModelHelper::Callback placed = [position, parent, action, h = helper.get()](engine::Ref<engine::SceneObject> model) {
            if (!model || !parent) return;
            model->SetActive(true);
            model->transform()->SetParent(parent.get(), false);
            h->SetAction(action);
            CharModels().insert_or_assign(position, model);
            Util::CharacterAnimUpdate(model.get(), 1.0f);
        };
        // The style is asked for again at every load, so a change made during the wait shows in
        // the models still to come.
        co_await helper->LoadCharacterSceneFunc(CharacterStyle(), placed);
    }
}

// Turns one camera on and the others off. Culling is resumed for each camera in turn before the
// chosen one is handed over. An index outside the list turns all of them off and leaves chosen
// null.
void SceneShowHeros::ChangeCamera(int cameraIndex) {
    ISceneScreens& screens = Service<ISceneScreens>::Get();
    engine::Transform* chosen = nullptr;
    for (size_t k = 0; k < Cameras().size(); ++k) {
        engine::Ref<engine::SceneObject> camera = Cameras()[k];
        if (!camera) continue;
        screens.ResumeCullingSetting(camera->transform());
        const bool on = static_cast<int>(k) == cameraIndex;
        camera->SetActive(on);
        if (on) chosen = camera->transform();
    }
    screens.ChangeCullingSetting(chosen);
}

void SceneShowHeros::ActiveCurrentCamera(bool active) {
    const int index = CameraIndex();
    // The index comes from the settings, not from the list, so it may not fit. An empty list ends
    // here as well.
    if (index < 0 || index >= static_cast<int>(Cameras().size())) {
        engine::Log::Error(engine::Format("Try to get an invalid index{0} of MainScene Cameras!!", index));
        return;
    }
    if (engine::Ref<engine::SceneObject> camera = Cameras()[static_cast<size_t>(index)]) camera->SetActive(active);
}

}  // namespace TzUI
