/*
 * Plays out the reward of a claimed board as one timed sequence. Init starts the Present routine,
 * which waits for the loader, has ShowReward fill the window, sleeps and then closes it.
 * ShowReward looks the board up by m_PuzzleID and takes either the hero or the item path. On the
 * hero path the end of m_TweenerShow leads on to CheckRepeatHero. m_PuzzleID must be set before
 * OnPreLoad and Init run, as both paths start from it.
 */
#include "ui/screens/collection/WindowPuzzleShow.h"

#include <memory>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/EItemType.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "presentation/staging/audio/UtilSound.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

namespace {

const PuzzleCommonData* CommonOf(int group) {
    const PuzzleQueryTable* table = QueryDB::Puzzle();
    return table != nullptr ? table->GetPuzzleCommonData(group) : nullptr;
}

// The hero of a hero board, or null.
const HeroQueryRow* RewardHero(const PuzzleCommonData* common) {
    // m_ItemID is looked up as a hero id only on a hero board; on other boards it is an item id,
    // so the type test has to come before the lookup.
    if (common == nullptr || common->m_Type != PuzzleType::ePT_Hero) return nullptr;
    const HeroQueryTable* heroes = QueryDB::Hero();
    return heroes != nullptr ? heroes->GetDataByID(common->m_ItemID) : nullptr;
}

// Shared by OnPreLoad and ShowReward so that the name queued early is exactly the one requested
// later; a stand picture "abc" gives "abc_0".
std::string StandPicture(const HeroQueryRow& hero) { return hero.m_HeroStandPic.str() + "_0"; }

void Enable(const engine::Ref<engine::UITweener>& tween, bool on) {
    if (tween) tween->SetEnabled(on);
}

}  // namespace

void WindowPuzzleShow::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_TweenerItem = Find<engine::UITweener>(root, "tweener_item");
    m_TweenerShow = Find<engine::UITweener>(root, "tweener_show");
    if (m_TweenerShow) {
        engine::Ref<WindowPuzzleShow> self(this);
        // The window is reached through a Ref that is tested on each call, and only the end of a
        // forward run counts.
        m_TweenerShow->onFinished.AddListener([self] {
            WindowPuzzleShow* window = self.get();
            if (window != nullptr && window->m_TweenerShow && window->m_TweenerShow->forward()) window->CheckRepeatHero();
        });
    }
    m_Item = root->FindChild("item");
    m_Frame = Find<engine::Image>(root, "item/frame");
    m_Icon = Find<engine::Image>(root, "item/icon");
    // Node names count from one with two digits: k = 0 finds star01, k = 4 finds star05.
    for (int k = 0; k < 5; ++k) m_Stars[static_cast<std::size_t>(k)] = root->FindChild(engine::Format("item/stars/star{0:D2}", k + 1));
    m_Number = Find<engine::Text>(root, "item/number/num_number");
    m_Hero = root->FindChild("hero");
    m_HeroSoul = root->FindChild("hero/area_soul");
    m_HeroIcon = Find<engine::Image>(root, "hero/img_model");
    m_HeroSoulIcon = Find<engine::Image>(root, "hero/area_soul/img_model_soul");
    m_TweenerZoom = Find<engine::UITweener>(root, "hero/area_soul/tweener_zoom");
    m_HeroSoulNumber = Find<engine::Text>(root, "hero/area_soul/soul_info/num_soul");
    m_TweenerText = Find<engine::UITweener>(root, "hero/area_soul/tweener_text");
}

void WindowPuzzleShow::OnPreLoad(IAsyncRequestLoad& request) {
    // Only a hero board queues a picture here; item icons are requested in ShowReward.
    if (const HeroQueryRow* hero = RewardHero(CommonOf(m_PuzzleID))) request.AddIcon(StandPicture(*hero));
}

void WindowPuzzleShow::Init() { StartRoutine(Present()); }

engine::Routine WindowPuzzleShow::Present() {
    // The wait comes before ShowReward, so loading time does not eat into kShowSeconds. With
    // neither an own nor a common loader the reward shows at once.
    if (ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader()) co_await loader->WaitLoading();
    ShowReward();
    co_await engine::WaitForSeconds(kShowSeconds);
    AutoClose();
}

void WindowPuzzleShow::ShowReward() {
    // Everything is switched off first, so a missing board, hero or item row leaves both areas
    // hidden; Present still closes the window afterwards.
    for (const auto* tween : {&m_TweenerItem, &m_TweenerShow, &m_TweenerZoom, &m_TweenerText}) Enable(*tween, false);
    Show(m_Item, false);
    Show(m_Hero, false);
    const PuzzleCommonData* common = CommonOf(m_PuzzleID);
    if (common == nullptr) return;
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (common->m_Type == PuzzleType::ePT_Hero) {
        const HeroQueryRow* hero = RewardHero(common);
        if (hero == nullptr) return;
        // Kept for CheckRepeatHero, which needs the id for the voice line once the tween has
        // ended.
        m_HeroID = hero->m_Id;
        Show(m_Hero, true);
        Show(m_HeroSoul, false);
        if (loader != nullptr) {
            // Both images get the same picture now, so CheckRepeatHero only has to switch which
            // one is visible.
            if (m_HeroIcon) loader->RequestIcon(StandPicture(*hero), m_HeroIcon);
            if (m_HeroSoulIcon) loader->RequestIcon(StandPicture(*hero), m_HeroSoulIcon);
        }
        if (m_TweenerShow) {
            m_TweenerShow->SetEnabled(true);
            m_TweenerShow->ResetToBeginning();
            m_TweenerShow->PlayForward();
        }
        return;
    }
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* item = items != nullptr ? items->GetDataByID(common->m_ItemID) : nullptr;
    if (item == nullptr) return;
    Show(m_Item, true);
    collection::RequestItemIcons(loader, *item, m_Icon, m_Frame);
    int stars = 0;
    // Spirits and gems carry their stars in the item row, trophies in the board row; other types
    // keep 0 and show none. With 3 stars, k = 0 to 2 are shown and 3 and 4 hidden; a value above 5
    // shows all five.
    if (item->m_ItemType == EItemType::eIT_Spirit || item->m_ItemType == EItemType::eIT_Gem) stars = item->m_ExtVar1;
    else if (item->m_ItemType == EItemType::eIT_Trophy) stars = common->m_ItemStar;
    for (int k = 0; k < 5; ++k) Show(m_Stars[static_cast<std::size_t>(k)], k < stars);
    collection::FormatByTextIndex(m_Number.get(), common->m_Amount);
    if (m_TweenerItem) {
        m_TweenerItem->SetEnabled(true);
        m_TweenerItem->ResetToBeginning();
        m_TweenerItem->PlayForward();
    }
}

void WindowPuzzleShow::CheckRepeatHero() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // With 120 from HeroClips() and a HeroEvoPoint of 100 the gain is 20 and the soul area
    // appears. A difference of 0 or less, or no character data, takes the voice path instead.
    const int gained = me ? me->HeroClips() - me->HeroEvoPoint : 0;
    if (gained < 1) {
        Util::PlayHeroVoice_8(m_HeroID);
        return;
    }
    collection::SetText(m_HeroSoulNumber.get(), engine::Format("{0}", gained));
    Show(m_HeroSoul, true);
    ShowOf(m_HeroIcon, false);
    Enable(m_TweenerZoom, true);
    Enable(m_TweenerText, true);
}

void WindowPuzzleShow::AutoClose() { DestroyWindow(); }

}  // namespace TzUI
