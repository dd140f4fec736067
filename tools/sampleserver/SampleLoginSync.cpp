/*
 * Builds the fixed content a client gets at login as one flat list of wire messages, and rebuilds
 * single records of it on request. Builders in the unnamed namespace compute an item, hero, player
 * card or mail from its index by plain arithmetic, so no content is stored and an index gives the
 * same record again. Messages runs them in sending order and ends with the capital entry. The
 * public methods reuse the same builders, which keeps a later changed record in line with the
 * login one. Items, heroes and wearers refer to each other by slot number, so their formulas must
 * change together.
 */
#include "SampleLoginSync.h"

#include <string>
#include <utility>

#include "SampleProtocol.h"
#include "SampleWorld.h"
#include "SampleWords.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

WireValue Int(std::int64_t v) { return WireValue::Int(v); }
WireValue Text(std::string v) { return WireValue::String(std::move(v)); }
std::pair<WireValue, WireValue> Entry(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }

// Containers (EItemContainerType) and how many items each holds.
constexpr int kBag = 1, kEquip = 2, kGem = 3, kTrophy = 4, kCostume = 5, kStarStone = 6, kSpirit = 8;
// The count goes out as the total in each message of the listing, next to the item's index.
struct Listing {
    int container;
    int count;
};
// The counts add up to 300 (150 + 80 + 40 + 16 + 8 + 6), the value of kItems. ContainerRecord
// takes its totals from here too, so container 6, which has no row, gets a total of 0 there.
constexpr Listing kListings[] = {{kEquip, SampleLoginSync::kEquipItems}, {kBag, SampleLoginSync::kBagItems}, {kGem, 40}, {kTrophy, 16}, {kCostume, 8}, {kSpirit, 6}};

// The sample's stackable items (equip flag 0).
constexpr int kStacks[] = {24001, 24002, 24003, 24004, 24005, 24006, 24007, 24008, 24009, 24010, 24011, 24012,
                           24013, 25001, 25002, 25003, 17533, 17534, 17535, 17536, 17537, 17538, 17539, 17540,
                           17541, 17542, 17543, 17544, 17545, 17546, 17547, 17548, 27001, 27002, 27003, 27004,
                           27005, 27006, 27007, 27008, 27009, 27010, 27011, 27012, 28001, 28002, 28003, 28004,
                           28005, 28006, 28007, 28008, 18026, 29101, 29201};

// One item of a listing; slots (location ids) run from 1. An amount of -1
// is the listing's own.
WireMessage ContainerItem(int container, int total, int index, int amountOverride = -1) {
    const int slot = index + 1;
    // A container without a case below keeps these values: item 0, amount 1, buff 0.
    int item = 0, amount = 1, buff = 0;
    switch (container) {
        // Four neighbouring slots hold four kinds of gear, which is what lets hero k wear slots
        // 4k+1 to 4k+4 as a set. Index 5 gives 20000 + 100 + 1 + 1 = 20102; its amount, the
        // equipment's level, is 5 % 5 = 0.
        case kEquip: item = 20000 + (index % 4) * 100 + (index / 4) % 3 + 1, amount = index % 5; break;
        // The 55 stackables repeat over the 80 slots: slot 56 (index 55) holds 24001 again, with
        // an amount of 112. BagItemId and BagAmount repeat these two formulas and must stay in
        // step.
        case kBag: item = kStacks[index % std::size(kStacks)], amount = 2 * slot; break;
        case kGem: item = 23001 + index % 4, buff = 401 + index % 12; break;
        // The sample's accessories have level 1 only; the heroes' own alternate
        // Wolf Fang Charms and Phoenix Feathers, and the four nobody wears are
        // Charms, enough copies to compose one.
        case kTrophy: item = index < SampleLoginSync::kHeroes ? 22001 + index % 2 : 22001; break;
        case kCostume: item = 21001 + index % 4; break;
        case kStarStone: item = SampleLoginSync::StarStoneId(slot), amount = SampleLoginSync::kStarStoneAmount; break;
        case kSpirit: item = 29001 + index % 2; break;
        default: break;
    }
    // Only accessories and spirits name a wearer here. Equipment gets 0, and its link to a hero
    // stands in the hero's own record.
    const int wearer = SampleLoginSync::SyncedWearer(container, slot);
    // An override of 0 is a real amount and replaces the listing's; only negative values leave it
    // alone.
    if (amountOverride >= 0) amount = amountOverride;
    // Bag slot 5 becomes 10005. The ids stay distinct between containers as long as slots stay
    // below 10000.
    const int uid = container * 10000 + slot;
    return {kContainerItem, {Int(container), Int(total), Int(index), Int(uid), Int(slot), Int(item), Int(amount),
                             Int(buff), Int(0), Int(0), Int(0), Int(0), Int(0), Int(0), Int(0), Int(wearer), Int(0)}};
}

