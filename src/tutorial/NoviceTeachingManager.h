#pragma once
// NoviceTeachingManager: runs the guided tutorial. One component on the
// object made from the built-in template "NoviceTeachingManager" (kept across
// scene loads, named "NoviceTeachingMgr"). It decides when a tutorial starts
// (a type that is due, a screen that came on top, the opening battle), loads
// the tutorial asset and plays its parts one after another through the step
// player (NoviceTeaching), blocks the screen with its mask and shows the skip
// button, marks a finished tutorial seen and reports it ("UINoviceLooked"),
// sends the analytics entries (302: "1" start, "2" skip, "3" end) and starts
// the next tutorial that is due. It owns the templates the steps copy.
//
// A tutorial whose asset cannot be read does not hold the screen: it is
// passed over as seen (marked, reported), its mask, pause and skip button
// released. A template without the nodes the manager needs makes no manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ENoviceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "tutorial/NoviceTeaching.h"
#include "tutorial/NoviceTeachingEndItem.h"

namespace engine {
class PointerEventData;
class SceneObject;
class Sprite;
}  // namespace engine

class NoviceTeachingPart;

class NoviceTeachingManager : public engine::Component, public INoviceTeachingOverlay {
public:
    static constexpr const char* NEXTSTEP = "NEXT_STEP";
    static constexpr const char* CHECKUINOIVCE = "CHECKUINOIVCE";
    static constexpr const char* HAND_ICON = "img_hand";
    // The screen name that stands for the battle screen.
    static constexpr const char* kBattleScreen = "ui_game";

    NoviceTeachingManager() = default;
    NoviceTeachingManager(const NoviceTeachingManager& other);

    // The scene's manager, found by a scene search on first use; logs
    // "NoviceTeachingManager scirpt instance is null" when there is none.
    static NoviceTeachingManager* Instance();
    // Set once Instance has found a manager and while that one exists.
    static bool IsValid();
    // The manager when one exists, found without a log (the links' lookup).
    static NoviceTeachingManager* Find();

    // ---- starting ----
    void LoadNoviceTeachingDataByType(ENoviceType type);
    void LoadNoviceTeachingDataByName(const std::string& NoviceTeachingName, bool IsUITeaching);
    // Whether the tutorial can run with the player's items and heroes now.
    // Needs no manager (the map-select check records the map position).
    static bool CheckNoviceItem(ENoviceType type);
    // A screen came on top ("CHECKUINOIVCE"): its screen tutorial, once per character.
    void CheckUINovice(std::string uiName);
    // The battle screen's tutorial, once per character (pauses the battle).
    void CheckBattleUINovice();
    bool CheckEnterTeachingMap() const;
    bool IsFinishEnterTeachingMap() const;

    // ---- running ----
    // The current part has ended ("NEXT_STEP").
    void NextStep();
    void ClickSkip(engine::PointerEventData& eventData);
    void ClickSkip();
    // Reports a seen type to the server.
    static void NoviceLooked(ENoviceType type);
    // Where the manager's lines about unreadable lessons and templates go
    // besides the engine's log (the client's output sets it); empty by default.
    static std::function<void(const std::string&)>& TellObserver();
    // The lessons played to their end in this run, in order, by asset name
    // (a skipped one with " skipped").
    static const std::vector<std::string>& Played();
    // Drops every tutorial object, nothing reported (the return to login).
    void RemoveAll();
    // Ends the running tutorial (marks, reports, chains the next due type).
    void DestroyItems();
    void TechingEventLog(int state);
    // Builds the object of the loaded tutorial and starts its first part.
    void CreateInitItems();

    // ---- INoviceTeachingOverlay ----
    void MaskEnable(bool enable) override;
    void SkipEnable(bool enable) override;
    void HideAllItems() override;
    bool IsBattleTeach() const override { return m_IsBattleTeach; }
    ENoviceType NowType() const override { return m_nowType; }
    engine::SceneObject* MaskTemplate() const override { return m_mask.get(); }
    engine::SceneObject* BubbleTemplate() const override { return m_uiBubble.get(); }
    engine::SceneObject* EffectTemplate() const override { return m_Effect70018.get(); }
    engine::SceneObject* LineTemplate() const override { return m_draw2DLine.get(); }

