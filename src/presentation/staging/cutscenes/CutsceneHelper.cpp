/*
 * Resolves team slots to hero ids and builds the UI objects that cutscene groups bind. The id
 * comes from the round's home team during battle and from the selected team otherwise. The UI
 * builders all hang their object below one shared canvas, created on first use, whose anchored
 * position of half the screen is what SetUIComponentPos scales its fractions by.
 */
#include "presentation/staging/cutscenes/CutsceneHelper.h"

#include <cmath>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace {

// Null for a null object and also for one whose transform is not a rect, so callers test the
// result before use.
engine::RectTransform* Rect(engine::SceneObject* object) {
    return object != nullptr ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

engine::Ref<engine::SceneObject> NewUIObject(const char* name) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// Slot n picks entry n-1, slot 0 one of the first four; -1 past the list.
int PickSlot(int slot, std::size_t count) {
    // The draw covers four slots whatever the team's size and is not repeated: with three heroes,
    // a drawn 4 gives -1. A fixed slot 2 of three gives index 1.
    if (slot == 0) slot = engine::Random::Range(0, 4) + 1;
    if (slot < 1 || static_cast<std::size_t>(slot) > count) return -1;
    return slot - 1;
}

}  // namespace

int CutsceneHelper::GetTeamHeroID(std::string_view teamLoc) {
    int slot = 0;
    // The parse result is kept apart because slot starts at 0, which means a random pick; without
    // it, unreadable text would choose a random hero.
    const bool isNumber = engine::TryParseInt(teamLoc, slot);
    if (Service<IBattleStage>::Get().InBattleMode()) {
        std::vector<std::shared_ptr<IBioData>> bios;
        if (!Service<IBattleStage>::Get().CurrentRoundHomeTeam(bios)) return -1;
        if (bios.empty() || !isNumber || slot == -1) return -1;
        // A random pick past a team of fewer than four is no hero.
        const int index = PickSlot(slot, bios.size());
        if (index < 0) return -1;
        auto hero = std::dynamic_pointer_cast<BioHeroData>(bios[static_cast<std::size_t>(index)]);
        if (!hero) {
            // Something fills the slot but it is no hero data, so this gives 0, unlike the -1 for
            // no pick.
            engine::Log::Error("BioHeroData is null!");
            return 0;
        }
        return hero->GetHeroID();
    }
    // Outside battle the team list holds the ids themselves, so no cast is needed and the entry is
    // returned as stored.
    DB* db = DB::instance();
    std::shared_ptr<TeamData> team = db != nullptr && db->TeamDB() ? db->TeamDB()->NowSelectTeamData() : nullptr;
    if (!team) return -1;
    const std::vector<int>& ids = team->GetTeamIDList();
    if (ids.empty() || !isNumber || slot == -1) return -1;
    const int index = PickSlot(slot, ids.size());
    return index < 0 ? -1 : ids[static_cast<std::size_t>(index)];
}

engine::Ref<engine::SceneObject> CutsceneHelper::GetCutsceneCanvas() {
    // The canvas is found by its name, so the name here and the one used for creating it must stay
    // the same, or every UI actor would get a canvas of its own.
    if (engine::Ref<engine::SceneObject> found = engine::SceneObject::FindByName("CutsceneCanvas")) return found;
    engine::Ref<engine::SceneObject> canvas = NewUIObject("CutsceneCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The reference is the screen size at creation, so UI actors are laid out in that screen's
    // pixels.
    scaler->referenceResolution = engine::Vector2(static_cast<float>(w), static_cast<float>(h));
    // Half the screen, for example (540, 960) on 1080 by 1920; children placed by
    // SetUIComponentPos read this as the distance from centre to edge.
    if (engine::RectTransform* rect = Rect(canvas.get()))
        rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(w / 2), static_cast<float>(h / 2)));
    return canvas;
}

engine::Ref<engine::SceneObject> CutsceneHelper::CreateUIText() {
    engine::Ref<engine::SceneObject> text = NewUIObject("CutsceneTxt");
    text->AddComponent<engine::Text>();  // the font "UI/Fonts/font01": the headless text keeps none
    text->transform()->SetParent(GetCutsceneCanvas()->transform(), false);
    // As wide as the screen at this moment, with a fixed height of 60.
    if (engine::RectTransform* rect = Rect(text.get()))
        rect->SetSizeDelta(engine::Vector2(static_cast<float>(engine::Screen::width()), 60.0f));
    return text;
}

engine::Ref<engine::SceneObject> CutsceneHelper::CreateUIEffect() {
    engine::Ref<engine::SceneObject> effect = NewUIObject("CutsceneUIEffect");
    effect->transform()->SetParent(GetCutsceneCanvas()->transform(), true);
    return effect;
}

engine::Ref<engine::SceneObject> CutsceneHelper::CreateUIImg() {
    engine::Ref<engine::SceneObject> image = NewUIObject("CutsceneImg");
    // The picture is for show only and must not catch pointer input meant for other UI.
    image->AddComponent<engine::Image>()->raycastTarget = false;
    image->transform()->SetParent(GetCutsceneCanvas()->transform(), true);
    return image;
}

void CutsceneHelper::GetScreenXY(int& width, int& height) {
    width = engine::Screen::width();
    height = engine::Screen::height();
}

void CutsceneHelper::SetUIComponentPos(engine::SceneObject* actor, float h, float v, float unused) {
    (void)unused;
    engine::RectTransform* rect = Rect(actor);
    if (rect == nullptr) return;
    engine::Vector2 parent;
    if (auto* p = dynamic_cast<engine::RectTransform*>(actor->transform()->parent().get()))
        parent = p->anchoredPosition();
    // Maps 0 to 1 onto minus to plus the parent's position. With a parent at (540, 960), h 0.75
    // and v 0.5 give (270, 0). A parent without a rect transform leaves the default vector in use.
    rect->SetAnchoredPosition(engine::Vector2((2 * h - 1) * parent.x, (2 * v - 1) * parent.y));
}

std::shared_ptr<engine::AudioClip> CutsceneHelper::GetAudioClip(std::string_view audioName) {
    if (audioName.empty()) return nullptr;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    return loader != nullptr ? loader->FetchAudio(audioName) : nullptr;
}
