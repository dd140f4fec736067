#include "data/local/CharacterManager.h"

#include <algorithm>
#include <cmath>

#include "data/local/CountdownManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/LocalSeams.h"
#include "data/local/PointManager.h"
#include "data/local/RankManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatData.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SystemLockData.h"
#include "data/player/TeamDB.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SystemLockTable.h"
#include "data/tables/UtilTableText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

::CharDB* Store() {
    DB* root = DB::instance();
    return root != nullptr ? root->CharDB() : nullptr;
}

bool IntParam(EParamIndex index, int& value) {
    value = 0;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    return parameters != nullptr && parameters->GetIntValue(index, value);
}

int IntParamOrZero(EParamIndex index) {
    int value = 0;
    IntParam(index, value);
    return value;
}

bool FloatParam(EParamIndex index, float& value) {
    value = 0.0f;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    return parameters != nullptr && parameters->GetFloatValue(index, value);
}

std::string DefaultIcon(int gender) {
    return std::string(gender == 0 ? VarDefine::GirlIcon : VarDefine::BoyIcon);
}

float ExpBar(int level, int exp) {
    const LevelQueryTable* levels = QueryDB::Level();
    if (levels == nullptr) return 1.0f;
    const int next = std::min(level + 1, IntParamOrZero(e67_MaxLevel));
    const LevelQueryRow* now = levels->GetDataByID(level);
    const LevelQueryRow* up = levels->GetDataByID(next);
    if (now == nullptr || up == nullptr) return 1.0f;
    const int diff = up->m_CharExp - now->m_CharExp;
    if (engine::Mathf::Approximately(static_cast<float>(diff), 0.0f)) return 1.0f;
    return static_cast<float>(exp - now->m_CharExp) / static_cast<float>(diff);
}

// ---- reminders ----

struct PushMoment {
    std::string date;
    std::string hour;
    std::string minute;
    int day = 0;
    int hourValue = 0;
    int minuteValue = 0;
};

PushMoment MomentOf(const engine::CivilTime& t) {
    PushMoment m;
    m.date = engine::Format("{0:D4}{1:D2}{2:D2}", t.year, t.month, t.day);
    m.hour = engine::Format("{0:D2}", t.hour);
    m.minute = engine::Format("{0:D2}", t.minute);
    m.day = t.day;
    m.hourValue = t.hour;
    m.minuteValue = t.minute;
    return m;
}

// Today (device-local) at the hour and minute of an hhmm number.
PushMoment TodayAt(int hhmm) {
    engine::CivilTime t = engine::Clock::LocalNow();
    t.hour = hhmm / 100;
    t.minute = hhmm % 100;
    PushMoment m = MomentOf(t);
    return m;
}

// Device-local now plus whole seconds.
PushMoment FromNow(std::int64_t seconds) {
    return MomentOf(engine::Clock::ToCivil(engine::Clock::LocalNowTicks() + seconds * engine::Clock::TicksPerSecond));
}

void Schedule(int pushID, ETextIndex title, const std::string& content, const PushMoment& m, bool daily) {
    CvSDKCall::API_LocalPushAdd(pushID, Util::GetTextIndex(title), content, m.date, m.hour, m.minute, daily);
}

void ScheduleFreeAp(int pushID, EParamIndex timeFrame, EParamIndex amount, bool log) {
    if (!CvSDKCall::API_IsPushEnable()) return;
    int p = 0;
    if (!IntParam(timeFrame, p)) return;
    const PushMoment m = TodayAt(p);
    if (log) engine::Log::Warning(engine::Format("ePC_GetFreeApA Time Day{0} Hour{1} , Min{2}", m.date, m.hour, m.minute));
    const std::string content = engine::Format(Util::GetTextIndex(eTI_1318_GetFreeAp), p, IntParamOrZero(amount));
    Schedule(pushID, eTI_1310_GetAp, content, m, true);
}

