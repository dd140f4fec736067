// The own profile, another player's card with its actions, the portrait
// rows and the appearance change screen opened from the profile, on the hub
// of the sample character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../hero/HeroFixture.h"
#include "../mainmenu/HubFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ESystemType.h"
#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "native/sdk/SdkDevice.h"
#include "support/ServiceStandIns.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/appearance/CreateUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/hero/TriggerAvaterMainHero.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/login/LoginComponents.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/profile/ProfileScreensLink.h"
#include "ui/screens/profile/UserUI.h"
#include "ui/screens/profile/WindowUser.h"

namespace {

using TzUI::CreateUI;
using TzUI::MainUI;
using TzUI::UserUI;
using TzUI::WindowCheck;
using TzUI::WindowUser;
using EUI = TzUI::UIName::EUI;

class Profile : public hubtest::HubFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(230, "300");
        m_Texts[3028] = "remove {0}?";
        m_Texts[529] = "Lv{0}";
        m_Parameters.emplace_back(332, "6");  // heroes below six stars show their level
        // The roster the main-hero avatar opens.
        herotest::UseSampleTemplates(m_FixturesAs, {"ui_army"});
        hubtest::HubFixture::SetUp();
        TzUI::RegisterHeroComponents();
        RegisterLoginComponents();
        Me().SetServerID(3);
        Me().SetHeartPoint(2);
        Me().SetTodayHeart(3);
        Me().SetTotalHeart(40);
        Me().SetCharacterStyle("g|2|g2002s01|f|gf003s02|h|gh004s05");
        Me().ClosetList() = {0, 0, 25033, 0};
        OpenHub();
    }
    static bool Lit(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Toggle> t = node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>();
        return t && t->isOn();
    }
    static bool Usable(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
        return b && b->IsInteractable();
    }
    static WindowCheck* Box() { return MainUI::GetWindowUI<WindowCheck>(EUI::window_default); }
    UserUI* OpenProfile() {
        m_Hub->SelfDataBtnClick();
        Arrive();
        return MainUI::GetUI<UserUI>(EUI::ui_user);
    }
    static void SetGuild(int id) {
        const std::shared_ptr<GuildData>& guild = DB::instance()->GuildDB()->GuildData();
        ASSERT_TRUE(guild);
        guild->SetID(id);
        guild->SetName(id > 0 ? "Herons" : "");
    }
};

TEST_F(Profile, OwnProfileShowsNameHeartsGuildHintAndThePrice) {
    SetGuild(0);
    UserUI* user = OpenProfile();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(TextOf(user, "bottom/area_name/txt_user"), "Aria");
    EXPECT_EQ(TextOf(user, "bottom/area_info/ownlike/like"), "2");
    EXPECT_EQ(TextOf(user, "bottom/area_info/totallike/num_totallike"), "40");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Lit(user, "bottom/area_info/daylike/daylike/img0" + std::to_string(i)), i <= 3) << i;
    EXPECT_TRUE(Shown(user, "bottom/area_info/guild/txt_format"));
    EXPECT_FALSE(Shown(user, "bottom/area_info/guild/txt_guild"));
    // Never changed: free, whatever Parameter 230 says.
    EXPECT_EQ(TextOf(user, "bottom/spend_diamond/num_diamond"), "0");
    Me().SetChangeStyleTimes(1);
    Me().SetTodayHeart(7);
    MainUI::OnRefresh(TzUI::ERefresh::eER_PlayerDataUpdate);
    EXPECT_EQ(TextOf(user, "bottom/spend_diamond/num_diamond"), "300");
}

