/*
 * Presents the result of a gacha draw, either heroes or items. The stage first calls
 * PrepareGachaResult, which loads the screen unseen and holds it, then ShowGachaResult, which
 * hands it to MainUI or refills it when it is already on top. Heroes appear one at a time:
 * HeroCounter picks the hero, tweens chain the steps through their end events, and a press moves
 * on until ten heroes end in a grid. Items go straight to their spots. Update reveals the spots
 * over time or on a press. WindowComment is the rating prompt that can step in before the screen's
 * buttons act.
 */
#include "ui/screens/mall/ShiftUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/SetupText.h"
#include "core/Resettable.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/UtilSound.h"
#include "presentation/staging/shows/GachaController.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UtilWindow.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/collection/CollectionUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// Both arrays are indexed by the hero's job type minus one, so their order has to match and a new
// job needs an entry in each.
constexpr const char* kJobType[] = {"tank", "melee", "ranger", "healer"};
constexpr ETextIndex kJobName[] = {ETextIndex::eTI_18_Defense, ETextIndex::eTI_19_Melee, ETextIndex::eTI_20_Remote,
                                   ETextIndex::eTI_21_Heal};

// The result screen the gacha stage holds between its preparation and its end.
struct HeldResult {
    // Set when loading ends and emptied by OnDestroy of the same screen; Prepared looks here
    // first.
    engine::Ref<ShiftUI> screen;
};

// Stores the result without drawing it. IDs and stars are parallel lists, paired by index, and
// just the lists of the chosen page are replaced.
void SetUp(ShiftUI& screen, const GachaResult& result) {
    // Effects and tweens of a result shown earlier on the same screen are cleared before the new
    // data comes in.
    screen.ResetGacha();
    if (result.items) {
        screen.m_PageType = ShiftUI::ESST_GachaItem;
        screen.ItemList = result.ids;
        screen.ItemStarList = result.stars;
    } else {
        screen.m_PageType = ShiftUI::ESST_GachaHero;
        screen.HeroIDList = result.ids;
        screen.HeroStarList = result.stars;
    }
    screen.InteractableGachaAgainBtn = result.gachaAgain;
}

engine::Ref<engine::UITweener> Tween(engine::SceneObject* root, const std::string& path) {
    return mall::Find<engine::UITweener>(root, path);
}

std::string Text(ETextIndex id) { return Util::GetTextIndex(id); }

}  // namespace

// The held screen is preferred because MainUI may not have it yet: between preparation and
// ShowGachaResult it exists outside SetUI.
ShiftUI* ShiftUI::Prepared() {
    if (ShiftUI* held = Resettable<HeldResult>::Get().screen.get()) return held;
    return MainUI::GetUI<ShiftUI>(EUI::ui_shift);
}


// ---------------------------------------------------------------- the stage's side

void ShiftUI::PrepareGachaResult(const ::GachaResult& result, std::function<bool()> stillWanted) {
    // A screen that already exists, for example on a repeated draw, is reused at once. Nothing is
    // loaded, and stillWanted is not asked.
    if (ShiftUI* held = Prepared()) {
        SetUp(*held, result);
        return;
    }
    // The result is captured by value, since the load may complete after the caller's object is
    // gone.
    MainUI::LoadUI<ShiftUI>(EUI::ui_shift, false, [result, stillWanted = std::move(stillWanted)](ShiftUI* screen) {
        if (screen == nullptr) return;
        // The question is put when loading ends, not when it starts, because the stage may have
        // finished meanwhile. A screen nobody wants is destroyed before it is held. An empty
        // function counts as still wanted.
        if (stillWanted && !stillWanted()) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        Resettable<HeldResult>::Get().screen = engine::Ref<ShiftUI>(screen);
        SetUp(*screen, result);
    });
}

// The data was stored during preparation; of the result passed here, just the items flag is read.
// Without a prepared screen the call logs a warning and shows nothing.
void ShiftUI::ShowGachaResult(const ::GachaResult& result) {
    ShiftUI* screen = Prepared();
    if (screen == nullptr) {
        engine::Log::Warning("ShowGachaResult: no result screen was prepared");
        return;
    }
    // A screen already on top is refilled directly and does not go through SetUI again.
    if (MainUI::IsTopUI(EUI::ui_shift)) {
        if (result.items) screen->SetGachaItemData();
        else {
            // The reset has to come first: SetGachaHeroData builds the hero records just when
            // HeroCounter is 0, and a finished draw leaves it higher.
            screen->HeroAgainReset();
            screen->SetGachaHeroData();
        }
    } else {
        MainUI::SetUI(screen);
    }
    // Set last, because HeroAgainReset clears it. Until it is true, Update ignores presses meant
    // for the next hero.
    screen->IsGachaControllerEnd = true;
}

// ---------------------------------------------------------------- creation

void ShiftUI::Awake() {
    MainMenu::Awake();
    FindChilds();
    SetMenuShow(false, false, false, true, false);
}

