/*
 * Runs one dialog group from preload to close. preLoad queues the assets, InitDialogData finds the
 * rows and fills the model pool, and ShowDialog puts up line m_nowIndex. From then on Update types
 * the text, and NextDialog, reached by a tap or a timed Invoke, raises the event of the line it
 * leaves and shows the next one. m_txtCount holds how much of m_textContext is visible, and
 * m_waiting says that a timed NextDialog is pending. Each ending goes through EndOfDialog, which
 * closes the screen and then runs EndCallback.
 */
#include "ui/screens/dialog/DialogUI.h"

#include <algorithm>
#include <memory>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/actors/ResourceUtil.h"
#include "presentation/staging/CutsceneNameData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "ui/framework/MainUI.h"
#include "world/EventRequirement.h"
#include "world/field/JoyStick.h"
#include "world/field/PlayerActor.h"

namespace TzUI {

namespace {

// An unmatched path gives an empty Ref, so the members filled from here have to be tested before
// use.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, std::string_view path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// The name before "$" when the text has exactly two parts, else the text.
std::string CutAtDollar(const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, "$");
    return parts.size() == 2 ? parts[0] : text;
}

}  // namespace

// ---- preload ----

std::vector<std::string> DialogUI::preLoad(int nDialogGroupID) {
    // Without a loader the request stays null and nothing is queued, but the actors are still
    // announced and the cutscene names still collected.
    std::vector<std::string> cutscenes;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    std::shared_ptr<IAsyncRequestLoad> request = loader != nullptr ? loader->AsyncRequestLoad(false) : nullptr;
    const DialogQueryTable* table = QueryDB::Dialog();
    const DialogQueryTable::DialogGroup* rows = table != nullptr ? table->GetDataByGroup(nDialogGroupID) : nullptr;
    if (rows == nullptr) return cutscenes;
    // Rows are looked up by sequence number from 1, and the first number without a row ends the
    // scan, so a group has to be numbered without gaps.
    for (int i = 1; i <= static_cast<int>(rows->size()); ++i) {
        const DialogQueryRow* const* found = rows->get(i);
        if (found == nullptr || *found == nullptr) break;
        const DialogQueryRow& row = **found;
        for (const SubDialogData& slot : row.m_SubDialogData) {
            if (!slot.m_Model.empty()) {
                const std::string name = CutAtDollar(slot.m_Model);
                // Both "b" and "m" names are biology models stored under "m": "b012$80" is cut to
                // "b012" and queued as "m012". LoadModel has to derive the same asset name, or the
                // queued model is not the one it asks for. A name that is empty after the cut
                // matches no branch and ends in the error log.
                if (name[0] == 'b' || name[0] == 'm') {
                    const std::string asset = engine::Replace(name, "b", "m");
                    if (request) request->AddBiology(asset);
                    EventNote::Invoke(EventKeys::ADD_DIALOG_ACTOR, asset);
                    engine::Log::Info("DialogUI preLoad = " + asset);
                } else if (name[0] == 'h') {
                    const std::string asset = engine::Replace(name, "h", "m");
                    if (request) request->AddHero(asset);
                    EventNote::Invoke(EventKeys::ADD_DIALOG_ACTOR, asset);
                    engine::Log::Info("DialogUI preLoad = " + asset);
                } else if (name == "char") {
                    // The player's own model is neither put on the batch nor announced with
                    // ADD_DIALOG_ACTOR.
                    ResourceUtil::LoadMainChar();
                } else {
                    engine::Log::Error("DialogUI preLoad error  " + name);
                }
            }
            if (!slot.m_Effect.empty()) {
                const std::string effect = CutAtDollar(slot.m_Effect);
                if (request) request->AddEffect(effect);
                engine::Log::Info("DialogUI preLoad = " + effect);
            }
        }
        if (!row.m_Background.empty() && request) request->AddIcon(row.m_Background);
        // Cutscenes are not queued here; their names go back to the caller, which has to load them
        // before the dialog opens. A name used by two rows appears twice.
        if (!row.m_cutsceneName.empty()) cutscenes.push_back(row.m_cutsceneName);
    }
    return cutscenes;
}

// ---- set-up ----

