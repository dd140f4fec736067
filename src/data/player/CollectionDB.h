#pragma once
// Hero ratings (the community average and the player's own) and hero
// comments with their likes, as the collection screens show them.
#include <memory>
#include <vector>

#include "data/player/DiscussData.h"
#include "engine/OrderedMap.h"

class CollectionDB {
public:
    struct SAppraiseDatas {
        int m_HeroID = 0;
        float m_AppraiseScore = 0.0f;  // the server's tenths divided by 10
    };

    // Replaces the hero's average in place or appends it; ignored for a hero
    // id below 1 or a negative score.
    void UpdateHeroAverageAppraise(int _heroID, float _appraiseScore);
    // The same for the player's own rating.
    void AddHeroAppraise(int _heroID, float _appraiseScore);
    // The hero's average; 0 when absent.
    float GetHeroAverageAppraise(int _heroID) const;
    // True when the player has not rated the hero.
    bool CheckCanAppraised(int _heroID) const;
    void ClearAppraise() {
        m_CollectionHeroAverageAppraise.clear();
        m_CharacterCollectionHeroAppraise.clear();
    }

    // Adds or replaces the comment under its id. True.
    bool AddDiscussData(std::shared_ptr<DiscussData> data);
    void ClearDiscussData() { m_CollectionDiscussMapping.clear(); }
    // Collects one liker of a filed comment; false (nothing collected) for an unknown comment.
    bool AddDiscussLlikePlayerID(int _commentID, int _chID);
    // Hands the collected likers to a filed comment (a copy), lets it mark the
    // player's like and empties the collection; false for an unknown comment
    // (the collection stays).
    bool AddDiscussLlikeList(int _commentID);
    // A new list of the comments on the hero, in filing order.
    std::vector<std::shared_ptr<DiscussData>> GetDiscussDataListByHeroID(int _heroID) const;
    // The player's own comment on the hero filed last; null when none.
    std::shared_ptr<DiscussData> GetCharacterLatestDiscussData(int _heroID) const;

    std::vector<SAppraiseDatas> m_CollectionHeroAverageAppraise;
    std::vector<SAppraiseDatas> m_CharacterCollectionHeroAppraise;
    engine::OrderedMap<int, std::shared_ptr<DiscussData>> m_CollectionDiscussMapping;
    std::vector<int> m_CommentLikeListTemp;
};