// Resolves the scene nodes by path once and connects the tween and button handlers. The other
// methods work with the stored references, so a renamed node has to be changed here.
void ShiftUI::FindChilds() {
    engine::SceneObject* root = gameObject();
    m_Gacha = mall::Node(root, "gacha");
    m_BtnAgainGo = mall::Node(root, "gacha/btn_again");
    m_BtnAgain = mall::Find<engine::Button>(root, "gacha/btn_again");
    m_TxtAgain = mall::Find<engine::Text>(root, "gacha/btn_again/txt_again");
    m_BtnConfirmGo = mall::Node(root, "gacha/btn_confirm");
    m_AreaModel = mall::Node(root, "gacha/area_model");
    m_Portrait = mall::Find<engine::Image>(root, "gacha/area_model/img_model");
    m_StarUpEffect = mall::Node(root, "gacha/area_model/img_model/s70077");
    m_HeroName = mall::Find<engine::Text>(root, "gacha/area_model/area_info/txt_title");
    m_HeroFeatures = mall::Find<engine::Text>(root, "gacha/area_model/area_info/txt_content");
    m_RoleIcon = mall::Find<engine::Image>(root, "gacha/area_model/area_role/icon_role");
    m_RoleText = mall::Find<engine::Text>(root, "gacha/area_model/area_role/txt_role");
    m_Evaluate = mall::Find<engine::Text>(root, "gacha/area_model/area_info/vote/num_evaluate");
    // The stars are stored in ascending order, starting with element_star01, because
    // SetUIHeroCurrentInfo fills them by index.
    m_RatingStars.clear();
    for (int i = 1; i <= DF_APPRAISE_STAR_MAX; ++i)
        m_RatingStars.push_back(mall::Find<engine::Image>(
            root, engine::Format("gacha/area_model/area_info/vote/area_stars/element_star{0:D2}/element_star01/on", i)));
    m_AreaStar = mall::Node(root, "gacha/area_model/area_star");
    m_Rarity = mall::Find<engine::Image>(root, "gacha/area_model/area_rarity/icon_rarity");
    m_CountryIcon = mall::Find<engine::Image>(root, "gacha/area_model/area_info/area_country/icon_country");
    m_Country = mall::Find<engine::Text>(root, "gacha/area_model/area_info/area_country/txt_country");
    m_AppearEffect = mall::Node(root, "gacha/area_model/s70054");
    m_AppearNormal = mall::Node(root, "gacha/area_model/s70054/s_1");
    m_AppearRare = mall::Node(root, "gacha/area_model/s70054/s_2");
    m_AreaSoul = mall::Node(root, "gacha/area_model/area_soul");
    m_SoulPortrait = mall::Find<engine::Image>(root, "gacha/area_model/area_soul/img_model_soul");
    m_TweenZoom = Tween(root, "gacha/area_model/area_soul/tweener_zoom");
    m_TweenText = Tween(root, "gacha/area_model/area_soul/tweener_text");
    m_RepeatEffect = mall::Node(root, "gacha/area_model/area_soul/s70051");
    m_Souls = mall::Find<engine::Text>(root, "gacha/area_model/area_soul/soul_info/num_soul");
    m_TweenShow = Tween(root, "gacha/tweener_show");
    m_TweenChange = Tween(root, "gacha/tweener_change");
    m_TweenLeft = Tween(root, "gacha/tweener_ten_left");
    m_TweenRight = Tween(root, "gacha/tweener_ten_right");
    m_AreaTenHero = mall::Node(root, "gacha/area_ten_hero");
    m_TenHeroEffect = mall::Node(root, "gacha/area_ten_hero/effect_get/s70027/effect/s07011");
    m_AreaItem = mall::Node(root, "gacha/area_item");
    m_ItemEffect = mall::Node(root, "gacha/area_item/effect_get/s70027/effect/s07011");
    m_AvatarPrefab = mall::Node(root, "clone_gameobj/element_avatar_v2");
    // The older node name is the fallback when the first avatar template is not in the scene.
    if (!m_AvatarPrefab) m_AvatarPrefab = mall::Node(root, "clone_gameobj/element_avatar");
    m_ItemPrefab = mall::Node(root, "clone_gameobj/element_item");
    // Describes a spot with its title text. The avatar or item inside it is created later by
    // AddElement, so m_isReady is still to be set.
    const auto spot = [root](const std::string& path, EShiftShowType type) {
        GachaElement e;
        e.m_gachaType = type;
        e.m_spotGo = mall::Node(root, path);
        e.m_nameTxt = mall::Find<engine::Text>(root, path + "/txt_title");
        return e;
    };
    m_heroTenElements.clear();
    m_itemTenElements.clear();
    // For i = 1 this gives avatar_spot01 and item_spot01. List index 0 therefore belongs to spot
    // 01.
    for (int i = 1; i <= DF_GET_TEN_GACHA; ++i) {
        m_heroTenElements.push_back(spot(engine::Format("gacha/area_ten_hero/avatar_spot{0:D2}", i), ESST_GachaHero));
        m_itemTenElements.push_back(spot(engine::Format("gacha/area_item/item_spot{0:D2}", i), ESST_GachaItem));
    }
    // A single item has its own spot 00, apart from the ten used for a full draw.
    m_itemOneElement = spot("gacha/area_item/item_spot00", ESST_GachaItem);
    // The whole area stays hidden until SetData shows the page that fits the result.
    Show(m_Gacha, false);
    engine::Ref<ShiftUI> self(this);
    // The helper uses self by reference during this method, but the listener copies it, as it
    // outlives the call. The copy is checked before the handler runs.
    const auto onEnd = [&self](const engine::Ref<engine::UITweener>& tween, void (ShiftUI::*handler)()) {
        if (tween)
            tween->onFinished.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    // These four end events drive the sequence: show leads to the result animation, zoom to the
    // soul count, and left to right to the next hero.
    onEnd(m_TweenShow, &ShiftUI::TweenerShowEndEvent);
    onEnd(m_TweenZoom, &ShiftUI::TweenerZoomEndEvent);
    onEnd(m_TweenLeft, &ShiftUI::TweenerTenLeftEndEvent);
    onEnd(m_TweenRight, &ShiftUI::TweenerTenRightEndEvent);
    const auto onClick = [&self, root](const char* path, void (ShiftUI::*handler)()) {
        if (engine::Ref<engine::Button> button = mall::Find<engine::Button>(root, path))
            button->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    onClick("gacha/btn_again", &ShiftUI::GachaAgain);
    onClick("gacha/btn_confirm", &ShiftUI::Confirm);
    onClick("gacha/area_model/btn_collection", &ShiftUI::OpenCollection);
}

// Stars, items and the star effect are requested up front because the pages create them while the
// result is being revealed.
void ShiftUI::OnPreLoad(IAsyncRequestLoad& request) {
    request.AddUI(EUI::element_star);
    request.AddUI(EUI::element_item);
    request.AddEffect(STAR_EFFECT);
}

bool ShiftUI::Init(IRequestAsset& request) {
    (void)request;
    // Cleared before SetData, which raises it again when a drawn star or a ten-hero draw meets a
    // rating rule.
    m_ShowAppRating = false;
    SetData();
    if (m_BtnAgain) m_BtnAgain->SetInteractable(InteractableGachaAgainBtn);
    // The label follows the item list alone. A ten-hero draw gets its own label in
    // PrepareTenHeroShows, where its button first appears.
    mall::SetText(m_TxtAgain.get(), Text(ItemList.size() == 10 ? ETextIndex::eTI_881_GachaTenAgin : ETextIndex::eTI_923_GachaOnceAgin));
    // Update does nothing of its own until this is set, so no spot is revealed before the page is
    // filled.
    m_IsInit = true;
    // The back button is hidden when the rating prompt is due. This has to follow SetData, which
    // decides whether it is.
    HideMenuBack(m_ShowAppRating && WindowComment::WindowCommentShowCheck());
    return true;
}

// Handles the return from another screen. Other refresh kinds are logged and ignored.
void ShiftUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_BackRefresh) {
        engine::Log::Info(engine::Format("Unimplemented refresh-type({0})!!", static_cast<int>(refreshType)));
        return;
    }
    // When ten heroes have been seen, HeroCounter equals 10 and the grid is rebuilt; going through
    // SetData would show a single hero again. Otherwise the current page is drawn anew at its
    // current counter.
    if (HeroIDList.size() == 10 && HeroCounter == static_cast<int>(HeroIDList.size())) PrepareTenHeroShows();
    else SetData();
}

