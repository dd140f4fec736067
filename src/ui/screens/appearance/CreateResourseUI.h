#pragma once
// TzUI::CreateResourseUI: the paged appearance screen "ui_create_resourse",
// which the screen manager opens in place of the hub for a character the
// server knows without an appearance. One question per page (gender, face,
// eye colour, hair style, hair colour, then the name); every answer that
// changes a value moves on to the next page by itself. The name page has a
// random name, a reset (all answers cleared, back to the gender page) and
// create, which sends the name and the five numbers under a 10 s wait
// screen. A refused name (the system hint) returns to the name page; world
// entry shows three hints of 3 s each, then the finished character with its
// name for 2 s, and loads the home scene again.
#include <array>
#include <cstdint>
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
class UITweener;
}  // namespace engine

namespace TzUI {

class CreateResourseUI : public UI {
public:
    enum ECreatePage : int32_t { eGender = 0, eFace = 1, eEye = 2, eStyle = 3, eColor = 4, eName = 5, eEnd = 6 };
    static constexpr int kPages = 6;

    CreateResourseUI();
    CreateResourseUI(const CreateResourseUI& other);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override {}

    void SetGender(const std::string& genderType);
    void SetFaceType(const std::string& faceType);
    void SetFaceColorType(const std::string& faceColorType);
    void SetHairType(const std::string& hairType);
    void SetHairColorType(const std::string& hairColorType);
    void RandomStyle();
    void Reset();
    void CreatCharBtn();
    void SetCreateState(bool isInteractable);
    void SetPage() { StartRoutine(StartPage()); }
    void SetNextPage() { StartRoutine(NextPage()); }

    int pageIndex() const { return m_pageIndex; }
    int gender() const { return m_gender; }
    int faceStyle() const { return m_faceStyle; }
    int faceColorStyle() const { return m_faceColorStyle; }
    int hairStyle() const { return m_hairStyle; }
    int hairColorStyle() const { return m_hairColorStyle; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartPage();
    engine::Routine NextPage();
    engine::Routine LoadModel(std::string styles);
    engine::Routine WaitLoaderIdle();
    // A changed answer: store it and move on to `next`.
    void Answer(int& field, int value, ECreatePage next);
    void ShowOnly(std::array<engine::Ref<engine::SceneObject>, kPages>& nodes, int index);

    engine::Ref<engine::SceneObject> m_Front, m_End, m_Goddess, m_Char, m_CharModel;
    engine::Ref<engine::UITweener> m_TweenerTop, m_TweenerOpen, m_TweenerMove, m_TweenerName, m_TweenerEnd;
    std::array<engine::Ref<engine::SceneObject>, kPages> m_QuestionTitles, m_Questions;
    std::array<engine::Ref<engine::Toggle>, 2> m_PageGenderToggle;
    std::array<engine::Ref<engine::Toggle>, 5> m_PageFaceToggle, m_PageEyeToggle, m_PageStyleToggle, m_PageColorToggle;
    engine::Ref<engine::Button> m_BtnRandomName, m_BtnReset, m_BtnCreate;
    engine::Ref<engine::InputField> m_Name;
    std::array<engine::Ref<engine::SceneObject>, 3> m_Hints;
    engine::Ref<engine::Text> m_CharName;
    std::shared_ptr<ModelHelper> m_modelHelper;
    int m_pageIndex = eGender;
    int m_gender = -1;
    int m_faceStyle = -1, m_faceColorStyle = -1, m_hairStyle = -1, m_hairColorStyle = -1;
};

}  // namespace TzUI
