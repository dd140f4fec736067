/*
 * Starts, advances and ends the guided lessons. Requests by type, by screen name or from the
 * battle reach LoadNoviceTeachingDataByName, which turns the mask on and asks the loader for the
 * asset; Arrived keeps a copy and CreateInitItems builds the object that plays it. NextStep moves
 * from part to part until DestroyItems clears the lesson, marks it seen and may load the next due
 * one. Two fields gate this path: m_endTeaching is false while a lesson plays, and m_nowType holds
 * the type from request to end, so both must be reset before a lesson of another type can load.
 */
#include "tutorial/NoviceTeachingManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/ItemDB.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/NoviceTeachingUITable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "tutorial/AntiMask.h"
#include "tutorial/NoviceTeaching.h"
#include "tutorial/NoviceTeachingPart.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace {

engine::Ref<NoviceTeachingManager>& Held() {
    // The reset is registered while the static is first set up, so that happens once however often
    // Held is called. The callback calls Held itself and must therefore not run before this
    // initialiser has returned.
    static engine::Ref<NoviceTeachingManager> held = [] {
        engine::App::RegisterReset([] { Held() = nullptr; });
        return engine::Ref<NoviceTeachingManager>();
    }();
    return held;
}

std::vector<std::string>& PlayedList() {
    // Built like Held: the registration happens on first use, and after a reset the list starts
    // empty again.
    static std::vector<std::string> played = [] {
        engine::App::RegisterReset([] { PlayedList().clear(); });
        return std::vector<std::string>();
    }();
    return played;
}

// One line for the engine's log and the client's output.
void Tell(const std::string& line) {
    engine::Log::Error(line);
    if (const auto& observer = NoviceTeachingManager::TellObserver()) observer(line);
}

int CharacterId() {
    // Gives 0 when no character is loaded; CheckUINovice and CheckBattleUINovice take 0 as a
    // reason to do nothing.
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->ID() : 0;
}

std::shared_ptr<NoviceTeachingState> StateOf(ENoviceType type) {
    std::shared_ptr<NoviceTeachingStateData> data = CharacterManager::GetNoviceStateData();
    if (!data) return nullptr;
    // Empty entries are skipped and the first state of the type wins. The result points at the
    // list's own entry, so setting m_isLooked through it changes the player's record.
    for (const std::shared_ptr<NoviceTeachingState>& state : data->NoviceStateList())
        if (state && state->m_systemType == type) return state;
    return nullptr;
}

bool HoldsItemOfParameter(EParamIndex parameter) {
    int itemId = 0;
    // Without a parameter table the id stays 0 and the lookup below is made with 0. Without an
    // item database the answer is no.
    if (const ParameterQueryTable* table = QueryDB::Parameter()) table->GetIntValue(parameter, itemId);
    ItemDB* items = DB::IsValid() ? DB::instance()->ItemDB() : nullptr;
    return items != nullptr && items->GetItem(itemId) != nullptr;
}

void RemoveUnlocked(ENoviceType type) {
    if (CharacterManager* manager = CharacterManager::instance()) {
        std::vector<ENoviceType>& list = manager->CurrentUnlockNoviceList();
        // std::remove moves the kept types forward and erase cuts off the tail, so {A, T, B, T}
        // without T becomes {A, B}. Duplicates go as well, and a type that is not listed changes
        // nothing.
        list.erase(std::remove(list.begin(), list.end(), type), list.end());
    }
}

// Stretches a UI node over its parent.
void Stretch(engine::SceneObject* node) {
    auto* rect = dynamic_cast<engine::RectTransform*>(node->transform());
    if (rect == nullptr) return;
    // With the anchors on the parent's opposite corners the offsets act as margins; at zero the
    // node covers the parent exactly and follows its size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

}  // namespace

// Copies the base classes alone. The manager's own fields take their defaults, so a copy has no
// running lesson and no node references until its own StartUp looks them up.
NoviceTeachingManager::NoviceTeachingManager(const NoviceTeachingManager& other)
    : engine::Component(other), INoviceTeachingOverlay(other) {}

