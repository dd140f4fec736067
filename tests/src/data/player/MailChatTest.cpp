// The mail boxes, the action result steps, and the public chat channels,
// where two lines of the same second both stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/ChatState.h"
#include "data/player/MessageDB.h"
#include "data/player/PersonalChatSortData.h"
#include "data/tables/EParamIndex.h"

namespace {
using namespace tztest;

// Sets the type the mail arrived with but not m_NowMailType, which stays at the class default. The
// recycle test relies on that to show that a move doesn't write it.
std::shared_ptr<MailData> Mail(int id, int sender = 1, EMailStatusType status = eMS_New,
                               EMailType arrived = eMT_FriendMail) {
    auto mail = std::make_shared<MailData>();
    mail->m_MailID = id;
    mail->m_SenderID = sender;
    mail->m_MailStatus = status;
    mail->m_OriMailType = arrived;
    return mail;
}

std::vector<int> Ids(const MessageDB::MailList* box) {
    std::vector<int> ids;
    if (box != nullptr)
        for (const auto& mail : *box) ids.push_back(mail->m_MailID);
    return ids;
}
// For the queries that return a list by value; it shares the null-aware version above.
std::vector<int> Ids(const MessageDB::MailList& box) { return Ids(&box); }

// The name follows from the speaker and the other numbers are fixed, so lines differ only in
// speaker, second and words. Two calls with the same arguments give equal but separate objects.
std::shared_ptr<ChatData> Line(int speaker, int time, std::string text = "hello") {
    return std::make_shared<ChatData>(speaker, "p" + std::to_string(speaker), std::move(text), 10, 1, 2, time);
}

// Writes a line as speaker@second:words, such as 2@10:again. The list is dereferenced unchecked,
// so the channel must already have one.
std::vector<std::string> Lines(const ChatState& state, EChatChannelType type) {
    std::vector<std::string> lines;
    for (const auto& line : *state.GetChatList(type))
        lines.push_back(std::to_string(line->m_ChatID) + "@" + std::to_string(line->m_ChatTime) + ":" +
                        line->m_ChatContent);
    return lines;
}

class MailChat : public PlayerFixture {};
}  // namespace