TEST_F(Profile, OwnProfileShowsTheShopBannersTheMainHeroAndTheFirstTeam) {
    SetGuild(4);
    // Shelves with a banner picture, gacha shelves and gem packs too, by
    // their place on the shelf; one without a picture gets no banner.
    auto shelf = [](uint32_t id, int index, EShelvesGachaType kind, EShelvesGoodsType goods, const char* picture) {
        auto s = std::make_shared<SShelvesInfoData>();
        s->m_nGoods_id = id;
        s->m_nGoods_index = index;
        s->m_nGacha_type = kind;
        s->m_nGoods_Type = goods;
        s->m_nScrollImage = picture;
        DB::instance()->ItemmellDB()->GetAllShelvesInfo().insert_or_assign(id, s);
        return s;
    };
    std::shared_ptr<SShelvesInfoData> gems = shelf(11, 3, eSHGT_BuyGem, eSHT_PayGem, "banner_gem.png");
    shelf(12, 1, eSHGT_BuyGacha, eSHT_HeroGacha, "banner_hero");
    shelf(13, 2, eSHGT_BuyFukubukuro, eSHT_LimitedFukubukuro, "");
    // The main hero and the first team (two heroes and an empty slot).
    HeroDB* heroes = DB::instance()->HeroDB();
    heroes->AddHeroData(std::make_shared<HeroData>(1, 0, 1004, 12, 3, 0u));
    heroes->AddHeroData(std::make_shared<HeroData>(1, 1, 1007, 20, 2, 0u));
    Me().SetMainHero(1004);
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(0);
    ASSERT_TRUE(team);
    team->SetTeamMember(0, 1007);
    team->SetTeamMember(1, 0);
    team->SetTeamMember(2, 1004);

    UserUI* user = OpenProfile();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->BannerLoop(), nullptr);
    EXPECT_FALSE(user->BannerLoop()->m_HideGachaAdElement);
    const auto& banners = user->BannerLoop()->Datas();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->m_nGoods_id, 12u);
    EXPECT_EQ(banners[1]->m_nGoods_id, 11u);
    EXPECT_EQ(gems->m_nScrollImage, "banner_gem") << "the picture is asked for without its ending";

    TzUI::ElementAvatar* avatar = user->MainHeroAvatar();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->transform()->parent()->gameObject()->name(), "avatar");
    EXPECT_EQ(avatar->HeroTampleID, 1004);
    EXPECT_EQ(avatar->HeroLevel()->text(), "12");
    EXPECT_FALSE(avatar->HeroHp()->gameObject()->activeSelf());
    ASSERT_NE(user->Crew(), nullptr);
    const auto& row = user->Crew()->Avatars();
    // Four avatars: the owned members in slot order, then empty ones.
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0]->HeroTampleID, 1007);
    EXPECT_EQ(row[1]->HeroTampleID, 1004);
    EXPECT_EQ(row[2]->HeroTampleID, 0);
    EXPECT_EQ(user->Crew()->transform()->parent()->gameObject()->name(), "pos");

    // The roster's main-hero choice redraws the avatar.
    Me().SetMainHero(1007);
    user->UpdateMainHero();
    EXPECT_EQ(avatar->HeroTampleID, 1007);
    EXPECT_EQ(avatar->HeroLevel()->text(), "20");

    // A press on the avatar opens the hero roster as the main-hero picker.
    engine::Ref<TzUI::TriggerAvaterMainHero> trigger = avatar->GetComponent<TzUI::TriggerAvaterMainHero>();
    ASSERT_TRUE(trigger);
    trigger->AvaterMainHeroClick();
    Arrive();
    EXPECT_EQ(Stack().back(), "ui_army");
    // Not while the profile is closed.
    MainUI::OnAllDestroyUI(true);
    Arrive();
    ASSERT_FALSE(MainUI::IsExistUI(EUI::ui_army));
    engine::SceneObject::Create("avatar")->AddComponent<TzUI::TriggerAvaterMainHero>()->AvaterMainHeroClick();
    Arrive();
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_army));
}

