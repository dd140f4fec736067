/*
 * Shows one found guild under a holder node, using copies of the join screen's row and detail
 * panel. The first result makes the copies and ties the row's expand toggle to the panel; later
 * results find them by name and only refill the row.
 */
#include "ui/screens/guild/GuildListScreensLink.h"

#include "data/player/GuildBaseData.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/WindowGuild.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {

// A copy of the join screen's node under the holder, named as the original.
engine::Ref<engine::SceneObject> CopyUnder(engine::SceneObject& holder, engine::SceneObject* original) {
    // Keeping the original's name is what lets the next search find this copy with FindChild
    // instead of making another.
    if (original == nullptr) return nullptr;
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(original, holder.transform());
    if (copy) copy->SetName(original->name());
    return copy;
}

}  // namespace

void GuildListScreensLink::GuildSearchRow(engine::SceneObject& holder, const std::shared_ptr<GuildBaseData>& guild) {
    engine::Ref<engine::SceneObject> row = holder.FindChild("element_guild");
    engine::Ref<engine::SceneObject> panel = holder.FindChild("element_post");
    if (!guild) {
        Show(row, false);
        Show(panel, false);
        return;
    }
    GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(UIName::EUI::ui_guild_join);
    // Copies can be made only while the join screen and its list exist. Without them, and with no
    // earlier row, the function ends below with nothing shown.
    if (!row && screen != nullptr && screen->m_GuildList) {
        row = CopyUnder(holder, screen->m_GuildList->cellBase.get());
        panel = CopyUnder(holder, screen->m_WindowGuild ? screen->m_WindowGuild->gameObject() : nullptr);
        if (row) row->SetActive(true);  // wakes the row, which finds its toggle
        engine::Ref<ElementGuild> element = row ? row->GetComponent<ElementGuild>() : nullptr;
        engine::Ref<WindowGuild> own = panel ? panel->GetComponent<WindowGuild>() : nullptr;
        // The callback ignores the toggle's value and goes by whether the panel is active now, so
        // each call flips it. It checks both Refs first, as either object may be gone by then.
        if (element && own)
            element->SetExpansionCallBack([own, element](bool) {
                WindowGuild* p = own.get();
                if (p == nullptr || !element) return;
                const bool unfold = !p->gameObject()->activeSelf();
                p->gameObject()->SetActive(unfold);
                // A copy first shown hides itself as it wakes; shown again, it stays.
                if (unfold && !p->gameObject()->activeSelf()) p->gameObject()->SetActive(true);
                if (unfold) {
                    // The guild is read from the row at each unfolding, so the panel shows the
                    // latest search result and not the one present when the callback was made.
                    p->BaseGuildData = element->TempGuildData;
                    p->SetData();
                }
            });
    }
    engine::Ref<ElementGuild> element = row ? row->GetComponent<ElementGuild>() : nullptr;
    if (!element) return;
    // The row may have been hidden by an earlier empty result. GuildID is the guild's own ID here,
    // whereas the join list puts the row's place there.
    row->SetActive(true);
    element->GuildID = guild->ID();
    element->TempGuildData = guild;
    element->Init(nullptr);
}

}  // namespace TzUI