TEST_F(MailChat, BoxesKeepOneMailPerId) {
    MessageDB mail;
    EXPECT_EQ(mail.GetMailNum(eMT_SystemMail), 0);
    EXPECT_EQ(mail.GetMailListBySort(eMT_SystemMail), nullptr);
    for (int id : {5, 9, 7}) mail.AddMailData(eMT_SystemMail, Mail(id));
    const auto replacement = Mail(9, 2);
    EXPECT_TRUE(mail.AddMailData(eMT_SystemMail, replacement));
    EXPECT_EQ(mail.GetMailNum(eMT_SystemMail), 3);
    // The ids arrived as 5, 9, 7. The new mail 9 takes the old one's slot at index 1 and the count
    // stays 3.
    EXPECT_EQ(mail.GetMailDataIndex(eMT_SystemMail, 9), 1);  // kept its place
    EXPECT_EQ(mail.GetMailDataByTypeAndID(eMT_SystemMail, 9), replacement);
    EXPECT_EQ(mail.GetMailDataIndex(eMT_SystemMail, 4), -1);

    MessageDB::MailList* sorted = mail.GetMailListBySort(eMT_SystemMail);
    // Highest id first.
    EXPECT_EQ(Ids(sorted), (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(sorted, mail.MailDataDic().get(eMT_SystemMail));  // the box itself, now in that order

    // An id is unique within a box only, so mail 7 may now sit in the system box and the guild box
    // at once.
    mail.AddMailData(eMT_GuildMail, Mail(7));
    EXPECT_TRUE(mail.RemoveMailData(7));  // the first box created goes first
    EXPECT_EQ(Ids(mail.MailDataDic().get(eMT_SystemMail)), (std::vector<int>{9, 5}));
    EXPECT_EQ(Ids(mail.MailDataDic().get(eMT_GuildMail)), (std::vector<int>{7}));

    EXPECT_TRUE(mail.ChangeMailType(5, eMT_RecycleMail));
    EXPECT_EQ(Ids(mail.MailDataDic().get(eMT_RecycleMail)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(mail.MailDataDic().get(eMT_SystemMail)), (std::vector<int>{9}));
    EXPECT_EQ(mail.GetMailDataByTypeAndID(eMT_RecycleMail, 5)->m_NowMailType, eMT_FriendMail);  // untouched
    // The search for the mail skips the target box. Mail 5 is nowhere else, so there is nothing to
    // move and the result is false, as it is for an unknown id.
    EXPECT_FALSE(mail.ChangeMailType(5, eMT_RecycleMail));  // only in the target box
    EXPECT_FALSE(mail.ChangeMailType(404, eMT_SystemMail));
}

// The boxes filed by their index end as a plain walk of every box leaves
// them: the same mails in the same places and boxes in the same order, after
// every step of one long mixed run (new and repeated ids, moves, removals,
// sorts, batches naming an id twice, a box emptied from outside).
TEST_F(MailChat, IndexedBoxesMatchAPlainWalkStepByStep) {
    // The reference model: it has no index and finds mails by walking. The boxes are a vector of
    // pairs so that their order of creation is part of what gets compared.
    struct Plain {
        std::vector<std::pair<EMailType, MessageDB::MailList>> boxes;
        // Creates a missing box at the end. That may move the vector's storage, so a reference to
        // one box is good only until another box is created.
        MessageDB::MailList& Box(EMailType type) {
            for (auto& [t, box] : boxes)
                if (t == type) return box;
            return boxes.emplace_back(type, MessageDB::MailList()).second;
        }
        // A known id is replaced where it stands; only a new id goes to the end.
        void Add(EMailType type, std::shared_ptr<MailData> mail) {
            MessageDB::MailList& box = Box(type);
            for (auto& held : box)
                if (held->m_MailID == mail->m_MailID) {
                    held = std::move(mail);
                    return;
                }
            box.push_back(std::move(mail));
        }
        // Takes one mail only, from the earliest created box that has the id. Copies in later
        // boxes stay.
        void Remove(int id) {
            for (auto& [t, box] : boxes)
                for (auto it = box.begin(); it != box.end(); ++it)
                    if ((*it)->m_MailID == id) {
                        box.erase(it);
                        return;
                    }
        }
        void Change(int id, EMailType target) {
            for (auto& [t, box] : boxes) {
                if (t == target) continue;
                for (auto it = box.begin(); it != box.end(); ++it)
                    if ((*it)->m_MailID == id) {
                        // The pointer is copied out before the erase destroys the slot. Add may
                        // create the target box and so invalidate the loop's references, which is
                        // why the function returns right after it.
                        std::shared_ptr<MailData> mail = *it;
                        box.erase(it);
                        Add(target, std::move(mail));
                        return;
                    }
            }
        }
    };
    // Compares box order, mail order and the mail pointers themselves, so an equal mail in the
    // wrong object would count as a difference.
    const auto same = [](MessageDB& indexed, Plain& plain) {
        std::vector<std::pair<EMailType, MessageDB::MailList>> got;
        for (const auto& [t, box] : indexed.MailDataDic()) got.emplace_back(t, box);
        return got == plain.boxes;
    };
    MessageDB indexed;
    Plain plain;
    const EMailType boxes[] = {eMT_SystemMail, eMT_GuildMail, eMT_ActivityMail, eMT_RecycleMail};
    // A fixed seed makes each run take the same steps, so the step number in a failure message can
    // be reproduced.
    unsigned seed = 12345;
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        // Uses the upper bits, because the low bits of a generator of this kind repeat after short
        // cycles. The unsigned multiplication wraps by definition.
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 3000; ++step) {
        const EMailType box = boxes[next(4)];
        const int id = static_cast<int>(next(60));
        // Draws 6 to 9 add a mail, and 5 nearly always does too, so about half of the steps fill
        // the boxes while the others move, remove or sort.
        switch (next(10)) {
            case 0: indexed.RemoveMailData(id), plain.Remove(id); break;
            case 1: indexed.ChangeMailType(id, box), plain.Change(id, box); break;
            // Sorting changes every position at once, so the index has to follow. The sort is by
            // falling id, and ids don't repeat within a box.
            case 2: indexed.GetMailListBySort(box), std::stable_sort(plain.Box(box).begin(), plain.Box(box).end(),
                                                                      [](const auto& a, const auto& b) { return a->m_MailID > b->m_MailID; });
                break;
            case 3:
            case 4: {
                std::vector<int> ids;
                for (unsigned k = next(8); k > 0; --k) ids.push_back(static_cast<int>(next(60)));
                // Repeats the first id of the batch. On its second turn the copy handled first is
                // gone or already in the target, so another box's copy may be next.
                if (!ids.empty()) ids.push_back(ids.front());
                if (next(2) == 0) {
                    indexed.RemoveMailDatas(ids);
                    // A batch has to end exactly as the same ids handled one at a time and in this
                    // order.
                    for (int i : ids) plain.Remove(i);
                } else {
                    indexed.ChangeMailTypes(ids, box);
                    for (int i : ids) plain.Change(i, box);
                }
                break;
            }
            case 5:
                if (step % 500 == 5) {
                    // Clears the list directly, without telling MessageDB, so that positions it
                    // has noted for this box no longer hold.
                    if (auto* held = indexed.MailDataDic().get(box)) held->clear();
                    plain.Box(box).clear();
                    break;
                }
                [[fallthrough]];
            default: {
                // Both sides get the same object, which the pointer comparison needs. The step as
                // sender marks which add a mail came from.
                auto mail = Mail(id, step);
                indexed.AddMailData(box, mail), plain.Add(box, mail);
                break;
            }
        }
        const int probe = static_cast<int>(next(60));
        // -1 is what GetMailDataIndex returns for an id that isn't in the box.
        int at = -1;
        const MessageDB::MailList& plainBox = plain.Box(box);
        for (std::size_t k = 0; k < plainBox.size() && at < 0; ++k)
            if (plainBox[k]->m_MailID == probe) at = static_cast<int>(k);
        // plain.Box has just created the box if it was missing. The indexed side must get it at
        // the same point, or the comparison would fail on the number or order of boxes.
        if (indexed.MailDataDic().get(box) == nullptr) indexed.MailDataDic()[box];
        ASSERT_EQ(indexed.GetMailDataIndex(box, probe), at) << "step " << step;
        ASSERT_TRUE(same(indexed, plain)) << "step " << step;
    }
}

TEST_F(MailChat, FriendMailQueries) {
    MessageDB mail;
    mail.AddMailData(eMT_FriendMail, Mail(1, 8, eMS_New));
    mail.AddMailData(eMT_FriendMail, Mail(2, 9, eMS_New));
    mail.AddMailData(eMT_FriendMail, Mail(3, 8, eMS_Read));
    // Mails 4 and 5 have the same sender and box and differ in how they arrived.
    mail.AddMailData(eMT_RecycleMail, Mail(4, 8, eMS_Removing, eMT_FriendMail));
    mail.AddMailData(eMT_RecycleMail, Mail(5, 8, eMS_Removing, eMT_SystemMail));
    EXPECT_EQ(Ids(mail.GetFriendMailList(8)), (std::vector<int>{1, 3}));
    // The result holds mail 1, which is new, and leaves out mail 3, which has been read already.
    EXPECT_EQ(mail.GetReadFriendMailIDListBySenderID(8), (std::vector<int>{1}));
    // Only mail 4 qualifies, since mail 5 arrived as a system mail.
    EXPECT_EQ(mail.GetRecycleMailIDListBySenderID(8), (std::vector<int>{4}));
}

TEST_F(MailChat, ActionResultStartsFromAnEmptyIdList) {
    MessageDB mail;
    mail.TempResultData.m_MailIDs = {3, 4};
    mail.TempResultData.m_IDListSize = 2;
    // The id list has to be emptied along with its size; otherwise the push below would give 3, 4,
    // 11.
    mail.TempResultData.ClearDatas();
    EXPECT_EQ(mail.TempResultData.m_MailType, eMT_Invalid);
    EXPECT_EQ(mail.TempResultData.m_ResultType, eMAR_Read);
    EXPECT_EQ(mail.TempResultData.m_IDListSize, 0);
    mail.TempResultData.m_MailIDs.push_back(11);
    EXPECT_EQ(mail.TempResultData.m_MailIDs, (std::vector<int>{11}));
    EXPECT_EQ(engine::EnumName(eMAR_Recycle), "eMAR_Recycle");
}

TEST_F(MailChat, ChannelLinesOfTheSameSecondAllStay) {
    TestTables tables(m_Dir.File("db"));
    // Caps a channel at three lines; the table must be loaded before lines are added.
    tables.Parameter(e443_ChatMsgCount, "3");
    tables.Load();
    ChatState state;
    const auto world = EChatChannelType::eCCT_World1;

    // Two speakers in the same second: both lines, in arrival order.
    state.AddChatList(world, Line(1, 10));
    state.AddChatList(world, Line(2, 10));
    EXPECT_EQ(Lines(state, world), (std::vector<std::string>{"1@10:hello", "2@10:hello"}));
    // One speaker twice in a second with different words: both.
    state.AddChatList(world, Line(2, 10, "again"));
    // The third line has the same speaker and second as the one before, so its words alone make it
    // a new line.
    EXPECT_EQ(Lines(state, world), (std::vector<std::string>{"1@10:hello", "2@10:hello", "2@10:again"}));

    // A line received again replaces itself in place (after the oldest went
    // from a full channel).
    state.ClearChatList(world);
    for (int t : {10, 20, 30}) state.AddChatList(world, Line(1, t));
    // The fourth line exceeds the cap of 3, so the oldest, from second 10, goes first.
    state.AddChatList(world, Line(1, 40));
    EXPECT_EQ(Lines(state, world), (std::vector<std::string>{"1@20:hello", "1@30:hello", "1@40:hello"}));
    auto repeat = Line(1, 30);
    state.AddChatList(world, repeat);
    // The channel is full, so the line from second 20 goes first. The repeat then takes the place
    // of the one from second 30, which leaves two lines and not three.
    EXPECT_EQ(Lines(state, world), (std::vector<std::string>{"1@30:hello", "1@40:hello"}));
    EXPECT_EQ(state.GetChatList(world)->front(), repeat);
}

TEST_F(MailChat, AConversationKeepsItsOwnLineList) {
    auto lines = std::make_shared<PersonalChatSortData::ChatList>();
    lines->push_back(std::make_shared<PersonalChatData>(8, "Pal", 3, 1, 2, 100, "hi", ePCT_Target, 0));
    PersonalChatSortData conversation(5, lines);
    EXPECT_EQ(conversation.SortKey(), 5);
    // The same list object, not a copy, so the line pushed below through the outside pointer shows
    // up in the conversation.
    EXPECT_EQ(conversation.ChatDatas(), lines);
    lines->push_back(std::make_shared<PersonalChatData>(8, "Pal", 3, 1, 2, 101, "yo", ePCT_Self, 1));
    EXPECT_EQ(conversation.ChatDatas()->size(), 2u);
}