NoviceTeachingManager* NoviceTeachingManager::Find() {
    // The scene search runs only while nothing is held; a found manager is kept for later calls.
    // When the search finds none, the next call searches again.
    if (!Held()) Held() = engine::Object::FindObjectOfType<NoviceTeachingManager>();
    return Held().get();
}

NoviceTeachingManager* NoviceTeachingManager::Instance() {
    NoviceTeachingManager* manager = Find();
    if (manager == nullptr) engine::Log::Error("NoviceTeachingManager scirpt instance is null");
    return manager;
}

// Does not search, so it is false until Start, Find or Instance has stored a manager, even if one
// is already in the scene.
bool NoviceTeachingManager::IsValid() { return static_cast<bool>(Held()); }

const std::vector<std::string>& NoviceTeachingManager::Played() { return PlayedList(); }

std::function<void(const std::string&)>& NoviceTeachingManager::TellObserver() {
    // Returned by reference, so callers install an observer by assigning to the result. Tell tests
    // it before the call because it starts out empty.
    static std::function<void(const std::string&)> observer = [] {
        engine::App::RegisterReset([] { TellObserver() = nullptr; });
        return std::function<void(const std::string&)>();
    }();
    return observer;
}

engine::Vector2 NoviceTeachingManager::RootSize() const {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

// ---- start-up ----

void NoviceTeachingManager::Start() {
    // The first manager to register stays the held one; a second does not replace it but still
    // runs its own start-up.
    if (!Held()) Held() = engine::Ref<NoviceTeachingManager>(this);
    StartRoutine(StartUp());
}

engine::Routine NoviceTeachingManager::StartUp() {
    // The manager can be destroyed while this routine waits. The reference turns false then, which
    // is why it is tested after each co_await before a member is touched.
    engine::Ref<NoviceTeachingManager> self(this);
    engine::SceneObject* root = gameObject();
    m_guideTextObject = root->FindChild("clone_gameobject/guide_text");
    m_contentObject = root->FindChild("clone_gameobject/content");
    m_antimask = root->FindChild("clone_gameobject/antimask");
    m_uiBubble = root->FindChild("clone_gameobject/ui_bubble");
    m_draw2DLine = root->FindChild("clone_gameobject/draw2DLine");
    m_Effect70018 = root->FindChild("clone_gameobject/s70018");
    m_bluePanel = root->FindChild("clone_gameobject/blue_title");
    m_parts = root->FindChild("parts");
    m_skip = root->FindChild("skip");
    m_mask = root->FindChild("ui_mask");
    if (const std::vector<std::string> missing = MissingNodes(); !missing.empty()) {
        // Without its templates no lesson can be built: there is no manager.
        Tell(engine::Format("NoviceTeachingManager: the template lacks {0}; no tutorial runs", engine::Join(missing, ", ")));
        // Cleared only when it points here, since another manager may be the held one. Leaving now
        // also means that no event is subscribed and m_Ready stays false.
        if (Held().get() == this) Held() = nullptr;
        root->SetActive(false);
        engine::Object::Destroy(root);
        co_return;
    }
    if (m_skip) {
        // The template's skip node may come without a button, so one is added on demand. The
        // listener holds a reference instead of a bare this, so a click after the manager is gone
        // does nothing.
        engine::Ref<engine::Button> button = m_skip->GetComponent<engine::Button>();
        if (!button) button = m_skip->AddComponent<engine::Button>();
        button->onClick.AddListener([self] {
            if (self) self->ClickSkip();
        });
    }
    SkipEnable(false);
    MaskEnable(false);
    if (m_guideTextObject) m_guideTextObject->SetActive(false);
    if (m_contentObject) m_contentObject->SetActive(false);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader != nullptr && !m_imgHand) {
        // Asked for first and fetched once the loader is idle: a fetch before
        // the load would only report it missing.
        loader->RequestIcon(HAND_ICON, engine::Ref<engine::Image>());
        co_await loader->WaitLoading();
        if (!self) co_return;
        m_imgHand = loader->FetchIcon(HAND_ICON);
    }
    if (!self) co_return;
    if (loader != nullptr) co_await loader->WaitLoading();
    if (!self) co_return;
    // With an empty name this starts a lesson only if m_teachingObject is set, taking the data
    // from its writer; otherwise the call returns without effect.
    LoadNoviceTeachingDataByName("", false);
    if (loader != nullptr) co_await loader->WaitLoading();
    if (!self) co_return;
    // Subscribed last, so that a screen event cannot start a lesson before the templates and the
    // hand picture have been dealt with. m_Listening tells OnDestroy whether there is something to
    // remove.
    EventNote::Add(EventKeys::NEXT_STEP, EventNote::Message<>(this, &NoviceTeachingManager::NextStep));
    EventNote::Add(EventKeys::CHECKUINOIVCE, EventNote::Message<std::string>(this, &NoviceTeachingManager::CheckUINovice));
    m_Listening = true;
    m_Ready = true;
}

