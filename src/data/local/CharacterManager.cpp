/*
 * Runs the manager from creation to finalisation and routes static calls either to the player data
 * or to its own fields. Player data getters ask the store on each call and answer null, or 0 for
 * the team index, when it is absent. Static calls that need the manager's own fields go through
 * Live(), which answers null once OnFinalize has raised its flag. AddHero and UpdateChatState
 * first update the player data and then bring GlobalPlayerSetting in line with it.
 */
#include "data/local/CharacterManager.h"

#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/CharacterManager_Shared.h"
#include "data/local/CountdownManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IFieldWorld.h"
#include "data/local/PointManager.h"
#include "data/local/RankManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/ChatData.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SystemLockData.h"
#include "data/player/TeamDB.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/NoviceTeachingUITable.h"
#include "data/tables/SystemLockTable.h"
#include "engine/App.h"

// The singleton's life, store access, its own state and the chat; the other
// operations are in CharacterManager_<Concern>.cpp.

using namespace character_manager_detail;

// ---- lifecycle ----

CharacterManager::CharacterManager()
    : m_RankManager(std::make_shared<::RankManager>()), m_PointManager(std::make_shared<::PointManager>()) {}

CharacterManager::~CharacterManager() = default;

void CharacterManager::OnInitialize() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The mission and countdown managers are set here, not in the constructor, so both pointers
    // are empty until initialisation has run; the rank and point managers exist from construction.
    m_missionManager = Service<IFieldWorld>::Get().NewMissionManager();
    // Attached to the manager's own game object, so it also survives scene loads.
    m_CountdownMgr = gameObject()->AddComponent<::CountdownManager>();
}

namespace {

// Set once the singleton has been finalised (destroyed, or the application
// quit): from then on it is gone and not made again.
struct FinalizedFlag {
    bool finalized = false;
};
bool& Finalized() { return Resettable<FinalizedFlag>::Get().finalized; }

}  // namespace

void CharacterManager::OnFinalize() {
    MonoSingleton<CharacterManager>::OnFinalize();
    m_missionManager = nullptr;
    // Until this line Live() still asks instance(); from here on it answers null, and the static
    // calls built on it fall back to their neutral results.
    Finalized() = true;
}

// The flag is tested before instance() is called, because instance() makes the singleton on first
// use and would otherwise be asked for one after finalisation.
CharacterManager* CharacterManager::Live() { return Finalized() ? nullptr : instance(); }

::CountdownManager* CharacterManager::CountdownMgr() const { return m_CountdownMgr.get(); }

// ---- store access ----

std::shared_ptr<::CharData> CharacterManager::GetCharData() {
    ::CharDB* store = Store();
    return store != nullptr ? store->CharData() : nullptr;
}

::HeroDB* CharacterManager::GetHeroDB() { return DB::instance() ? DB::instance()->HeroDB() : nullptr; }
::GuildDB* CharacterManager::GetGuildDB() { return DB::instance() ? DB::instance()->GuildDB() : nullptr; }
::FriendDB* CharacterManager::GetFriendDB() { return DB::instance() ? DB::instance()->FriendDB() : nullptr; }
::DailyActivityDB* CharacterManager::GetDailyActivityDB() {
    // Asks DB and not Live(), so the lookup does not depend on whether this manager has been
    // finalised.
    return DB::instance() ? DB::instance()->DailyActivityDB() : nullptr;
}
::AchievementDB* CharacterManager::GetAchievementDB() {
    return DB::instance() ? DB::instance()->AchievementDB() : nullptr;
}

std::shared_ptr<::ActiviesData> CharacterManager::GetActiviesData() {
    ::CharDB* store = Store();
    return store != nullptr ? store->ActiviesData() : nullptr;
}

std::shared_ptr<::HeroAssignedData> CharacterManager::GetHeroAssignedData() {
    ::CharDB* store = Store();
    return store != nullptr ? store->HeroAssignedData() : nullptr;
}

std::shared_ptr<::SystemLockData> CharacterManager::GetSystemLockData() {
    ::CharDB* store = Store();
    return store != nullptr ? store->SystemLockData() : nullptr;
}

std::shared_ptr<::SystemLockTable> CharacterManager::GetSystemLockTable() {
    ::CharDB* store = Store();
    return store != nullptr ? store->LockTable() : nullptr;
}

std::shared_ptr<::NoviceTeachingStateData> CharacterManager::GetNoviceStateData() {
    ::CharDB* store = Store();
    return store != nullptr ? store->NoviceStateData() : nullptr;
}

std::shared_ptr<::NoviceTeachingTable> CharacterManager::GetNoviceTable() {
    ::CharDB* store = Store();
    return store != nullptr ? store->NoviceTable() : nullptr;
}

