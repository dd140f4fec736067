// The component and state behaviour types the client enters before its first scene.
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"
#include "shell/ClientWiring.h"

TEST(ClientComponents, TheModelsPartsAreKnownBeforeAnyActorIsMade) {
    // A screen's hero model is made from its template before any actor or effect exists.
    ClientWiring::RegisterComponents();
    EXPECT_NE(engine::ComponentRegistry::Find("ActorModelData"), nullptr);
    for (const char* behaviour : {"BaseLayerStateControler", "MoveLayerStateControler", "AnimatorBehaviour"})
        EXPECT_NE(engine::StateMachineBehaviour::Create(behaviour), nullptr) << behaviour;
}
