// Requests of the hero collection (comments, likes, ratings) and the puzzle
// boards.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

// Comments, likes and ratings go straight to Request with their arguments in the call, while a
// puzzle board of variable length is first put in a list table and announced by its length.
void SendData::luaAddHeroDiscussComment(int heroID, const std::string& comment) {
    Request("lua AddHeroDiscussComment", "UIAddHeroDiscussComment", {heroID, comment});
}

void SendData::luaUpdateCommentLikes(int commentID, bool isAdd) {
    Request("lua UpdateCollectionCommentLikes", "UIUpdateCollectionCommentLikes", {commentID, isAdd});
}

void SendData::luaUpdateCollectionAppraise(int heroID, int appraiseScore) {
    Request("lua UpdateCollectionAppraise", "UIUpdateCollectionAppraise", {heroID, appraiseScore});
}

void SendData::luaChangePuzzle(int puzzle_id, const std::vector<int>& puzzles) {
    // An empty board returns before the log and before StoreList, so the table is not touched.
    if (puzzles.empty()) return;
    Debug("luaChangePuzzle");
    // The list is stored before the call so that the script can find it when it runs. With
    // puzzle_id 2 and puzzles {7, 9, 12} the call itself carries {2, 3}.
    StoreList("ChangePuzzles", puzzles);
    NativeBridge::CallLuaScript("UIChangePuzzle", {puzzle_id, static_cast<int>(puzzles.size())});
}

void SendData::luaPuzzleReward(int puzzle_id) {
    Request("luaPuzzleReward", "UIPuzzleReward", {puzzle_id});
}
