#pragma once
// ResourceUtil: the player's own character model (the main character in the
// player's costume items), requested once while pre-loading. IsLoadMainChar
// is set by the request and cleared when the resource loader releases its
// unused resources, after which the next request loads it anew. Once the
// loader has it, CreateChar builds it onto each actor that shows the player.
class IActor;

class ResourceUtil {
public:
    static bool IsLoadMainChar();
    static void SetIsLoadMainChar(bool value);
    // Queues the costumed character and the worn items of the special, head
    // and back slots in a new batch; nothing while IsLoadMainChar is set.
    // The model the batch builds is destroyed once the batch completes (the
    // loaded elements and items stay for later builds).
    static void LoadMainChar();
    // Builds the loaded main character onto the actor: a copy of the
    // costumed model, its animator on with root motion, its skin updated off
    // screen, the worn items of the special, head and back slots on their
    // dummies, taken by the actor as its character model. False when the
    // model is not loaded or has no animator.
    static bool CreateChar(IActor* charIA);
};
