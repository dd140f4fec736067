#pragma once
// The sample world's arena: the character's ranking record, an arena fight
// the server computes (its first part, then the record of round 0 when the
// client asks for it), and a history of one battle with both teams.
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleArena {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // The character the answers are about.
    struct Player {
        int id = 0;
        std::string name;
        int icon = 0, gender = 0, level = 0;
    };

    static constexpr int kPoints = 1000;           // the character's arena points
    static constexpr int kRanking = 50;
    static constexpr int kRival = 3003;            // the opponent of the history
    static constexpr int kHistoryTime = 1700000000;

    // The answer to "UIQueryPvp" (query type, two values); empty for a
    // query the sample does not answer.
    static Replies Query(const Player& player, const Values& values);
};

}  // namespace sampleserver