void ShiftUI::HideMenuBack(bool hide) {
    m_BackShow = !hide;
    SetMenuState();
}

// ---------------------------------------------------------------- pages

void ShiftUI::SetData() {
    // Each page switches all its areas explicitly, so the areas of the other page do not stay
    // visible.
    if (m_PageType == ESST_GachaHero) {
        Show(m_Gacha, true);
        Show(m_AreaModel, true);
        Show(m_AreaTenHero, false);
        Show(m_AreaItem, false);
        ResetGacha();
        SetGachaHeroData();
    } else if (m_PageType == ESST_GachaItem) {
        Show(m_Gacha, true);
        Show(m_AreaItem, true);
        Show(m_AreaModel, false);
        Show(m_AreaTenHero, false);
        SetGachaItemData();
    } else {
        engine::Log::Error(engine::Format("Unimplemented Page-Type({0})!!", static_cast<int>(m_PageType)));
    }
}

// Rewinding happens before the tween is enabled, so it plays from its start. Off with rewind parks
// it at the beginning; off without rewind stops it where it is.
void ShiftUI::TweenerSwitch(engine::UITweener* tween, bool on, bool rewind) {
    if (tween == nullptr) return;
    if (rewind) tween->ResetToBeginning();
    tween->SetEnabled(on);
    if (on) tween->PlayForward();
}

// The IDs are forgotten even when the effect manager no longer exists, so they are not used
// against a later one.
void ShiftUI::RemoveStarEffects() {
    if (EffectManager::IsValid())
        for (int id : m_effectInstanceID) EffectManager::instance()->RemoveEffectByInstanceID(id);
    m_effectInstanceID.clear();
}

// Undoes what the display of one hero leaves behind. HeroCounter and the records are not touched,
// so it is also used between two heroes of the same draw.
void ShiftUI::ResetGacha() {
    Show(m_AppearEffect, false);
    // The soul result hides the portrait, so it has to be switched on again for the next hero.
    if (m_Portrait) m_Portrait->gameObject()->SetActive(true);
    TweenerSwitch(m_TweenShow.get(), false, true);
    RemoveStarEffects();
    if (m_TweenChange) m_TweenChange->gameObject()->SetActive(false);
    TweenerSwitch(m_TweenChange.get(), false, false);
    Show(m_StarUpEffect, false);
    Show(m_AreaSoul, false);
    TweenerSwitch(m_TweenZoom.get(), false, true);
    TweenerSwitch(m_TweenText.get(), false, true);
    Show(m_RepeatEffect, false);
}

