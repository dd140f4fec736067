#pragma once
// The guild screens on the hub of the sample character, signed in to the
// sample server, whose world keeps four guilds to join: Dawn (301, free,
// power 52000, level 3), Ember (302, by application and full, 61000, level
// 2), Frost (303, by application, 38000, level 5) and Gale (304, free, 9000,
// level 1). The level table gives member caps 22, 24, 26, 28, 30; text 205
// reads "{0}/{1}". The guild parameters: creation 500 diamonds, banner
// order 21 with the war open, donation limit 120 minutes, clearing 50.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../social/SocialFixture.h"
#include "data/player/GuildMemberData.h"

class GuildData;

namespace guildtest {

class GuildFixture : public socialtest::SocialFixture {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    // The requests of one script function among those sent.
    static std::vector<std::string> Named(const std::vector<std::string>& sent, const std::string& function);
    static GuildData& Own();
    // The player as a member of the own guild (id 7 when it has none) of that rank.
    static std::shared_ptr<GuildMemberData> JoinAs(EGuildMemberRank rank);
    // A screen of that name, loaded and pushed with its fields set by `arrive`.
    template <class T>
    T* OpenScreen(TzUI::UIName::EUI ui) {
        TzUI::MainUI::LoadUI<T>(ui, true);
        Arrive();
        return TzUI::MainUI::GetUI<T>(ui);
    }
    // Pumps the network and steps frames until the condition holds (a few seconds at most).
    bool Until(const std::function<bool()>& until);
    static TzUI::WindowCheck* Box();
    static bool Usable(engine::Component* root, const std::string& path);
};

}  // namespace guildtest
