/*
 * Gives the guild screens their common lookups, permission checks, message boxes and notice
 * clearing. The lookups form a chain from store to guild to member to rank to permission, and a
 * gap early in it ends as a null record and then as the lowest fallback rank. Nothing is cached
 * here, so each call sees the data as it stands. Open picks between a common prompt and a window
 * it loads and fills itself.
 */
#include "ui/screens/guild/GuildCommon.h"

#include <utility>

#include "data/local/CharacterManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildData.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UtilWindow.h"

namespace TzUI::guild {

GuildDB* Store() { return DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr; }

std::shared_ptr<CharData> Me() { return CharacterManager::GetCharData(); }

std::shared_ptr<::GuildData> Own() {
    GuildDB* store = Store();
    return store != nullptr ? store->GuildData() : nullptr;
}

// Needs both the guild and the character, as the record is looked up by the character's ID.
std::shared_ptr<GuildMemberData> MyMember() {
    std::shared_ptr<::GuildData> own = Own();
    std::shared_ptr<CharData> me = Me();
    return own && me ? own->GetMemberData(me->ID()) : nullptr;
}

EGuildMemberRank MyRank() {
    std::shared_ptr<GuildMemberData> member = MyMember();
    return member ? member->Rank() : EGM_WaitToJoin;
}

bool MayUse(EGuildPowerSet power) { return GuildDB::CheckPrivilige(MyRank(), power); }

// Sets the state once, at the call; after a change of rank the control has to be passed through
// here again.
void Permit(engine::Selectable* control, EGuildPowerSet power) {
    if (control != nullptr) control->SetInteractable(MayUse(power));
}

// Null without a level table, so callers check before reading the row.
const LevelQueryRow* LevelRow(int level) {
    const LevelQueryTable* levels = QueryDB::Level();
    return levels != nullptr ? levels->GetDataByID(level) : nullptr;
}

std::string Text(ETextIndex index) { return Util::GetTextIndex(index); }

void Open(const Box& box, engine::Ref<engine::Component> owner) {
    using W = WindowCheck;
    // PromptData is given neither a layout nor an arrived callback, so a box that sets one of them
    // must take the second road. A box with only a text and a yes action stays on this one.
    if (box.textType == W::ETextType::eTT_MidText && !box.arrived) {
        // The common prompt road.
        PromptData prompt(Text(ETextIndex::eTI_3000_SystemTitle), box.text,
                          box.yes ? W::EBtnType::eBT_YesOrNo : W::EBtnType::eBT_Yes, box.type);
        prompt.SetCost(box.costType, box.cost, box.gemEnough);
        if (box.yes) {
            // Copied out because box is only a reference and may be a temporary of the caller,
            // while the button is pressed later.
            std::function<void()> yes = box.yes;
            prompt.SetEventTrigger(W::EventTriggerCheck::FromCallable([yes](std::any) { yes(); }), {});
        }
        Util::OpenCheckWindow(prompt, owner ? engine::Ref<engine::SceneObject>(owner->gameObject()) : nullptr);
        return;
    }
    // A box of its own layout, or one its caller keeps.
    MainUI::LoadWindowUI<W>(UIName::EUI::window_default, [box, owner](W* window) {
        if (window == nullptr) return;
        // The owner is tested when the window is ready, not when it was asked for. An empty owner
        // passed in from the start also ends here, whereas the prompt road accepts one.
        if (!owner) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->WindowType = box.type;
        // The sense is inverted: Cost with enough = false sets GemNotEnough to true.
        window->GemNotEnough = !box.gemEnough;
        if (box.yes) {
            std::function<void()> yes = box.yes;
            window->m_EventTriggerCheck = W::EventTriggerCheck::FromCallable([yes](std::any) { yes(); });
        }
        window->InitWindow(Text(ETextIndex::eTI_3000_SystemTitle), box.textType, box.text, box.costType, box.cost,
                           box.yes ? W::EBtnType::eBT_YesOrNo : W::EBtnType::eBT_Yes);
        // Comes last, so the callback gets a window already filled and its changes are not
        // overwritten by InitWindow.
        if (box.arrived) box.arrived(*window);
    });
}

void ClearPoints(std::initializer_list<int> types) {
    CharacterManager* manager = CharacterManager::instance();
    PointManager* points = manager != nullptr ? manager->PointMgr() : nullptr;
    // All types are removed before the single refresh below, so the menus redraw once per call.
    // The refresh goes out even without a point manager.
    for (int type : types)
        if (points != nullptr) points->RemovePoints(type);
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
}

void OpenGuildRaid() {
    // Loaded as the base type UI, which keeps the raid screen's header out of this file.
    MainUI::LoadUI<UI>(UIName::EUI::ui_guild_raid, true);
    ClearPoints({eHT_GuildBattle});
}

std::string Plain(std::string_view text) { return UIText::Plain(text); }

}  // namespace TzUI::guild