    // The running tutorial (a copy of the loaded asset) and its step player.
    const std::shared_ptr<NoviceTeachingPart>& TeachingData() const { return m_noviceTeachingData; }
    NoviceTeaching* Teaching() const { return m_noviceTeaching.get(); }
    // The manager root's size (the size of every step's content).
    engine::Vector2 RootSize() const;

    // ---- templates and nodes below the root ----
    engine::Ref<engine::SceneObject> m_guideTextObject;
    engine::Ref<engine::SceneObject> m_contentObject;
    engine::Ref<engine::SceneObject> m_antimask;
    engine::Ref<engine::SceneObject> m_uiBubble;
    engine::Ref<engine::SceneObject> m_draw2DLine;
    engine::Ref<engine::SceneObject> m_Effect70018;
    engine::Ref<engine::SceneObject> m_bluePanel;
    engine::Ref<engine::SceneObject> m_parts;
    engine::Ref<engine::SceneObject> m_skip;
    engine::Ref<engine::SceneObject> m_mask;

    // ---- state ----
    engine::Ref<engine::SceneObject> m_teachingObject;  // an authoring object with a NoviceTeachingWriter
    engine::Ref<engine::SceneObject> m_generateObject;  // "Part{0}"
    ENoviceType m_nowType = ENoviceType::eNT_None;
    std::shared_ptr<NoviceTeachingPart> m_noviceTeachingData;
    engine::Ref<NoviceTeaching> m_noviceTeaching;
    // The hand picture, held from the start routine on for the whole run.
    std::shared_ptr<engine::Sprite> m_imgHand;
    int m_nowExecutePart = 0;
    bool m_endTeaching = true;
    bool m_IsBattleTeach = false;
    bool m_DontCheckNext = false;
    bool m_IsTeachingMap = false;
    // The opening battle's end countdown: 1 until its first unique skill arms
    // the end with its spell id; the next one ends the battle. Kept, never
    // reset, for the manager's life.
    std::int32_t m_BattleTeachEndCount = 1;
    std::int32_t m_BattleTeachEndSkill = 0;
    std::string m_TeachingName;
    // The asset name of the running lesson.
    std::string m_RunningName;
    // Set from the start routine's end on: the bus keys are listened to.
    bool m_Ready = false;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    // The nodes a lesson is built from that the template lacks (or that are
    // no UI nodes); the mask and the skip button may be missing.
    std::vector<std::string> MissingNodes() const;
    // The step player's first generation, as a routine of the manager.
    void StartParts();
    void ShowSkipForPart();
    // The asset of a started tutorial arrived (or failed to).
    void Arrived(const std::string& name, std::shared_ptr<NoviceTeachingPart> part);
    bool m_Listening = false;
};

// On the manager's blocker ("ui_mask"): it takes input while a tutorial loads
// and between parts; while a part plays, that part's end object decides what
// reaches the controls beneath, so the blocker lets a passed-on tap through.
class NoviceMaskBlocker : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    NoviceMaskBlocker() = default;
    NoviceMaskBlocker(const NoviceMaskBlocker&) = default;
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const override;
};

// Marks a stand-alone tutorial scene used while authoring: while one exists,
// finished tutorials are neither reported nor chained.
class NoviceStart : public engine::Component {
public:
    NoviceStart() = default;
    NoviceStart(const NoviceStart&) = default;
    static NoviceStart* Instance();
};

// Holds one tutorial in an authoring scene; a manager whose m_teachingObject
// carries one runs its tutorial instead of loading one by name.
class NoviceTeachingWriter : public engine::Component {
public:
    NoviceTeachingWriter() = default;
    NoviceTeachingWriter(const NoviceTeachingWriter&) = default;
    std::shared_ptr<NoviceTeachingPart> m_PartData;
    void Awake() override;
};
