/*
 * Supplies the texts, parameters and table rows the guild tests run on, and helpers to join a
 * guild, wait for answers and look at boxes and buttons. The player's guild is reached through the
 * DB singleton, so Own and JoinAs work on shared data and not on something the fixture holds.
 * Until steps the network and the frames in turn, so an answer can arrive and be shown within one
 * wait.
 */
#include "GuildFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/tables/GuildDonateQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/guild/GuildComponents.h"

namespace guildtest {

void GuildFixture::SetUp() {
    m_Texts[205] = "{0}/{1}";
    m_Texts[1] = "{0}";
    m_Texts[408] = "{0} joined";
    m_Texts[409] = "{0} left";
    socialtest::SocialFixture::SetUp();
    TzUI::RegisterGuildComponents();
}

void GuildFixture::AddTables(tztest::TestTables& tables) {
    for (const auto& p : std::vector<std::pair<int, std::string>>{
             {78, "60"}, {79, "60"}, {81, "120"}, {82, "50"}, {148, "24"}, {151, "500"}, {211, "4000"}, {212, "3000"}, {213, "2000"},
             {214, "1000"}, {488, "21"}, {493, "1"}})
        m_Parameters.push_back(p);
    socialtest::SocialFixture::AddTables(tables);
    for (int level = 1; level <= 5; ++level) {
        LevelQueryRow row;
        row.m_Level = level;
        // Level 2 gives 20 + 2 * 2 = 24, the cap behind Ember's 24/24.
        row.m_FamilyNumber = 20 + 2 * level;
        tables.Row<LevelQueryTable>(std::move(row));
    }
    const int donate[][4] = {{1, 10, 1, 1000}, {4, 50, 2, 20}, {5, 0, 2, 50}};
    for (const auto& d : donate) {
        GuildDonateQueryRow row;
        row.m_ID = d[0], row.m_GetDonate = d[1], row.m_PriceUnit = static_cast<EItemPrice>(d[2]), row.m_Price = d[3];
        tables.Row<GuildDonateQueryTable>(std::move(row));
    }
}

std::vector<std::string> GuildFixture::Named(const std::vector<std::string>& sent, const std::string& function) {
    std::vector<std::string> out;
    // The name must open the line and be followed by a bracket, so UIGetFamily does not pick up
    // UIGetFamilyJoin(...).
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
                 [&function](const std::string& line) { return line.rfind(function + "(", 0) == 0; });
    return out;
}

GuildData& GuildFixture::Own() { return *DB::instance()->GuildDB()->GuildData(); }

std::shared_ptr<GuildMemberData> GuildFixture::JoinAs(EGuildMemberRank rank) {
    // An id already set is kept; 0 counts as having no guild.
    if (Own().ID() == 0) Own().SetID(7);
    auto member = std::make_shared<GuildMemberData>();
    member->ID = Me().ID();
    member->SetRank(rank);
    // The old record goes first, so a second call replaces the player's record with one of the new
    // rank.
    Own().DeleteMember(Me().ID());
    Own().AddMember(member);
    return member;
}

bool GuildFixture::Until(const std::function<bool()>& until) {
    // The condition is tested after a frame, so one frame passes even when it already holds; 3000
    // rounds of at least 1 ms make the longest wait three seconds or more.
    for (int k = 0; k < 3000; ++k) {
        m_Pump.Frames(1);
        Frame();
        if (until()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TzUI::WindowCheck* GuildFixture::Box() { return TzUI::MainUI::GetWindowUI<TzUI::WindowCheck>(TzUI::UIName::EUI::window_default); }

bool GuildFixture::Usable(engine::Component* root, const std::string& path) {
    if (root == nullptr) return false;
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    // A wrong path, or a node without a Button, also gives false.
    engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : nullptr;
    return b && b->IsInteractable();
}

}  // namespace guildtest