std::vector<std::string> NoviceTeachingManager::MissingNodes() const {
    std::vector<std::string> missing;
    const auto need = [&missing](const engine::Ref<engine::SceneObject>& node, const char* path) {
        // A node without a RectTransform counts as lacking, because the lesson's objects are laid
        // out as UI.
        if (!node || dynamic_cast<engine::RectTransform*>(node->transform()) == nullptr) missing.emplace_back(path);
    };
    if (dynamic_cast<engine::RectTransform*>(transform()) == nullptr) missing.emplace_back("its UI root");
    need(m_guideTextObject, "clone_gameobject/guide_text");
    need(m_contentObject, "clone_gameobject/content");
    need(m_antimask, "clone_gameobject/antimask");
    need(m_uiBubble, "clone_gameobject/ui_bubble");
    need(m_draw2DLine, "clone_gameobject/draw2DLine");
    need(m_Effect70018, "clone_gameobject/s70018");
    need(m_bluePanel, "clone_gameobject/blue_title");
    need(m_parts, "parts");
    // Tests the node first: an absent antimask is already on the list and would otherwise be named
    // twice.
    if (m_antimask && !m_antimask->GetComponent<AntiMask>()) missing.emplace_back("the AntiMask of clone_gameobject/antimask");
    return missing;
}

void NoviceTeachingManager::OnDestroy() {
    if (m_Listening) {
        // The handlers are bound to this object, so they must be removed before it goes, with the
        // same key and method as in StartUp.
        EventNote::Remove(EventKeys::NEXT_STEP, EventNote::Message<>(this, &NoviceTeachingManager::NextStep));
        EventNote::Remove(EventKeys::CHECKUINOIVCE,
                          EventNote::Message<std::string>(this, &NoviceTeachingManager::CheckUINovice));
        m_Listening = false;
    }
    if (Held().get() == this) Held() = nullptr;
}

// ---- starting ----

bool NoviceTeachingManager::CheckNoviceItem(ENoviceType type) {
    switch (type) {
        case ENoviceType::eNT_FirstRoll: {
            HeroDB* heroes = CharacterManager::GetHeroDB();
            // The first-roll lesson is for players with few heroes: with 4 it runs, with 5 it does
            // not. Without a hero database it is allowed.
            return heroes == nullptr || heroes->GetHeroNumber() < 5;
        }
        case ENoviceType::eNT_HeroLvUp: return HoldsItemOfParameter(EParamIndex::e407_NoviceLevelUp);
        case ENoviceType::eNT_HeroEquipUpGrade: return HoldsItemOfParameter(EParamIndex::e382_NoviceEquipStrengh);
        case ENoviceType::eNT_Dispatch: return HoldsItemOfParameter(EParamIndex::e383_NoviceDispatchItem);
        case ENoviceType::eNT_GemInlay: return HoldsItemOfParameter(EParamIndex::e376_NoviceGem);
        case ENoviceType::eNT_MapSelect:
            // The map-select lesson begins on the first map's first transfer
            // point, set whenever it is asked about.
            if (GlobalPlayerSetting::IsValid()) GlobalPlayerSetting::instance()->SetNowMapTransfer(CharacterId(), 1, 101);
            return true;
        default: return true;
    }
}

