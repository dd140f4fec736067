#pragma once
// The mail and chat screens on the hub of the sample character, signed in
// to the sample server through the sample protocol scripts: the requests
// the screens send go to the server, its answers come back through the
// receivers, and the shell's wiring links the receivers to the screens.
// Every request sent is kept as a line ("UIRequestMail(3)", lists in braces).
#include <functional>
#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "net/receive/ReceiveData.h"
#include "src/net/BridgeTestSupport.h"
#include "support/SampleServerProcess.h"

namespace socialtest {

class SocialFixture : public hubtest::HubFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The hub's parameters and a banned word, "darn".
    void AddTables(tztest::TestTables& tables) override;

    // The requests sent since the last call, then forgotten.
    static std::vector<std::string> Sent();
    static int Count(const std::vector<std::string>& sent, const std::string& line);
    // Pumps the network until the condition holds (about five seconds at most).
    bool Net(const std::function<bool()>& until) { return m_Pump.Until(until); }
    // Steps frames for that long, pumping the network every frame.
    void Run(float seconds);
    // Taps a node, then lets the network and a frame go by.
    bool Press(engine::Component* root, const std::string& path);
    // Taps an input field and types into it.
    static void Enter(engine::Component* root, const std::string& path, const std::string& text);
    // The message box's middle text ("<none>" without a box).
    static std::string BoxText();
    // Every label of every scene (as "node: text") that shows another
    // player's tags unbroken or lost their format item, with the server's
    // tagged names on (m_ServerArgs {"--tagged-names"}): "<color=red>{0}"
    // and "<b>{1}" must reach a label as typed, the tags broken (or shown
    // by a label that draws no rich text, as an input field's).
    static std::vector<std::string> TaggedLabels();

    // The sample server's arguments (set before SetUp).
    std::vector<std::string> m_ServerArgs;
    // Set before SetUp, the clock stays the one the server gave at the
    // world entry; otherwise it is set to the sample's time base, 1,700,000,000.
    bool m_ServersClock = false;

    SampleServerProcess m_Server;
    ReceiveData m_Receiver;
    tztest::NetPump m_Pump;
};

}  // namespace socialtest