// Hero k (0-based) of the sample, owned by the character: hero 1001 + k
// wearing the k-th set of gear (equipment slots 4k+1 .. 4k+4), the k-th
// accessory and, for the first three, a spirit.
WireMessage Hero(int owner, int k, const SampleLoginSync::HeroGrowth& g) {
    // Gear, accessories and spirit are given as slot numbers in their containers, not as item ids.
    // Hero 1003 (k = 2) wears equipment slots 9 to 12. Growth comes from g, the rest from k, so a
    // changed record differs from the login one only in what g changes.
    std::vector<std::pair<WireValue, WireValue>> hero = {
        Entry("ID", Int(1001 + k)),         Entry("LV", Int(g.level)),          Entry("Exp", Int(g.exp)),
        Entry("StarLv", Int(g.star)),    Entry("Job", Int(1 + k / 3)),       Entry("Stage", Int(0)),
        Entry("Order", Int(k)),             Entry("EarnTime", Int(1700000000 + k)),
        Entry("WeaponEquip", Int(4 * k + 1)), Entry("HeadEquip", Int(4 * k + 2)), Entry("BodyEquip", Int(4 * k + 3)),
        Entry("HandEquip", Int(4 * k + 4)), Entry("Trophy_0", Int(g.trophies[0])),      Entry("Trophy_1", Int(g.trophies[1])),
        Entry("Spirit", Int(g.spirit)), Entry("skill_0", Int(g.skills[0])), Entry("skill_1", Int(g.skills[1])),
        Entry("skill_2", Int(g.skills[2])), Entry("skill_3", Int(g.skills[3])), Entry("skill_4", Int(g.skills[4])),
        Entry("skill_5", Int(g.skills[5])),           Entry("love", Int(k)),              Entry("love_lv", Int(0)),
    };
    // Without lit stars the key is left out altogether rather than sent as an empty list.
    if (!g.astrolabes.empty()) {
        WireValue lit = WireValue::List();
        for (int id : g.astrolabes) lit.list.push_back(Int(id));
        hero.push_back(Entry("Astrolabes", std::move(lit)));
    }
    return {kHeroInfo, {Int(owner), WireValue::Map(std::move(hero))}};
}

// A player card as the friend lists carry it.
WireValue Player(int id, int level, int hearts = 0) {
    // The main hero and the four after it wrap around the twelve heroes, so the five differ. Id
    // 2001 gives k = 9: main hero 1010, then 1011, 1012, 1001 and 1002.
    const int k = id % 12;
    const bool inGuild = id == SampleLoginSync::kGuildFriend;
    return WireValue::Map({
        Entry("ID", Int(id)),                      Entry("Name", Text(SampleWords::Name("Friend" + std::to_string(id)))),
        Entry("Level", Int(level)),                Entry("Icon", Int(id % 14)),
        Entry("Gender", Int(id % 2)),              Entry("FaceStyle", Int(1 + id % 3)),
        Entry("EyesColor", Int(1 + id % 2)),       Entry("HairStyle", Int(1 + id % 4)),
        Entry("HairColor", Int(1 + id % 3)),       Entry("ClosetHand", Int(0)),
        Entry("ClosetHead", Int(0)),               Entry("ClosetBody", Int(id % 5 != 0 ? 0 : id % 2 == 0 ? 21003 : 25032)),
        Entry("ClosetBack", Int(0)),               Entry("TimeofLastLogin", Int(1700000000 - id)),
        Entry("TimeofLastUse", Int(1700000000)),   Entry("AllGetHeart", Int(id % 50 + hearts)),
        Entry("DayHeart", Int(id % 3 + hearts)),            Entry("Power", Int(1000 + 10 * id % 997)),
        Entry("WorldID", Int(1)),                  Entry("MainHeroID", Int(1001 + k)),
        Entry("MainHeroLv", Int(level)),           Entry("MainHeroStar", Int(1 + k % 5)),
        Entry("Hero1ID", Int(1001 + (k + 1) % 12)), Entry("Hero1Lv", Int(level)), Entry("Hero1Star", Int(2)),
        Entry("Hero2ID", Int(1001 + (k + 2) % 12)), Entry("Hero2Lv", Int(level)), Entry("Hero2Star", Int(2)),
        Entry("Hero3ID", Int(1001 + (k + 3) % 12)), Entry("Hero3Lv", Int(level)), Entry("Hero3Star", Int(2)),
        Entry("Hero4ID", Int(1001 + (k + 4) % 12)), Entry("Hero4Lv", Int(level)), Entry("Hero4Star", Int(2)),
        Entry("FamilyID", Int(inGuild ? SampleLoginSync::kGuildFriendGuild : 0)),
        Entry("FamilyName", Text(SampleWords::Guild(inGuild ? "Dawn" : ""))),
        Entry("FamilyIcon", Int(0)),               Entry("LastGreetTime", Int(0)),
        Entry("RankTowerLevel", Int(1 + id % 4)),  Entry("RankTowerRank", Int(0)),
    });
}

