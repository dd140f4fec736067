/*
 * Turns clicks on look choices into five short texts, previews them as a model, and sends them to
 * the server as numbers. Awake wires the controls to the setters, which store a text and raise
 * m_Modify; Update then starts one load through LoadModel, whose callback swaps the model and
 * clears m_Loading. CreatCharBtn either sends a create request or opens a message box that leads
 * to ChangeChar, and Refresh handles the server's reply. SetCreateType has to come before Init,
 * because Init picks the starting look and the visible controls from the mode.
 */
#include "ui/screens/appearance/CreateUI.h"

#include <vector>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/QueryDB.h"
#include "data/tables/RandomNameQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "core/UtilText.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/WindowCheck.h"
#include "world/scene/SceneController.h"

namespace TzUI {

namespace {
// A missing node gives an empty Ref instead of a failure, so callers test the result before using
// it. The root itself must not be null.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// "s03" reads 3: every "s" becomes "0".
int ColorNumber(const std::string& text) { return engine::ParseInt(engine::Replace(text, "s", "0")); }

// The size test comes first so that the indexing stays in range. "003" passes, while "006" and
// "03" are refused.
bool IsStyleText(const std::string& t) { return t.size() == 3 && t[0] == '0' && t[1] == '0' && t[2] >= '1' && t[2] <= '5'; }
bool IsColorText(const std::string& t) { return t.size() == 3 && t[0] == 's' && t[1] == '0' && t[2] >= '1' && t[2] <= '5'; }

// The text after the part that is exactly `marker`, or "".
std::string PartAfter(const std::vector<std::string>& parts, const char* marker) {
    // Writing the bound as i + 1 keeps parts[i + 1] in range and also holds for an empty list,
    // where size() - 1 would wrap around. The first match wins.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == marker) return parts[i + 1];
    return {};
}
}  // namespace

CreateUI::CreateUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// A copy takes over only the mode and gets its own ModelHelper. With a shared helper, OnDestroy of
// one screen would destroy the model the other still shows. Choices, flags and node references
// start from their defaults.
CreateUI::CreateUI(const CreateUI& other)
    : UI(other), m_CreateType(other.m_CreateType), m_modelHelper(std::make_shared<ModelHelper>()) {}

std::string CreateUI::ModelCode(const std::string& sex, const std::string& body, const std::string& face,
                                const std::string& faceColor, const std::string& hair, const std::string& hairColor) {
    // For sex "b", face "001", eye "s02", hair "003" and hair colour "s04" this gives
    // "b|2|b2002s01|f|bf001s02|h|bh003s04". TakeLook reads the same layout back, so the two must
    // change together.
    return engine::Format("{0}|2|{1}{2}|f|{3}f{4}{5}|h|{6}h{7}{8}", sex, sex, body, sex, face, faceColor, sex, hair,
                          hairColor);
}

std::string CreateUI::ModelCode() const {
    return ModelCode(m_sex, m_body, m_faceStyle, m_faceColorStyle, m_hairStyle, m_hairColorStyle);
}

void CreateUI::Awake() {
    engine::SceneObject* root = gameObject();
    if (!m_HeroModel) m_HeroModel = root->FindChild("top/area_model/camera_model");
    if (!m_RotationChar) m_RotationChar = root->FindChild("top/area_model");
    if (!m_TextName) m_TextName = Find<engine::Text>(root, "top/area_id/txt_id");
    m_inputField = Find<engine::InputField>(root, "top/area_id");
    for (int j = 1; j <= 5; ++j) {
        // Each hair button carries two nodes, one per gender. ClickHairBtn shows one set and hides
        // the other.
        m_girlhairStyle[j - 1] = root->FindChild(engine::Format("bottom/page_style/btn_style0{0}/txt_style0{1}", j, j));
        m_boyhairStyle[j - 1] = root->FindChild(engine::Format("bottom/page_style/btn_style0{0}/txt_mstyle0{1}", j, j));
    }
    engine::Ref<CreateUI> self(this);
    m_hairToggle = Find<engine::Toggle>(root, "menu/btn_style");
    if (m_hairToggle) m_hairToggle->onValueChanged.AddListener(engine::Delegate<void(bool)>(self, &CreateUI::ClickHairBtn));
    m_btnRandom = Find<engine::Button>(root, "top/btn_ random");
    if (m_btnRandom) m_btnRandom->onClick.AddListener(engine::Delegate<void()>(self, &CreateUI::RandomStyle));
    m_btnCreate = Find<engine::Button>(root, "bottom/btn_create");
    if (m_btnCreate) m_btnCreate->onClick.AddListener(engine::Delegate<void()>(self, &CreateUI::CreatCharBtn));
    // Binds one control to one setter with a fixed value. The value is held by copy, since the
    // loop's text is gone by the time of the click, and the screen is looked up through the Ref at
    // each click, so a destroyed screen is skipped.
    auto choice = [this, &self, root](const std::string& path, void (CreateUI::*method)(const std::string&),
                                      std::string value) {
        engine::Ref<engine::SceneObject> control = root->FindChild(path);
        if (!control) return;
        OnPointerClick(control.get(), [self, method, value] {
            if (CreateUI* screen = self.get()) (screen->*method)(value);
        });
    };
    choice("bottom/page_gender/btn_male", &CreateUI::SetGender, "b");
    choice("bottom/page_gender/btn_female", &CreateUI::SetGender, "g");
    for (int j = 1; j <= 5; ++j) {
        // The texts must have the exact form the fields hold, because the setters compare text to
        // detect a change. For j = 3 the face and hair style buttons pass "003", and the two
        // colour buttons pass "s03".
        choice(engine::Format("bottom/page_face/btn_face0{0}", j), &CreateUI::SetFaceType, engine::Format("00{0}", j));
        choice(engine::Format("bottom/page_eye/btn_eye0{0}", j), &CreateUI::SetFaceColorType, engine::Format("s0{0}", j));
        choice(engine::Format("bottom/page_style/btn_style0{0}", j), &CreateUI::SetHairType, engine::Format("00{0}", j));
        choice(engine::Format("bottom/page_color/btn_color0{0}", j), &CreateUI::SetHairColorType,
               engine::Format("s0{0}", j));
    }
}

void CreateUI::OnPointerClick(engine::SceneObject* control, std::function<void()> handler) {
    // The template carries the pointer-event trigger; a control without one
    // gets no choice.
    engine::Ref<engine::EventTrigger> trigger = control->GetComponent<engine::EventTrigger>();
    if (!trigger) {
        engine::Log::Error(engine::Format("CreateUI: the choice {0} has no pointer-event trigger", control->name()));
        return;
    }
    trigger->Add(engine::EventTriggerType::PointerClick, [handler](engine::BaseEventData&) { handler(); });
}

void CreateUI::Start() { StartRoutine(WaitLoaderIdle()); }

engine::Routine CreateUI::WaitLoaderIdle() {
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
}

// The routines stop before the model is released. A load callback that still arrives later finds
// no screen and destroys its model itself.
void CreateUI::OnDestroy() {
    StopAllRoutines();
    if (m_modelHelper) m_modelHelper->Destroy();
    engine::Log::Info(Util::ColorRed("CreateUI OnDestroy()"));
}

// Reads the look in the layout ModelCode writes: the part after "f" or "h" is two letters, a
// three-character style and a three-character colour. From "bf001s02" come "001" at position 2 and
// "s02" at position 5. The prefix letters are not checked.
bool CreateUI::TakeLook(const std::string& styles) {
    const std::vector<std::string> parts = engine::Split(styles, '|');
    if (parts.empty() || (parts[0] != "b" && parts[0] != "g")) return false;
    const std::string face = PartAfter(parts, "f"), hair = PartAfter(parts, "h");
    if (face.size() != 8 || hair.size() != 8) return false;
    const std::string f = face.substr(2, 3), e = face.substr(5, 3), h = hair.substr(2, 3), c = hair.substr(5, 3);
    // All four texts are checked before the first field is written, so a refused look leaves the
    // current choices complete rather than half replaced.
    if (!IsStyleText(f) || !IsColorText(e) || !IsStyleText(h) || !IsColorText(c)) return false;
    m_sex = parts[0];
    m_faceStyle = f;
    m_faceColorStyle = e;
    m_hairStyle = h;
    m_hairColorStyle = c;
    return true;
}

bool CreateUI::Init(IRequestAsset& request) {
    (void)request;
    const bool change = m_CreateType == ECreateType::eET_ChangeChar;
    if (change) {
        // A change starts from the character's own look.
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        if (me && !TakeLook(me->CharacterStyle()))
            engine::Log::Warning(engine::Format("CreateUI: the look \"{0}\" is not one of the choices; the change "
                                                "starts from the first choices",
                                                me->CharacterStyle()));
        // Built by the same function as the later comparisons, so the constant parts match and a
        // difference can only come from one of the five choices.
        m_OwnLook = ModelCode();
    }
    // The name controls are shown only in create mode, since a change sends no name.
    if (m_inputField) m_inputField->gameObject()->SetActive(!change);
    if (m_btnRandom) m_btnRandom->gameObject()->SetActive(!change);
    if (m_TextName) m_TextName->gameObject()->SetActive(!change);
    // Set before the routine starts, so Update cannot begin a second load meanwhile, and a
    // callback that came at once would not have its reset overwritten.
    m_Loading = true;
    StartRoutine(LoadModel(ModelCode()));
    return true;
}

void CreateUI::Update() {
    // A choice made during a load leaves m_Modify set until that load ends. Picking face "002" and
    // then hair "003" while loading therefore causes one further load with both. Clearing the flag
    // before the load starts lets still later choices raise it again.
    if (m_Loading || !m_Modify) return;
    m_Modify = false;
    m_Loading = true;
    StartRoutine(LoadModel(ModelCode()));
}

// Each load gets its own ModelHelper, and m_modelHelper keeps the shown model until the new one
// arrives, so the preview does not go blank in between. The code is taken by value because the
// routine can outlive the caller's string.
engine::Routine CreateUI::LoadModel(std::string code) {
    LoadingRoll::ShowWaitLoading(0.5f, 3.0f);
    auto helper = std::make_shared<ModelHelper>();
    engine::Ref<CreateUI> self(this);
    ModelHelper::Callback arrived = [self, helper](engine::Ref<engine::SceneObject> model) {
        CreateUI* screen = self.get();
        // The screen may have closed during the load. The model then has no owner, so it is
        // destroyed here.
        if (screen == nullptr || !screen->m_modelHelper || !screen->m_RotationChar) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        model->SetActive(true);
        // The old model goes first, through the helper that loaded it; only afterwards does
        // m_modelHelper take the new helper. In the reverse order, the new model would be the one
        // destroyed.
        screen->m_modelHelper->Destroy();
        if (screen->m_HeroModel) helper->AttachToCamera(screen->m_HeroModel->transform(), true, 25, -1);
        // The rotation component is added at the first model and reused afterwards, so that later
        // loads only point it at the new model.
        engine::Ref<TriggerRotationModel> rotation = screen->m_RotationChar->GetComponent<TriggerRotationModel>();
        if (!rotation) rotation = screen->m_RotationChar->AddComponent<TriggerRotationModel>();
        rotation->SetModel(model.get());
        screen->m_Loading = false;
        screen->m_modelHelper = helper;
        LoadingRoll::CloseWaitLoading();
    };
    StartRoutine(helper->LoadCharacterFunc(std::move(code), arrived));
    co_return;
}

// ---- choices ----

void CreateUI::SetGender(const std::string& gender) {
    // Picking the current value again must not raise m_Modify, or each repeated click would reload
    // the same model. The other setters follow the same rule.
    if (gender == m_sex) return;
    m_sex = gender;
    m_Modify = true;
}

void CreateUI::SetFaceType(const std::string& faceType) {
    if (faceType == m_faceStyle) return;
    engine::Log::Warning(faceType);
    m_faceStyle = faceType;
    m_Modify = true;
}

void CreateUI::SetFaceColorType(const std::string& faceColorType) {
    if (faceColorType == m_faceColorStyle) return;
    engine::Log::Warning(faceColorType);
    m_faceColorStyle = faceColorType;
    m_Modify = true;
}

void CreateUI::SetHairType(const std::string& hairType) {
    if (hairType == m_hairStyle) return;
    m_hairStyle = hairType;
    m_Modify = true;
}

void CreateUI::SetHairColorType(const std::string& hairColorType) {
    if (hairColorType == m_hairColorStyle) return;
    engine::Log::Warning(hairColorType);
    m_hairColorStyle = hairColorType;
    m_Modify = true;
}

void CreateUI::ClickHairBtn(bool bCheck) {
    // The toggle also reports being switched off, which needs no work. The gender is read at the
    // moment the toggle turns on, so the labels follow the choice made by then.
    if (!bCheck) return;
    const bool girl = m_sex == "g";
    for (int j = 0; j < 5; ++j) {
        if (m_girlhairStyle[j]) m_girlhairStyle[j]->SetActive(girl);
        if (m_boyhairStyle[j]) m_boyhairStyle[j]->SetActive(!girl);
    }
}

void CreateUI::RandomStyle() {
    const RandomNameQueryTable* names = QueryDB::RandomName();
    // Without the name table or the input field, the name stays as it is.
    if (names == nullptr || !m_inputField) return;
    m_inputField->SetText(names->GetRandom(eRN_First) + names->GetRandom(eRN_Last));
}

void CreateUI::SetCreateState(bool isInteractable) {
    if (m_btnCreate) m_btnCreate->SetInteractable(isInteractable);
}

// ---- create and change ----

void CreateUI::ParseNumbers() {
    // Turns the texts into the numbers the server calls take. Sex "g", face "003" and eye "s02"
    // become 0, 3 and 2. The fields are a snapshot: a later choice does not reach them until this
    // runs again.
    iGender = m_sex == "g" ? 0 : 1;
    iFaceStyle = engine::ParseInt(m_faceStyle);
    iHairStyle = engine::ParseInt(m_hairStyle);
    iFaceColorStyle = ColorNumber(m_faceColorStyle);
    iHairColorStyle = ColorNumber(m_hairColorStyle);
    // The third entry follows the gender, so switching gender changes this list as well as the
    // look.
    _closetList = {0, 0, iGender == 1 ? 25032 : 25033, 0};
}

// Create mode needs a name and sends at once. Change mode compares first, then lets a message box
// decide, and nothing is sent until its yes handler runs ChangeChar.
void CreateUI::CreatCharBtn() {
    using W = WindowCheck;
    const bool change = m_CreateType == ECreateType::eET_ChangeChar;
    std::string name;
    if (!change) {
        name = m_inputField ? m_inputField->text() : (m_TextName ? m_TextName->text() : std::string());
        if (name.empty()) {
            MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                        Util::GetTextIndex(ETextIndex::eTI_3012_NameIsSpace), W::EBtnType::eBT_Yes);
            return;
        }
    }
    // Must run before the comparison and the requests below, since both read the fields it fills.
    ParseNumbers();
    if (!change) {
        if (WaitScreen* wait = WaitScreen::instance()) wait->StartWait(true, 10.0f);
        SendData::luaCreateCharacter(name, iGender, iFaceStyle, iFaceColorStyle, iHairStyle, iHairColorStyle);
        CvSDKCall::API_EventLog_ClickCreateCharacter();
        return;
    }
    // While one change is unanswered, a second confirmation is ignored.
    if (m_Waiting) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    // Nothing changed: nothing to send or pay for.
    if (ModelCode() == m_OwnLook && me->ClosetList() == _closetList) {
        Close();
        return;
    }
    W::EWindowType type = W::EWindowType::eWT_CostGem;
    std::string content;
    W::ECostType costType = W::ECostType::eCT_Diamond;
    std::string cost = "0";
    std::any carrier;
    W::EventTriggerCheck yes(this, &CreateUI::ChangeChar);
    if (me->ChangeStyleTimes() == 0) {
        content = Util::GetTextIndex(ETextIndex::eTI_3152_FreeChangeStyle);
    } else {
        const int price = Util::IntParameter(EParamIndex::e230_ChangeStyleCostGem);
        cost = std::to_string(price);
        // With a price of 50, a balance of 50 can still pay, while 49 turns the yes button into
        // the way to the shop.
        if (me->Diamond() < price) {
            content = Util::GetTextIndex(ETextIndex::eTI_3001_DiamondNotEnough);
            costType = W::ECostType::eCT_None;
            yes = W::EventTriggerCheck(this, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI));
        } else {
            content = Util::GetTextIndex(ETextIndex::eTI_3109_ChangeStyle);
            // The price travels with the box and comes back as ChangeChar's argument. A free
            // change leaves the carrier empty, which counts as 0 spent.
            carrier = price;
        }
    }
    engine::Ref<CreateUI> self(this);
    // The box may arrive after this method has returned, so everything it needs is captured by
    // value. If the screen is gone by then, the box is removed, because its yes handler would have
    // no screen to act on.
    MainUI::LoadWindowUI<W>(UIName::EUI::window_default, [self, type, content, costType, cost, carrier, yes](W* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = type;
        box->m_EventTriggerCheck = yes;
        if (carrier.has_value()) box->SetCarrierObject(carrier);
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), W::ETextType::eTT_MidText, content,
                        costType, cost, W::EBtnType::eBT_YesOrNo);
    });
}

