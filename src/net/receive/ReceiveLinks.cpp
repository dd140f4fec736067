/*
 * Passes the receivers' calls on to the providers behind Service<I>, so that receivers depend on
 * interfaces and not on the screens, hub, field world or stage themselves. Nothing is kept between
 * calls; refresh codes and the power notice go out through RefreshBroadcast and EventNote instead.
 * Most functions are one-line forwards, while the shared steps at the end compute from the hero
 * store and the character data.
 */
#include "net/receive/ReceiveLinks.h"

#include "assets/IWaitIndicator.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/PowerHintData.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/local/IFieldWorld.h"
#include "data/local/IMainMenuEffects.h"
#include "data/local/IScreenManager.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"

namespace receive_links {

namespace {
// The provider is looked up on every call and not remembered, so no reference to an earlier one is
// held here.
IScreenManager& Screens() { return Service<IScreenManager>::Get(); }
IMainMenuEffects& Hub() { return Service<IMainMenuEffects>::Get(); }
IBattleStage& Stage() { return Service<IBattleStage>::Get(); }
}  // namespace

// ---- refresh codes ----

void Refresh(ERefresh code) { RefreshBroadcast::Raise(code); }
void RefreshUI(EUI ui, ERefresh code) { Screens().RefreshUI(ui, code); }

// ---- the screen manager ----

bool HasScreenManager() { return Screens().Exists(); }
bool IsExistUI(EUI ui) { return Screens().IsExistUI(ui); }
bool IsExistWindowUI(EUI ui) { return Screens().IsExistWindowUI(ui); }
bool IsTopUI(EUI ui) { return Screens().IsTopUI(ui); }
void CloseWindow(EUI ui) { Screens().CloseWindow(ui); }
void DestroyUI(EUI ui) { Screens().DestroyUI(ui); }
void DestroyAllUI(bool keepMenu) { Screens().DestroyAllUI(keepMenu); }
void DestroyTopUI(bool excludeMainMenu, bool skipCheck) { Screens().DestroyTopUI(excludeMainMenu, skipCheck); }
void DestroyUIs(const std::vector<EUI>& uis) { Screens().DestroyUIs(uis); }
void ShowMessageBox(int windowType, const std::string& title, const std::string& text) {
    Screens().ShowMessageBox(windowType, title, text);
}
void ShowRewardWindow(int pageType, int showType, std::vector<SGetRewardData> rewards, bool closeWaitFirst) {
    // The list is taken by value and moved on, which spares a second copy of the rewards.
    Screens().ShowRewardWindow(pageType, showType, std::move(rewards), closeWaitFirst);
}
void CloseWaitLoading() { Service<IWaitIndicator>::Get().CloseWaitLoading(); }
void UpdateSearchFriendData(const std::shared_ptr<FriendData>& card) { Screens().UpdateSearchFriendData(card); }

// ---- the hub ----

int HubHomeScene() { return Hub().HomeScene(); }
void HubShowGainKeyEffect() { Hub().ShowGainKeyEffect(); }
void HubReKey() { Hub().ReKey(); }
void HubChannelPushMsg(const std::shared_ptr<ChatData>& line) { Hub().ChannelPushMsg(line); }
void HubOpenAbyssUI() { Hub().OpenAbyssUI(); }

// ---- the field world and the running stage ----

void FieldAvatarSpeed(float rate) { Service<IFieldWorld>::Get().GMChangeSpeed(rate); }
int StageSceneID() { return Stage().StageSceneID(); }
bool StageInBattle() { return Stage().InBattleMode(); }
void SetStageUseTrapItem() { Stage().SetUseTrapItem(); }
// The visitor receives nowHp by reference, so it can write the value as well as read it.
bool ForEachStagePlayerMember(const std::function<void(int heroId, int& nowHp)>& visit) {
    return Stage().ForEachPlayerMember(visit);
}

// ---- shared steps ----

int AllHeroPower() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr ? heroes->GetAllHeroPower() : 0;
}

// The caller must take the sum with AllHeroPower before changing any hero and pass it in
// afterwards. From 1000 to 1200 the event carries (1000, 1200); a drop is announced too, and an
// equal sum sends nothing.
void PowerHint(int before) {
    const int now = AllHeroPower();
    if (now == before) return;
    EventNote::Invoke(EventKeys::POWER_SET, PowerHintData(before, now));
    Refresh(ERefresh::eER_PowerUp);
}

std::vector<int> TalentBuffList(const CharData& character) {
    std::vector<int> buffs = character.GetFashionBuffList();
    // The spell buffs are appended after the fashion buffs without removing duplicates, so an id
    // present in both lists appears twice.
    for (int buff : character.GetAbilitySpellBuffList()) buffs.push_back(buff);
    return buffs;
}

}  // namespace receive_links