TEST_F(Profile, TheLookChangeAsksFreePricedOrOffersTheShop) {
    struct Case {
        int changes;
        int diamonds;
        std::string text;
        std::string cost;
        bool opensChange;
    };
    auto& shop = tztest::WireStandIn<tztest::ShopScreenStandIn>();
    int shopOpened = 0;
    shop.openCurrencyShop = [&](engine::Ref<engine::Component>) { ++shopOpened; };
    for (const Case& c : {Case{0, 0, "T3152", "0", true}, Case{2, 300, "T3110", "300", true},
                          Case{2, 299, "T3001", "300", false}}) {
        SCOPED_TRACE(c.text);
        shopOpened = 0;
        SetGuild(4);
        Me().SetChangeStyleTimes(c.changes);
        Me().Currency[eCI_PayGem] = c.diamonds;
        UserUI* user = OpenProfile();
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(Shown(user, "bottom/area_info/guild/txt_guild"));
        EXPECT_EQ(TextOf(user, "bottom/area_info/guild/txt_guild"), "Herons");
        Tap(user, "bottom/btn_create");
        Arrive();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), c.text);
        EXPECT_EQ(TextOf(Box(), "window/money/num_money"), c.cost);
        Box()->OnConfirm();
        Arrive();
        CreateUI* create = MainUI::GetUI<CreateUI>(EUI::ui_create);
        EXPECT_EQ(create != nullptr, c.opensChange);
        if (create != nullptr) {
            EXPECT_EQ(create->CreateType(), CreateUI::ECreateType::eET_ChangeChar);
        }
        EXPECT_EQ(shopOpened, c.opensChange ? 0 : 1);
        MainUI::OnAllDestroyUI(true);
        MainUI::OnAllDestroyWindow();
        Arrive();
    }
}

class LookChange : public Profile {
protected:
    CreateUI* OpenChange() {
        SetGuild(0);
        Me().SetChangeStyleTimes(0);
        UserUI* user = OpenProfile();
        if (user == nullptr) return nullptr;
        Tap(user, "bottom/btn_create");
        Arrive();
        if (Box() == nullptr) return nullptr;
        Box()->OnConfirm();
        Arrive();
        return MainUI::GetUI<CreateUI>(EUI::ui_create);
    }
    void Confirm(CreateUI* create) {
        Tap(create, "bottom/btn_create");
        Arrive();
        if (Box() != nullptr) Box()->OnConfirm();
        Arrive();
    }
};

TEST_F(LookChange, StartsFromTheOwnLookAndSendsOnlyWhatChanged) {
    CreateUI* create = OpenChange();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->ModelCode(), "g|2|g2002s01|f|gf003s02|h|gh004s05");
    EXPECT_FALSE(Shown(create, "top/area_id"));
    TakeRequests();
    // The face already worn changes nothing.
    Tap(create, "bottom/page_face/btn_face03");
    EXPECT_EQ(create->ModelCode(), "g|2|g2002s01|f|gf003s02|h|gh004s05");
    Tap(create, "bottom/page_eye/btn_eye04");
    EXPECT_EQ(create->ModelCode(), "g|2|g2002s01|f|gf003s04|h|gh004s05");
    Confirm(create);
    // The costume already matches the reset: only the look goes.
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIChangeStyle(0, 3, 4, 4, 5)"}));
    EXPECT_TRUE(create->WaitingForAnswer());
    EXPECT_FALSE(Usable(create, "bottom/btn_create"));
    EXPECT_TRUE(MainUI::IsExistUI(EUI::ui_create));
    // The server's new player data closes the screen; the profile it returns
    // to shows the new price.
    Me().SetChangeStyleTimes(1);
    MainUI::OnRefresh(TzUI::ERefresh::eER_PlayerDataUpdate);
    Arrive();
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_create));
    UserUI* user = MainUI::GetUI<UserUI>(EUI::ui_user);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(TextOf(user, "bottom/spend_diamond/num_diamond"), "300");
}

