// The public chat channels of the character record: a line limit from the
// parameters, and a line received again replacing itself in place.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/ChatState.h"
#include "data/tables/EParamIndex.h"

namespace {
using namespace tztest;

class ChatChannels : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        m_Tables.Parameter(e443_ChatMsgCount, "3");
        m_Tables.Load();
    }
    static std::shared_ptr<ChatData> Line(int speaker, int time) {
        return std::make_shared<ChatData>(speaker, "p" + std::to_string(speaker), "hello", 10, 1, 2, time);
    }
    static std::vector<int> Times(const ChatState& state, EChatChannelType type) {
        std::vector<int> times;
        for (const auto& line : *state.GetChatList(type)) times.push_back(line->m_ChatTime);
        return times;
    }

    TestTables m_Tables{m_Dir.File("db")};
    ChatState m_State;
};
}  // namespace

TEST_F(ChatChannels, AFullChannelDropsItsOldestLineFirst) {
    const auto world = EChatChannelType::eCCT_World1;
    for (int t : {10, 20, 30}) m_State.AddChatList(world, Line(1, t));
    m_State.AddChatList(world, Line(1, 40));
    EXPECT_EQ(Times(m_State, world), (std::vector<int>{20, 30, 40}));

    // A line received again replaces itself, after the oldest went.
    const auto repeat = Line(1, 30);
    m_State.AddChatList(world, repeat);
    EXPECT_EQ(Times(m_State, world), (std::vector<int>{30, 40}));
    EXPECT_EQ(m_State.GetChatList(world)->front(), repeat);

    EXPECT_TRUE(m_State.GetChatList(EChatChannelType::eCCT_Family)->empty());
    m_State.ClearChatList(world);
    EXPECT_TRUE(m_State.GetChatList(world)->empty());
    m_State.AddChatList(static_cast<EChatChannelType>(5), Line(1, 1));
    EXPECT_EQ(m_State.GetChatList(static_cast<EChatChannelType>(5)), nullptr);
}