void DialogUI::Awake() {
    engine::SceneObject* root = gameObject();
    m_TextName = Find<engine::Text>(root, "background/txt_name");
    m_TextDialog = Find<engine::Text>(root, "background/area_dialog/txt_dialog");
    m_CameraModel = root->FindChild("area_model/camera_model");
    if (engine::Ref<engine::RectTransform> picture = Find<engine::RectTransform>(root, "area_model/img_model"))
        picture->SetSizeDelta(engine::Vector2(1280.0f, 1280.0f));
    m_BtnSkip = Find<engine::Button>(root, "background/area_dialog/btn_skip");
    m_BG = Find<engine::Image>(root, "img_bg");
    m_BtnAuto = Find<engine::Button>(root, "background/area_dialog/btn_auto");
    m_AutoImg.clear();
    // Gives speed01 to speed03 at indices 0 to 2, so an icon's index equals its SpeedState value.
    // A node that is not found still takes its place, which keeps the others aligned.
    for (int i = 1; i <= 3; ++i) m_AutoImg.push_back(root->FindChild(engine::Format("background/area_dialog/btn_auto/speed{0:D2}", i)));
    if (m_BtnSkip) m_BtnSkip->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &DialogUI::ClickSkip));
    if (m_BtnAuto) m_BtnAuto->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &DialogUI::ClickAuto));
    // Invoke and CancelInvoke find the method by this string, so the three spellings have to stay
    // the same.
    RegisterMethod("NextDialog", &DialogUI::NextDialog);
}

bool DialogUI::Init(IRequestAsset& request) {
    (void)request;
    return true;
}

// Must run after DialogGroupID is set and before ShowDialog. The speed is restored before the rows
// are looked up, and all models are loaded here so that changing lines only moves them.
bool DialogUI::InitDialogData() {
    // The clamp keeps the cast within the enum: a stored 5 becomes 2, a stored -1 becomes 0.
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance())
        m_speedstate = static_cast<SpeedState>(std::clamp(setting->DialogSpeedState(), 0, 2));
    for (size_t i = 0; i < m_AutoImg.size(); ++i)
        if (engine::SceneObject* icon = m_AutoImg[i].get()) icon->SetActive(static_cast<int>(i) == static_cast<int>(m_speedstate));
    SetSpeed();
    const DialogQueryTable* table = QueryDB::Dialog();
    m_dialogData = table != nullptr ? table->GetDataByGroup(DialogGroupID) : nullptr;
    if (m_dialogData == nullptr) {
        engine::Log::Error("[DialogUI]: DialogUI find Dialog GroupID Error. Group ID :" + std::to_string(DialogGroupID));
        // The false result tells the caller not to go on to ShowDialog. Nothing on this path calls
        // EndCallback.
        MainUI::OnDestroyErrorUI(UIName::EUI::ui_dialog);
        return false;
    }
    for (int i = 1; i <= static_cast<int>(m_dialogData->size()); ++i)
        if (const DialogQueryRow* row = Row(i)) LoadModel(*row);
    return true;
}

// Sets the typing rate that Update halves before use. The 0 for eSpeed01 is not used for typing,
// because Update handles that state before it reads m_speed.
void DialogUI::SetSpeed() {
    switch (m_speedstate) {
        case SpeedState::eSpeed01:
            m_speed = 0.0f;
            break;
        case SpeedState::eSpeed02:
            m_speed = 1.0f;
            break;
        case SpeedState::eSpeed03: {
            float speed = 0.0f;
            if (const ParameterQueryTable* parameters = QueryDB::Parameter())
                parameters->GetFloatValue(EParamIndex::e394_DialogTextSpeed03, speed);
            m_speed = speed;
            break;
        }
    }
}

// ---- showing ----

void DialogUI::ShowDialog(bool _endReleaseModel) {
    if (PlayerActor* avatar = DataRepository::GetFirstData<PlayerActor>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene))
        if (JoyStick* stick = avatar->JoyStickVar()) stick->SetJoyStickActive(false);
    EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
    // Set before SetNowDialog, which may end the dialog at once and clear the flag through
    // EndOfDialog; in the other order a finished dialog would be marked as showing.
    DialogShow = true;
    SetNowDialog(m_nowIndex);
    m_EndReleaseModel = _endReleaseModel;
}

