/*
 * Runs character creation as a row of question pages, followed by a name page and a closing
 * sequence that leads into the main scene. Awake finds the nodes and wires the choices; Init shows
 * the first page. Each new answer goes through Answer, which stores it, moves m_pageIndex on and
 * starts NextPage, and that ends in StartPage. StartPage shows whatever m_pageIndex says, so the
 * index must be set before the routine starts. After the create request the index stands at eEnd,
 * and Refresh either returns to the name page or lets StartPage play the ending.
 */
#include "ui/screens/appearance/CreateResourseUI.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/RandomNameQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/WindowCheck.h"
#include "world/scene/SceneController.h"

namespace TzUI {

namespace {
// Gives an empty reference when the node is missing, so callers have to test the result before
// use.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

void Play(engine::UITweener* tween, bool forward) {
    if (tween == nullptr) return;
    tween->Play(forward);
    tween->SetEnabled(true);
}

// Puts the tween back at its start; with enabled true it runs again from there, with false it
// rests there.
void Rewind(engine::UITweener* tween, bool enabled) {
    if (tween == nullptr) return;
    tween->ResetToBeginning();
    tween->SetEnabled(enabled);
}

// The order has to match the ECreatePage values, because StartPage uses the page number as index
// into the nodes found by these names.
constexpr const char* kPageNames[CreateResourseUI::kPages] = {"page_gender", "page_face",  "page_eye",
                                                               "page_style",  "page_color", "page_name"};
}  // namespace

CreateResourseUI::CreateResourseUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// A copy gets its own model helper. OnDestroy tears down the helper's model, so a shared one would
// let one screen remove the other's character.
CreateResourseUI::CreateResourseUI(const CreateResourseUI& other)
    : UI(other), m_modelHelper(std::make_shared<ModelHelper>()) {}

void CreateResourseUI::Awake() {
    engine::SceneObject* root = gameObject();
    m_Front = root->FindChild("front");
    m_TweenerTop = Find<engine::UITweener>(root, "front/tweener_top");
    m_TweenerOpen = Find<engine::UITweener>(root, "front/tweener_open");
    m_TweenerMove = Find<engine::UITweener>(root, "front/tweener_move");
    m_TweenerName = Find<engine::UITweener>(root, "front/tweener_name");
    for (int i = 0; i < kPages; ++i) {
        // Node numbers start at 1 and have two digits: i = 0 looks for "txt_question01".
        m_QuestionTitles[i] = root->FindChild(engine::Format("front/img_top/txt_question{0:D2}", i + 1));
        m_Questions[i] = root->FindChild(std::string("front/") + kPageNames[i]);
    }
    m_End = root->FindChild("end");
    m_TweenerEnd = Find<engine::UITweener>(root, "end/tweener_end");
    for (int i = 0; i < 3; ++i) m_Hints[i] = root->FindChild(engine::Format("end/hint/txt_hint{0:D2}", i + 1));
    m_Goddess = root->FindChild("back/area_model");
    m_Char = root->FindChild("back/area_char");
    m_CharModel = root->FindChild("back/area_char/camera_model");
    // The name text sits inside the effect node, below the effect's own root.
    if (engine::Ref<engine::SceneObject> effect = root->FindChild("back/area_char/s70019")) {
        // The name node is looked for under each direct child of the effect, and the first child
        // that has it ends the search.
        for (const engine::Ref<engine::Transform>& child : effect->transform()->children()) {
            if (engine::Ref<engine::SceneObject> name = child->gameObject()->FindChild("BATTLE/txt_BATTLE")) {
                m_CharName = name->GetComponent<engine::Text>();
                break;
            }
        }
    }
    engine::Ref<CreateResourseUI> self(this);
    // Ties a choice to pointer clicks instead of to the toggle's value, so that Reset can switch
    // toggles off without that counting as an answer. The handler keeps its own Ref and does
    // nothing once the screen is gone.
    auto choice = [&self](const engine::Ref<engine::Toggle>& toggle, void (CreateResourseUI::*method)(const std::string&),
                          std::string value) {
        if (!toggle) return;
        engine::Ref<engine::EventTrigger> trigger = toggle->gameObject()->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = toggle->gameObject()->AddComponent<engine::EventTrigger>();
        trigger->Add(engine::EventTriggerType::PointerClick, [self, method, value](engine::BaseEventData&) {
            if (CreateResourseUI* screen = self.get()) (screen->*method)(value);
        });
    };
    m_PageGenderToggle[0] = Find<engine::Toggle>(root, "front/page_gender/btn_male");
    m_PageGenderToggle[1] = Find<engine::Toggle>(root, "front/page_gender/btn_female");
    choice(m_PageGenderToggle[0], &CreateResourseUI::SetGender, "b");
    choice(m_PageGenderToggle[1], &CreateResourseUI::SetGender, "g");
    for (int j = 1; j <= 5; ++j) {
        m_PageFaceToggle[j - 1] = Find<engine::Toggle>(root, engine::Format("front/page_face/btn_face{0:D2}", j));
        m_PageEyeToggle[j - 1] = Find<engine::Toggle>(root, engine::Format("front/page_eye/btn_eye{0:D2}", j));
        m_PageStyleToggle[j - 1] = Find<engine::Toggle>(root, engine::Format("front/page_style/btn_style{0:D2}", j));
        m_PageColorToggle[j - 1] = Find<engine::Toggle>(root, engine::Format("front/page_color/btn_color{0:D2}", j));
        // The strings are the formats the setters parse: for j = 3 face and hair style get "003",
        // eye and hair colour get "s03", and all of them end up as 3.
        choice(m_PageFaceToggle[j - 1], &CreateResourseUI::SetFaceType, engine::Format("00{0}", j));
        choice(m_PageEyeToggle[j - 1], &CreateResourseUI::SetFaceColorType, engine::Format("s0{0}", j));
        choice(m_PageStyleToggle[j - 1], &CreateResourseUI::SetHairType, engine::Format("00{0}", j));
        choice(m_PageColorToggle[j - 1], &CreateResourseUI::SetHairColorType, engine::Format("s0{0}", j));
    }
    using L = engine::UIEvent<void()>::Listener;
    m_BtnRandomName = Find<engine::Button>(root, "front/page_name/btn_ random");
    if (m_BtnRandomName) m_BtnRandomName->onClick.AddListener(L(this, &CreateResourseUI::RandomStyle));
    m_BtnReset = Find<engine::Button>(root, "front/page_name/btn_reset");
    if (m_BtnReset) m_BtnReset->onClick.AddListener(L(this, &CreateResourseUI::Reset));
    m_BtnCreate = Find<engine::Button>(root, "front/page_name/btn_create");
    if (m_BtnCreate) m_BtnCreate->onClick.AddListener(L(this, &CreateResourseUI::CreatCharBtn));
    m_Name = Find<engine::InputField>(root, "front/page_name/area_id");
}

void CreateResourseUI::Start() { StartRoutine(WaitLoaderIdle()); }

// With no loader adapter the routine finishes at once.
engine::Routine CreateResourseUI::WaitLoaderIdle() {
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
}

void CreateResourseUI::OnDestroy() {
    // Routines are stopped before the model is removed, so that a waiting page or model load does
    // not go on with a helper already cleared.
    StopAllRoutines();
    if (m_modelHelper) m_modelHelper->Destroy();
    engine::Log::Info(Util::ColorRed("CreateResourseUI OnDestroy()"));
}

// An index that matches no page, such as -1, hides them all.
void CreateResourseUI::ShowOnly(std::array<engine::Ref<engine::SceneObject>, kPages>& nodes, int index) {
    for (int i = 0; i < kPages; ++i) Show(nodes[i], i == index);
}

bool CreateResourseUI::Init(IRequestAsset& request) {
    (void)request;
    ShowOnly(m_QuestionTitles, eGender);
    ShowOnly(m_Questions, eGender);
    Play(m_TweenerOpen.get(), false);
    Show(m_Char, false);
    StartRoutine(StartPage());
    return true;
}

// Shows the current page, or plays the ending once the index has reached eEnd. The title and
// question stay hidden for the first half second while the top tween plays.
engine::Routine CreateResourseUI::StartPage() {
    Show(m_Front, false);
    Show(m_End, false);
    if (m_pageIndex < eEnd) {
        ShowOnly(m_QuestionTitles, -1);
        ShowOnly(m_Questions, -1);
        Show(m_Front, true);
        Play(m_TweenerTop.get(), true);
        co_await engine::WaitForSeconds(0.5f);
        // Read only after the wait, since an answer, a reset or the create button may have changed
        // the page meanwhile. The check that follows keeps eEnd from being used as an array index.
        const int page = m_pageIndex;
        if (page >= eEnd) co_return;
        Show(m_QuestionTitles[page], true);
        Show(m_Questions[page], true);
        // The name page has a tween of its own and returns here, without the opening and moving
        // tweens of the question pages.
        if (page == eName) {
            Rewind(m_TweenerName.get(), true);
            co_return;
        }
        Play(m_TweenerOpen.get(), true);
        co_await engine::WaitForSeconds(0.5f);
        if (engine::UITweener* move = m_TweenerMove.get()) move->SetEnabled(true);
        co_return;
    }
    Show(m_End, true);
    // Shows the three hints one after another for 3 seconds each, so this part takes a little over
    // 9 seconds. The tween is rewound and stopped after each hint, and one frame passes before the
    // next restart.
    for (int index = 0; index < 3; ++index) {
        Rewind(m_TweenerEnd.get(), true);
        for (int i = 0; i < 3; ++i) Show(m_Hints[i], i == index);
        co_await engine::WaitForSeconds(3.0f);
        Rewind(m_TweenerEnd.get(), false);
        co_await engine::EndOfFrame{};
    }
    Show(m_Front, false);
    Show(m_End, false);
    Show(m_Goddess, false);
    Show(m_Char, true);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (m_CharName && me) m_CharName->SetText(me->Name());
    // Without character data the style string is empty. The 2 second pause starts only after the
    // load has been awaited, so load time does not shorten it.
    engine::Routine model = LoadModel(me ? me->CharacterStyle() : std::string());
    co_await std::move(model);
    co_await engine::WaitForSeconds(2.0f);
    // The screen is taken down before the main scene is loaded, and nothing after this line uses
    // its members.
    MainUI::OnDestroyTopUI(true, true);
    SceneController::LoadMainScene();
}

// Plays the tweens for 0.3 seconds, then rewinds both and leaves them disabled, so that StartPage
// can play them from the beginning for the next page.
engine::Routine CreateResourseUI::NextPage() {
    Play(m_TweenerOpen.get(), true);
    Play(m_TweenerTop.get(), true);
    co_await engine::WaitForSeconds(0.3f);
    Rewind(m_TweenerOpen.get(), false);
    Rewind(m_TweenerTop.get(), false);
    engine::Routine page = StartPage();
    co_await std::move(page);
}

engine::Routine CreateResourseUI::LoadModel(std::string styles) {
    if (!m_modelHelper) co_return;
    // Any earlier model is removed before a new one is requested.
    m_modelHelper->Destroy();
    engine::Ref<CreateResourseUI> self(this);
    std::shared_ptr<ModelHelper> helper = m_modelHelper;
    // The model may arrive after the screen is gone. The callback therefore holds a Ref to test
    // and a shared pointer that keeps the helper alive, and it destroys a model that no longer has
    // a screen.
    ModelHelper::Callback arrived = [self, helper](engine::Ref<engine::SceneObject> model) {
        CreateResourseUI* screen = self.get();
        if (screen == nullptr) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        if (screen->m_CharModel) helper->AttachToCamera(screen->m_CharModel->transform(), true, 25, -1);
        model->SetActive(true);
    };
    engine::Routine load = m_modelHelper->LoadCharacterAllClosetFunc(std::move(styles), arrived);
    co_await std::move(load);
}

// ---- answers ----

void CreateResourseUI::Answer(int& field, int value, ECreatePage next) {
    // Choosing the stored value again does nothing, so a second click on the same answer does not
    // start another page change. The fields must therefore hold a value no choice produces, -1,
    // while a question is open.
    if (value == field) return;
    field = value;
    m_pageIndex = next;
    StartRoutine(NextPage());
}

void CreateResourseUI::SetGender(const std::string& genderType) { Answer(m_gender, genderType == "g" ? 0 : 1, eFace); }
void CreateResourseUI::SetFaceType(const std::string& faceType) { Answer(m_faceStyle, engine::ParseInt(faceType), eEye); }
void CreateResourseUI::SetFaceColorType(const std::string& faceColorType) {
    // Replacing the "s" by "0" leaves plain digits: "s03" becomes "003" and is parsed as 3.
    Answer(m_faceColorStyle, engine::ParseInt(engine::Replace(faceColorType, "s", "0")), eStyle);
}
void CreateResourseUI::SetHairType(const std::string& hairType) { Answer(m_hairStyle, engine::ParseInt(hairType), eColor); }
void CreateResourseUI::SetHairColorType(const std::string& hairColorType) {
    Answer(m_hairColorStyle, engine::ParseInt(engine::Replace(hairColorType, "s", "0")), eName);
}

// Replaces only the name in the input field; the answers given so far stay as they are.
void CreateResourseUI::RandomStyle() {
    const RandomNameQueryTable* names = QueryDB::RandomName();
    if (names == nullptr || !m_Name) return;
    m_Name->SetText(names->GetRandom(eRN_First) + names->GetRandom(eRN_Last));
}

void CreateResourseUI::Reset() {
    for (auto& t : m_PageGenderToggle)
        if (t) t->SetIsOn(false);
    for (auto* list : {&m_PageFaceToggle, &m_PageEyeToggle, &m_PageStyleToggle, &m_PageColorToggle})
        for (auto& t : *list)
            if (t) t->SetIsOn(false);
    // Needed so that the same choices work again: if m_gender stayed 1, a click on the male button
    // would be ignored by Answer and the page would not move on. The value -1 matches no choice,
    // as gender gives 0 or 1 and the others 1 to 5.
    m_gender = m_faceStyle = m_faceColorStyle = m_hairStyle = m_hairColorStyle = -1;
    if (m_Name) m_Name->SetText("");
    m_pageIndex = eGender;
    StartRoutine(StartPage());
}

// Sends the name and the five answers, then locks the buttons so that the request is not sent
// twice. A missing input field counts as an empty name and brings up the message instead.
void CreateResourseUI::CreatCharBtn() {
    const std::string name = m_Name ? m_Name->text() : std::string();
    if (name.empty()) {
        MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                    Util::GetTextIndex(ETextIndex::eTI_3012_NameIsSpace), WindowCheck::EBtnType::eBT_Yes);
        return;
    }
    SendData::luaCreateCharacter(name, m_gender, m_faceStyle, m_faceColorStyle, m_hairStyle, m_hairColorStyle);
    SetCreateState(false);
    if (WaitScreen* wait = WaitScreen::instance()) wait->StartWait(true, 10.0f);
    // No routine is started here. The index only prepares the ending, which StartPage plays when
    // Refresh reports the end of the migration.
    m_pageIndex = eEnd;
}

// Unlocking also returns the index to the name page, while locking leaves the index to the caller.
void CreateResourseUI::SetCreateState(bool isInteractable) {
    if (isInteractable) m_pageIndex = eName;
    for (auto* b : {&m_BtnRandomName, &m_BtnReset, &m_BtnCreate})
        if (*b) (*b)->SetInteractable(isInteractable);
}

// A name event unlocks the buttons first, which sets the index back to eName, so StartPage shows
// the name page again. The migration event acts only when ms_MigrationEnd is also true; the index
// is then normally still eEnd from CreatCharBtn, and StartPage plays the ending.
void CreateResourseUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Create_Name) {
        SetCreateState(true);
        StartRoutine(StartPage());
    } else if (refreshType == ERefresh::eER_MigrationEnd && ReceiveData::ms_MigrationEnd()) {
        if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
        StartRoutine(StartPage());
    }
}

}  // namespace TzUI
