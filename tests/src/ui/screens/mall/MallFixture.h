#pragma once
// The item mall on the sample server: the sample's UI templates (the store,
// the gacha and result screens, the sign-in and rating windows, the hub and
// the message box), the client wired as it runs, the sample protocol scripts
// connected to a sample server started for the test and the sample character
// logged in, the hub open. Requests the scripts send are noted (Sent) on the
// way to the server.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../framework/UIFixture.h"
#include "engine/Ref.h"
#include "net/receive/ReceiveData.h"
#include "support/SampleServerProcess.h"
#include "ui/screens/mainmenu/MainMenu.h"

class CharData;
class ItemmallData;

namespace malltest {

class MallFixture : public uitest::UIFramework {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(tztest::TestTables& tables) override;

    // The item and currency rows of the sample's lucky bags, growing gifts
    // and wheel prizes (23001 a rare gem).
    static void AddMallGoods(tztest::TestTables& tables);

    // Rows a test sets before SetUp: parameters by index.
    std::vector<std::pair<int, std::string>> m_Parameters;

    static CharData& Me();
    static ItemmallData& Store();
    // Frames of 1/30 s with the network pumped, until `done` holds (at most
    // about ten seconds); true when it held.
    bool Until(const std::function<bool()>& done);
    // Frames with the network pumped for that many seconds.
    void Run(float seconds);
    // The requests sent since the last call, as "Name(v1,v2,...)".
    static std::vector<std::string> Sent();
    static std::string TextOf(engine::Component* root, const std::string& path);
    static bool Shown(engine::Component* root, const std::string& path);
    // Waits for the reward window the server's grant opens, and closes it.
    bool CloseRewards();
    // Taps the node and lets the answers come back.
    bool TapAndRun(engine::Component* root, const std::string& path, float seconds = 0.2f);

    SampleServerProcess m_Server;
    ReceiveData m_Receiver;
    engine::Ref<TzUI::MainMenu> m_Hub;

private:
    float m_NetSeconds = 0.0f;
};

}  // namespace malltest
