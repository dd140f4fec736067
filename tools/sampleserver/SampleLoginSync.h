#pragma once
// What the sample world server tells a client about its character between
// the currencies and the end of the migration: the character's talents and
// buff grids, its 300 items in six containers and its sixteen star stones,
// its heroes with their gear, friends and invitations, mail, pending
// notifications, achievements, daily activity, the week's sign-in, and the
// capital it stands in. Every character gets the same content (its heroes
// owned by it), so a first session of a new character runs every receiver
// the sync reaches, as the sample character "Sampler" (id 1001) does.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleLoginSync {
public:
    using Replies = std::vector<native::WireMessage>;

    static constexpr int kSampleCharacter = 1001;
    // The sizes of the sample character's sync.
    static constexpr int kItems = 300;
    static constexpr int kHeroes = 12;   // every hero of the sample game
    static constexpr int kAwakenedHero = 1009;  // the one with six stars
    static constexpr int kFriends = 30;
    static constexpr int kFirstFriend = 2001;   // friends 2001 to 2030
    // The last friend is a member of the guild Dawn (301); the others have none.
    static constexpr int kGuildFriend = 2030, kGuildFriendGuild = 301;
    static constexpr int kInvitations = 5;
    static constexpr int kFirstInviter = 3001;  // inviters 3001 to 3005
    static constexpr int kMails = 100;

    // Mail m (1 to kMails) of the sync, as message kMail.
    static native::WireMessage MailMessage(int m);

    // The sync of a character.
    static Replies Messages(int characterId);

    // A character's bag (container 1): slots 1 to kBagItems, the
    // amount the sync gives a slot, and its record (as the sync sends it) with
    // another amount under another message id.
    static constexpr int kBagItems = 80;
    static int BagAmount(int slot);
    // The item the sync puts in a bag slot (0 outside the bag).
    static int BagItemId(int slot);
    static native::WireMessage BagItem(std::uint16_t messageId, int slot, int amount);
    // The star-stone container (6): slot n holds kStarStoneAmount of star
    // stone 17532 + n, the sixteen stones of the astrolabe. The sync sends
    // them as changed records (kItemUpdate) of container 6, since a listed
    // item is filed by its item row, and a stone's row files it into the bag.
    static constexpr int kStarStones = 16;
    static constexpr int kFirstStarStone = 17533;
    static constexpr int kStarStoneAmount = 20;
    static int StarStoneId(int slot);
    static native::WireMessage StarStoneItem(std::uint16_t messageId, int slot, int amount);
    // The record of slot `slot` of a container as the sync sends it, with
    // another amount (the level of equipment) under another message id.
    static constexpr int kEquipItems = 150;
    static native::WireMessage ContainerRecord(std::uint16_t messageId, int container, int slot, int amount);
    // The amount (equipment: level) the sync gives a slot of a container.
    static int SyncedAmount(int container, int slot);

    // Hero k (0-based) of the sync, hero 1001 + k: its level, experience and
    // stars as the sync gives them, and its record (as the sync sends it)
    // with other ones.
    struct HeroGrowth {
        int level = 0;
        int exp = 0;
        int star = 0;
        std::array<int, 6> skills{};  // learned rank by spell class
        std::vector<int> astrolabes;  // lit astrolabe stars
        std::array<int, 2> trophies{};  // the accessory slots worn left and right (0 none)
        int spirit = 0;                 // the spirit slot worn (0 none)
    };
    // Who wears a slot of the accessory (4) or spirit (8) container at the
    // sync: hero 1001 + k the k-th accessory on the left, the first three
    // heroes the first three spirits (0 nobody).
    static int SyncedWearer(int container, int slot);
    static HeroGrowth SyncedHero(int k);
    static native::WireMessage HeroMessage(int owner, int k, const HeroGrowth& growth);

    // The card of a sample player (a friend or an inviter of the sync) with
    // `hearts` more hearts received; none for another id.
    static std::optional<native::WireValue> PlayerCard(int id, int hearts = 0);
};

}  // namespace sampleserver