// Mail m (1-based): system mail with a potion on odd ids, guild, activity
// and friend mail among them.
WireMessage Mail(int m) {
    static constexpr int kBoxes[] = {3, 3, 1, 2, 3, 0};  // system, guild, activity, friend
    // Box 0 falls on mails with m % 6 == 5, such as 5, 11 and 17. These are odd, so m % 20 is not
    // 0 and the named sender is one of the friends from 2001 up.
    const int box = kBoxes[m % std::size(kBoxes)];
    // Mails 1 (box 3) and 3 (box 2) carry two of item 24001; mail 5 (box 0) is odd but carries
    // none, and its item fields become -1, 0, 0.
    const bool item = box != 0 && m % 2 == 1;
    return {kMail,
            {Int(m), Int(2000 + m % 20), Text(SampleWords::Name(box == 0 ? "Friend" + std::to_string(2000 + m % 20) : "Keeper")), Int(20),
             Int(1), Int(3), Int(box), Int(box), Text("Mail number " + std::to_string(m)), Int(m % 3 == 0 ? 1 : 0),
             Int(item ? 0 : -1), Int(item ? 24001 : 0), Int(item ? 2 : 0), Int(1700000000 + m)}};
}

WireValue Notification(int type, std::initializer_list<int> ids) {
    WireValue items = WireValue::List();
    for (int id : ids) items.list.push_back(WireValue::Map({Entry("nID", Int(id)), Entry("nBOOL", WireValue::Bool(true))}));
    return WireValue::Map({Entry("nNotifyType", Int(type)), Entry("items", std::move(items))});
}

}  // namespace

// The character id reaches only the hero records, as their owner; the other messages are the same
// for whoever logs in.
SampleLoginSync::Replies SampleLoginSync::Messages(int characterId) {
    Replies replies;
    for (const Listing& l : kListings)
        for (int index = 0; index < l.count; ++index) replies.push_back(ContainerItem(l.container, l.count, index));
    // The star stones are not a listing: the client files a listed item by its
    // item row's equip flag, which names no star-stone container, so each
    // stone goes as a changed record of container 6.
    for (int slot = 1; slot <= kStarStones; ++slot) replies.push_back(StarStoneItem(kItemUpdate, slot, kStarStoneAmount));
    // By now the items have been queued, so the slots a hero record names refer to records earlier
    // in the list.
    for (int k = 0; k < kHeroes; ++k) replies.push_back(Hero(characterId, k, SyncedHero(k)));
    // Three talent groups with a point each, then the refine grid.
    for (int row = 0; row < 3; ++row) replies.push_back({kTalentRow, {Int(3), Int(row), Int(row + 1), Int(1), Int(1)}});
    // A row has four leading values, four zeros and four cells with one buff on the diagonal: row
    // 2 ends in 0, 0, 603, 0.
    for (int row = 0; row < 4; ++row) {
        WireMessage m{kBuffRow, {Int(4), Int(0), Int(row), Int(row)}};
        for (int c = 0; c < 4; ++c) m.values.push_back(Int(0));
        for (int c = 0; c < 4; ++c) m.values.push_back(Int(c == row ? 601 + row : 0));
        replies.push_back(std::move(m));
    }
    // Each friend goes in a message of its own, as a list of one. The optional is dereferenced
    // without a test, which holds because f stays below kFriends and 2001 equals kFirstFriend; the
    // invitations rely on kFirstInviter in the same way.
    for (int f = 0; f < kFriends; ++f) replies.push_back({kFriendList, {Int(0), WireValue::List({*PlayerCard(2001 + f)})}});
    for (int i = 0; i < kInvitations; ++i) replies.push_back({kInvitation, {Int(1700000100 + i), *PlayerCard(3001 + i)}});
    for (int m = 1; m <= kMails; ++m) replies.push_back(Mail(m));
    replies.push_back({kMailSyncEnd, {}});
    replies.push_back({kNotifications, {Int(1), WireValue::List({Notification(1, {1, 2, 3}), Notification(2, {10011, 10012})})}});
    // The five cover three states: 1 is complete and rewarded, 2 is complete but not rewarded, 3
    // to 5 are incomplete.
    WireValue achievements = WireValue::List();
    for (int id = 1; id <= 5; ++id)
        achievements.list.push_back(WireValue::Map({Entry("ID", Int(id)), Entry("Num", Int(id * 3)),
                                                    Entry("IsComplete", Int(id <= 2 ? 1 : 0)),
                                                    Entry("IsReward", Int(id == 1 ? 1 : 0))}));
    replies.push_back({kAchievements, {Int(0), std::move(achievements)}});
    replies.push_back({kDailyActivity, {Int(1), Int(0), Int(0)}});
    for (int id = 1; id <= 5; ++id) replies.push_back({kDailyActivity, {Int(2), Int(id), Int(10 * id)}});
    replies.push_back({kDailyActivity, {Int(3), Int(0), Int(0)}});
    replies.push_back({kDailyActivity, {Int(4), Int(1), Int(0)}});
    replies.push_back({kDailyActivity, {Int(5), Int(0), Int(0)}});
    replies.push_back(SampleWorld::CapitalEntry());
    return replies;
}