void ScheduleKeyFull(int pushID, int keys, int maxKeys, int keyTime, EParamIndex period, ETextIndex title,
                     ETextIndex content) {
    if (!CvSDKCall::API_IsPushEnable()) return;
    if (keys >= maxKeys) return;
    float recover = 0.0f;
    if (!FloatParam(period, recover)) return;
    const std::int64_t seconds =
        static_cast<std::int64_t>(keyTime) + static_cast<std::int64_t>(static_cast<int>(recover)) * (maxKeys - keys - 1);
    Schedule(pushID, title, Util::GetTextIndex(content), FromNow(seconds + 60), false);
}

// The switch that governs a reminder kind.
int SwitchOf(int kind) {
    static constexpr int kSwitch[ePC_Max] = {0, 0, 1, 2, 3, 4, 6, 5, 7, 8};
    return kSwitch[kind];
}

}  // namespace

// ---- lifecycle ----

CharacterManager::CharacterManager()
    : m_RankManager(std::make_shared<::RankManager>()), m_PointManager(std::make_shared<::PointManager>()) {}

CharacterManager::~CharacterManager() = default;

void CharacterManager::OnInitialize() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (LocalSeams::NewMissionManager()) m_missionManager = LocalSeams::NewMissionManager()();
    m_CountdownMgr = gameObject()->AddComponent<::CountdownManager>();
}

namespace {

// Set once the singleton has been finalised (destroyed, or the application
// quit): from then on it is gone and not made again.
bool& Finalized() {
    static bool finalized = false;
    static const bool registered = [] {
        engine::App::RegisterReset([] { finalized = false; });
        return true;
    }();
    (void)registered;
    return finalized;
}

}  // namespace

void CharacterManager::OnFinalize() {
    MonoSingleton<CharacterManager>::OnFinalize();
    m_missionManager = nullptr;
    Finalized() = true;
}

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
    return teams != nullptr ? teams->NowSelectTeam() : 0;
}

void CharacterManager::SetNowTeamIndex(int index) {
    if (::TeamDB* teams = DB::instance() ? DB::instance()->TeamDB() : nullptr) teams->SetNowSelectTeam(index);
}

bool CharacterManager::AddHero(std::shared_ptr<HeroData> heroData) {
    if (Live() == nullptr) return false;
    ::HeroDB* heroes = GetHeroDB();
    if (heroes == nullptr || heroData == nullptr) return false;
    const int id = heroData->ID();
    if (!heroes->AddHeroData(std::move(heroData))) return false;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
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
    const int lineTime = chatData->m_ChatTime;
    me->UpdateChatState(type, std::move(chatData));
    if (type != EChatChannelType::eCCT_Family) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    if (me->ChatInit()) {
        settings->InitGuildChatHintTime();
        me->SetChatInit(false);
    }
    const double hintTime = settings->GetGuildChatHintTime(me->ID());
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

// ---- character display ----

std::string CharacterManager::GetCharIcon() {
    if (Store() == nullptr) return std::string();
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return std::string();
    if (me->Icon() == -1) return DefaultIcon(me->Gender());
    return GetCharIcon(me->Icon(), me->Gender());
}

std::string CharacterManager::GetCharIcon(int iconIndex, int gender) {
    if (iconIndex >= 0 && iconIndex < static_cast<int>(VarDefine::CharIcons.size()))
        return std::string(VarDefine::CharIcons[static_cast<size_t>(iconIndex)]);
    return DefaultIcon(gender);
}

std::string CharacterManager::GetCharCloset(int type) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me || type < 0 || type >= static_cast<int>(me->ClosetList().size())) return std::string();
    const int itemID = me->ClosetList()[static_cast<size_t>(type)];
    if (itemID == 0) return std::string();
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* row = items != nullptr ? items->GetDataByID(itemID) : nullptr;
    return row != nullptr ? row->m_LookIcon : std::string();
}

bool CharacterManager::IsSlayerMode() {
    std::shared_ptr<::CharData> me = GetCharData();
    return me && me->SlayerMode();
}

float CharacterManager::GetExpBarValue() {
    if (Live() == nullptr) return 0.0f;
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return 0.0f;
    return ExpBar(me->LV(), me->EXP());
}