// Folds three cases into one null: no group loaded, no such sequence number, and a null row stored
// under it.
const DialogQueryRow* DialogUI::Row(int index) const {
    if (m_dialogData == nullptr) return nullptr;
    const DialogQueryRow* const* row = m_dialogData->get(index);
    return row != nullptr ? *row : nullptr;
}

// Keeps the last key met while iterating, so it relies on the group running in ascending order.
// Gives 0 when there is no group or it is empty.
int DialogUI::GetLastDialogNo() const {
    int last = 0;
    if (m_dialogData != nullptr)
        for (const auto& [sequence, row] : *m_dialogData) {
            (void)row;
            last = sequence;
        }
    return last;
}

void DialogUI::SetNowDialog(int index) {
    // Parks all models first, so the speakers of the previous line are gone even when this line
    // has none.
    ResetModel();
    const DialogQueryRow* row = Row(index);
    // Cutscenes are handled before the end test, so a last row without text can still start or
    // resume one while the dialog closes.
    if (row != nullptr) {
        if (!row->m_cutsceneName.empty())
            EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(row->m_cutsceneName, true));
        else if (row->m_cutsceneFlag == 1)
            EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
    }
    if (row == nullptr || (index == GetLastDialogNo() && row->m_Context.empty())) {
        EndOfDialog();
        return;
    }
    if (m_TextName) m_TextName->SetText(ChangeContext(row->m_CharName));
    // The full text is kept aside and the label cleared, because Update reveals it. m_txtCount
    // must already be 0 here, which NextDialog sees to.
    m_textContext = ChangeContext(row->m_Context);
    if (m_TextDialog) m_TextDialog->SetText(std::string());
    // A row without a background leaves the previous picture in place.
    if (!row->m_Background.empty() && m_BG)
        if (ILoadAdapter* loader = ResourceLoader::Adapter()) m_BG->SetSprite(loader->FetchIcon(row->m_Background));
    SetModel(*row);
}

std::string DialogUI::ChangeContext(const std::string& text) {
    // Without character data "%n%" is replaced by nothing and "%s%" by text 733.
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::string out = engine::Replace(text, "%n%", me ? me->Name() : std::string());
    if (out.find("%s%") != std::string::npos) {
        const bool princess = me && me->Gender() == 0;
        out = engine::Replace(out, "%s%",
                              Util::GetTextIndex(princess ? ETextIndex::eTI_734_Princess : ETextIndex::eTI_733_Prince));
    }
    return out;
}

void DialogUI::ShowText(int count) {
    // The count is in UTF-16 units, so it has to come from Utf16Length and not from the string's
    // byte size.
    if (m_TextDialog) m_TextDialog->SetText(engine::Utf16Substring(m_textContext, 0, count));
}

void DialogUI::Update() {
    if (!DialogShow) return;
    const int length = engine::Utf16Length(m_textContext);
    if (m_speedstate == SpeedState::eSpeed01) {
        // Manual speed shows the whole line in one step. Raising m_txtCount to the length makes
        // later Updates skip the label until a new line resets it.
        if (static_cast<int>(m_txtCount) < length) {
            m_txtCount = static_cast<float>(length);
            ShowText(length);
        }
        return;
    }
    // Keeps NextDialog from being scheduled again on each Update while one is pending.
    if (m_waiting) return;
    if (static_cast<int>(m_txtCount) >= length) {
        Invoke("NextDialog", AUTO_NEXT_SECONDS);
        m_waiting = true;
        return;
    }
    // At m_speed 1 each Update adds 0.5, so a ten-character line is complete after 20 Updates and
    // the 21st starts the wait. The fraction has to be kept in m_txtCount, since a truncated 0.5
    // would never grow. The min covers a step that passes the end.
    m_txtCount += m_speed * (1.0f / SPEED_NORMALIZE);
    ShowText(std::min(static_cast<int>(m_txtCount), length));
}

void DialogUI::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!DialogShow) return;
    if (m_speedstate != SpeedState::eSpeed01) {
        const int length = engine::Utf16Length(m_textContext);
        // While text is still being typed, a tap only completes it; it takes another tap, or the
        // timer, to go on.
        if (!m_waiting && static_cast<int>(m_txtCount) < length) {
            m_txtCount = static_cast<float>(length);
            ShowText(length);
            return;
        }
        // The timed call has to be withdrawn, or it would fire during the next line and skip it.
        if (m_waiting) CancelInvoke("NextDialog");
    }
    NextDialog();
}