native::WireMessage SampleLoginSync::MailMessage(int m) { return Mail(m); }

// The starting point for HeroMessage: a caller takes this growth, changes a field and sends the
// record again. Hero 1003 (k = 2) has level 12, experience 200 and three stars.
SampleLoginSync::HeroGrowth SampleLoginSync::SyncedHero(int k) {
    HeroGrowth g{10 + k, 100 * k, 1 + k % 5, {1, 1, 1, 0, 0, 0}, {}};
    // Hero 1009 is awakened (six stars): its awakening page holds its spirit slot.
    if (k == kAwakenedHero - 1001) g.star = 6;
    if (k == 0) g.astrolabes = {101, 102};
    // This is the hero's side of what SyncedWearer says from the item's side: accessory slot k + 1
    // belongs to hero 1001 + k, and spirit slots 1 to 3 to the first three. Changing one side
    // alone makes the records contradict each other.
    g.trophies = {k + 1, 0};
    g.spirit = k < 3 ? k + 1 : 0;
    return g;
}

// Accessory slot 12 gives hero 1012, while slots 13 to 16 give 0, as do the other containers.
int SampleLoginSync::SyncedWearer(int container, int slot) {
    if (container == kTrophy && slot >= 1 && slot <= kHeroes) return 1000 + slot;
    if (container == kSpirit && slot >= 1 && slot <= 3) return 1000 + slot;
    return 0;
}

WireMessage SampleLoginSync::HeroMessage(int owner, int k, const HeroGrowth& growth) { return Hero(owner, k, growth); }

int SampleLoginSync::BagItemId(int slot) {
    return slot >= 1 && slot <= kBagItems ? kStacks[static_cast<std::size_t>(slot - 1) % std::size(kStacks)] : 0;
}

int SampleLoginSync::BagAmount(int slot) { return slot >= 1 && slot <= kBagItems ? 2 * slot : 0; }

WireMessage SampleLoginSync::BagItem(std::uint16_t messageId, int slot, int amount) {
    return ContainerRecord(messageId, kBag, slot, amount);
}

// Rebuilds the login record, so uid, item, buff and wearer stay the same, and then swaps the
// message id. A negative amount leaves the one from the login in place.
WireMessage SampleLoginSync::ContainerRecord(std::uint16_t messageId, int container, int slot, int amount) {
    int total = 0;
    for (const Listing& l : kListings)
        if (l.container == container) total = l.count;
    WireMessage m = ContainerItem(container, total, slot - 1, amount);
    m.id = messageId;
    return m;
}

int SampleLoginSync::StarStoneId(int slot) { return slot >= 1 && slot <= kStarStones ? kFirstStarStone + slot - 1 : 0; }

// Passes its own total of 16, because the star stones have no row in kListings for ContainerRecord
// to find.
WireMessage SampleLoginSync::StarStoneItem(std::uint16_t messageId, int slot, int amount) {
    WireMessage m = ContainerItem(kStarStone, kStarStones, slot - 1, amount);
    m.id = messageId;
    return m;
}

int SampleLoginSync::SyncedAmount(int container, int slot) {
    // Position 6 is the amount in the value order of ContainerItem; a value inserted before it
    // there would shift this read. The total of 0 does not affect the amount.
    const WireMessage m = ContainerItem(container, 0, slot - 1);
    return static_cast<int>(m.values[6].AsInt());
}

// Friends rise in level with their id, from 10 for 2001 to 39 for 2030, and inviters all have
// level 5. The hearts are added to both the overall and the day's count.
std::optional<WireValue> SampleLoginSync::PlayerCard(int id, int hearts) {
    if (id >= kFirstFriend && id < kFirstFriend + kFriends) return Player(id, 10 + id - kFirstFriend, hearts);
    if (id >= kFirstInviter && id < kFirstInviter + kInvitations) return Player(id, 5, hearts);
    return std::nullopt;
}

}  // namespace sampleserver