float CharacterManager::GetOldExpBarValue() {
    if (Live() == nullptr) return 0.0f;
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return 0.0f;
    return ExpBar(me->OldLV(), me->OldEXP());
}

// ---- scene buffs ----

std::vector<int>* CharacterManager::GetSceneBuffs() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while getting SceneBuffs");
        return nullptr;
    }
    return &me->SceneBuffs();
}

void CharacterManager::AddSceneBuff(int buffID) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while adding a SceneBuff");
        return;
    }
    me->SceneBuffs().push_back(buffID);
}

void CharacterManager::AddSceneBuffs(const std::vector<int>& buffIDList) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while adding SceneBuffs");
        return;
    }
    me->SceneBuffs().insert(me->SceneBuffs().end(), buffIDList.begin(), buffIDList.end());
}

void CharacterManager::RemoveSceneBuff(int buffID) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while removing a SceneBuff");
        return;
    }
    std::vector<int>& buffs = me->SceneBuffs();
    if (auto it = std::find(buffs.begin(), buffs.end(), buffID); it != buffs.end()) buffs.erase(it);
}

void CharacterManager::ClearSceneBuffs() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while clearing SceneBuffs");
        return;
    }
    me->SceneBuffs().clear();
}

// ---- cutscene preload list ----

void CharacterManager::AddCutscenePreload(const std::string& cutsceneName) { m_cutscenePreloadList.push_back(cutsceneName); }

void CharacterManager::AddCutscenePreload(const std::vector<std::string>& cutsceneList) {
    m_cutscenePreloadList.insert(m_cutscenePreloadList.end(), cutsceneList.begin(), cutsceneList.end());
}

// ---- tower and abyss reach ----

namespace {

int NextTowerLevel() {
    std::shared_ptr<::ActiviesData> activities = CharacterManager::GetActiviesData();
    const int now = activities ? activities->NowTowerLevel() : 0;
    return now + IntParamOrZero(e225_TowerStart) + 1;
}

int NextAbyssLevel() {
    ::ExpeditionDB* expedition = DB::instance() ? DB::instance()->ExpeditionDB() : nullptr;
    const int now = expedition != nullptr && expedition->ExpedIdionData ? expedition->ExpedIdionData->m_NowLevel : 0;
    return IntParamOrZero(e523_AbyssStart) + now + 1;
}

}  // namespace

bool CharacterManager::CheckCanGo(int level) {
    const int next = NextTowerLevel();
    if (IntParamOrZero(e224_TowerReward) == 1) return level <= next;
    return level == next;
}

int CharacterManager::GetCanGoMaxTower() { return std::min(IntParamOrZero(e226_TowerEnd), NextTowerLevel()); }

bool CharacterManager::CheckCanGoAbyss(int level) { return level == NextAbyssLevel(); }

int CharacterManager::GetCanGoMaxAbyss() { return std::min(IntParamOrZero(e524_AbyssEnd), NextAbyssLevel()); }

bool CharacterManager::CheckHeroIsAssigned(int heroID) {
    std::shared_ptr<::HeroAssignedData> assigned = GetHeroAssignedData();
    if (!assigned) return false;
    for (int slot = 0; slot < 4; ++slot)
        if (assigned->HeroIsAssigned(slot, heroID)) return true;
    return false;
}

// ---- progress checks ----

bool CharacterManager::CheckDailyActivityReward() {
    const DailyActivityQueryTable* activities = QueryDB::DailyActivity();
    ::DailyActivityDB* store = GetDailyActivityDB();
    if (store == nullptr) return false;
    const std::vector<int> today = store->GetNowDailyActivity();
    int sum = 0;
    for (int id : today) {
        const DailyActivityQueryRow* row = activities != nullptr ? activities->GetDataByID(id) : nullptr;
        if (row == nullptr) return false;
        const int progress = store->GetDailyActivityPoint(id);
        if (row->m_activityTypeValue2 <= 0) {
            // A row without a progress step can earn nothing (and must not divide by zero).
            engine::Log::Error(engine::Format("DailyActivity {0}: progress step {1} is not above 0", id,
                                              row->m_activityTypeValue2));
            continue;
        }
        sum += std::min(row->m_dailyValue * (progress / row->m_activityTypeValue2), row->m_dailyValueLimit);
    }
    const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
    if (rewards == nullptr) return false;
    for (int i = 0; i < rewards->GetDataCount(); ++i) {
        const DailyActivityRewardQueryRow* row = rewards->GetDataByIndex(i);
        if (row == nullptr) continue;
        if (sum >= row->m_Point && !store->CheckDailyReward(row->m_ID)) return true;
    }
    return false;
}