// Decides for each drawn hero whether it is new, a star upgrade or turned into souls, by comparing
// it with the heroes owned before the draw and with those drawn earlier in it. Take an unowned
// hero drawn with 1, 3 and 3 stars: the first is FirstGet, the second StarUp because 1 is below 3,
// and the third SoulChange because 3 is already known.
void ShiftUI::PrepareHeroDataForShow() {
    std::shared_ptr<CharData> me = mall::Me();
    // The snapshot from before the draw is used, since current hero data may already include the
    // heroes just won. Without a snapshot no hero counts as owned.
    const std::vector<HeroDataGacha>* before = me && me->BeforeGachaHeroDatas ? me->BeforeGachaHeroDatas.get() : nullptr;
    for (std::size_t i = 0; i < HeroIDList.size(); ++i) {
        const int hero = HeroIDList[i];
        const int star = i < HeroStarList.size() ? HeroStarList[i] : 1;
        if (ShowAppRating_HeroStar_Rule(star)) m_ShowAppRating = true;
        int known = 1;
        bool held = false;
        if (before != nullptr)
            for (const HeroDataGacha& owned : *before)
                if (owned.m_HeroID == hero) {
                    known = owned.m_HeroStarLv;
                    held = true;
                    break;
                }
        bool earlier = false;
        // This loop runs to the end, unlike the one above, because the same hero can occur several
        // times and the highest star counts.
        for (const HeroDataGacha& entry : HeroDataRecord)
            if (entry.m_HeroID == hero) {
                known = std::max(known, entry.m_HeroStarLv);
                earlier = true;
            }
        EHeroGachResult result = eHGR_SoulChange;
        if (!held && !earlier) result = eHGR_FirstGet;
        else if (known < star) result = eHGR_StarUp;
        // One record is added per hero in list order, so on an empty record list index i matches
        // HeroIDList[i]. SetGachaHeroData and the grid rely on that.
        HeroDataRecord.emplace_back(hero, star, result);
        GachaResult = result;
    }
}

void ShiftUI::SetGachaHeroData() {
    const int count = static_cast<int>(HeroIDList.size());
    // Counter 0 marks the start of a draw, where the records are built. With several heroes both
    // buttons stay hidden until the grid appears; a single hero shows them at once.
    if (HeroCounter == 0) {
        PrepareHeroDataForShow();
        Show(m_BtnConfirmGo, count == 1);
        Show(m_BtnAgainGo, count == 1);
        if (ShowAppRating_HeroTen_Rule(count)) m_ShowAppRating = true;
    }
    if (HeroCounter < count) {
        // The current hero is copied into fields because the tween end events, which take no
        // arguments, need its ID, star and result later. A star missing from the list counts as 1.
        GachaHeroID = HeroIDList[static_cast<std::size_t>(HeroCounter)];
        GachaHeroStar = HeroCounter < static_cast<int>(HeroStarList.size()) ? HeroStarList[static_cast<std::size_t>(HeroCounter)] : 1;
        if (HeroCounter < static_cast<int>(HeroDataRecord.size()))
            GachaResult = static_cast<EHeroGachResult>(HeroDataRecord[static_cast<std::size_t>(HeroCounter)].m_resultRecord);
    }
    SetUIHeroBasicInfo(GachaHeroID);
    SetUIHeroCurrentInfo(GachaHeroID, GachaHeroStar);
    SetUIHeroEffectSound(GachaHeroStar);
    // Started last, when texts and images are set. Its end event plays the animation that fits
    // GachaResult.
    TweenerSwitch(m_TweenShow.get(), true, true);
}

void ShiftUI::SetUIHeroBasicInfo(int heroID) {
    // The screen's own loader is preferred, with the common one as a fallback. Both may be null,
    // so the icon requests check it.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    const HeroCollectQueryTable* collection = QueryDB::HeroCollect();
    if (const HeroCollectQueryRow* row = collection != nullptr ? collection->GetDataByHeroID(heroID) : nullptr) {
        if (loader != nullptr && m_CountryIcon) loader->RequestIcon(row->m_BelongImg.view(), m_CountryIcon);
        mall::SetText(m_Country.get(), Text(static_cast<ETextIndex>(row->m_BelongName)));
    } else {
        engine::Log::Error(engine::Format("Can't find HeroCollect data when set country of hero({0})!!", heroID));
    }
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(heroID) : nullptr;
    // A hero missing from the table is shown as question marks and logged; job, features and
    // portrait are then not updated.
    if (hero == nullptr) {
        mall::SetText(m_HeroName.get(), "???");
        engine::Log::Error("Miss Hero ID = " + std::to_string(heroID));
        return;
    }
    mall::SetText(m_HeroName.get(), hero->m_HeroName.str());
    mall::SetText(m_HeroFeatures.get(), hero->m_HeroFeatures.str());
    // Job types count from 1: type 1 becomes index 0 and the icon role_tank01, type 4 becomes
    // index 3 and role_healer01. A type outside 1 to 4 leaves the role display unchanged.
    const int job = static_cast<int>(hero->m_JobType) - 1;
    if (job >= 0 && job < 4) {
        mall::SetText(m_RoleText.get(), engine::Format(Text(ETextIndex::eTI_22_HeroTypeTxt), Text(kJobName[job])));
        if (loader != nullptr && m_RoleIcon) loader->RequestIcon(engine::Format("role_{0}01", kJobType[job]), m_RoleIcon);
    }
    const std::string portrait = hero->m_HeroStandPic.str() + "_0";
    if (loader != nullptr) {
        // The portrait and the soul picture use the same image, as the soul animation replaces the
        // portrait with its own copy.
        if (m_Portrait) loader->RequestIcon(portrait, m_Portrait);
        if (m_SoulPortrait) loader->RequestIcon(portrait, m_SoulPortrait);
    }
}

