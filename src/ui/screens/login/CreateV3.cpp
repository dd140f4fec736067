/*
 * Runs character creation in two steps, first the name, then the look, and ends by playing a
 * cutscene and loading the main scene. Awake binds the controls; the buttons ask for a login
 * check, and the answers come back through Refresh, where LoginCheckDone sends the name check or
 * the create request depending on the step shown. Look choices go through SetPart or SetGender
 * into one record per gender and out as EVENT_CREATE_PLAYER. After a successful creation
 * CreateCutscene sets m_isEnd, and Update leaves the screen once the cutscene stops.
 */
#include "ui/screens/login/CreateV3.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilJson.h"
#include "core/UtilScene.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/tables/QueryDB.h"
#include "data/tables/RandomNameQueryTable.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/CutsceneNameData.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/UtilWindow.h"
#include "ui/framework/WaitScreen.h"
#include "world/scene/SceneController.h"

namespace TzUI {

namespace {

// The order matters: Awake takes index 3, the hair style tab, for ClickHairBtn.
constexpr const char* kMenuTabs[5] = {"btn_gender", "btn_face", "btn_eye", "btn_style", "btn_color"};

// The text as the inside of a JSON string: a typed name may hold quotes,
// backslashes or control characters, which must not break the analytics text.
std::string JsonEscaped(const std::string& text) {
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default one
    // would throw. The result is a whole JSON string, so the outer quotes are cut off.
    const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

// "003" gives 3; "s03" gives 3 (every "s" read as "0"); text that is no
// number gives 0.
int ChoiceNumber(std::string text, bool colour) {
    if (colour)
        for (char& c : text)
            if (c == 's') c = '0';
    int value = 0;
    for (char c : text) {
        // One bad character discards what was read so far: "12a" gives 0, not 12. Without the
        // colour flag "s03" also ends here, at its first character.
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A missing node and a missing component both give an empty Ref, so a layout without some control
// still loads; the users of these fields test them before use.
template <class T>
engine::Ref<T> FindComponent(engine::Transform* root, std::string_view path) {
    engine::Ref<engine::Transform> t = Util::Find(root, path);
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
}

engine::Ref<engine::SceneObject> FindNode(engine::Transform* root, std::string_view path) {
    engine::Ref<engine::Transform> t = Util::Find(root, path);
    return t ? engine::Ref<engine::SceneObject>(t->gameObject()) : engine::Ref<engine::SceneObject>();
}

}  // namespace

void CreateV3::Awake() {
    engine::Transform* root = transform();
    m_Step1 = FindNode(root, "step01");
    m_Front = FindNode(root, "step01/front");
    m_TweenerTop = FindComponent<engine::UITweener>(root, "step01/front/tweener_top");
    m_TweenerName = FindComponent<engine::UITweener>(root, "step01/front/tweener_name");
    m_Name = FindComponent<engine::InputField>(root, "step01/front/page_name/area_id");
    m_BtnRandomName = FindComponent<engine::Button>(root, "step01/front/page_name/btn_random");
    m_BtnStep02 = FindComponent<engine::Button>(root, "step01/front/page_name/btn_step02");
    m_End = FindNode(root, "step01/end");
    m_TweenerEnd = FindComponent<engine::UITweener>(root, "step01/end/tweener_end");
    // Paths are numbered from 1 and the arrays from 0: index 0 holds txt_hint01, index 2
    // txt_hint03.
    for (int i = 0; i < 3; ++i) m_Hints[i] = FindNode(root, engine::Format("step01/end/hint/txt_hint{0:D2}", i + 1));
    m_Step2 = FindNode(root, "step02");
    m_Back = FindComponent<engine::Button>(root, "step02/btn_back");
    m_Create = FindComponent<engine::Button>(root, "step02/bottom/btn_create");
    for (int i = 0; i < 5; ++i)
        m_ToggleMenu[i] = FindComponent<engine::Toggle>(root, std::string("step02/menu/") + kMenuTabs[i]);
    m_ToggleMale = FindComponent<engine::Toggle>(root, "step02/bottom/page_gender/btn_male");
    m_ToggleFemale = FindComponent<engine::Toggle>(root, "step02/bottom/page_gender/btn_female");
    for (int j = 1; j <= 5; ++j) {
        m_ToggleFace[j - 1] = FindComponent<engine::Toggle>(root, engine::Format("step02/bottom/page_face/btn_face{0:D2}", j));
        m_ToggleEye[j - 1] = FindComponent<engine::Toggle>(root, engine::Format("step02/bottom/page_eye/btn_eye{0:D2}", j));
        m_ToggleStyle[j - 1] =
            FindComponent<engine::Toggle>(root, engine::Format("step02/bottom/page_style/btn_style{0:D2}", j));
        // Each style button carries two labels, one per gender; for j = 3 they are txt_style03 and
        // txt_mstyle03. SetHairHint shows one of the two.
        m_GirlHairStyle[j - 1] =
            FindNode(root, engine::Format("step02/bottom/page_style/btn_style{0:D2}/txt_style{1:D2}", j, j));
        m_BoyHairStyle[j - 1] =
            FindNode(root, engine::Format("step02/bottom/page_style/btn_style{0:D2}/txt_mstyle{1:D2}", j, j));
        m_ToggleColor[j - 1] =
            FindComponent<engine::Toggle>(root, engine::Format("step02/bottom/page_color/btn_color{0:D2}", j));
    }
    m_Effect = FindNode(root, "s70071");
    // The choices of a page (and the tabs) are one toggle group, the group on
    // their parent.
    auto join = [](const engine::Ref<engine::Toggle>& t) {
        if (!t || t->transform()->parent() == nullptr) return;
        if (engine::ToggleGroup* g = t->transform()->parent()->gameObject()->GetComponent<engine::ToggleGroup>().get())
            t->SetGroup(g);
    };
    for (auto* list : {&m_ToggleMenu, &m_ToggleFace, &m_ToggleEye, &m_ToggleStyle, &m_ToggleColor})
        for (const engine::Ref<engine::Toggle>& t : *list) join(t);
    join(m_ToggleMale);
    join(m_ToggleFemale);

    engine::Ref<CreateV3> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (CreateV3::*method)()) {
        if (engine::Button* b = button.get()) b->onClick.AddListener(engine::Delegate<void()>(self, method));
    };
    bind(m_BtnRandomName, &CreateV3::RandomName);
    bind(m_BtnStep02, &CreateV3::ToStep02);
    bind(m_Back, &CreateV3::BackBtn);
    bind(m_Create, &CreateV3::CreateBtn);
    // Fires on switching on as well as off, which does no harm because ClickHairBtn ignores the
    // value and just refreshes the labels.
    if (engine::Toggle* tab = m_ToggleMenu[3].get())
        tab->onValueChanged.AddListener(engine::Delegate<void(bool)>(self, &CreateV3::ClickHairBtn));
    auto choice = [this, &self](const engine::Ref<engine::Toggle>& toggle, void (CreateV3::*method)(const std::string&),
                                std::string value) {
        if (!toggle) return;
        // The choices listen for clicks, not value changes: SetBtnState switches these toggles
        // from code, and that must not run the setters again. The value is copied into the
        // handler, and the Ref is tested because a click may come after the screen is gone.
        OnPointerClick(toggle->gameObject(), [self, method, value] {
            if (CreateV3* screen = self.get()) (screen->*method)(value);
        });
    };
    choice(m_ToggleMale, &CreateV3::SetGender, "b");
    choice(m_ToggleFemale, &CreateV3::SetGender, "g");
    for (int j = 1; j <= 5; ++j) {
        // For j = 3 the face and hair style choices pass "003" and the two colour choices "s03",
        // the forms ChoiceNumber reads.
        choice(m_ToggleFace[j - 1], &CreateV3::SetFaceType, engine::Format("{0:D3}", j));
        choice(m_ToggleEye[j - 1], &CreateV3::SetFaceColorType, engine::Format("s{0:D2}", j));
        choice(m_ToggleStyle[j - 1], &CreateV3::SetHairType, engine::Format("{0:D3}", j));
        choice(m_ToggleColor[j - 1], &CreateV3::SetHairColorType, engine::Format("s{0:D2}", j));
    }
}

void CreateV3::OnPointerClick(engine::SceneObject* control, std::function<void()> handler) {
    // An existing trigger is reused, so handlers it already has stay in place.
    engine::Ref<engine::EventTrigger> trigger = control->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = control->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::PointerClick, [handler](engine::BaseEventData&) { handler(); });
}

void CreateV3::Start() { StartRoutine(WaitLoaderIdle()); }

engine::Routine CreateV3::WaitLoaderIdle() {
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    m_isEnd = false;
}

// Starts both genders at choice 1 throughout with the male one selected, the same start
// CreatePlayer uses, so the screen and the set agree before the first event.
bool CreateV3::Init(IRequestAsset&) {
    m_model = PlayerModelData(1, 1, 1, 1, 1);
    m_modelBoyData = PlayerModelData(1, 1, 1, 1, 1);
    m_modelGirlData = PlayerModelData(0, 1, 1, 1, 1);
    if (m_Back) m_Back->gameObject()->SetActive(false);
    Step01Init();
    return true;
}

void CreateV3::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_Check_Name: StartRoutine(ToNext()); break;
        case ERefresh::eER_Check_Login: LoginCheckDone(); break;
        case ERefresh::eER_Create_Name:
            // A system hint (a name refused at creation, say) answers the
            // create request: create can be pressed again.
            if (!m_Create || !Shown(m_Step2) || m_Create->interactable() || ReceiveData::ms_MigrationEnd()) break;
            // Raising the number makes the CreateTimeOut still waiting for the refused request end
            // without touching the button.
            ++m_CreateRequest;
            m_Create->SetInteractable(true);
            break;
        case ERefresh::eER_MigrationEnd:
            if (!ReceiveData::ms_MigrationEnd()) break;
            // Reports m_model, which LoginCheckDone filled with the look it sent, not the record
            // of a gender that may have been edited since.
            CvSDKCall::API_EventLog(kCreatedEventID,
                                    Util::CreateJsonObjKeyValue(
                                        "create", engine::Format("Gender:{0},Face:{1},Eye:{2},Hair:{3},HairColor:{4}",
                                                                 m_model.m_Gender, m_model.m_FaceStyle,
                                                                 m_model.m_FaceColorStyle, m_model.m_HairStyle,
                                                                 m_model.m_HairColorStyle)),
                                    "");
            StartRoutine(CreateCutscene());
            break;
        default: break;
    }
}