bool CharacterManager::CheckAchievement(EAchievementResetType type) {
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryTable::AchievementMap* rows = table != nullptr ? table->GetAchievementByResetType(type) : nullptr;
    ::AchievementDB* store = GetAchievementDB();
    if (rows == nullptr || store == nullptr) return false;
    for (const auto& [id, row] : *rows) {
        if (row == nullptr || row->m_achievementType == EAchievementType::eAT_NodeStar) continue;
        if (store->GetIsComplete(id) && !store->GetIsReward(id) && row->m_achievementShow == 0) return true;
    }
    return false;
}

// ---- drops ----

std::vector<std::shared_ptr<ItemData>>* CharacterManager::GetDropItemList() {
    CharacterManager* self = Live();
    return self != nullptr ? &self->m_dropItemList : nullptr;
}

std::vector<std::shared_ptr<ItemData>>* CharacterManager::GetFirstDropItemList() {
    CharacterManager* self = Live();
    return self != nullptr ? &self->m_firstdropItemList : nullptr;
}

int CharacterManager::GetDropGold() {
    CharacterManager* self = Live();
    return self != nullptr ? self->m_dropGold : 0;
}

void CharacterManager::AddDropGold(int gold) {
    if (CharacterManager* self = Live()) self->m_dropGold += gold;
}

void CharacterManager::SetItemDropList(int itemId, int itemAmount) {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    const int rest = CheckDropItemOnOneAnother(itemId, itemAmount);
    if (rest > 0) self->m_dropItemList.push_back(std::make_shared<ItemData>(0, itemId, rest, -1));
}

void CharacterManager::SetItemFirstDropList(int itemId, int itemAmount) {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    const int rest = CheckDropItemOnOneAnother(itemId, itemAmount);
    if (rest > 0) self->m_firstdropItemList.push_back(std::make_shared<ItemData>(0, itemId, rest, -1));
}

int CharacterManager::CheckDropItemOnOneAnother(int itemId, int itemAmount) {
    int rest = itemAmount;
    CharacterManager* self = Live();
    if (self == nullptr) return rest;
    for (const std::shared_ptr<ItemData>& item : self->m_dropItemList) {
        const ItemQueryRow* row = item ? item->m_ItemQueryRow : nullptr;
        if (row == nullptr || row->m_ID != itemId || row->m_StackLimit <= 0) continue;
        const int amount = item->Amount() + rest;
        if (amount > row->m_StackLimit) {
            rest = amount - row->m_StackLimit;
            item->SetAmount(row->m_StackLimit);
        } else {
            rest = 0;
            item->SetAmount(amount);
        }
        if (rest < 1) return rest;
    }
    return rest;
}

void CharacterManager::ClearNodeDrop() {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    self->m_dropItemList.clear();
    self->m_firstdropItemList.clear();
    self->m_dropGold = 0;
}

// ---- feature-lock buttons ----

std::vector<LockUIButton> CharacterManager::GetLockButton(const std::string& uiName) {
    if (Live() == nullptr) return {};
    std::shared_ptr<::SystemLockTable> table = GetSystemLockTable();
    if (!table) return {};
    return GetLockButtonList(table->GetSystemLockRowByUIName(uiName));
}

