/*
 * Edits the sort key, order and show filter of one linked screen and saves them. LinkUIType maps
 * to a SortSetting, which selects the toggle names and the stored setting, and helps to choose the
 * page. Init copies the stored values into the fields and from there to the toggles; ClickOK goes
 * the other way, then informs the screen and destroys the window. LinkUIType must therefore be set
 * before Init and stay the same until ClickOK.
 */
#include "ui/framework/WindowSort.h"

#include <string>
#include <vector>

#include "data/local/GlobalPlayerSetting.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

// Which stored setting a linked screen's sort lives in.
enum class SortSetting { Hero, Gem, Accessory, Spirit, Guild, Friend, Item, None };

// Screens that map to the same value share one stored sort: a choice made for ui_team also applies
// when the window opens for ui_army. Screens not listed get None, which neither loads nor stores
// anything.
SortSetting SettingOf(EUI ui) {
    switch (ui) {
        case EUI::ui_army:
        case EUI::ui_team:
        case EUI::ui_abyss_team: return SortSetting::Hero;
        case EUI::ui_gem: return SortSetting::Gem;
        case EUI::ui_accessory:
        case EUI::ui_accessory_compose: return SortSetting::Accessory;
        case EUI::ui_spirit: return SortSetting::Spirit;
        case EUI::ui_guild_join: return SortSetting::Guild;
        case EUI::ui_friend: return SortSetting::Friend;
        case EUI::ui_item: return SortSetting::Item;
        default: return SortSetting::None;
    }
}

// Must agree with the node names in the template, as both Init and CurrentPage search by this
// name. Guild, friend, item and unlisted screens take theirs from the UI name.
std::string PageName(EUI ui) {
    switch (SettingOf(ui)) {
        case SortSetting::Hero: return "page_ui_army";
        case SortSetting::Gem:
        case SortSetting::Accessory:
        case SortSetting::Spirit: return "page_ui_gem";
        default: return "page_" + UIName::GetUIName(ui);
    }
}

// A name's position is the key number held in TypeSort and written to the settings, so reordering
// a list changes the meaning of saved choices; "gem_name", for example, is key 2. The default list
// serves heroes, friends, items and unlisted screens, with "sort_0" to "sort_7".
std::vector<std::string> KeyNames(SortSetting s) {
    switch (s) {
        case SortSetting::Gem:
        case SortSetting::Accessory:
        case SortSetting::Spirit: return {"gem_quality", "gem_star", "gem_name", "gem_gettime"};
        case SortSetting::Guild:
            return {"guild_name", "guild_power", "guild_level", "guild_createtime", "guild_number", "guild_rank"};
        default: {
            std::vector<std::string> keys;
            for (int i = 0; i < 8; ++i) keys.push_back("sort_" + std::to_string(i));
            return keys;
        }
    }
}

// Position i stands for bit 1 << i of ShowSequenceType. An empty list means the setting has no
// show filter, which includes spirits although they use the gem page.
std::vector<std::string> ShowNames(SortSetting s) {
    switch (s) {
        case SortSetting::Gem:
        case SortSetting::Accessory: return {"group02_equiped", "group02_equip"};
        case SortSetting::Guild: return {"group02_join", "group02_apply"};
        default: return {};
    }
}

// Gives null for a missing page, node or toggle, and the callers skip it, so a page may hold fewer
// toggles than its name list.
engine::Toggle* ToggleIn(engine::SceneObject* page, const std::string& name) {
    if (page == nullptr) return nullptr;
    engine::Ref<engine::SceneObject> n = page->FindInDescendants(name);
    return n ? n->GetComponent<engine::Toggle>().get() : nullptr;
}

}  // namespace

engine::SceneObject* WindowSort::CurrentPage() const { return gameObject()->FindInDescendants(PageName(LinkUIType)).get(); }

void WindowSort::GetChilds() {
    if (engine::Ref<engine::SceneObject> ok = gameObject()->FindInDescendants("btn_ok"))
        if (auto b = ok->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowSort::ClickOK));
}

