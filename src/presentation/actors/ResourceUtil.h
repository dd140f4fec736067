#pragma once
// ResourceUtil: the player's own character model (the main character in the
// player's costume items), requested once while pre-loading. IsLoadMainChar
// is set by the request and cleared when the resource loader releases its
// unused resources, after which the next request loads it anew.
//
// Building the loaded model onto an actor (CreateChar) and creating actors
// for creature records (ActorLoadTool) come with the actor base.
class ResourceUtil {
public:
    static bool IsLoadMainChar();
    static void SetIsLoadMainChar(bool value);
    // Queues the costumed character and the worn items of the special, head
    // and back slots in a new batch; nothing while IsLoadMainChar is set.
    // The model the batch builds is destroyed once the batch completes (the
    // loaded elements and items stay for later builds).
    static void LoadMainChar();
};