void CreateV3::Update() {
    if (!m_isEnd || CutsceneController::IsPlaying()) return;
    // Cleared before leaving, so the main scene is requested once and not again on the next frame.
    m_isEnd = false;
    engine::Log::Info("CreateV3: the character is made, the main scene loads");
    MainUI::OnDestroyTopUI(true, true);
    SceneController::LoadMainScene();
}

bool CreateV3::Shown(const engine::Ref<engine::SceneObject>& node) const { return node && node->activeSelf(); }

void CreateV3::SendEvent(int id, const std::string& key, const std::string& value) {
    CvSDKCall::API_EventLog(id, Util::CreateJsonObjKeyValue(key, JsonEscaped(value)), "");
}

void CreateV3::RandomName() {
    const RandomNameQueryTable* names = QueryDB::RandomName();
    if (names == nullptr) return;
    const std::string name = names->GetRandom(eRN_First) + names->GetRandom(eRN_Last);
    if (engine::InputField* input = m_Name.get()) input->SetText(name);
    // Kept so that ToStep02 can tell a generated name from a typed one.
    m_SDK_RandomName = name;
    SendEvent(CreateCharacterEventLogID, "john", name);
}

// Does not change the step itself: it starts the login check, LoginCheckDone then sends the name,
// and ToNext opens step 2 when the name check comes back.
void CreateV3::ToStep02() {
    const std::string name = m_Name ? m_Name->text() : std::string();
    CvSDKCall::API_EventLog_ClickCreateCharacter();
    // Sent when no name was generated, or when the text was edited after the last one was.
    if (!m_SDK_RandomName || *m_SDK_RandomName != name) SendEvent(CreateCharacterEventLogID, "whoami", name);
    SendEvent(CreateCharacterEventLogID, "step02", name);
    if (WaitScreen* wait = WaitScreen::instance()) wait->StartWait(true, 5.0f);
    Util::CheckLoginServeConnect();
}

