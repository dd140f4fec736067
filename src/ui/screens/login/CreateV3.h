#pragma once
// TzUI::CreateV3: the character creation screen "ui_create_ver03", opened by
// the creation scene. Step one names the character (typed or drawn) and lets
// the server check the name; after three hints step two dresses it (gender,
// face, eye colour, hair style, hair colour, each gender keeping its own
// choices). Create sends the name and the look of the gender chosen last;
// once the character has entered the world the creation cutscene plays and
// the main scene loads. Appearance changes go to the scene controller on the
// bus ("EVENT_CREATE_PLAYER"); every step sends an analytics event.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/UI.h"
#include "ui/screens/login/PlayerModelData.h"

namespace engine {
class Button;
class InputField;
class Toggle;
class UITweener;
}  // namespace engine

namespace TzUI {

class CreateV3 : public UI {
public:
    static constexpr int CreateCharacterEventLogID = 220;
    static constexpr int kCreateButtonEventID = 221;
    static constexpr int kCreatedEventID = 222;
    static constexpr const char* kCutscene = "charcreate01";
    // How long the gender and tab controls stay locked after a gender change.
    static constexpr float kGenderLockSeconds = 3.0f;
    // How long a create request may go unanswered before create can be
    // pressed again (the wait screen's time).
    static constexpr float kCreateAnswerSeconds = 10.0f;

    CreateV3() = default;
    CreateV3(const CreateV3& other) : UI(other) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override {}

    // ---- the buttons and choices ----
    void RandomName();
    void ToStep02();
    void BackBtn();
    void CreateBtn();
    void SetGender(const std::string& genderType);
    void SetFaceType(const std::string& value);
    void SetFaceColorType(const std::string& value);
    void SetHairType(const std::string& value);
    void SetHairColorType(const std::string& value);
    void ClickHairBtn(bool on);

    void Step01Init();
    void SetBtnState();
    void SetHairHint();
    void GenderBtnState();
    PlayerModelData& CurrentModel();
    void LoginCheckDone();

    // ---- read by tests ----
    const PlayerModelData& Model() const { return m_model; }
    const PlayerModelData& BoyData() const { return m_modelBoyData; }
    const PlayerModelData& GirlData() const { return m_modelGirlData; }
    bool IsEnd() const { return m_isEnd; }

private:
    enum class EPart { Face, Eye, Hair, HairColor };
    void SetPart(EPart part, const std::string& text);
    engine::Routine ToNext();
    engine::Routine WaitLoaderIdle();
    engine::Routine CreateCutscene();
    engine::Routine GenderLock();
    // Gives the create control back when the create request `request` got
    // no answer within kCreateAnswerSeconds.
    engine::Routine CreateTimeOut(int request);
    void SendEvent(int id, const std::string& key, const std::string& value);
    void OnPointerClick(engine::SceneObject* control, std::function<void()> handler);
    bool Shown(const engine::Ref<engine::SceneObject>& node) const;

    engine::Ref<engine::SceneObject> m_Step1, m_Front;
    engine::Ref<engine::UITweener> m_TweenerTop, m_TweenerName;
    engine::Ref<engine::Button> m_BtnRandomName, m_BtnStep02;
    engine::Ref<engine::InputField> m_Name;
    engine::Ref<engine::SceneObject> m_End;
    engine::Ref<engine::UITweener> m_TweenerEnd;
    std::array<engine::Ref<engine::SceneObject>, 3> m_Hints;
    engine::Ref<engine::SceneObject> m_Step2;
    engine::Ref<engine::Button> m_Back, m_Create;
    std::array<engine::Ref<engine::Toggle>, 5> m_ToggleMenu;
    engine::Ref<engine::Toggle> m_ToggleMale, m_ToggleFemale;
    std::array<engine::Ref<engine::Toggle>, 5> m_ToggleFace, m_ToggleEye, m_ToggleStyle, m_ToggleColor;
    std::array<engine::Ref<engine::SceneObject>, 5> m_GirlHairStyle, m_BoyHairStyle;
    engine::Ref<engine::SceneObject> m_Effect;
    PlayerModelData m_model;
    PlayerModelData m_modelBoyData;
    PlayerModelData m_modelGirlData;
    bool m_isEnd = false;
    // The create requests sent; a later one or an answer ends the earlier's time-out.
    int m_CreateRequest = 0;
    std::optional<std::string> m_SDK_RandomName;
};

}  // namespace TzUI