void NoviceTeachingManager::LoadNoviceTeachingDataByType(ENoviceType type) {
    // Refuses while another type is loading or playing. m_nowType has to be set before the call
    // below, which passes it to CheckNoviceItem.
    if (type == ENoviceType::eNT_None || m_nowType != ENoviceType::eNT_None) return;
    m_nowType = type;
    const std::string name = CharacterManager::GetNoviceTeachingNameByType(type);
    if (!name.empty()) LoadNoviceTeachingDataByName(name, false);
}

void NoviceTeachingManager::LoadNoviceTeachingDataByName(const std::string& NoviceTeachingName, bool IsUITeaching) {
    // A lesson that is playing is never replaced. One that is still loading does not stop a second
    // request here; Arrived sorts that out by dropping whichever asset comes after a lesson has
    // begun.
    if (!m_endTeaching) return;
    if (IsUITeaching) m_nowType = ENoviceType::eNT_UITeaching;
    if (m_teachingObject) {
        engine::Ref<NoviceTeachingWriter> writer = m_teachingObject->GetComponent<NoviceTeachingWriter>();
        if (!writer) return;
        // The writer's data is copied, so playing the lesson leaves the authoring object's own
        // data alone. If the writer holds none, CreateInitItems works with whatever data is
        // already set.
        if (writer->m_PartData) m_noviceTeachingData = std::make_shared<NoviceTeachingPart>(*writer->m_PartData);
        CreateInitItems();
        return;
    }
    if (NoviceTeachingName.empty()) return;
    if (!CheckNoviceItem(m_nowType)) {
        // Without its items the lesson never shows: it ends at once, marked
        // seen and reported, and the next due one is tried.
        DestroyItems();
        return;
    }
    // Turned on before the request, so the player cannot press controls during loading. Arrived or
    // DestroyItems must follow to release it.
    MaskEnable(true);
    m_TeachingName = NoviceTeachingName;
    // Kept apart from m_TeachingName, which TechingEventLog empties after each entry. This one
    // lasts until the lesson ends and is what goes into the played list.
    m_RunningName = NoviceTeachingName;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) {
        // Without a loader the lesson takes the same way as an unreadable asset, so the mask just
        // turned on is released again.
        Arrived(NoviceTeachingName, nullptr);
        return;
    }
    TechingEventLog(1);
    engine::Ref<NoviceTeachingManager> self(this);
    // The answer may come after the manager is destroyed, hence the captured reference and its
    // test. The loaded asset is copied, so the running lesson does not share its data with the
    // loader.
    loader->RequestNoviceTeaching(NoviceTeachingName, [self, NoviceTeachingName](AssetHandle asset) {
        if (!self) return;
        std::shared_ptr<NoviceTeachingPart> loaded = asset.As<NoviceTeachingPart>();
        self->Arrived(NoviceTeachingName,
                      loaded ? std::make_shared<NoviceTeachingPart>(*loaded) : std::shared_ptr<NoviceTeachingPart>());
    });
}

void NoviceTeachingManager::Arrived(const std::string& name, std::shared_ptr<NoviceTeachingPart> part) {
    if (!part) {
        // The lesson cannot be read (the loader has told why): it is passed
        // over as if the player had seen it, its mask, pause and skip button
        // released.
        Tell(engine::Format("Tutorial {0} cannot be read; it is passed over as seen", name));
        if (!m_endTeaching) return;  // another lesson plays meanwhile
        DestroyItems();
        return;
    }
    if (!m_endTeaching) return;  // another tutorial started meanwhile
    m_noviceTeachingData = std::move(part);
    CreateInitItems();
}

