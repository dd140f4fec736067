#pragma once
// TzUI::SlotMember and TzUI::ElementMember: one guild member (or applicant)
// in every guild list, by its show type (EMemberShowType).
//
// SlotMember holds the member and what is worked out of it: the last-login
// text (whole minutes below an hour, whole hours below a day, else whole
// days, each followed by its "ago" text; online when the login time is 0),
// the portrait name, the war attendance and the war score.
//
// ElementMember fills the row: on the member screen (EMST_Guild) the
// management buttons, each usable as the permission grid allows against a
// lower rank (accept and reject for an applicant); on the war member screen
// (EMST_Playerwar) the attendance switch, the attack or defence team and the
// new member's cool-down, counted on the server clock; on the war ranking
// its figures; in the war target pop-up the defence team. Every action is a
// request or a confirmed box; nothing changes before the server's answer.
#include <memory>
#include <string>

#include "data/player/GWarPersonalScore.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildMemberData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"

namespace TzUI {

class ElementCrew;

// What a member row and a member list show.
enum class EMemberShowType : int {
    EMST_Guild = 0,
    EMST_GWarResultRanking = 1,
    EMST_Playerwar = 2,
    EMST_Playerwar_WindowSet = 3,
    EMST_Playerwar_TempWindowSet = 4,
    EMST_GWarGame = 5,
};

class SlotMember : public IElement {
public:
    SlotMember() = default;
    SlotMember(const SlotMember&) = default;

    int TempID = 0;
    std::shared_ptr<::GuildMemberData> GuildMemberData;
    std::string LastLoginTime;
    bool AttendGwar = false;
    EGWarTeamType m_EGWType = EGWarTeamType::eGTT_Attack;
    EMemberShowType m_MemeberShowType = EMemberShowType::EMST_Playerwar;
    std::shared_ptr<GWarPersonalScore> m_Score;
    int m_Rank = 0;
    bool IsOnline = false;
    std::string UserImageName;

    bool SetData() override;
    // The last-login text of a member offline for that many seconds.
    static std::string LoginAgo(int elapsed);
};

class ElementMember : public SlotMember {
public:
    ElementMember() = default;
    ElementMember(const ElementMember&) : SlotMember() {}

    engine::Ref<engine::SceneObject> ElementAvatarPrefab, ElementCrewPrefab;
    engine::Ref<ElementCrew> m_ElementCrew01, m_ElementCrew02;  // attack, defence

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    void SetGuildMember();
    void SetGuildButton();
    void InitElementCrew();
    void SetJoinBtn();
    bool CheckMemberTeam() const;
    void Refesh();

    void ClickBadge();
    void ClickJobBtn();
    void ClickMailBtn();
    void ClickPromotionBtn();
    void ClickDemotionBtn();
    void ClickKickBtn();
    void SetPlaySelect();

protected:
    void Awake() override;

private:
    void ShowOnly(engine::SceneObject* area);
    void SetPlaywar();
    void SetWindowSet();

    engine::Ref<engine::SceneObject> m_AreaGuild, m_AreaRanking, m_AreaPlaywar, m_Ready, m_TimeTips;
    engine::Ref<engine::Button> m_Badge, m_BtnJob, m_BtnMail, m_BtnKick, m_BtnPromotion, m_BtnDemotion, m_BtnPlay;
    engine::Ref<engine::Image> m_IconHero, m_ImgTime;
    engine::Ref<engine::Text> m_NumLevel, m_TxtName, m_NumForce, m_NumRank, m_NumNumber, m_NumTime, m_TxtPromotion,
        m_TxtDemotion, m_TxtTime01, m_TxtColdTime, m_NumRanking, m_TxtAttack01, m_NumAttack02, m_NumAttack03;
    engine::Ref<engine::SceneObject> m_PlayOn, m_PlayOff, m_Crew01Anchor, m_Crew02Anchor;
    engine::Ref<engine::Toggle> m_Change;
};

}  // namespace TzUI