void ShiftUI::SetUIHeroCurrentInfo(int heroID, int heroStar) {
    HeroDB* heroes = DB::instance() != nullptr ? DB::instance()->HeroDB() : nullptr;
    // Stars and rarity are drawn just for a hero found in the player's hero data. The rating below
    // does not depend on it.
    if (heroes != nullptr && heroes->GetHeroDataByID(heroID)) {
        if (EffectManager::IsValid() && m_AreaStar)
            for (int i = 0; i < heroStar; ++i)
                if (int id = EffectManager::instance()->AddEffectOnDummy(STAR_EFFECT, m_AreaStar->transform(), -2.0f, false,
                                                                         false, true))
                    m_effectInstanceID.push_back(id);
        static const char* const kRarity[] = {"txt_nomal", "txt_rare", "txt_hyper"};
        if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_Rarity)
            loader->RequestIcon(kRarity[std::clamp(heroStar - 1, 0, 2)], m_Rarity);
    }
    CollectionDB* collection = DB::instance() != nullptr ? DB::instance()->CollectionDB() : nullptr;
    const float rating = collection != nullptr ? collection->GetHeroAverageAppraise(heroID) : 0.0f;
    mall::SetText(m_Evaluate.get(), engine::Format("{0}", rating));
    const int whole = static_cast<int>(std::floor(rating));
    for (int i = 0; i < static_cast<int>(m_RatingStars.size()); ++i)
        if (engine::Image* star = m_RatingStars[static_cast<std::size_t>(i)].get())
            star->fillAmount = i < whole ? 1.0f : i == whole ? rating - static_cast<float>(whole) : 0.0f;
}

void ShiftUI::SetUIHeroEffectSound(int heroStar) {
    Show(m_AppearEffect, true);
    // The two variants exclude each other: a one-star hero gets the normal effect and sound, any
    // other star the rare ones.
    Show(m_AppearNormal, heroStar == 1);
    Show(m_AppearRare, heroStar != 1);
    AudioMgr::PlayUIAudio(heroStar == 1 ? NORMAL_HERO_SOUND : RARE_HERO_SOUND, false);
}

int ShiftUI::GetSoulAmount(int heroStar) {
    if (heroStar < 1 || heroStar > 5) {
        engine::Log::Error(engine::Format("Invalid hero star level({0})!!", heroStar));
        return 0;
    }
    // The amounts lie in consecutive parameters, one per star: star 1 reads e446_HeroEvole1 itself
    // and star 3 the second one after it. The range check above keeps the index within five
    // entries.
    return Util::IntParameter(static_cast<EParamIndex>(static_cast<int>(EParamIndex::e446_HeroEvole1) + heroStar - 1));
}

// The branch point after a hero has appeared. Souls replace the portrait and continue with the
// zoom tween, a star upgrade plays its change effect, and a new hero speaks.
void ShiftUI::TweenerShowEndEvent() {
    switch (GachaResult) {
        case eHGR_SoulChange:
            if (m_Portrait) m_Portrait->gameObject()->SetActive(false);
            Show(m_AreaSoul, true);
            TweenerSwitch(m_TweenZoom.get(), true, true);
            break;
        case eHGR_StarUp:
            if (m_TweenChange) m_TweenChange->gameObject()->SetActive(true);
            TweenerSwitch(m_TweenChange.get(), true, true);
            Show(m_StarUpEffect, true);
            break;
        case eHGR_FirstGet: Util::PlayHeroVoice_8(GachaHeroID); break;
    }
}

// Second step of the soul result: the amount is written before the text tween starts, so the tween
// shows the right number.
void ShiftUI::TweenerZoomEndEvent() {
    Show(m_RepeatEffect, true);
    mall::SetText(m_Souls.get(), std::to_string(GetSoulAmount(GachaHeroStar)));
    TweenerSwitch(m_TweenText.get(), true, true);
}

// ---------------------------------------------------------------- the next hero, the grid, the reveals

bool ShiftUI::PrimaryPress() const { return engine::InputSource::pointerDownThisFrame(); }

bool ShiftUI::IsTouchOnUI() const {
    // Without a current event system the pointer counts as not being on the interface.
    engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPointerOverGameObject();
}

// Advances the counter first and then starts the change. The left tween's end starts the right
// one, whose end calls SetGachaHeroData and so draws the hero at the new counter. After the tenth
// hero the counter is 10 and the grid follows; after a single hero nothing more is started.
void ShiftUI::ShowNextHero() {
    // Both tweens are halted first, so a press during a running change begins again from the left
    // tween.
    TweenerSwitch(m_TweenLeft.get(), false, false);
    TweenerSwitch(m_TweenRight.get(), false, false);
    ++HeroCounter;
    if (HeroCounter < static_cast<int>(HeroIDList.size())) {
        if (m_TweenLeft) m_TweenLeft->gameObject()->SetActive(true);
        TweenerSwitch(m_TweenLeft.get(), true, true);
    } else if (HeroCounter == DF_GET_TEN_GACHA && HeroIDList.size() == DF_GET_TEN_GACHA) {
        PrepareTenHeroShows();
    }
}