void NoviceTeachingManager::CreateInitItems() {
    if (!m_noviceTeachingData) return;
    // From here on the lesson counts as playing: LoadNoviceTeachingDataByName refuses new ones and
    // late assets are dropped until m_endTeaching is true again.
    m_nowExecutePart = 0;
    m_endTeaching = false;
    // An object left from an earlier lesson goes at once, so that two part objects never stand
    // below the parent together.
    if (m_generateObject) engine::Object::DestroyImmediate(m_generateObject.get());
    m_generateObject = engine::SceneObject::Create(engine::Format("Part{0}", 1), m_parts ? m_parts->transform() : transform());
    // Must come before Stretch, which does nothing on a node without a RectTransform.
    m_generateObject->AddComponent<engine::RectTransform>();
    Stretch(m_generateObject.get());
    m_generateObject->transform()->SetLocalScale(engine::Vector3::one());
    m_generateObject->transform()->SetLocalPosition(engine::Vector3());
    m_noviceTeaching = m_generateObject->AddComponent<NoviceTeaching>();
    m_noviceTeaching->m_manager = engine::Ref<NoviceTeachingManager>(this);
    ShowSkipForPart();
    MaskEnable(true);
    StartParts();
}

void NoviceTeachingManager::StartParts() {
    if (!m_noviceTeaching || !m_noviceTeachingData) return;
    // With no parts, index 0 is already out of range. NextStep raises it to 1, finds 1 < 0 false
    // and ends the lesson in the usual way.
    if (m_nowExecutePart < 0 || m_nowExecutePart >= static_cast<int>(m_noviceTeachingData->m_teachingGroupDatas.size())) {
        // A tutorial without parts ends as it starts.
        NextStep();
        return;
    }
    m_noviceTeaching->m_partData = m_noviceTeachingData->m_teachingGroupDatas[m_nowExecutePart];
    // The player's data is set before its routine starts. The routine belongs to the manager, so
    // StopAllRoutines in NextStep and RemoveAll ends it too.
    StartRoutine(m_noviceTeaching->GenerateItems());
}

void NoviceTeachingManager::ShowSkipForPart() {
    // The button shows only if the lesson's data permits skipping, and never during the battle
    // lesson.
    SkipEnable(!m_IsBattleTeach && m_noviceTeachingData && m_noviceTeachingData->m_skip);
}

// ---- running ----

void NoviceTeachingManager::NextStep() {
    // Stops a generation still under way for the old part, so it cannot add items while the next
    // part is set up.
    StopAllRoutines();
    if (!m_noviceTeachingData) return;
    ++m_nowExecutePart;
    if (m_generateObject) m_generateObject->SetName(engine::Format("Part{0}", m_nowExecutePart + 1));
    // The same object and player serve the whole lesson. With three parts the index goes 0, 1, 2
    // and the object is renamed Part2 and Part3; the third call makes it 3, which falls through to
    // the ending below.
    if (m_nowExecutePart < static_cast<int>(m_noviceTeachingData->m_teachingGroupDatas.size())) {
        if (m_noviceTeaching) m_noviceTeaching->m_partData = m_noviceTeachingData->m_teachingGroupDatas[m_nowExecutePart];
        ShowSkipForPart();
        MaskEnable(true);
        if (m_noviceTeaching) m_noviceTeaching->ResetState(true);
        return;
    }
    TechingEventLog(3);
    if (!m_RunningName.empty()) PlayedList().push_back(m_RunningName);
    // The name and m_endTeaching are settled before DestroyItems, since that may start the next
    // lesson at once, which sets a new name and is refused while m_endTeaching is false.
    m_RunningName.clear();
    m_endTeaching = true;
    if (m_noviceTeaching) m_noviceTeaching->ResetState(false);
    DestroyItems();
}

