#pragma once
// What the receivers tell the parts above them and the parts not built yet,
// in one place: refresh codes, the bus keys with their values, the screens
// (through the interfaces their providers implement, Service<I>), the field
// world and the running stage. Every call here is safe without a provider:
// it does nothing or answers the neutral value.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/SGetRewardData.h"
#include "ui/framework/ERefresh.h"
#include "ui/framework/UIName.h"

class FriendData;
class ChatData;

namespace receive_links {

using TzUI::ERefresh;
using EUI = TzUI::UIName::EUI;

// ---- refresh codes ----
// The broadcast to the top screen, every window and the hub.
void Refresh(ERefresh code);
// One screen's or window's own refresh, when it is open.
void RefreshUI(EUI ui, ERefresh code);

// ---- the screen manager ----
bool HasScreenManager();
bool IsExistUI(EUI ui);
bool IsExistWindowUI(EUI ui);
bool IsTopUI(EUI ui);
void CloseWindow(EUI ui);
void DestroyUI(EUI ui);
void DestroyAllUI(bool keepMenu);
void DestroyTopUI(bool excludeMainMenu, bool skipCheck);
// Destroys those of the screens that are on the stack and shows the new top again.
void DestroyUIs(const std::vector<EUI>& uis);

// The message box (window "window_default"): window type, title, text in
// the middle layout, no cost, the single yes button that only closes it.
// Opened asynchronously; nothing is shown when the window cannot be made.
void ShowMessageBox(int windowType, const std::string& title, const std::string& text);
// The reward window ("window_get") on a page (-1: the page it shows) with a
// show type and a list;
// with `closeWaitFirst` the wait indicator is closed when it arrives (also
// when no window comes).
void ShowRewardWindow(int pageType, int showType, std::vector<SGetRewardData> rewards, bool closeWaitFirst);
// The wait indicator (LoadingRoll.CloseWaitLoading).
void CloseWaitLoading();
// The player search of the input window, when open.
void UpdateSearchFriendData(const std::shared_ptr<FriendData>& card);

// ---- the hub (MainMenu) ----
// The hub's current home scene (MainMenu.EMainSceneType): 0 main, 1 tower,
// 2 arena; -1 without a hub.
int HubHomeScene();
void HubShowGainKeyEffect();
// Shows the hub's key notice when its re-key flag is set (MainMenu.ReKey(0)).
void HubReKey();
void HubChannelPushMsg(const std::shared_ptr<ChatData>& line);
void HubOpenAbyssUI();

// ---- the field world ----
// Applies the move speed factor to the field avatar when one is registered.
void FieldAvatarSpeed(float rate);

// ---- the running stage ----
// The scene id of the running stage; 0 when none.
int StageSceneID();
// The stage shows its battle scene (BattleStageSubject.BattleMode 1).
bool StageInBattle();
void SetStageUseTrapItem();
// Calls `visit(heroId, nowHp)` for every member of the current player team
// of the running stage's preparation data; false when no stage or
// preparation data runs.
bool ForEachStagePlayerMember(const std::function<void(int heroId, int& nowHp)>& visit);

}  // namespace receive_links

class CharData;

namespace receive_links {

// ---- steps the receivers share ----
// The summed power of every owned hero; 0 without a hero store.
int AllHeroPower();
// The power hint: when the summed power now differs from `before`, "POWER_SET"
// with (before, now) and the refresh eER_PowerUp.
void PowerHint(int before);
// The talent buff list every owned hero carries: the fashion grid's buffs
// (row by row), then the buffs of the talent spells.
std::vector<int> TalentBuffList(const CharData& character);

}  // namespace receive_links
