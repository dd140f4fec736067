/*
 * Holds hero ratings in two lists that share one update helper, and hero comments in a map by
 * comment id. Likes arrive in two steps: likers gather in one shared temporary list, which is then
 * copied to a comment. That list does not record which comment a liker belongs to, so one
 * comment's likers must be handed over before the next comment's are collected, and the comment
 * itself must be filed first.
 */
#include "data/player/CollectionDB.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"

namespace {

// Keeps at most one entry per hero by searching before appending. A score of 0 is stored like any
// other.
void SetAppraise(std::vector<CollectionDB::SAppraiseDatas>& list, int heroID, float score) {
    if (heroID < 1 || score < 0.0f) return;
    for (CollectionDB::SAppraiseDatas& entry : list) {
        if (entry.m_HeroID == heroID) {
            entry.m_AppraiseScore = score;
            return;
        }
    }
    list.push_back({heroID, score});
}

}  // namespace

void CollectionDB::UpdateHeroAverageAppraise(int _heroID, float _appraiseScore) {
    SetAppraise(m_CollectionHeroAverageAppraise, _heroID, _appraiseScore);
}

void CollectionDB::AddHeroAppraise(int _heroID, float _appraiseScore) {
    SetAppraise(m_CharacterCollectionHeroAppraise, _heroID, _appraiseScore);
}

float CollectionDB::GetHeroAverageAppraise(int _heroID) const {
    for (const SAppraiseDatas& entry : m_CollectionHeroAverageAppraise)
        if (entry.m_HeroID == _heroID) return entry.m_AppraiseScore;
    return 0.0f;
}

// Only the hero id is compared, so an own rating of 0 also counts as rated.
bool CollectionDB::CheckCanAppraised(int _heroID) const {
    for (const SAppraiseDatas& entry : m_CharacterCollectionHeroAppraise)
        if (entry.m_HeroID == _heroID) return false;
    return true;
}

bool CollectionDB::AddDiscussData(std::shared_ptr<DiscussData> data) {
    if (data == nullptr) return true;
    // Read before the call, because data may already be moved from when the arguments are
    // evaluated.
    const int id = data->m_DiscussID;
    m_CollectionDiscussMapping.insert_or_assign(id, std::move(data));
    return true;
}

bool CollectionDB::AddDiscussLlikePlayerID(int _commentID, int _chID) {
    if (!m_CollectionDiscussMapping.contains(_commentID)) return false;
    m_CommentLikeListTemp.push_back(_chID);
    return true;
}

bool CollectionDB::AddDiscussLlikeList(int _commentID) {
    std::shared_ptr<DiscussData>* comment = m_CollectionDiscussMapping.get(_commentID);
    if (comment == nullptr || *comment == nullptr) return false;
    (*comment)->m_CommentLikesList = m_CommentLikeListTemp;
    (*comment)->InitLikesData();
    // Without this the next comment would also receive these likers.
    m_CommentLikeListTemp.clear();
    return true;
}

std::vector<std::shared_ptr<DiscussData>> CollectionDB::GetDiscussDataListByHeroID(int _heroID) const {
    std::vector<std::shared_ptr<DiscussData>> comments;
    // Entries are dereferenced unchecked, which relies on AddDiscussData turning null away.
    for (const auto& [id, comment] : m_CollectionDiscussMapping)
        if (comment->m_BelongHeroId == _heroID) comments.push_back(comment);
    return comments;
}

std::shared_ptr<DiscussData> CollectionDB::GetCharacterLatestDiscussData(int _heroID) const {
    const std::shared_ptr<CharData>& own = DB::instance()->CharDB()->CharData();
    if (own == nullptr) return nullptr;
    std::shared_ptr<DiscussData> latest;
    // The loop runs on after a match so that the last one wins: own comments filed as 7, then 9
    // give 9.
    for (const auto& [id, comment] : m_CollectionDiscussMapping)
        if (comment->m_BelongHeroId == _heroID && comment->m_DiscussPlayerID == own->ID()) latest = comment;
    return latest;
}