void NoviceTeachingManager::DestroyItems() {
    // Kept in a local because m_nowType is reset below, while the type is still needed for
    // marking, reporting and removal.
    const ENoviceType type = m_nowType;
    CvSDKCall::API_EventLog_cvTutorial_complete(engine::EnumName(type));
    if (type == ENoviceType::eNT_MissionKasina) {
        // The setting is switched on before the event, so that whoever answers the event finds
        // auto path finding enabled.
        if (GlobalPlayerSetting::IsValid()) GlobalPlayerSetting::instance()->SetAutoPathFind(true);
        EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
    }
    if (m_endTeaching && m_noviceTeaching) m_noviceTeaching->gameObject()->SetActive(false);
    if (m_generateObject) engine::Object::Destroy(m_generateObject.get());
    // Both references are dropped now, so a lesson chained further down builds its own object and
    // does not touch this one.
    m_generateObject = nullptr;
    m_noviceTeaching = nullptr;
    RemoveUnlocked(type);
    // A type without a stored state is neither marked nor reported. With a NoviceStart in the
    // scene it is marked locally but not sent.
    if (std::shared_ptr<NoviceTeachingState> state = StateOf(type)) {
        state->m_isLooked = true;
        if (NoviceStart::Instance() == nullptr) SendData::luaNoviceLooked(type);
    }
    m_noviceTeachingData.reset();
    // Has to precede the chaining, because LoadNoviceTeachingDataByType returns at once while a
    // type is set.
    m_nowType = ENoviceType::eNT_None;
    const ENoviceType next =
        NoviceStart::Instance() == nullptr ? CharacterManager::GetCanUseNoviceTeaching() : ENoviceType::eNT_None;
    // Holds for one ending: CheckUINovice and CheckBattleUINovice set it so that their lesson is
    // not followed by another, and it is cleared here. When a due type is loaded instead, the
    // early return leaves the mask and skip button to the new lesson.
    if (m_DontCheckNext) {
        m_DontCheckNext = false;
    } else if (next != ENoviceType::eNT_None && !m_IsBattleTeach) {
        LoadNoviceTeachingDataByType(next);
        return;
    }
    MaskEnable(false);
    SkipEnable(false);
    // Undoes the pause from CheckBattleUINovice. This also runs when the battle lesson could not
    // be read, so the battle goes on in that case too.
    if (m_IsBattleTeach) {
        EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
        m_IsBattleTeach = false;
    }
}

void NoviceTeachingManager::ClickSkip(engine::PointerEventData& eventData) {
    (void)eventData;
    ClickSkip();
}

void NoviceTeachingManager::ClickSkip() {
    // Skipping the level-up lesson also skips the equipment upgrade lesson. This must happen
    // before DestroyItems picks the next due type, or the upgrade lesson could start straight
    // after the skip.
    if (m_nowType == ENoviceType::eNT_HeroLvUp) {
        if (std::shared_ptr<NoviceTeachingState> equip = StateOf(ENoviceType::eNT_HeroEquipUpGrade))
            equip->m_isLooked = true;
        SendData::luaNoviceLooked(ENoviceType::eNT_HeroEquipUpGrade);
        RemoveUnlocked(ENoviceType::eNT_HeroEquipUpGrade);
    }
    // When the main menu is the top screen, a skip also does what its home button does; other
    // screens stay as they are.
    if (TzUI::UI* top = TzUI::MainUI::GetTopUI(); top != nullptr && top->gameObject()->name() == "ui_menu")
        if (auto* hub = dynamic_cast<TzUI::MainMenu*>(top)) hub->HomeBtnClick();
    if (!m_RunningName.empty()) PlayedList().push_back(m_RunningName + " skipped");
    m_RunningName.clear();
    // Set first for the same reason as in NextStep: DestroyItems may load the next lesson, which
    // needs m_endTeaching to be true.
    m_endTeaching = true;
    DestroyItems();
    TechingEventLog(2);
}

void NoviceTeachingManager::NoviceLooked(ENoviceType type) { SendData::luaNoviceLooked(type); }

void NoviceTeachingManager::CheckUINovice(std::string uiName) {
    if (CharacterId() == 0 || m_nowType != ENoviceType::eNT_None) return;
    std::shared_ptr<NoviceTeachingUITable> table = CharacterManager::GetUINoviceTable();
    std::shared_ptr<NoviceTeachingUIRow> row = table ? table->GetUINoviceByName(uiName) : nullptr;
    if (!row || !GlobalPlayerSetting::IsValid()) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    settings->EnsureUINoviceStatus();
    if (settings->GetUINoviceStatus(row->m_TypeID)) return;
    // Recorded before the lesson loads, so the screen counts as taught even if the asset turns out
    // unreadable or the player skips it.
    settings->UpdateUINoviceStatus(row->m_TypeID, true);
    m_DontCheckNext = true;
    LoadNoviceTeachingDataByName(row->m_noviceName, true);
}