TEST_F(LookChange, AnUnansweredChangeCanBeSentAgainAfterTheTimeOut) {
    CreateUI* create = OpenChange();
    ASSERT_NE(create, nullptr);
    TakeRequests();
    Tap(create, "bottom/page_gender/btn_male");
    Confirm(create);
    const std::vector<std::string> sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "UIChangeStyle(1, 3, 2, 4, 5)");
    EXPECT_EQ(sent[1].rfind("UIChangeCloset(", 0), 0u) << sent[1];
    Tap(create, "bottom/btn_create");
    Arrive();
    EXPECT_EQ(Box(), nullptr);
    for (int i = 0; i < 11; ++i) Frame(1.0f);
    EXPECT_FALSE(create->WaitingForAnswer());
    EXPECT_TRUE(Usable(create, "bottom/btn_create"));
    Confirm(create);
    EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(LookChange, ConfirmingWithoutAChangeSendsNothingAndCloses) {
    CreateUI* create = OpenChange();
    ASSERT_NE(create, nullptr);
    TakeRequests();
    Tap(create, "bottom/btn_create");
    Arrive();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_create));
}

class PlayerCard : public Profile {
protected:
    void SetUp() override {
        Profile::SetUp();
        SetGuild(0);
        m_Card = std::make_shared<FriendData>();
        m_Card->ID = 77;
        m_Card->Name = "Cid";
        m_Card->WorldID = 3;
        m_Card->TodayHeart = 2;
        m_Card->TotalHeart = 9;
        m_Card->Style = "b|2|b2002s01|f|bf001s01|h|bh001s01";
        m_Card->Guild = std::make_shared<SimpleGuildData>(5, 0, "Owls");
        SetGuildLock(false);
    }
    static void SetGuildLock(bool locked) {
        for (auto& state : CharacterManager::GetSystemLockData()->LockList())
            if (state->m_systemType == ESystemType::eST_Family) state->m_isLock = locked;
    }
    WindowUser* Show() {
        m_Link.ShowUserWindow(m_Card);
        Arrive();
        return MainUI::GetWindowUI<WindowUser>(EUI::window_user);
    }
    std::shared_ptr<FriendData> m_Card;
    TzUI::ProfileScreensLink m_Link;
};