void ShiftUI::TweenerTenLeftEndEvent() {
    // The old hero's effects are cleared between the two tweens, before the next hero is filled
    // in.
    ResetGacha();
    if (m_TweenRight) m_TweenRight->gameObject()->SetActive(true);
    TweenerSwitch(m_TweenRight.get(), true, true);
    if (m_TweenLeft) m_TweenLeft->gameObject()->SetActive(false);
}

void ShiftUI::TweenerTenRightEndEvent() {
    if (m_TweenLeft) m_TweenLeft->gameObject()->SetActive(false);
    SetGachaHeroData();
}

// Fills the ten spots but leaves them hidden; Update then reveals them. It can run again on return
// from another screen, because Reset discards each spot's former avatar.
void ShiftUI::PrepareTenHeroShows() {
    mall::SetText(m_TxtAgain.get(), Text(ETextIndex::eTI_881_GachaTenAgin));
    Show(m_AreaModel, false);
    Show(m_AreaTenHero, true);
    Show(m_BtnConfirmGo, true);
    Show(m_BtnAgainGo, true);
    const HeroQueryTable* heroes = QueryDB::Hero();
    for (std::size_t i = 0; i < m_heroTenElements.size(); ++i) {
        GachaElement& spot = m_heroTenElements[i];
        spot.Reset();
        const int id = i < HeroIDList.size() ? HeroIDList[i] : 0;
        // An ID that is missing from the hero table leaves its spot without an avatar and not
        // ready.
        if (const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(id) : nullptr) {
            spot.AddElement(m_AvatarPrefab.get());
            mall::SetText(spot.m_nameTxt.get(), hero->m_HeroName.str());
            const int star = i < HeroDataRecord.size() ? HeroDataRecord[i].m_HeroStarLv : 1;
            spot.SetElement(GachaAvatarData{id, star, hero->m_JobType, hero->m_HeroIcon.str()});
        }
        spot.ActiveElement(false);
    }
    m_PlayCount = 0;
    m_elementShowTimer = CONTINUE_SHOW_INTERNAL;
    // From here on Update treats a press as a wish to reveal the whole grid and no longer as a
    // step to the next hero.
    ReadyToShowTen = true;
    if (HeroIDList.size() == DF_GET_TEN_GACHA && m_TenHeroEffect) Util::PlayEffectSound(m_TenHeroEffect.get());
}

// Reveals the spots one after another and returns true once, in the call that completes the total.
// Later calls return false at the first check, so the caller can start the closing effects on true
// without a flag of its own.
bool ShiftUI::ContinueShowElements(std::vector<GachaElement>& list, int total) {
    if (m_PlayCount >= total) return false;
    if (PrimaryPress()) {
        // A press shows the remaining spots together and moves the count to the end, which also
        // finishes the sequence.
        for (; m_PlayCount < total && m_PlayCount < static_cast<int>(list.size()); ++m_PlayCount)
            list[static_cast<std::size_t>(m_PlayCount)].ActiveElement(true);
        m_PlayCount = total;
        return true;
    }
    if (m_PlayCount >= static_cast<int>(list.size())) return false;
    m_elementShowTimer -= engine::Time::deltaTime();
    // At most one spot is shown per call, once the timer has dropped below zero. The timer then
    // restarts at the full interval, so a long frame does not reveal several spots.
    if (m_elementShowTimer >= 0.0f) return false;
    GachaElement& next = list[static_cast<std::size_t>(m_PlayCount)];
    // A spot that was never filled is passed over but still uses up its turn.
    if (next.m_isReady) next.ActiveElement(true);
    ++m_PlayCount;
    if (m_PlayCount >= total) return true;
    m_elementShowTimer = CONTINUE_SHOW_INTERNAL;
    return false;
}

// Fills one spot, hides it for the later reveal, and returns whether the item exists in the table.
bool ShiftUI::SetItemElement(GachaElement& element, int itemID, int itemStar) {
    element.Reset();
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* item = items != nullptr ? items->GetDataByID(itemID) : nullptr;
    if (item != nullptr) {
        element.AddElement(m_ItemPrefab.get());
        mall::SetText(element.m_nameTxt.get(), item->m_Name.str());
        int star = itemStar;
        // Gems and spirits carry their star in the table's m_ExtVar1, which replaces the drawn
        // star for display and for the rating rule.
        if (item->m_ItemType == EItemType::eIT_Gem || item->m_ItemType == EItemType::eIT_Spirit) star = item->m_ExtVar1;
        element.SetElement(IALoader != nullptr ? IALoader : MainUI::CommonLoader(), itemID, star);
        if (ShowAppRating_Item_Rule(star)) m_ShowAppRating = true;
    }
    element.ActiveElement(false);
    return item != nullptr;
}

void ShiftUI::SetGachaItemData() {
    if (ItemList.size() == 1) {
        // Lets Update reveal the single item once; ten items use m_PlayCount and the timer for
        // that purpose.
        IsItemOnePlayed = false;
        SetItemElement(m_itemOneElement, ItemList[0], ItemStarList.empty() ? 1 : ItemStarList[0]);
        return;
    }
    m_RareItemList.clear();
    for (std::size_t i = 0; i < ItemList.size() && i < m_itemTenElements.size(); ++i) {
        const int star = i < ItemStarList.size() ? ItemStarList[i] : 1;
        // Positions are stored, not item IDs, because Update uses them to find the spots. A drawn
        // star of 4 is noted, a star of 3 is not.
        if (SetItemElement(m_itemTenElements[i], ItemList[i], star) && star > 3) m_RareItemList.push_back(static_cast<int>(i));
    }
    m_PlayCount = 0;
    m_elementShowTimer = CONTINUE_SHOW_INTERNAL;
    if (m_ItemEffect) Util::PlayEffectSound(m_ItemEffect.get());
}