void DialogUI::NextDialog() {
    // The count is reset before the new text is set, so typing starts from its first character.
    // The event is raised before the index moves, because it belongs to the line being left.
    m_txtCount = 0.0f;
    ExecuteDialogEvent(m_nowIndex);
    ++m_nowIndex;
    SetNowDialog(m_nowIndex);
    m_waiting = false;
    AudioMgr::PlayOneShot("uisound003");
}

void DialogUI::ExecuteDialogEvent(int index) {
    const DialogQueryRow* row = Row(index);
    if (row == nullptr) return;
    auto request = std::make_shared<EventRequirement>(row->m_eventNo, 0.0f);
    // While a cutscene plays the event goes out under a different key, so a listener has to know
    // both. The row's number is passed on whatever its value.
    EventNote::Invoke(CutsceneController::IsPlaying() ? EventKeys::CUTSCENE_WORLD_EVENT : EventKeys::EVENT_TRIGGER,
                      request);
}

void DialogUI::ClickSkip() {
    if (m_dialogData != nullptr && m_dialogData->size() == 1) {
        ExecuteDialogEvent(1);
    } else if (m_dialogData != nullptr) {
        for (const auto& [sequence, row] : *m_dialogData) {
            (void)row;
            if (sequence >= m_nowIndex) ExecuteDialogEvent(sequence);
        }
    }
    EventNote::Invoke(EventKeys::STOP_CUTSCENE);
    EndOfDialog();
}

void DialogUI::ClickAuto() {
    for (const auto& icon : m_AutoImg)
        if (icon) icon->SetActive(false);
    // Cycles 0, 1, 2 and back to 0. m_txtCount is left alone, so a half-typed line goes on from
    // where it was.
    m_speedstate = static_cast<SpeedState>((static_cast<int>(m_speedstate) + 1) % 3);
    const auto index = static_cast<size_t>(m_speedstate);
    if (index < m_AutoImg.size() && m_AutoImg[index]) m_AutoImg[index]->SetActive(true);
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance())
        setting->SetDialogSpeedState(static_cast<int>(m_speedstate));
    SetSpeed();
}

void DialogUI::EndOfDialog() {
    // Cleared first, so Update and taps do nothing from here on.
    DialogShow = false;
    if (DataRepository::GetFirstData<IRepositoryAble>(EDataRespositoryKey::eDRT_NoviceTechBattle) != nullptr)
        MainUI::DestroyUI(UIName::EUI::ui_dialog);
    else
        MainUI::OnDestroyTopUI(true, true);
    if (EndCallback) {
        // Moved out and cleared before the call, so the callback runs at most once and may set a
        // new EndCallback without it being wiped afterwards.
        std::function<void()> callback = std::move(EndCallback);
        EndCallback = nullptr;
        callback();
    }
}

void DialogUI::OnDestroy() {
    ReleaseModels();
}

// ---- opening ----

void DialogOpener::ShowDialog(int group, std::function<void()> onEnd, std::function<void(DialogUI*)> onOpen) {
    MainUI::LoadUI<DialogUI>(UIName::EUI::ui_dialog, false,
                             [group, onEnd = std::move(onEnd), onOpen = std::move(onOpen)](DialogUI* dialog) {
                                 if (dialog == nullptr) return;
                                 // The order matters: InitDialogData reads the group number, and
                                 // ShowDialog can end the dialog at once, so EndCallback has to be
                                 // in place before it.
                                 dialog->DialogGroupID = group;
                                 if (onEnd) dialog->EndCallback = onEnd;
                                 MainUI::SetUI(dialog);
                                 if (dialog->InitDialogData()) dialog->ShowDialog(false);
                                 if (onOpen) onOpen(dialog);
                             });
}

engine::Routine DialogOpener::PreloadAndShow(int group) {
    const std::vector<std::string> cutscenes = DialogUI::preLoad(group);
    // The queued batch finishes first, then the cutscenes load one at a time. Both come before
    // ShowDialog because the first line may already start a cutscene.
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    for (const std::string& name : cutscenes)
        if (CutsceneController* player = CutsceneController::Controller()) co_await player->LoadCutscene(name, false, true);
    ShowDialog(group, nullptr);
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
}

}  // namespace TzUI