// Runs when the message box is confirmed. It relies on ParseNumbers having been run by
// CreatCharBtn, and it checks m_Waiting again because the box is answered later than the button
// press.
void CreateUI::ChangeChar(std::any carrier_obj) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (m_Waiting || !me) return;
    m_SpentCredits = 0;
    if (carrier_obj.has_value()) {
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // amount then stays 0.
        if (const int* value = std::any_cast<int>(&carrier_obj)) m_SpentCredits = *value;
    }
    // Only what changed goes to the server.
    if (ModelCode() != m_OwnLook)
        SendData::luaChangeStyle(iGender, iFaceStyle, iFaceColorStyle, iHairStyle, iHairColorStyle);
    if (me->ClosetList() != _closetList)
        SendData::luaChangeCloset(std::vector<int>(_closetList.begin(), _closetList.end()));
    m_Waiting = true;
    SetCreateState(false);
    if (WaitScreen* wait = WaitScreen::instance()) wait->StartWait(true, kAnswerSeconds);
    // The increased number marks this request, so AwaitAnswer can tell its own wait from a later
    // one.
    StartRoutine(AwaitAnswer(++m_Request));
}

engine::Routine CreateUI::AwaitAnswer(int request) {
    co_await engine::WaitForSecondsRealtime(kAnswerSeconds);
    // Ends quietly if the answer came or a newer request is running. A timer started for request 1
    // must not end the wait of request 2.
    if (!m_Waiting || request != m_Request) co_return;
    m_Waiting = false;
    SetCreateState(true);
    engine::Log::Warning(
        engine::Format("CreateUI: the appearance change got no answer within {0} s; it can be sent again", kAnswerSeconds));
}