// Serves both buttons, as the login check's answer does not say which one asked: with step 1 shown
// it sends the name check, with step 2 shown the create request. A locked create button means a
// request is already out, so a second answer sends nothing.
void CreateV3::LoginCheckDone() {
    const std::string name = m_Name ? m_Name->text() : std::string();
    if (Shown(m_Step1)) {
        SendData::luaCheckName(name);
        return;
    }
    if (!Shown(m_Step2) || !m_Create || !m_Create->interactable()) return;
    // m_model can hold the other gender's parts. After choosing hair 3 for the boy and switching
    // to the girl it still has hair 3, while the girl's record and the model on show have 1; this
    // copy makes the request match what is shown.
    m_model = CurrentModel();
    SendData::luaCreateCharacter(name, m_model.m_Gender, m_model.m_FaceStyle, m_model.m_FaceColorStyle,
                                 m_model.m_HairStyle, m_model.m_HairColorStyle);
    CvSDKCall::API_EventLog_ClickCreateCharacter();
    if (WaitScreen* wait = WaitScreen::instance()) wait->StartWait(true, kCreateAnswerSeconds);
    m_Create->SetInteractable(false);
    // The number is raised first and handed to the timer, tying the timer to this one request.
    StartRoutine(CreateTimeOut(++m_CreateRequest));
}