void ShiftUI::Update() {
    MainMenu::Update();
    if (!m_IsInit) return;
    if (m_PageType == ESST_GachaHero) {
        if (ReadyToShowTen) {
            // The result effects open in the one frame in which the grid is complete. A spot
            // without a record passes -1, which opens no effect.
            if (ContinueShowElements(m_heroTenElements, DF_GET_TEN_GACHA))
                for (std::size_t i = 0; i < m_heroTenElements.size(); ++i)
                    m_heroTenElements[i].OpenElementEffect(i < HeroDataRecord.size() ? HeroDataRecord[i].m_resultRecord : -1);
        } else if (HeroCounter < static_cast<int>(HeroIDList.size()) && PrimaryPress() && IsGachaControllerEnd &&
                   !IsTouchOnUI()) {
            // A press advances just after the stage has ended, and not over the interface, so that
            // pressing a button does not also skip to the next hero.
            ShowNextHero();
        }
        return;
    }
    // The single item is revealed in the first frame after it is ready. The flag set at the end of
    // this branch keeps it from being shown again each frame.
    if (m_itemOneElement.m_isReady && !IsItemOnePlayed && !ItemList.empty()) {
        m_itemOneElement.ActiveElement(true);
        const ItemQueryTable* items = QueryDB::Item();
        if (const ItemQueryRow* item = items != nullptr ? items->GetDataByID(ItemList[0]) : nullptr)
            if (item->m_ItemType == EItemType::eIT_Gem && item->m_ExtVar1 > 3) m_itemOneElement.OpenElementEffect(0);
        IsItemOnePlayed = true;
    } else if (ItemList.size() == DF_GET_TEN_GACHA && ContinueShowElements(m_itemTenElements, DF_GET_TEN_GACHA)) {
        for (int i : m_RareItemList) m_itemTenElements[static_cast<std::size_t>(i)].OpenElementEffect(0);
        m_RareItemList.clear();
    }
}

// Returns the hero page to the state before its first hero. The records have to be emptied
// together with the counter, since new ones are appended from index 0 on.
void ShiftUI::HeroAgainReset() {
    HeroCounter = 0;
    IsGachaControllerEnd = false;
    ReadyToShowTen = false;
    HeroDataRecord.clear();
    Show(m_AreaModel, true);
    Show(m_AreaTenHero, false);
    for (engine::UITweener* tween : {m_TweenLeft.get(), m_TweenRight.get()}) {
        // Both change tweens are hidden and rewound, as the earlier draw may have been left in the
        // middle of one.
        if (tween == nullptr) continue;
        tween->gameObject()->SetActive(false);
        TweenerSwitch(tween, false, true);
    }
}

void ShiftUI::OnDestroy() {
    if (m_PageType == ESST_GachaHero) AudioMgr::StopVoice();
    if (GachaController::IsValid()) GachaController::DestroyController();
    RemoveStarEffects();
    HeldResult& held = Resettable<HeldResult>::Get();
    // The held reference is cleared just when it points to this screen; another prepared screen
    // stays held.
    if (held.screen.get() == this) held.screen = engine::Ref<ShiftUI>();
    MainMenu::OnDestroy();
}

// ---------------------------------------------------------------- buttons and the rating prompt

bool ShiftUI::ShowAppRating() {
    // Returns true when the prompt is being opened, and the calling button then drops its own
    // action. Answering sets Comment to 1 or 2, which makes the check fail, so the next click goes
    // through.
    if (!m_ShowAppRating || Util::IsNoviceTeachingValid() || !WindowComment::WindowCommentShowCheck()) return false;
    engine::Ref<ShiftUI> self(this);
    MainUI::LoadWindowUI<WindowComment>(EUI::window_comment, [self](WindowComment* window) {
        if (window == nullptr) return;
        // The screen may be gone by the time the window has loaded; the window is then removed and
        // not initialised.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->Init();
    });
    return true;
}

void ShiftUI::GachaAgain() {
    if (ShowAppRating()) return;
    // The repeat uses the purchase type last stored in the gacha screen. Without that screen the
    // button has no effect.
    if (GachaUI* gacha = MainUI::GetUI<GachaUI>(EUI::ui_gacha)) gacha->OnClickBuyGacha(gacha->NowHandleType, false);
}

void ShiftUI::Confirm() {
    if (ShowAppRating()) return;
    BackBtnClick();
}

void ShiftUI::OpenCollection() {
    if (ShowAppRating()) return;
    const HeroCollectQueryTable* collection = QueryDB::HeroCollect();
    const HeroCollectQueryRow* row = collection != nullptr ? collection->GetDataByHeroID(GachaHeroID) : nullptr;
    if (row == nullptr) return;
    const CollectGroupData* group = collection->GetGroupData(row->m_BelongGroup);
    // Hero, group and belonging are copied into locals for the callback, so it does not read
    // GachaHeroID, which can change before it runs.
    const int hero = GachaHeroID;
    const ECollectBelong belong = row->m_BelongGroup;
    mall::OpenScreenFor(engine::Ref<engine::Component>(this), EUI::ui_collection, [group, hero, belong](UI& screen) {
        if (auto* page = dynamic_cast<CollectionUI*>(&screen)) page->SetFields(group, hero, belong);
    });
}

