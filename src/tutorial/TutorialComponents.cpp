#include "tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "tutorial/AntiMask.h"
#include "tutorial/BubbleBox.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TextureMask.h"
#include "tutorial/NoviceTeaching.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/NoviceTeachingPart.h"
#include "tutorial/Transition.h"
#include "tutorial/WindowNovice.h"

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<NoviceTeachingManager>("NoviceTeachingManager");
    engine::ComponentRegistry::Register<NoviceTeaching>("NoviceTeaching");
    engine::ComponentRegistry::Register<NoviceGuideTweener>("NoviceGuideTweener");
    engine::ComponentRegistry::Register<AntiMask>("AntiMask");
    engine::ComponentRegistry::Register<Transition>("Transition");
    engine::ComponentRegistry::Register<NoviceMaskBlocker>("NoviceMaskBlocker");
    engine::ComponentRegistry::Register<NoviceStart>("NoviceStart");
    engine::ComponentRegistry::Register<NoviceTeachingWriter>("NoviceTeachingWriter");
    engine::ComponentRegistry::Register<NoviceTeachingEndItem>("NoviceTeachingEndItem");
    engine::ComponentRegistry::Register<BubbleBox>("BubbleBox");
    engine::ComponentRegistry::Register<TextureMask>("TextureMask");
    engine::ComponentRegistry::Register<Draw2DLine>("Draw2DLine");
    engine::ComponentRegistry::Register<TzUI::WindowNovice>("TzUI.WindowNovice");
    engine::ComponentRegistry::Register<TzUI::ElementNovice>("TzUI.ElementNovice");
    NoviceTeachingPart::RegisterAssetType();
}
