/*
 * Gathers the registration of the UI component types in one function, guarded so that its body
 * runs once per process. A type listed here becomes known to the ComponentRegistry when that
 * function is first called, not merely by being linked in.
 */
#include "engine/ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIPolygon.h"
#include "engine/ui/UITweener.h"

namespace engine {

void RegisterUIComponents() {
    // The lambda runs while this local static is initialised, so the first call does the work and
    // later calls skip it. The language also makes a concurrent caller wait until the
    // initialisation has finished. The returned true only gives the static a value to hold.
    static const bool done = [] {
        // A new component type needs its header included above and its own line here. Selectable
        // has no entry, although the controls derived from it do.
        ComponentRegistry::Register<RectTransform>();
        ComponentRegistry::Register<Canvas>();
        ComponentRegistry::Register<CanvasScaler>();
        ComponentRegistry::Register<CanvasGroup>();
        ComponentRegistry::Register<EventSystem>();
        ComponentRegistry::Register<Image>();
        ComponentRegistry::Register<RawImage>();
        ComponentRegistry::Register<UIPolygon>();
        ComponentRegistry::Register<Text>();
        ComponentRegistry::Register<Button>();
        ComponentRegistry::Register<Toggle>();
        ComponentRegistry::Register<ToggleGroup>();
        ComponentRegistry::Register<Slider>();
        ComponentRegistry::Register<InputField>();
        ComponentRegistry::Register<ScrollRect>();
        ComponentRegistry::Register<HorizontalLayoutGroup>();
        ComponentRegistry::Register<VerticalLayoutGroup>();
        ComponentRegistry::Register<GridLayoutGroup>();
        ComponentRegistry::Register<ContentSizeFitter>();
        ComponentRegistry::Register<EventTrigger>();
        ComponentRegistry::Register<UITweener>();
        return true;
    }();
    (void)done;
}

}  // namespace engine