// ---------------------------------------------------------------- result spots

void ShiftUI::GachaElement::AddElement(engine::SceneObject* prefab) {
    // Reset has to come before a second call, because m_elementGo is overwritten here and the
    // former object would stay under the spot.
    if (prefab == nullptr || !m_spotGo) return;
    m_elementGo = engine::Object::Instantiate(prefab, m_spotGo->transform());
    if (!m_elementGo) return;
    m_elementGo->SetActive(true);
    m_animator = m_elementGo->GetComponent<engine::Animator>();
}

void ShiftUI::GachaElement::SetElement(ILoadAdapter* loader, int itemID, int star) {
    if (!m_elementGo) return;
    engine::Ref<ElementItem> item = m_elementGo->GetComponent<ElementItem>();
    // The component is added when the template does not carry it, so a plain node also works.
    if (!item) item = m_elementGo->AddComponent<ElementItem>();
    item->m_Star = star;
    item->InitItem(loader, 0, 0, itemID, -1, EItemShowType::eIT_Item, 1, ESlotItemContentType::eSICT_Item, 0xFFFFFFFFu);
    // Readiness is set here and not in AddElement, since a spot counts as ready once its contents
    // have been filled.
    m_isReady = true;
}

// The one place the result uses the hero avatar: the drawn hero's icon and
// its drawn stars.
void ShiftUI::GachaElement::SetElement(const GachaAvatarData& avatar) {
    if (!m_elementGo) return;
    engine::Ref<ElementAvatar> view = m_elementGo->GetComponent<ElementAvatar>();
    if (!view) view = m_elementGo->AddComponent<ElementAvatar>();
    // The data source and the data are set before Init. The view receives its own shared copy, as
    // the argument is a temporary at the call.
    view->SetAvatarDataSource(EAvatarDataSource::eADS_Gacha);
    view->SetOutsideData(std::make_shared<GachaAvatarData>(avatar));
    view->AvatarShowType = EAvatarShowType::eAST_None;
    view->Init(nullptr);
    m_isReady = true;
}

void ShiftUI::GachaElement::ActiveElement(bool on) {
    Show(m_spotGo, on);
    if (m_nameTxt) m_nameTxt->gameObject()->SetActive(on);
    Show(m_elementGo, on);
    // Shown, the pop-out starts from its first pose in this frame.
    if (on && m_animator) m_animator->Update(0.0f);
    AudioMgr::PlayUIAudio("uisound006", false);
}

void ShiftUI::GachaElement::OpenElementEffect(int kind) {
    if (!m_elementGo) return;
    const char* child = nullptr;
    if (m_gachaType == ESST_GachaHero) {
        // For heroes, kind 0 opens the new effect, 1 the evolve effect and 2 the soul effect; any
        // other value opens none. Items ignore kind and use one special effect.
        static const char* const kEffects[] = {"effect_new", "effect_evolve", "effect_soul"};
        if (kind >= 0 && kind <= 2) child = kEffects[kind];
    } else {
        child = "effect_special";
    }
    if (child != nullptr) Show(m_elementGo->FindChild(child), true);
}

// Empties the spot for another result but keeps its node, its title reference and its type, which
// belong to the scene.
void ShiftUI::GachaElement::Reset() {
    mall::SetText(m_nameTxt.get(), "");
    m_animator = engine::Ref<engine::Animator>();
    if (m_elementGo) engine::Object::Destroy(m_elementGo.get());
    m_elementGo = engine::Ref<engine::SceneObject>();
    m_isReady = false;
}

// ---------------------------------------------------------------- rating window

bool WindowComment::WindowCommentShowCheck() {
    std::shared_ptr<CharData> me = mall::Me();
    // The prompt is allowed when the setup value is 1 and the player's comment state is 0 or 3.
    // The two buttons write 1 and 2, so either answer ends it.
    return SetupText::link_review_page() == 1 && me && (me->Comment() == 0 || me->Comment() == 3);
}

void WindowComment::GetChilds() {
    engine::Ref<WindowComment> self(this);
    if (engine::Ref<engine::Button> yes = mall::Find<engine::Button>(gameObject(), "window/buttons/area_proscons/btn_positive"))
        yes->onClick.AddListener([self] {
            if (self) self->ClickConfirmBtn();
        });
    if (engine::Ref<engine::Button> no = mall::Find<engine::Button>(gameObject(), "window/buttons/area_proscons/btn_negative"))
        no->onClick.AddListener([self] {
            if (self) self->ClickCancelBtn();
        });
}

void WindowComment::ClickConfirmBtn() {
    // The local state changes before the server is told, so WindowCommentShowCheck already fails
    // when the player returns to the result screen.
    if (std::shared_ptr<CharData> me = mall::Me()) me->SetComment(1);
    SendData::luaCommentChanged(1);
    CvSDKCall::API_OpenStoreComment(true);
    CloseBtnClick();
}

void WindowComment::ClickCancelBtn() {
    // Declining is stored and sent in the same way with state 2, but no store page is opened.
    if (std::shared_ptr<CharData> me = mall::Me()) me->SetComment(2);
    SendData::luaCommentChanged(2);
    CloseBtnClick();
}

}  // namespace TzUI