// Unlocks the create button when neither a refusal nor the end of creation came in time. It waits
// in real time, so a changed time scale does not stretch it.
engine::Routine CreateV3::CreateTimeOut(int request) {
    co_await engine::WaitForSecondsRealtime(kCreateAnswerSeconds);
    // Request 1 refused raises the count to 2, and pressing create again makes it 3. The timer of
    // request 1 then finds 3 and leaves the button locked for the new request.
    if (request != m_CreateRequest || ReceiveData::ms_MigrationEnd() || !m_Create) co_return;
    m_Create->SetInteractable(true);
    engine::Log::Warning(engine::Format(
        "CreateV3: the create request got no answer within {0} s; create can be pressed again", kCreateAnswerSeconds));
}

// Shows the three hints in turn, then the effect, then step 2. The waits add up to 3 x 2 s + 0.8 s
// = 6.8 s, plus a few frame ends.
engine::Routine CreateV3::ToNext() {
    // Keeps a second name answer from starting the sequence twice. Shown looks at the node's own
    // flag, so this holds even after step 1 is hidden around it, until Step01Init hides m_End.
    if (Shown(m_End)) co_return;
    if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
    Show(m_Front, false);
    Show(m_End, true);
    for (int index = 0; index < 3; ++index) {
        if (engine::UITweener* tween = m_TweenerEnd.get()) {
            // Rewound before each hint, so the tween plays from its start for all three.
            tween->ResetToBeginning();
            tween->SetEnabled(true);
        }
        for (int k = 0; k < 3; ++k) Show(m_Hints[k], k == index);
        co_await engine::WaitForSeconds(2.0f);
        if (engine::UITweener* tween = m_TweenerEnd.get()) {
            tween->ResetToBeginning();
            tween->SetEnabled(false);
        }
        co_await engine::EndOfFrame{};
    }
    Show(m_Effect, true);
    co_await engine::WaitForSeconds(0.8f);
    Show(m_Step1, false);
    co_await engine::EndOfFrame{};
    Show(m_Step2, true);
    // The gender may differ from the one the labels were last set for, so they are set as the step
    // opens.
    SetHairHint();
}

// Puts the screen back to name entry. Hiding m_End is what lets ToNext run again; the typed name
// and the chosen looks are kept.
void CreateV3::Step01Init() {
    Show(m_Front, true);
    Show(m_End, false);
    Show(m_Step1, true);
    Show(m_Step2, false);
}

void CreateV3::BackBtn() {
    if (UIBtnReaction()) Step01Init();
}

void CreateV3::CreateBtn() {
    if (!UIBtnReaction()) return;
    CvSDKCall::API_EventLog(kCreateButtonEventID, Util::CreateJsonObjKeyValue("CreateBtn", "1"), "");
    CvSDKCall::API_EventLog_ClickCreateCharacter();
    // The create request is not sent here but by LoginCheckDone, once the login check is answered.
    Util::CheckLoginServeConnect();
    if (GlobalPlayerSetting::IsValid()) GlobalPlayerSetting::instance()->SetAutoBattle(true);
}

// Picks by the gender in m_model, so m_model.m_Gender must be up to date before this is called.
PlayerModelData& CreateV3::CurrentModel() { return m_model.m_Gender != 0 ? m_modelBoyData : m_modelGirlData; }

// Common path of the four look setters. The choice is compared with the current gender's record,
// stored in both that record and m_model, reported, and sent to the set.
void CreateV3::SetPart(EPart part, const std::string& text) {
    // Indexed by EPart, so the keys must stay in the order of its values.
    static constexpr const char* kKeys[] = {"face", "eyecolor", "hair", "haircolor"};
    const bool colour = part == EPart::Eye || part == EPart::HairColor;
    const int value = ChoiceNumber(text, colour);
    auto field = [part](PlayerModelData& m) -> std::int32_t& {
        switch (part) {
            case EPart::Face: return m.m_FaceStyle;
            case EPart::Eye: return m.m_FaceColorStyle;
            case EPart::Hair: return m.m_HairStyle;
            case EPart::HairColor: break;
        }
        return m.m_HairColorStyle;
    };
    PlayerModelData& current = CurrentModel();
    // Choosing the part already worn ends here, without an event or a model load.
    if (field(current) == value) return;
    field(m_model) = value;
    SendEvent(CreateCharacterEventLogID, kKeys[static_cast<int>(part)], text);
    field(current) = value;
    // Comes after the record is updated, since the whole record is sent and the model is rebuilt
    // from it.
    EventNote::Invoke(EventKeys::EVENT_CREATE_PLAYER, current);
    SetBtnState();
}