void NoviceTeachingManager::CheckBattleUINovice() {
    if (CharacterId() == 0 || m_nowType != ENoviceType::eNT_None) return;
    std::shared_ptr<NoviceTeachingUITable> table = CharacterManager::GetUINoviceTable();
    std::shared_ptr<NoviceTeachingUIRow> row = table ? table->GetUINoviceByName(kBattleScreen) : nullptr;
    if (!row || !GlobalPlayerSetting::IsValid()) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    settings->EnsureUINoviceStatus();
    if (settings->GetUINoviceStatus(row->m_TypeID)) return;
    EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
    settings->UpdateUINoviceStatus(row->m_TypeID, true);
    // Both flags must be set before the load. If no loader exists, the load runs through Arrived
    // into DestroyItems within this call, and only a set m_IsBattleTeach makes it lift the pause.
    m_IsBattleTeach = true;
    m_DontCheckNext = true;
    LoadNoviceTeachingDataByName(row->m_noviceName, true);
}

bool NoviceTeachingManager::CheckEnterTeachingMap() const {
    if (!isActiveAndEnabled()) return false;
    // False only when map 1010 has been seen and the level-up lesson is unlocked as well; with
    // just one of the two the result is still true.
    return !(CharacterManager::IsNovicelooked(ENoviceType::eNT_Map1010) &&
             CharacterManager::IsNoviceUnlock(ENoviceType::eNT_HeroLvUp));
}

bool NoviceTeachingManager::IsFinishEnterTeachingMap() const {
    return CharacterManager::IsNovicelooked(ENoviceType::eNT_MapSelect) && isActiveAndEnabled();
}

void NoviceTeachingManager::RemoveAll() {
    // Routines stop before the objects they work on are destroyed. Unlike DestroyItems this marks
    // nothing seen, sends nothing and starts no further lesson.
    StopAllRoutines();
    if (m_generateObject) engine::Object::Destroy(m_generateObject.get());
    if (m_teachingObject) engine::Object::Destroy(m_teachingObject.get());
    m_generateObject = nullptr;
    m_noviceTeaching = nullptr;
    m_teachingObject = nullptr;
    MaskEnable(false);
    SkipEnable(false);
    m_endTeaching = true;
    m_nowType = ENoviceType::eNT_None;
    m_noviceTeachingData.reset();
}

void NoviceTeachingManager::HideAllItems() {
    if (m_noviceTeaching) m_noviceTeaching->HideAllItems();
}

void NoviceTeachingManager::MaskEnable(bool enable) {
    // The mask and the skip button are optional in the template, so a lesson also runs without
    // them.
    if (m_mask) m_mask->SetActive(enable);
}

void NoviceTeachingManager::SkipEnable(bool enable) {
    if (m_skip) m_skip->SetActive(enable);
}

void NoviceTeachingManager::TechingEventLog(int state) {
    // The ordered type keeps the keys as inserted, id before action. The state is sent as text, so
    // 1 becomes "1".
    nlohmann::ordered_json entry;
    entry["id"] = m_TeachingName;
    entry["action"] = std::to_string(state);
    CvSDKCall::API_EventLog(302, entry.dump(), "");
    m_TeachingName.clear();
}

bool NoviceMaskBlocker::IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    const NoviceTeachingManager* manager = gameObject()->GetComponentInParent<NoviceTeachingManager>(true).get();
    // True keeps the tap on the blocker, false lets it through to the controls beneath. While a
    // lesson is loading m_endTeaching is still true, so taps are held.
    if (manager == nullptr || manager->m_endTeaching) return true;
    const NoviceTeaching* player = manager->Teaching();
    // During a lesson taps pass only while the player's m_generateItem is set; without a player
    // they stay blocked.
    return player == nullptr || !player->m_generateItem;
}

// ---- authoring ----

NoviceStart* NoviceStart::Instance() { return engine::Object::FindObjectOfType<NoviceStart>().get(); }

void NoviceTeachingWriter::Awake() {
    // Data that was assigned before Awake is kept; an empty tutorial is made only if there is
    // none.
    if (!m_PartData) m_PartData = std::make_shared<NoviceTeachingPart>();
    gameObject()->SetName("NoviceTeachingWriter");
}
