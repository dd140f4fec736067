#pragma once
// The sample world's hero comments and ratings: the comments every player
// wrote on the heroes with their likes, and the players' star ratings.
//
// Entering the world sends the whole comment store (cleared first, then
// each comment with its likers, then the batch end) and the ratings (the
// averages, then the character's own). A new comment, a like or a vote is
// stored and the store sent again; the server keeps the rules itself: a
// character's next comment on a hero waits out the cool-down after its last
// one there, a character likes a comment once and rates a hero once, and a
// vote is a whole-star score of 1 to 5. A refused request changes nothing
// and is acknowledged as it came, as the world acknowledges every request
// it does not answer (OnRequest passes it back to the world).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleCollection {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // Minutes between two comments of a character on one hero (the sample's
    // e90_CollectionCommentCoolTime).
    static constexpr int kCommentCoolMinutes = 10;

    struct Asker {
        int id = 0;
        std::string name;
        int level = 1;
        int gender = 0;
        int icon = 0;
    };

    SampleCollection();

    // The comment store and the ratings as a character entering the world gets them.
    Replies EnterWorld(int character) const;
    // "UIAddHeroDiscussComment", "UIUpdateCollectionCommentLikes" and
    // "UIUpdateCollectionAppraise"; nothing for any other request.
    std::optional<Replies> OnRequest(const Asker& me, const std::string& function, const Values& values);

private:
    struct Comment {
        int id = 0, hero = 0, author = 0;
        std::string name;
        int level = 1, gender = 0, icon = 0;
        std::string text;
        int time = 0;  // server seconds
        int likes = 0;
        std::vector<int> likers;
    };
    struct Rating {
        int sum = 0;  // whole stars
        int count = 0;
    };

    Replies Comments() const;
    native::WireMessage Ratings(int kind, int character) const;
    Replies AllRatings(int character) const;

    std::vector<Comment> m_comments;
    int m_nextComment = 1;
    std::map<int, Rating> m_ratings;                 // hero -> the votes so far
    std::map<int, std::map<int, int>> m_own;         // character -> hero -> its score
};

}  // namespace sampleserver
