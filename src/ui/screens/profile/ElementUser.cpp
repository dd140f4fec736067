/*
 * Draws one player's portrait row and opens a tower floor's ranking on a tap. Awake finds the
 * child pictures and text; once the public fields are filled, SetData writes the level and
 * LoadData requests the portrait and frame, so a field changed later shows only after they run
 * again. TriggerUser is a separate component that shares no state with the row and works from its
 * own type and floor ID.
 */
#include "ui/screens/profile/ElementUser.h"

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/WindowDisplay.h"

namespace TzUI {

namespace {
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const char* path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}
}  // namespace

// Places 1 to 3 have a frame each, 4 to 10 and 11 to 20 share one per group. Everything else,
// including the default Rank of 0 and places from 21 on, gets the plain frame.
std::string ElementUser::FrameOfRank(int rank) {
    if (rank == 1) return "tk01";
    if (rank == 2) return "tk02";
    if (rank == 3) return "tk03";
    if (rank >= 4 && rank <= 10) return "tk04";
    if (rank >= 11 && rank <= 20) return "tk05";
    return "frame_hero";
}

void ElementUser::Awake() {
    engine::SceneObject* root = gameObject();
    m_IconHero = Find<engine::Image>(root, "icon_hero");
    m_Frame = Find<engine::Image>(root, "frame");
    m_NumLevel = Find<engine::Text>(root, "level/num_level");
}

bool ElementUser::SetData() {
    if (!m_NumLevel) return true;
    if (UserType == EUserType::eET_Normal) {
        // Switched on explicitly so that a row used earlier for a tower entry shows its level
        // again.
        m_NumLevel->gameObject()->SetActive(true);
        m_NumLevel->SetText(engine::Format(Util::GetTextIndex(ETextIndex::eTI_529_LV_SIZE_35), Lv));
    } else {
        m_NumLevel->gameObject()->SetActive(false);
    }
    return true;
}

void ElementUser::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader == nullptr) return;
    if (m_IconHero) loader->RequestIcon(CharacterManager::GetCharIcon(Icon, Gender), m_IconHero);
    if (m_Frame) loader->RequestIcon(FrameOfRank(Rank), m_Frame);
}

void TriggerUser::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    TriggerEvent();
}

void TriggerUser::TriggerEvent() {
    if (UserType != EType::eEUT_Tower) return;
    engine::Ref<TriggerUser> self(this);
    // The floor is copied now because the window arrives later, when this component may be gone.
    const int floor = ID;
    MainUI::LoadWindowUI<WindowDisplay>(UIName::EUI::window_display, [self, floor](WindowDisplay* window) {
        if (window == nullptr) return;
        // With the entry gone, the window that has just arrived is removed instead of being left
        // open and unfilled.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // Init comes last, after the content type, text type and floor it is to show are set.
        window->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Rank;
        window->TextContenType = WindowDisplay::EDisplayTextType::eDTT_Rank;
        window->DisplayID = floor;
        window->Init();
    });
}

}  // namespace TzUI