std::shared_ptr<::NoviceTeachingUITable> CharacterManager::GetUINoviceTable() {
    ::CharDB* store = Store();
    return store != nullptr ? store->UINoviceTable() : nullptr;
}

std::shared_ptr<::TeamData> CharacterManager::GetTeamData(int index) {
    ::TeamDB* teams = DB::instance() ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->GetTeamData(index) : nullptr;
}

int CharacterManager::GetNowTeamIndex() {
    ::TeamDB* teams = DB::instance() ? DB::instance()->TeamDB() : nullptr;
    // The fallback 0 looks the same as a selected team 0, so a caller that must tell them apart
    // has to check the store itself.
    return teams != nullptr ? teams->NowSelectTeam() : 0;
}

void CharacterManager::SetNowTeamIndex(int index) {
    // Without a team store the selection is dropped silently; nothing is kept to apply later.
    if (::TeamDB* teams = DB::instance() ? DB::instance()->TeamDB() : nullptr) teams->SetNowSelectTeam(index);
}

bool CharacterManager::AddHero(std::shared_ptr<HeroData> heroData) {
    // The singleton is used here purely as a gate: nothing is read from it, but no hero is added
    // once it is gone.
    if (Live() == nullptr) return false;
    ::HeroDB* heroes = GetHeroDB();
    if (heroes == nullptr || heroData == nullptr) return false;
    // The id is read now because the pointer is moved away in the next step and the settings need
    // the id afterwards.
    const int id = heroData->ID();
    // A hero the store turns down leaves the player settings untouched.
    if (!heroes->AddHeroData(std::move(heroData))) return false;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // The hero is already stored at this point, so missing settings still count as success; just
    // the new marks are left out.
    if (settings == nullptr) return true;
    // Only an empty status becomes new, so a hero whose status was already set does not show up as
    // new again. Collection and hero status are tested separately, since one may be set without
    // the other.
    if (settings->GetCollectionStatus(id) == GlobalPlayerSetting::eCS_None)
        settings->UpdateCollectionStatus(id, GlobalPlayerSetting::eCS_New);
    if (settings->GetHeroStatus(id) == GlobalPlayerSetting::eHS_None)
        settings->UpdateHeroStatus(id, GlobalPlayerSetting::eHS_New);
    return true;
}

// ---- chat ----

void CharacterManager::UpdateChatState(EChatChannelType type, std::shared_ptr<ChatData> chatData) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (me == nullptr || chatData == nullptr) return;
    // Taken before the move, after which chatData can no longer be read here.
    const int lineTime = chatData->m_ChatTime;
    me->UpdateChatState(type, std::move(chatData));
    if (type != EChatChannelType::eCCT_Family) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // The line is already filed by now. Returning here also leaves the ChatInit flag as it was, so
    // a later guild line can still load the hint time.
    if (settings == nullptr) return;
    if (me->ChatInit()) {
        // Must come before GetGuildChatHintTime below, so that the line is compared with the
        // loaded time.
        settings->InitGuildChatHintTime();
        me->SetChatInit(false);
    }
    const double hintTime = settings->GetGuildChatHintTime(me->ID());
    // With a stored time of 1000, a line of 1005 stores 1005 and hints; a second line of 1005
    // hints again until the chat is looked at, and a line of 990 changes nothing.
    if (lineTime > hintTime) {
        settings->SetGuildChatHintTime(me->ID(), lineTime);
        settings->SetLookedGuildChat(false);
        me->HintChat();
    } else if (lineTime == hintTime && !settings->LookedGuildChat()) {
        me->HintChat();
    }
}

::CountdownManager* CharacterManager::GetCountdownMgr() {
    CharacterManager* self = Live();
    return self != nullptr ? self->CountdownMgr() : nullptr;
}

// ---- own state ----

std::shared_ptr<::SceneTransferData> CharacterManager::SceneTransferData() {
    CharacterManager* self = Live();
    return self != nullptr ? self->m_sceneTransferData : nullptr;
}

void CharacterManager::SetSceneTransferData(std::shared_ptr<::SceneTransferData> value) {
    if (CharacterManager* self = Live()) self->m_sceneTransferData = std::move(value);
}

// ---- cutscene preload list ----

void CharacterManager::AddCutscenePreload(const std::string& cutsceneName) { m_cutscenePreloadList.push_back(cutsceneName); }

void CharacterManager::AddCutscenePreload(const std::vector<std::string>& cutsceneList) {
    // Names are appended in the order given, and repeated names are kept.
    m_cutscenePreloadList.insert(m_cutscenePreloadList.end(), cutsceneList.begin(), cutsceneList.end());
}