void CreateV3::SetFaceType(const std::string& value) { SetPart(EPart::Face, value); }
void CreateV3::SetFaceColorType(const std::string& value) { SetPart(EPart::Eye, value); }
void CreateV3::SetHairType(const std::string& value) { SetPart(EPart::Hair, value); }
void CreateV3::SetHairColorType(const std::string& value) { SetPart(EPart::HairColor, value); }

void CreateV3::SetGender(const std::string& genderType) {
    // Only "g" means female; any other text selects male.
    const int gender = genderType == "g" ? 0 : 1;
    if (gender == m_model.m_Gender) return;
    // The click handler sits on the event trigger, not on the toggle, so the lock has to be tested
    // here. It also ensures the flip below starts from unlocked gender buttons.
    if (!m_ToggleMale || !m_ToggleFemale || !m_ToggleMale->interactable() || !m_ToggleFemale->interactable()) return;
    m_model.m_Gender = gender;
    SendEvent(CreateCharacterEventLogID, "gender", genderType);
    if (gender == 0) {
        m_modelGirlData.m_Gender = 0;
        EventNote::Invoke(EventKeys::EVENT_CREATE_PLAYER, m_modelGirlData);
    } else {
        m_modelBoyData.m_Gender = 1;
        EventNote::Invoke(EventKeys::EVENT_CREATE_PLAYER, m_modelBoyData);
    }
    // Locks the gender buttons and the tabs; GenderLock calls the same function later to unlock
    // them.
    GenderBtnState();
    StartRoutine(GenderLock());
    SetBtnState();
}

engine::Routine CreateV3::GenderLock() {
    co_await engine::WaitForSeconds(kGenderLockSeconds);
    GenderBtnState();
}

// Reverses each control's state instead of setting a given one, so calls have to come in pairs:
// the first locks, the second unlocks. An odd number would leave the controls locked.
void CreateV3::GenderBtnState() {
    auto flip = [](const engine::Ref<engine::Toggle>& t) {
        if (t) t->SetInteractable(!t->interactable());
    };
    flip(m_ToggleMale);
    flip(m_ToggleFemale);
    for (const engine::Ref<engine::Toggle>& t : m_ToggleMenu) flip(t);
}

// Makes the four pages show the current gender's choices: everything is switched off first, then
// one toggle per page on. A stored hair style of 3 switches on index 2.
void CreateV3::SetBtnState() {
    for (auto* list : {&m_ToggleFace, &m_ToggleEye, &m_ToggleStyle, &m_ToggleColor})
        for (const engine::Ref<engine::Toggle>& t : *list)
            if (t) t->SetIsOn(false);
    const PlayerModelData& m = CurrentModel();
    auto on = [](std::array<engine::Ref<engine::Toggle>, 5>& list, int index) {
        // A value outside 1 to 5, such as the 0 ChoiceNumber gives for unreadable text, leaves its
        // page with nothing selected.
        if (index >= 0 && index < 5 && list[index]) list[index]->SetIsOn(true);
    };
    on(m_ToggleFace, m.m_FaceStyle - 1);
    on(m_ToggleEye, m.m_FaceColorStyle - 1);
    on(m_ToggleStyle, m.m_HairStyle - 1);
    on(m_ToggleColor, m.m_HairColorStyle - 1);
}

// Runs when step 2 opens and whenever the hair style tab switches, so after a change of gender the
// labels are right by the time that page is opened again.
void CreateV3::SetHairHint() {
    const bool girl = m_model.m_Gender == 0;
    for (int j = 0; j < 5; ++j) {
        Show(m_GirlHairStyle[j], girl);
        Show(m_BoyHairStyle[j], !girl);
    }
}

void CreateV3::ClickHairBtn(bool) { SetHairHint(); }

engine::Routine CreateV3::CreateCutscene() {
    if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
    co_await CutsceneController::Controller()->LoadCutscene(kCutscene, false, true);
    // The set is cleared only after the cutscene has loaded, so the models stay visible during the
    // load, and before it plays, so they do not stand in it.
    EventNote::Invoke(EventKeys::EVENT_CUTSCENE_CREATE);
    EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(kCutscene, true));
    if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
    Show(m_Step2, false);
    // Set after the cutscene was told to play. Set before the load, it would let Update find
    // nothing playing and leave for the main scene at once.
    m_isEnd = true;
    // With the cutscene over already, the next frame's Update loads the main scene.
    if (!CutsceneController::IsPlaying()) engine::FramePacing::StepReady();
}

}  // namespace TzUI
