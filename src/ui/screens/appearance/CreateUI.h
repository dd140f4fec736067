#pragma once
// TzUI::CreateUI: the one-page appearance screen "ui_create": every look
// choice at once and a preview of the player character built from five
// choice texts (gender "b" or "g", face and hair style "001".."005", eye
// and hair colour "s01".."s05"), turned by dragging. At most one preview load
// runs at a time; choices made meanwhile are gathered into one later load.
//
// Change mode (opened by the own profile): the screen starts from the
// character's own look; confirming asks through the message box (the first
// change free, later ones for Parameter 230 diamonds, the shop offered when
// short of them), then sends what changed (the look, and the costume reset
// when the worn pieces differ from it) and waits under the wait screen for
// the server's new player data before it closes. Without an answer within
// kAnswerSeconds the wait ends and the create button can be pressed again.
//
// Create mode: a name and a look sent with the create request; world entry
// closes the screen and loads the home scene.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/UI.h"

class ModelHelper;

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class CreateUI : public UI {
public:
    enum class ECreateType : int32_t { eET_Create = 0, eET_ChangeChar = 1 };
    static constexpr const char* m_body = "2002s01";
    // How long a change waits for the server's answer.
    static constexpr float kAnswerSeconds = 10.0f;

    CreateUI();
    CreateUI(const CreateUI& other);

    ECreateType CreateType() const { return m_CreateType; }
    void SetCreateType(ECreateType type) { m_CreateType = type; }

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override {}

    void SetGender(const std::string& gender);
    void SetFaceType(const std::string& faceType);
    void SetFaceColorType(const std::string& faceColorType);
    void SetHairType(const std::string& hairType);
    void SetHairColorType(const std::string& hairColorType);
    void ClickHairBtn(bool bCheck);
    void RandomStyle();
    void CreatCharBtn();
    void ChangeChar(std::any carrier_obj);
    void SetCreateState(bool isInteractable);
    void BackBtn();

    // The preview's model code of the current choices.
    std::string ModelCode() const;
    static std::string ModelCode(const std::string& sex, const std::string& body, const std::string& face,
                                 const std::string& faceColor, const std::string& hair, const std::string& hairColor);
    bool Loading() const { return m_Loading; }
    bool WaitingForAnswer() const { return m_Waiting; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadModel(std::string code);
    engine::Routine AwaitAnswer(int request);
    engine::Routine WaitLoaderIdle();
    void OnPointerClick(engine::SceneObject* control, std::function<void()> handler);
    void ParseNumbers();
    // Takes the five choice texts from an appearance text; false when it is
    // not one.
    bool TakeLook(const std::string& styles);
    void Close();

    ECreateType m_CreateType = ECreateType::eET_Create;
    engine::Ref<engine::SceneObject> m_HeroModel, m_RotationChar;
    engine::Ref<engine::Text> m_TextName;
    std::array<engine::Ref<engine::SceneObject>, 5> m_girlhairStyle, m_boyhairStyle;
    engine::Ref<engine::Toggle> m_hairToggle;
    engine::Ref<engine::Button> m_btnRandom, m_btnCreate;
    engine::Ref<engine::InputField> m_inputField;
    std::shared_ptr<ModelHelper> m_modelHelper;
    bool m_Modify = false;
    bool m_Loading = false;
    std::string m_sex = "b";
    std::string m_faceStyle = "001", m_faceColorStyle = "s01", m_hairStyle = "001", m_hairColorStyle = "s01";
    int iGender = 1, iFaceStyle = 1, iFaceColorStyle = 1, iHairStyle = 1, iHairColorStyle = 1;
    std::array<int, 4> _closetList{};
    // The character's look when the screen opened (change mode).
    std::string m_OwnLook;
    // A change sent and not yet answered; the number of the last one sent.
    bool m_Waiting = false;
    int m_Request = 0;
    int m_SpentCredits = 0;
};

}  // namespace TzUI