void WindowSort::Init() {
    const std::string wanted = PageName(LinkUIType);
    // Walks the tree with an explicit stack, so pages are found at any depth. A "page_" node is
    // switched but not entered, which leaves nodes inside a page as they are.
    std::vector<engine::Transform*> stack{transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        for (const engine::Ref<engine::Transform>& c : t->children()) {
            if (!c) continue;
            const std::string& n = c->gameObject()->name();
            if (engine::StartsWith(n, "page_")) c->gameObject()->SetActive(n == wanted);
            else stack.push_back(c.get());
        }
    }
    // Start from the stored setting.
    const SortSetting setting = SettingOf(LinkUIType);
    // Without a settings object, or for None, the values set by the opener stay. Settings without
    // a show filter leave ShowSequenceType alone too.
    if (GlobalPlayerSetting* g = GlobalPlayerSetting::instance()) {
        switch (setting) {
            case SortSetting::Hero: TypeSort = g->HeroSortType(), SequenceSort = g->HeroSortSequence(); break;
            case SortSetting::Gem:
                TypeSort = g->GemSortType(), SequenceSort = g->GemSortSequence(), ShowSequenceType = g->GemShowSequenceType();
                break;
            case SortSetting::Accessory:
                TypeSort = g->AccessorySortType(), SequenceSort = g->AccessorySortSequence(),
                ShowSequenceType = g->AccessoryShowSequenceType();
                break;
            case SortSetting::Spirit: TypeSort = g->SpiritSortType(), SequenceSort = g->SpiritSortSequence(); break;
            case SortSetting::Guild:
                TypeSort = g->GuildSortType(), SequenceSort = g->GuildSortSequence(), ShowSequenceType = g->GuildShowSequenceType();
                break;
            case SortSetting::Friend: TypeSort = g->FriendSortType(), SequenceSort = g->FriendSortSequence(); break;
            case SortSetting::Item: TypeSort = g->ItemSortType(), SequenceSort = g->ItemSortSequence(); break;
            case SortSetting::None: break;
        }
    }
    engine::SceneObject* page = CurrentPage();
    const std::vector<std::string> keys = KeyNames(setting);
    // Set without notifying, so that filling in the toggles does not run their change listeners. A
    // TypeSort outside the list leaves every key toggle off.
    for (size_t i = 0; i < keys.size(); ++i)
        if (engine::Toggle* t = ToggleIn(page, keys[i])) t->SetIsOnWithoutNotify(static_cast<int>(i) == TypeSort);
    // Order 0 is ascending and 1 descending.
    if (engine::Toggle* t = ToggleIn(page, "group02_ascend")) t->SetIsOnWithoutNotify(SequenceSort == 0);
    if (engine::Toggle* t = ToggleIn(page, "group02_descend")) t->SetIsOnWithoutNotify(SequenceSort == 1);
    const std::vector<std::string> shows = ShowNames(setting);
    // A filter of 3 turns both toggles on, while 2 turns on just the second.
    for (size_t i = 0; i < shows.size(); ++i)
        if (engine::Toggle* t = ToggleIn(page, shows[i])) t->SetIsOnWithoutNotify((ShowSequenceType & (1 << i)) != 0);
    if (setting == SortSetting::Spirit)
        for (const char* name : {"group02_equiped", "group02_equip"})
            if (engine::Toggle* t = ToggleIn(page, name)) t->gameObject()->SetActive(false);
}

void WindowSort::ClickOK() {
    const SortSetting setting = SettingOf(LinkUIType);
    engine::SceneObject* page = CurrentPage();
    const std::vector<std::string> keys = KeyNames(setting);
    // With no toggle on, TypeSort keeps its value; with several on, the last in the list wins.
    for (size_t i = 0; i < keys.size(); ++i)
        if (engine::Toggle* t = ToggleIn(page, keys[i]); t != nullptr && t->isOn()) TypeSort = static_cast<int>(i);
    // The descending toggle alone decides the order; if the page has none, the loaded order stays.
    if (engine::Toggle* t = ToggleIn(page, "group02_descend")) SequenceSort = t->isOn() ? 1 : 0;
    const std::vector<std::string> shows = ShowNames(setting);
    if (!shows.empty()) {
        // Cleared first because the loop only adds bits. On the guild page, "group02_join" off and
        // "group02_apply" on gives 1 << 1 = 2.
        ShowSequenceType = 0;
        for (size_t i = 0; i < shows.size(); ++i)
            if (engine::Toggle* t = ToggleIn(page, shows[i]); t != nullptr && t->isOn()) ShowSequenceType |= 1 << i;
    }
    // Key 2, descending, with filter 3 gives "2;1" here and "2;1;3" below. The setting decides
    // which form is stored, and the longer one goes to those that have a show filter.
    const std::string two = engine::Format("{0};{1}", TypeSort, SequenceSort);
    const std::string three = engine::Format("{0};{1};{2}", TypeSort, SequenceSort, ShowSequenceType);
    if (GlobalPlayerSetting* g = GlobalPlayerSetting::instance()) {
        switch (setting) {
            case SortSetting::Hero: g->SetHeroSort(two); break;
            case SortSetting::Gem: g->SetGemSort(three); break;
            case SortSetting::Accessory: g->SetAccessorySort(three); break;
            case SortSetting::Spirit: g->SetSpiritSort(two); break;
            case SortSetting::Guild: g->SetGuildSort(three); break;
            case SortSetting::Friend: g->SetFriendSort(two); break;
            case SortSetting::Item: g->SetItemSort(two); break;
            case SortSetting::None: break;
        }
    }
    // The cast gives null when the screen is not found or does not implement ISortedScreen; the
    // choice is then stored without telling anyone.
    if (auto* screen = dynamic_cast<ISortedScreen*>(MainUI::GetUI(UIName::GetUIName(LinkUIType)))) {
        // The order goes before the key here, the reverse of the stored string. ClassSort is
        // handed on just as the opener set it.
        screen->SetSortData(ClassSort, SequenceSort, TypeSort);
        screen->UpdateSort();
    }
    DestroyWindow();
}

}  // namespace TzUI