TEST_F(PlayerCard, ShowsTheCardAndGivesAHeartOnce) {
    WindowUser* w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/area_name/txt_user"), "Cid");
    EXPECT_EQ(TextOf(w, "window/area_info/guild/txt_guild"), "Owls");
    EXPECT_FALSE(Shown(w, "window/area_info/guild/txt_format"));
    EXPECT_EQ(TextOf(w, "ownlike/like"), "2");
    EXPECT_EQ(TextOf(w, "window/area_info/totallike/num_totallike"), "9");
    EXPECT_TRUE(Lit(w, "window/area_info/daylike/daylike/img02"));
    EXPECT_FALSE(Lit(w, "window/area_info/daylike/daylike/img03"));
    ASSERT_TRUE(Shown(w, "window/area_tweener/givelike"));
    TakeRequests();
    Tap(w, "window/area_tweener/givelike");
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UISendHeart(77)"}));
    // The heart event: the player listed, a newer card of the same player.
    Me().HeartList().push_back(77);
    Me().SetHeartPoint(1);
    auto newer = std::make_shared<FriendData>(*m_Card);
    newer->TodayHeart = 3;
    newer->TotalHeart = 10;
    m_Link.UpdateHeart(newer);
    EXPECT_FALSE(Shown(w, "window/area_tweener/givelike"));
    EXPECT_EQ(TextOf(w, "window/area_info/totallike/num_totallike"), "10");
    EXPECT_EQ(TextOf(w, "ownlike/like"), "1");
    // A card of another player leaves the window as it is.
    auto other = std::make_shared<FriendData>(*m_Card);
    other->ID = 78;
    other->TotalHeart = 99;
    m_Link.UpdateHeart(other);
    EXPECT_EQ(TextOf(w, "window/area_info/totallike/num_totallike"), "10");
    // A tap that still arrives sends nothing.
    CoolDown();
    w->ClickLikeBtn();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PlayerCard, NoHeartButtonForAnotherServerAndNoRequestWithoutHearts) {
    m_Card->WorldID = 9;
    WindowUser* w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w, "window/area_tweener/givelike"));
    MainUI::OnAllDestroyWindow();
    Arrive();
    m_Card->WorldID = 3;
    Me().SetHeartPoint(0);
    w = Show();
    ASSERT_NE(w, nullptr);
    TakeRequests();
    Tap(w, "window/area_tweener/givelike");
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PlayerCard, GuildAndFriendButtonsFollowTheirStates) {
    WindowUser* w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Usable(w, "window/area_function/btn_guild"));
    EXPECT_TRUE(Shown(w, "window/area_function/btn_apply"));
    EXPECT_FALSE(Shown(w, "window/area_function/btn_delete"));
    TakeRequests();
    Tap(w, "window/area_function/btn_guild");
    // Within the 0.8 s cool-down the friend button does nothing.
    Tap(w, "window/area_function/btn_apply");
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIJoinFamily(5)"}));
    CoolDown();
    Tap(w, "window/area_function/btn_apply");
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIFriendInvite(77)"}));
    MainUI::OnAllDestroyWindow();
    Arrive();

    // A friend, and the viewer in a guild.
    SetGuild(4);
    DB::instance()->FriendDB()->AddFriendData(eFTT_Friend, m_Card);
    w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Usable(w, "window/area_function/btn_guild"));
    EXPECT_FALSE(Shown(w, "window/area_function/btn_apply"));
    ASSERT_TRUE(Shown(w, "window/area_function/btn_delete"));
    CoolDown();
    Tap(w, "window/area_function/btn_delete");
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "remove Cid?");
    TakeRequests();
    Box()->OnConfirm();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIFriendRemove(77)"}));
    MainUI::OnAllDestroyWindow();
    Arrive();

    // With the guild feature still locked the lock manager decides.
    SetGuildLock(true);
    w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Usable(w, "window/area_function/btn_guild"));
}

TEST_F(Profile, PortraitRowsShowLevelAndFrameByRank) {
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(1), "tk01");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(3), "tk03");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(10), "tk04");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(11), "tk05");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(20), "tk05");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(21), "frame_hero");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(0), "frame_hero");
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(-2), "frame_hero");

    const nlohmann::json row = {
        {"name", "element_user"},
        {"components", {{{"type", "TzUI.ElementUser"}}}},
        {"children",
         {{{"name", "icon_hero"}, {"components", {{{"type", "engine.Image"}}}}},
          {{"name", "frame"}, {"components", {{{"type", "engine.Image"}}}}},
          {{"name", "level"}, {"children", {{{"name", "num_level"}, {"components", {{{"type", "engine.Text"}}}}}}}}}}};
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(row);
    ASSERT_TRUE(go);
    engine::Ref<TzUI::ElementUser> element = go->GetComponent<TzUI::ElementUser>();
    ASSERT_TRUE(element);
    element->Lv = 17;
    element->Init(nullptr);
    EXPECT_EQ(TextOf(element.get(), "level/num_level"), "Lv17");
    EXPECT_TRUE(Shown(element.get(), "level/num_level"));
    element->UserType = TzUI::SlotUser::EUserType::eET_Tower;
    element->Init(nullptr);
    EXPECT_FALSE(Shown(element.get(), "level/num_level"));

    // An abyss ranking entry opens nothing.
    engine::Ref<TzUI::TriggerUser> trigger = go->AddComponent<TzUI::TriggerUser>();
    trigger->UserType = TzUI::TriggerUser::EType::eEUT_Abyss;
    trigger->TriggerEvent();
    Arrive();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_display));
    trigger->UserType = TzUI::TriggerUser::EType::eEUT_Tower;
    trigger->ID = 9004;
    trigger->TriggerEvent();
    Arrive();
    EXPECT_TRUE(MainUI::IsExistWindowUI(EUI::window_display));
}

}  // namespace
