#pragma once
// The receivers' test fixture: the sample game's tables, a temporary data
// folder, the script bridge started on a tiny script with the dispatcher, the
// character manager with a mission manager, and stand-ins for the screens
// and the running stage that record what the receivers ask of them. Events
// are raised from Lua as the protocol scripts raise them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../BridgeTestSupport.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/local/IFieldWorld.h"
#include "data/local/IMainMenuEffects.h"
#include "data/local/IScreenManager.h"
#include "data/player/SGetRewardData.h"
#include "net/receive/IAdventureScreens.h"
#include "net/receive/ICollectionScreens.h"
#include "net/receive/IGuildScreens.h"
#include "net/receive/IHeroScreens.h"
#include "net/receive/IMallScreens.h"
#include "net/receive/IProfileScreens.h"
#include "net/receive/ISocialScreens.h"
#include "net/receive/ReceiveData.h"
#include "support/TempDir.h"

class ChatData;
class FriendData;
class CharData;

namespace receivetest {

using EUI = TzUI::UIName::EUI;

// The screen manager as the receivers see it: which screens and windows are
// open, and everything asked of it.
struct Screens : IScreenManager {
    bool exists = true;
    std::set<EUI> screens, windows;
    EUI top = EUI::ui_menu;
    std::vector<std::pair<EUI, int>> ownRefreshes;
    std::vector<EUI> closed, destroyed;
    struct Box {
        int type;
        std::string title, text;
    };
    std::vector<Box> boxes;
    struct Rewards {
        int page, show;
        std::vector<SGetRewardData> list;
        bool closeWaitFirst;
    };
    std::vector<Rewards> rewardWindows;
    std::vector<std::shared_ptr<FriendData>> searchCards;

    bool Exists() override { return exists; }
    bool IsExistUI(EUI ui) override { return exists && screens.count(ui) != 0; }
    bool IsExistWindowUI(EUI ui) override { return exists && windows.count(ui) != 0; }
    bool IsTopUI(EUI ui) override { return IsExistUI(ui) && top == ui; }
    void CloseWindow(EUI ui) override {
        closed.push_back(ui);
        windows.erase(ui);
    }
    void DestroyUI(EUI ui) override {
        destroyed.push_back(ui);
        screens.erase(ui);
    }
    // The screen manager's other destroys, as lines.
    std::vector<std::string> managerCalls;
    void DestroyAllUI(bool keepMenu) override { managerCalls.push_back(keepMenu ? "DestroyAllUI keep" : "DestroyAllUI"); }
    void DestroyTopUI(bool excludeMainMenu, bool skipCheck) override {
        managerCalls.push_back(std::string("DestroyTopUI") + (excludeMainMenu ? " exclude" : "") + (skipCheck ? " skip" : ""));
    }
    void DestroyUIs(const std::vector<EUI>& uis) override {
        std::string line = "DestroyUIs";
        for (EUI ui : uis) line += " " + std::to_string(static_cast<int>(ui));
        managerCalls.push_back(line);
    }
    void RefreshUI(EUI ui, TzUI::ERefresh code) override { ownRefreshes.emplace_back(ui, static_cast<int>(code)); }
    void ShowMessageBox(int windowType, const std::string& title, const std::string& text) override {
        boxes.push_back({windowType, title, text});
    }
    void ShowRewardWindow(int pageType, int showType, std::vector<SGetRewardData> rewards,
                          bool closeWaitFirst) override {
        rewardWindows.push_back({pageType, showType, std::move(rewards), closeWaitFirst});
    }
    void UpdateSearchFriendData(std::shared_ptr<FriendData> card) override { searchCards.push_back(std::move(card)); }
};

// The hub.
struct Hub : IMainMenuEffects {
    int homeScene = 0;
    int gainKeyEffects = 0, reKeys = 0, abyssOpened = 0;
    std::vector<std::shared_ptr<ChatData>> tickerLines;
    int HomeScene() override { return homeScene; }
    void ShowGainKeyEffect() override { ++gainKeyEffects; }
    void ReKey() override { ++reKeys; }
    void ChannelPushMsg(std::shared_ptr<ChatData> line) override { tickerLines.push_back(std::move(line)); }
    void OpenAbyssUI() override { ++abyssOpened; }
    int homeClicks = 0;
    void HomeBtnClick() override { ++homeClicks; }
};

// The running stage: its scene, battle mode and the current player team's hit points.
struct Stage : IBattleStage {
    int sceneID = 0;
    bool inBattle = false;
    bool running = false;
    int trapItems = 0;
    std::vector<std::pair<int, int>> team;  // hero id, current HP
    int StageSceneID() override { return sceneID; }
    bool InBattleMode() override { return inBattle; }
    void SetUseTrapItem() override { ++trapItems; }
    bool ForEachPlayerMember(const std::function<void(int heroId, int& nowHp)>& visit) override {
        if (!running) return false;
        for (auto& [id, hp] : team) visit(id, hp);
        return true;
    }
};

// The field world: mission managers, the avatar's speed.
struct Field : IFieldWorld {
    std::vector<float> speeds;
    std::shared_ptr<MissionManager> NewMissionManager() override;
    void GMChangeSpeed(float rate) override { speeds.push_back(rate); }
};

// The screens the receivers call by name, recording each call as a line.
struct Calls : ISocialScreens, IProfileScreens, IMallScreens, IAdventureScreens, ICollectionScreens, IHeroScreens,
               IGuildScreens {
    std::vector<std::string> lines;
    void OnFriendInviteAccept(int id) override { lines.push_back("OnFriendInviteAccept " + std::to_string(id)); }
    void RefreshFriendData() override { lines.push_back("RefreshFriendData"); }
    void OnFriendQueryResult(std::shared_ptr<FriendData> card) override;
    void OnFriendQueryResultFailed() override { lines.push_back("OnFriendQueryResultFailed"); }
    void UpdateContents(EFriendTabType tab) override { lines.push_back("UpdateContents " + std::to_string(tab)); }
    void SetNowHelloFriendID(int id) override { lines.push_back("NowHelloFriendID " + std::to_string(id)); }
    void MailSearchResult(int target) override { lines.push_back("MailSearchResult " + std::to_string(target)); }
    void ShowUserWindow(std::shared_ptr<FriendData> card) override;
    void UpdateHeart(std::shared_ptr<FriendData> card) override;
    void ShowSignIn(int group) override { lines.push_back("ShowSignIn " + std::to_string(group)); }
    void StarRewardUpdate() override { lines.push_back("StarRewardUpdate"); }
    void ShowPuzzleReward(int puzzle) override { lines.push_back("ShowPuzzleReward " + std::to_string(puzzle)); }
    void SublimateSuccess(int star) override { lines.push_back("SublimateSuccess " + std::to_string(star)); }
    void RefreshEquipUpgrade() override { lines.push_back("RefreshEquipUpgrade"); }
    void ShowStrengthenResult(int kind, int level) override {
        lines.push_back("ShowStrengthenResult " + std::to_string(kind) + " " + std::to_string(level));
    }
    void ClearSearchGuildData() override { lines.push_back("ClearSearchGuildData"); }
    void SetSearchGuildData(std::shared_ptr<GuildBaseData> guild) override;
    void RefreshGacha() override { lines.push_back("RefreshGacha"); }
    void SpinWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts) override;
    void OpenWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts,
                   std::uint32_t useItemID) override;
};

class ReceiverFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Starts the script bridge, after the dispatcher; by default on a script
    // that only defines "InitialNetwork".
    virtual void StartScripts();

    // Runs Lua in the bridge's state; the text of a Lua error, else "".
    static std::string Lua(const std::string& code) { return tztest::RunLua(code); }
    // Raises one event as the scripts do: lua_SetNetworkFlow(code, args).
    static void Event(int code, const std::string& args = "");

    static std::shared_ptr<CharData> Me();
    static int Errors(const std::string& needle = {});

    Screens* screens = nullptr;
    Hub* hub = nullptr;
    Stage* stage = nullptr;
    Field* field = nullptr;
    Calls* calls = nullptr;
    std::vector<int> refreshes;  // broadcast refresh codes, in order

private:
    tztest::TempDir m_dir;
    ReceiveData m_receiver;
};

// Against a sample server the scripts talk to: logs the sample account in
// and enters its first world server.
void EnterSampleWorld(tztest::NetPump& pump);
// Waits as a fight the sample server computes needs: the first one reads
// the battle tables, a longer wait than a reply's.
bool Patiently(tztest::NetPump& pump, const std::function<bool()>& until);

// Records the values raised on a bus key while it lives.
template <class T>
class BusRecorder {
public:
    explicit BusRecorder(std::string_view key)
        : m_key(key), m_handler(EventNote::Message<T>::FromCallable([this](T v) { values.push_back(v); })) {
        EventNote::Add(m_key, m_handler);
    }
    ~BusRecorder() { EventNote::Remove(m_key, m_handler); }
    std::vector<T> values;

private:
    std::string m_key;
    EventNote::Message<T> m_handler;
};

class NoValueRecorder {
public:
    explicit NoValueRecorder(std::string_view key)
        : m_key(key), m_handler(EventNote::Message<>::FromCallable([this] { ++count; })) {
        EventNote::Add(m_key, m_handler);
    }
    ~NoValueRecorder() { EventNote::Remove(m_key, m_handler); }
    int count = 0;

private:
    std::string m_key;
    EventNote::Message<> m_handler;
};

}  // namespace receivetest