std::vector<LockUIButton> CharacterManager::GetLockButtonList(
    const std::vector<std::shared_ptr<SystemLockRow>>& sysLockRawList) {
    std::vector<LockUIButton> buttons;
    std::shared_ptr<::SystemLockData> locks = GetSystemLockData();
    if (!locks) return buttons;
    for (const std::shared_ptr<SystemLockRow>& row : sysLockRawList) {
        if (!row) continue;
        for (const std::shared_ptr<SystemLockState>& state : locks->LockList()) {
            if (state && state->m_systemType == row->m_sysType) {
                buttons.emplace_back(row->m_uiBtnName, row->m_sysType, state->m_isLock);
                break;
            }
        }
    }
    return buttons;
}

// ---- tutorial gating ----

namespace {

std::vector<std::shared_ptr<NoviceTeachingState>> StatesOf(ENoviceType type) {
    std::vector<std::shared_ptr<NoviceTeachingState>> states;
    std::shared_ptr<NoviceTeachingStateData> data = CharacterManager::GetNoviceStateData();
    if (!data) return states;
    for (const std::shared_ptr<NoviceTeachingState>& state : data->NoviceStateList())
        if (state && state->m_systemType == type) states.push_back(state);
    return states;
}

}  // namespace

bool CharacterManager::IsNovicelooked(ENoviceType type) {
    if (Live() == nullptr) return false;
    for (const auto& state : StatesOf(type))
        if (state->m_isLooked) return true;
    return false;
}

bool CharacterManager::IsNoviceUnlock(ENoviceType type) {
    if (Live() == nullptr) return false;
    for (const auto& state : StatesOf(type))
        if (!state->m_isLocked) return true;
    return false;
}

bool CharacterManager::IsNoviceCanUse(ENoviceType type) {
    if (Live() == nullptr) return false;
    return !StatesOf(type).empty() && !IsNovicelooked(type) && IsNoviceUnlock(type);
}

std::vector<std::shared_ptr<NoviceTeachingState>> CharacterManager::GetNoviceTeachingStateCanUse() {
    std::vector<std::shared_ptr<NoviceTeachingState>> usable;
    if (Live() == nullptr) return usable;
    std::shared_ptr<NoviceTeachingStateData> data = GetNoviceStateData();
    if (!data) return usable;
    const std::vector<std::shared_ptr<NoviceTeachingState>> states = data->NoviceStateList();
    for (const std::shared_ptr<NoviceTeachingState>& state : states) {
        if (!state || !IsNoviceCanUse(state->m_systemType)) continue;
        const bool ready = !LocalSeams::CheckNoviceItem() || LocalSeams::CheckNoviceItem()(state->m_systemType);
        if (ready) {
            usable.push_back(state);
        } else {
            state->m_isLooked = true;
            SendData::luaNoviceLooked(state->m_systemType);
        }
    }
    return usable;
}

ENoviceType CharacterManager::GetCanUseNoviceTeaching() {
    if (Live() == nullptr) return ENoviceType::eNT_None;
    const auto usable = GetNoviceTeachingStateCanUse();
    return usable.empty() ? ENoviceType::eNT_None : usable.front()->m_systemType;
}

std::string CharacterManager::GetNoviceTeachingNameByType(ENoviceType type) {
    if (Live() == nullptr) return std::string();
    std::shared_ptr<NoviceTeachingTable> table = GetNoviceTable();
    if (!table) return std::string();
    const auto rows = table->GetNoviceTeachingRowByType(type);
    return rows.empty() || !rows.front() ? std::string() : rows.front()->m_noviceName;
}

// ---- local reminders ----

void CharacterManager::InitPush() {
    CvSDKCall::API_LocalPushClearAll();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    for (int kind = 0; kind < ePC_Max; ++kind) {
        if (settings == nullptr || !settings->GetPush(SwitchOf(kind))) continue;
        switch (kind) {
            case ePC_GetFreeApA:
            case ePC_GetFreeApB:
                SetPushByFreeApA();
                SetPushByFreeApB();
                break;
            case ePC_MainKey: SetPushByMainKey(); break;
            case ePC_ActivityKey: SetPushByActivitiesKey(); break;
            case ePC_PVPKey: SetPushByPVPKey(); break;
            case ePC_MazeMap: SetPushByMazeMap(); break;
            case ePC_GuildBattle: SetPushByGuildBattle(); break;
            case ePC_EventOpen: SetPushByEventBeginTime(); break;
            default: break;
        }
    }
}