void CreateUI::Close() { MainUI::OnDestroyTopUI(true, true); }

void CreateUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_Create_Name: SetCreateState(true); break;
        case ERefresh::eER_PlayerDataUpdate:
            // Player data can also be updated for other reasons, so the update counts as an answer
            // only while a change is pending.
            if (m_CreateType != ECreateType::eET_ChangeChar || !m_Waiting) break;
            // The server took the change.
            m_Waiting = false;
            if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
            // A free change has 0 here and reports no spending.
            if (m_SpentCredits >= 1) CvSDKCall::API_EventLog_SpentCredits(m_SpentCredits, "eCI_FreeGem", "eBSL_ChangeStyle");
            Close();
            // The screen it returns to (the profile) missed the new data while
            // this one was on top.
            if (UI* top = MainUI::GetTopUI(); top != nullptr && top != this) top->Refresh(ERefresh::eER_PlayerDataUpdate);
            break;
        case ERefresh::eER_MigrationEnd:
            // The event alone is not enough: the character counts as created only when the
            // migration flag is set too, and only in create mode.
            if (m_CreateType != ECreateType::eET_Create || !ReceiveData::ms_MigrationEnd()) break;
            CvSDKCall::API_EventLog_CreateCharacterSucceed(m_sex, m_faceColorStyle + m_hairStyle + m_hairColorStyle);
            if (WaitScreen* wait = WaitScreen::instance()) wait->StopWait();
            MainUI::OnDestroyTopUI(true, true);
            SceneController::LoadMainScene();
            break;
        default: break;
    }
}

void CreateUI::BackBtn() {
    // In change mode, going back just closes the screen and sends nothing. In create mode it loads
    // the login scene, and the screen is closed only if the main UI exists.
    if (m_CreateType == ECreateType::eET_ChangeChar) {
        MainUI::OnDestroyTopUI(true, true);
        return;
    }
    engine::SceneManager::LoadScene("Login");
    if (MainUI::main() != nullptr) MainUI::OnDestroyTopUI(true, true);
}

}  // namespace TzUI
