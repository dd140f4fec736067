#pragma once
// TzUI::DialogUI: the story dialog screen "ui_dialog". It plays one dialog
// group of the dialog table line after line: the speaker's name, a text that
// types itself out, up to two speaker models in front of the model camera,
// the background picture, cutscenes started or resumed, and the world event
// of every line it leaves. A tap finishes the typing or goes on, the skip
// button jumps to the end (raising the events of the lines not yet left),
// the auto button cycles three speeds (kept in the preferences: manual, then
// two that type and go on 1.5 s after the last character). At the end the
// screen removes itself and calls EndCallback.
//
// Openers: DialogUI::preLoad(group) (assets queued, cutscene names back),
// wait for the loader, load those cutscenes, then open the screen without
// init and, on arrival, set DialogGroupID (and EndCallback), push it,
// InitDialogData() and, when true, ShowDialog(false). DialogOpener does it.
//
// The speaker models are in DialogUI_Models.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/DialogQueryTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "ui/framework/UI.h"
#include "ui/screens/dialog/DialogModelData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class HeroDialogAction;

class DialogUI : public UI, public engine::IPointerClickHandler {
public:
    enum class SpeedState : int32_t { eSpeed01 = 0, eSpeed02 = 1, eSpeed03 = 2 };
    static constexpr float SPEED_NORMALIZE = 2.0f;
    // Seconds between the last character and the automatic next line.
    static constexpr float AUTO_NEXT_SECONDS = 1.5f;

    DialogUI() = default;
    DialogUI(const DialogUI&) = default;

    int DialogGroupID = 0;
    bool DialogShow = false;
    std::function<void()> EndCallback;

    // Queues the group's models, effects and backgrounds on the loader's
    // shared batch (each model announced with "ADD_DIALOG_ACTOR") and gives
    // the group's cutscene names in row order; empty for an unknown group.
    static std::vector<std::string> preLoad(int nDialogGroupID);

    bool InitDialogData();
    void ShowDialog(bool _endReleaseModel);
    void RefreshModel();
    void ClickSkip();
    void ClickAuto();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // ---- virtual slots ----
    void Culling() override {}
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }
    void SetMenuState() override {}

    // ---- state, readable by tests and the cutscene player ----
    int NowIndex() const { return m_nowIndex; }
    SpeedState Speed() const { return m_speedstate; }
    bool Waiting() const { return m_waiting; }
    const std::string& TextContext() const { return m_textContext; }
    const std::vector<DialogModelData>& ActorPool() const { return m_actorPool; }

    // ---- speaker model helpers ----
    // Cuts the size after "$" off the name (exactly two parts) and gives the
    // factor (the size / 100), else keeps the name and gives 1.
    static float ParseModelName(std::string& modelName);
    // 1 for the battle actions "101", "201", "202", "3001", "701", "702", "751".
    static float GetBattleValue(const std::string& animationName);
    static void SetEffect(const SubDialogData* subDialogData, HeroDialogAction* dialogAction);
    // "%n%" the character's name, "%s%" text 734 (gender 0) or 733.
    static std::string ChangeContext(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetSpeed();
    void SetNowDialog(int index);
    void NextDialog();
    void ExecuteDialogEvent(int index);
    void EndOfDialog();
    void ShowText(int count);
    const DialogQueryRow* Row(int index) const;
    int GetLastDialogNo() const;

    void LoadModel(const DialogQueryRow& row);
    void ResetModel();
    void SetModel(const DialogQueryRow& row);
    void ReleaseModels();

    engine::Ref<engine::Text> m_TextName, m_TextDialog;
    engine::Ref<engine::SceneObject> m_CameraModel;
    engine::Ref<engine::Button> m_BtnSkip, m_BtnAuto;
    engine::Ref<engine::Image> m_BG;
    std::vector<engine::Ref<engine::SceneObject>> m_AutoImg;

    const DialogQueryTable::DialogGroup* m_dialogData = nullptr;
    int m_nowIndex = 1;
    std::string m_textContext;
    std::vector<DialogModelData> m_actorPool;
    SpeedState m_speedstate = SpeedState::eSpeed01;
    float m_speed = 1.0f;
    float m_txtCount = 0.0f;
    bool m_waiting = false;
    bool m_EndReleaseModel = false;
    bool m_Released = false;
};

// Opens a dialog group the way every opener does, for the scene flow
// (IDialogPreload): the preload and its cutscenes, then the screen.
class DialogOpener {
public:
    // Opens "ui_dialog" for the group; `onEnd` runs when it ends, `onOpen`
    // when it is shown. Nothing opens for an unknown group (InitDialogData
    // refuses it).
    static void ShowDialog(int group, std::function<void()> onEnd, std::function<void(DialogUI*)> onOpen = nullptr);
    // The whole road of a story dialog (an achievement's, a relationship
    // story's): the group's preload, a wait for the loader, its cutscenes
    // loaded one after the other, the screen (ShowDialog), a last wait for
    // the loader. Run on the opener's object.
    static engine::Routine PreloadAndShow(int group);
};

}  // namespace TzUI