void CharacterManager::SetPushByFreeApA() {
    ScheduleFreeAp(ePC_GetFreeApA, e53_DailyFreeAPTimeFrameA, e54_DailyFreeAPAmountA, true);
}

void CharacterManager::SetPushByFreeApB() {
    ScheduleFreeAp(ePC_GetFreeApB, e55_DailyFreeAPTimeFrameB, e56_DailyFreeAPAmountB, false);
}

void CharacterManager::SetPushByMainKey() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_MainKey, me->MainKey(), me->MaxMainKey(), me->MainKeyTime(), e47_ApRecoverPointPerSec,
                    eTI_1311_MainKeyFull, eTI_1319_MainKeyFull);
}

void CharacterManager::SetPushByActivitiesKey() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_ActivityKey, me->ActivitiesKey(), me->MaxActivitiesKey(), me->ActivitiesKeyTime(),
                    e49_ActivitiesKeyRecoverPerSec, eTI_1312_ActivityKeyFull, eTI_1320_ActivityKeyFull);
}

void CharacterManager::SetPushByPVPKey() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_PVPKey, me->PVPKey(), me->MaxPVPKey(), me->PVPKeyTime(), e51_PVPKeyRecoverPerSec,
                    eTI_1313_PVPKeyFull, eTI_1321_PVPKeyFull);
}

void CharacterManager::SetPushByMazeMap() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    std::shared_ptr<::HeroAssignedData> assigned = GetHeroAssignedData();
    if (!assigned) return;
    for (int slot = 0; slot < 4; ++slot) {
        std::shared_ptr<AssignData> assign = assigned->GetHeroAssigned(slot);
        if (!assign || assign->LeftTime <= 0) continue;
        const PushMoment m = FromNow(assign->LeftTime);
        const int pushID = m.day * 10000 + m.hourValue * 100 + m.minuteValue + ePC_MazeMap;
        engine::Log::Warning(
            engine::Format("ePC_MazeMap id{0} Time Day{1} Hour{2} , Min{3}", pushID, m.date, m.hour, m.minute));
        Schedule(pushID, eTI_1314_MapMazeBack, Util::GetTextIndex(eTI_1322_MapMazeFinish), m, false);
    }
}

void CharacterManager::SetPushByGuildBattle() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    int p = 0;
    if (!IntParam(e454_PushGuildBattleTime, p)) return;
    Schedule(ePC_GuildBattle, eTI_1316_GuildBattleOpen, Util::GetTextIndex(eTI_1317_GuildBattleContent), TodayAt(p),
             true);
}

void CharacterManager::SetPushByEventBeginTime() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    if (activities == nullptr) return;
    for (int i = 0; i < activities->GetDataCount(); ++i) {
        const ActivitiesQueryRow* row = activities->GetDataByIndex(i);
        if (row == nullptr || row->m_BeginTime == 0) continue;
        const std::string digits = std::to_string(row->m_BeginTime);
        if (digits.size() < 12) {
            engine::Log::Error(engine::Format("Activity {0}: begin time {1} is not yyyyMMddHHmm", row->m_ID, digits));
            continue;
        }
        if (row->m_ID < 0 || row->m_ID > INT32_MAX - EVENT_PUSH_ID_BASE) {
            engine::Log::Error(engine::Format("Activity {0}: no reminder id for this activity id", row->m_ID));
            continue;
        }
        PushMoment m;
        m.date = digits.substr(0, 8);
        m.hour = digits.substr(8, 2);
        m.minute = digits.substr(10, 2);
        const std::string content = engine::Format(Util::GetTextIndex(eTI_1389_EventOpenContent), row->m_Name);
        Schedule(EVENT_PUSH_ID_BASE + row->m_ID, eTI_1388_EventOpenTitle, content, m, false);
    }
}
