#pragma once
// TzUI::WindowUser: another player's card "window_user", opened from the
// friend, mail, chat and guild member rows (through the receivers'
// IProfileScreens). It shows the player's name, guild, model in costume,
// hearts received today and in total and the viewer's hearts left, and lets
// the viewer give a heart (the model reacts), apply to the player's guild,
// send or withdraw a friendship and write a mail. The heart event replaces
// the card with a newer one of the same player and redraws the hearts.
//
// Every button waits out the window's 0.8 s cool-down since the last
// accepted press of any of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/hero/ElementCrew.h"

class FriendData;
class ModelHelper;

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class WindowUser : public WindowUI {
public:
    static constexpr const char* m_GiveLikeSuccessName = "s70049";
    static constexpr const char* m_GiveLikeFailName = "s70050";
    // The model's actions: standing, a heart given, a kiss, a sad look.
    static constexpr int kActionStand = 1, kActionLiked = 802, kActionKiss = 803, kActionSad = 807;

    WindowUser();
    WindowUser(const WindowUser& other);

    const std::shared_ptr<::FriendData>& FriendData() const { return m_FriendData; }
    void SetFriendData(std::shared_ptr<::FriendData> card) { m_FriendData = std::move(card); }

    void GetChilds() override;
    void OnPreLoad(IAsyncRequestLoad& request) override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void ClickWindowOutSide() override;

    void SetData();
    void UpdateHeart();
    void SetButtonState();
    // The player's main hero (an avatar of the card) and team row.
    void SetMainHero();
    void SetTeam();
    engine::SceneObject* MainHero() const { return m_mainHero.get(); }
    ElementCrew* Crew() const { return m_Crew.get(); }

    void ClickFamilyBtn();
    void ClickApplyFriendBtn();
    void ClickDeleteFriendBtn();
    void ClickSendMailBtn();
    void ClickLikeBtn();

    ModelHelper* modelHelper() const { return m_modelHelper.get(); }
    TriggerRotationModel* rotation() const { return m_TriggerRotationModel.get(); }

protected:
    void OnDestroy() override;

private:
    void LoadModel(const std::string& styles, std::vector<int> closets);
    void React(const char* effect, int action);
    void RemoveFriend(std::any carrier);

    std::shared_ptr<::FriendData> m_FriendData;
    engine::Ref<engine::Text> m_Like, m_TxtUser, m_TxtGuild, m_TotalHeart;
    engine::Ref<TriggerRotationModel> m_TriggerRotationModel;
    engine::Ref<engine::Button> m_BtnGiveLike, m_BtnGuild, m_BtnApply, m_BtnDelete, m_BtnMail;
    engine::Ref<engine::SceneObject> m_GuildHint, m_CharModel, m_Avatar, m_TeamPos;
    std::vector<engine::Ref<engine::Toggle>> m_DayHeart;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab, m_mainHero;
    engine::Ref<ElementCrew> m_Crew;
    std::shared_ptr<ModelHelper> m_modelHelper;
};

}  // namespace TzUI
