/*
 * Drives the hero detail screen: it binds the scene nodes once, then fills them from one hero's
 * record, chosen by m_HeroID. SetData looks the record up and redraws everything without effects,
 * while RefreshSetData redraws the same record and, for a data change, adds effects and voice by
 * comparing it with m_LastLv and m_LastStar. The 3D model arrives later through a callback, so
 * m_modelHelper also marks which request is current. The level-up window draws its preview on this
 * screen's second experience bar. Button handlers open other windows, whose load callbacks check
 * that this screen still exists.
 */
#include "ui/screens/hero/HeroUI.h"

#include <algorithm>
#include <cmath>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventNote.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioDataComputer.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPolygon.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/UtilSound.h"
#include "presentation/staging/shows/AwakeController.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/collection/WindowScreenHeroStory.h"
#include "ui/screens/hero/GalaxyUI.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroAwake.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/HeroUpGrade.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {

using RP = RedPoint::ERedPointType;

// kPages and kTabs share one index: tab p opens page p. Index 2 is the page that only an awakened
// hero gets, so keep both lists in the same order.
constexpr const char* kPages[3] = {"bottom/page_info", "bottom/page_skill", "bottom/page_upskill"};
constexpr const char* kTabs[3] = {"tab_info", "tab_skill", "tab_aoyi"};
// Gear slots in EHeroEquipType order: slot node and icon node.
constexpr const char* kSlots[HeroUI::DF_ALL_EQUIP_AMOUNT][2] = {
    {"equip_weapon", "icon_weapon"},         {"equip_head", "icon_head"},
    {"equip_clothes", "icon_clothes"},       {"equip_hand", "icon_hand"},
    {"equip_accessory01", "icon_accessory01"}, {"equip_accessory02", "icon_accessory02"}};
// Indexed by gear slot, not by the number in the node name: slot 1, the head, uses gem03 and slot
// 3, the hand, uses gem02.
constexpr const char* kGems[HeroUI::DF_LV_EQUIP_AMOUNT] = {"gem01", "gem03", "gem04", "gem02"};
// Radar corners: max HP, attack, critical, attack speed, defence.
constexpr int kPolygonOrder[5] = {0, 1, 3, 4, 2};
constexpr int kActionStand = 1;
constexpr int kActionHeart = 803;

// Takes a value already scaled to 0-100 and keeps one decimal, so 0 reads "0.0%", the same text
// ResetPreview writes by hand.
std::string Percent(float percent) { return engine::Format("{0:#0.0}", percent) + "%"; }

// An effect object played again from its start, with its sound list.
void Replay(engine::SceneObject* effect) {
    // Callers pass nodes that may not have been found, so null does nothing.
    if (effect == nullptr) return;
    for (const engine::Ref<engine::ParticleSystem>& particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play();
    Util::PlayEffectSound(effect);
}

// Gives null while the item table is absent, so callers must test the row before reading its icon.
const ItemQueryRow* ItemRow(int id) {
    const ItemQueryTable* items = QueryDB::Item();
    return items != nullptr ? items->GetDataByID(id) : nullptr;
}

// Looks an owned item up by its own uid, not by its table ID. Null covers both a database that is
// not there and an item that is not held; the callers treat the two alike, as an empty slot.
std::shared_ptr<ItemData> HeldItem(EItemContainerType type, int uid) {
    DB* db = DB::instance();
    return db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->GetItem(type, uid) : nullptr;
}

}  // namespace

HeroUI::HeroUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// A copy gets a ModelHelper of its own. Sharing one would let either screen release the other's
// model, and would defeat the test in LoadHeroCallBack that tells requests apart by their helper.
// The members not named here start from their defaults.
HeroUI::HeroUI(const HeroUI& other) : MainMenu(other), m_modelHelper(std::make_shared<ModelHelper>()) {}

void HeroUI::Awake() {
    MainMenu::Awake();
    // Must run before SetData: the setters skip nodes that are null, so a screen filled before its
    // nodes were found would stay blank without any error.
    GetChilds();
    SetBtnCD(0.8f);
    SetMenuShow(false, false, false, true, false);
}

void HeroUI::BindButton(const char* path, void (HeroUI::*handler)()) { heroview::BindButton(this, gameObject(), path, handler); }

void HeroUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    auto node = [root](const std::string& path) { return root->FindChild(path); };
    auto text = [root](const std::string& path) { return heroview::Find<engine::Text>(root, path); };
    // Pages and tabs.
    for (int p = 0; p < 3; ++p) {
        // Page and tab are pushed even when a node is missing. That keeps the index aligned
        // between both lists and the size at 3, which SetTabState and RefreshSetData test before
        // they use the tabs.
        m_Pages.push_back(node(kPages[p]));
        m_TogglePages.push_back(heroview::Find<engine::Toggle>(root, std::string("bottom/area_tabs/") + kTabs[p]));
    }
    // Top area.
    m_AreaStar = node("top/area_stars");
    m_HeroModel = node("top/area_model/camera_model");
    if (engine::Ref<engine::SceneObject> drag = node("top/area_model/img_model"))
        m_HeroRatationModel = heroview::Ensure<TriggerRotationModel>(drag.get());
    m_HeroTitle = text("top/txt_title");
    m_HeroName = text("top/txt_name");
    m_HeroLevel = text("top/num_level");
    m_HeroPower = text("top/num_force");
    m_HeroSlider = heroview::Find<engine::Slider>(root, "top/progress_exp");
    m_HeroExp = text("top/progress_exp/num_exp");
    m_HeroExpArea = node("top/progress_exp/fill_area");
    m_PreviewBar = node("top/progress_upgrade");
    m_HeroSliderPreview = heroview::Find<engine::Slider>(root, "top/progress_upgrade");
    m_HeroExpPreview = text("top/progress_upgrade/num_exp");
    m_HeroExpPreviewArea = node("top/progress_upgrade/fill_area");
    m_PreviewHandleEffect = node("top/progress_upgrade/fill_area/handle/effect_scorll");
    m_LevelPlus = text("top/num_lplus");
    m_PowerPlus = text("top/num_fplus");
    // The preview bar lies beside the real one and stays hidden until the level-up window calls
    // HeroSliderPreviewShow.
    Show(m_PreviewBar, false);
    Show(m_PreviewHandleEffect, false);
    m_BtnPrev = node("btn_prev");
    m_BtnNext = node("btn_next");
    m_StarTemplate = node("clone_gameobj/element_star");
    m_AwakeStarTemplate = node("clone_gameobj/awake_star");
    m_EffectLevelUp = node("top/effect_levelup");
    m_EffectHeart = node("top/effect_heart");
    m_EffectLevelUpChild = node("top/effect_levelup/s70041");
    m_EffectHeartChild = node("top/effect_heart/s70013");
    Show(m_EffectLevelUp, false);
    Show(m_EffectHeart, false);
    // Gear slots: a slot without its icon node gets no icon, tap or handler.
    for (int s = 0; s < DF_ALL_EQUIP_AMOUNT; ++s) {
        // For s = 0 this gives "top/area_equip/equip_weapon", and the icon is then sought at
        // "top/area_equip/equip_weapon/icon_weapon".
        const std::string slot = std::string("top/area_equip/") + kSlots[s][0];
        engine::Ref<engine::SceneObject> icon = node(slot + "/" + kSlots[s][1]);
        if (!icon) continue;
        m_IconEquip[static_cast<std::size_t>(s)] = icon->GetComponent<engine::Image>();
        m_EquipSlots[static_cast<std::size_t>(s)] = node(slot);
        // Copied for the tap handler, which runs long after the loop has ended. Positions before
        // eHET_TrophyLeft open the gear window, the others the trophy path.
        const EHeroEquipType pos = static_cast<EHeroEquipType>(s);
        if (EventTriggerListener* tap = EventTriggerListener::Get(m_EquipSlots[static_cast<std::size_t>(s)].get()))
            tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable([this, pos](engine::SceneObject*) {
                if (pos < eHET_TrophyLeft) ClickEquip(pos);
                else ClickTrophy(pos);
            }));
        // Level text, frame and gem exist only for the first DF_LV_EQUIP_AMOUNT slots; the arrays
        // behind them are indexed by the same slot number.
        if (s < DF_LV_EQUIP_AMOUNT) {
            const std::size_t k = static_cast<std::size_t>(s);
            m_TxtEquipLv[k] = text(slot + "/level/num_level");
            m_FrameEquip[k] = heroview::Find<engine::Image>(root, slot + "/frame");
            m_IconEquipGem[k] = node(slot + "/" + kGems[k]);
        }
    }
    // Info page.
    m_TextPersona = text("bottom/page_info/area_persona/txt_persona");
    m_ObjPolygon = heroview::Find<engine::UIPolygon>(root, "bottom/page_info/area_polygon/img_polygon/polygon");
    for (int i = 0; i < 5; ++i) {
        // Scene names count from 1: index 0 is num_value01. The index order is that of m_value in
        // SetHeroAttribute (HP, attack, defence, critical, attack speed), not the order of the
        // radar's corners.
        const std::string n = std::to_string(i + 1);
        m_ListPolygonValue[static_cast<std::size_t>(i)] = text("bottom/page_info/area_polygon/values/num_value0" + n);
        m_ListValue[static_cast<std::size_t>(i)] = text("bottom/page_info/area_values/values/num_value0" + n);
    }
    m_ImageRoleIcon = heroview::Find<engine::Image>(root, "bottom/page_info/area_values/icon_role");
    m_TextRoleText = text("bottom/page_info/area_values/txt_role");
    m_SliderLove = heroview::Find<engine::Slider>(root, "bottom/page_info/area_persona/slider_number");
    m_TextLoveLV = text("bottom/page_info/area_persona/slider_number/txt_level");
    m_TextLoveLVPercent = text("bottom/page_info/area_persona/slider_number/num_value02");
    m_WindowTip = node("bottom/page_info/window_skill");
    Show(m_WindowTip, false);
    if (engine::Ref<engine::SceneObject> space = node("bottom/page_info/window_skill/space"))
        if (EventTriggerListener* tap = EventTriggerListener::Get(space.get()))
            tap->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([this](engine::SceneObject*) { InfoBtnClick(false); }));
    // These three are kept as fields as well as bound, because InitInfo shows, hides or disables
    // them to suit the hero.
    m_BtnUpgrade = heroview::Find<engine::Button>(root, "bottom/page_info/btn_upgrade");
    m_BtnEvolve = heroview::Find<engine::Button>(root, "bottom/page_info/btn_evolve");
    m_BtnAwake = heroview::Find<engine::Button>(root, "bottom/page_info/btn_awake");
    BindButton("bottom/page_info/btn_upgrade", &HeroUI::UpgradeBtnClick);
    BindButton("bottom/page_info/btn_evolve", &HeroUI::EvolveBtnClick);
    BindButton("bottom/page_info/btn_awake", &HeroUI::AwakeBtnClick);
    BindButton("bottom/page_info/area_persona/btn_story", &HeroUI::StoryBtnClick);
    BindButton("bottom/page_info/area_persona/btn_galaxy", &HeroUI::GalaxyBtnClick);
    if (engine::Ref<engine::Button> info = heroview::Find<engine::Button>(root, "bottom/page_info/btn_info"))
        info->onClick.AddListener([this] { InfoBtnClick(true); });
    GetSkillChilds();
    GetAwakeSkillChilds();
    // Red dots, in this order.
    m_RedPoint.AddRedPoint(RP::HeroUpgrade, node("bottom/page_info/btn_upgrade").get());
    m_RedPoint.AddRedPoint(RP::HeroEvolve, node("bottom/page_info/btn_evolve").get());
    m_RedPoint.AddRedPoint(RP::HeroAwake, node("bottom/page_info/btn_awake").get());
    // A type may be registered on several nodes: the skill dot sits on the button and on the tab,
    // so it can be seen from another page. The awakened skill below does the same.
    m_RedPoint.AddRedPoint(RP::HeroSkill, node("bottom/page_skill/btn_skillup").get());
    m_RedPoint.AddRedPoint(RP::HeroSkill, node("bottom/area_tabs/tab_skill").get());
    m_RedPoint.AddRedPoint(RP::HeroAwakeSkill, node("bottom/page_upskill/btn_skillup").get());
    m_RedPoint.AddRedPoint(RP::HeroAwakeSkill, node("bottom/area_tabs/tab_aoyi").get());
    // Reads m_EquipSlots, so it has to come after the slot loop above.
    for (int s = 0; s < DF_LV_EQUIP_AMOUNT; ++s)
        m_RedPoint.AddRedPoint(RP::EquipLevelUp, m_EquipSlots[static_cast<std::size_t>(s)].get());
}

void HeroUI::OnPreLoad(IAsyncRequestLoad& request) {
    // The same two names are fetched later by MakeModelEffect, which gives up when the effect
    // cannot be fetched. A new effect used there should be requested here too.
    request.AddEffect(kStarUpEffect);
    request.AddEffect(kSkillUpEffect);
}

bool HeroUI::Init(IRequestAsset&) {
    // The hub's own set-up is not this screen's: run here it would take the
    // hub's shared menu bar over to this screen's nodes.
    if (!m_TeamHeros.empty()) {
        // The arrows appear and work only when the opener has filled m_TeamHeros before Init.
        // Without a team list the screen stays on the one hero.
        for (const engine::Ref<engine::SceneObject>& b : {m_BtnPrev, m_BtnNext}) Show(b, true);
        BindButton("btn_prev", &HeroUI::BtnPreV);
        BindButton("btn_next", &HeroUI::BtnNext);
    }
    SetData();
    return true;
}

void HeroUI::SetData() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    // An unknown ID leaves m_HeroData null. The nodes then keep what they showed, and the other
    // setters return early on the same null.
    m_HeroData = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    if (!m_HeroData) return;
    SetModel();
    // False matters here: the level and star count are recorded without comparing them. Stepping
    // from a level 10 hero to a level 30 one must not play the level-up effect.
    SetTopData(false);
    SetTabState();
    InitInfo();
    LoadSkill();
    LoadAwakeSkill();
}

// Works on the record already held and does not look it up again. Pages follow the tab the player
// has chosen, where SetTabState would throw them back to the first one.
void HeroUI::RefreshSetData(bool IsDataRefresh) {
    if (!m_HeroData) return;
    SetModel();
    SetTopData(IsDataRefresh);
    if (m_TogglePages.size() == 3) Show(m_TogglePages[2], m_HeroData->IsAwake());
    for (std::size_t p = 0; p < m_Pages.size() && p < m_TogglePages.size(); ++p)
        Show(m_Pages[p], m_TogglePages[p] && m_TogglePages[p]->isOn());
    InitInfo();
    LoadSkill();
    LoadAwakeSkill();
    SetHeroAttribute();
    // The evolve window shows the same hero, so an open one is told to redraw after this screen
    // has.
    if (WindowUI* evolve = MainUI::GetWindowUI<WindowUI>(UIName::EUI::window_hero_evolve))
        evolve->Refresh(ERefresh::eER_HeroEvolve_Update);
    // Voice belongs to a real change, not to coming back from another screen. An open evolve
    // window takes precedence over the info page, so one line at most is spoken.
    if (!IsDataRefresh) return;
    if (MainUI::IsExistWindowUI(UIName::EUI::window_hero_evolve)) Util::PlayHeroVoice("h{0}_11", m_HeroID);
    else if (!m_Pages.empty() && m_Pages[0] && m_Pages[0]->activeSelf()) Util::PlayHeroVoice("h{0}_9", m_HeroID);
}

void HeroUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh: RefreshSetData(false); break;
        case ERefresh::eER_Hero_ChangeData: RefreshSetData(true); break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        case ERefresh::eER_HeroAwake:
            // The event counts only while an awakening show is running. The screen is redrawn
            // first and the controller destroyed after it, so the new state is in place when the
            // show goes.
            if (!AwakeController::IsValid()) break;
            RefreshSetData(true);
            AwakeController::DestroyController();
            break;
        default: break;
    }
}

void HeroUI::SetTopData(bool IsRefresh) {
    if (!m_HeroData) return;
    SetEquip();
    SetEquipGemData();
    SetStar(IsRefresh);
    SetHeroData(IsRefresh);
}

// Turns total experience into a share of the current level. If level 10 starts at 1000 and level
// 11 at 1500, then 1250 gives 250 of 500, or 50. Returns false and leaves percent untouched when
// the level has no row, so callers keep their old bar.
bool HeroUI::ExpPercent(int level, int cap, uint32_t exp, float atCap, float& percent) {
    const LevelQueryTable* levels = QueryDB::Level();
    const LevelQueryRow* now = levels != nullptr ? levels->GetDataByID(level) : nullptr;
    if (now == nullptr) return false;
    // At the cap, min gives back the current level, both rows are the same and span is 0. The
    // caller then decides what a finished bar shows: 0 for the hero as it stands, 100 for the
    // preview.
    const LevelQueryRow* next = levels->GetDataByID(std::min(cap, level + 1));
    const uint32_t threshold = next != nullptr ? next->m_HeroExp : 0u;
    const uint32_t span = threshold - now->m_HeroExp;
    if (span == 0) {
        percent = atCap;
        return true;
    }
    // Experience below the level's threshold, or past the next one (rows and
    // record disagree), stays on the bar.
    const double gained = static_cast<double>(exp) - static_cast<double>(now->m_HeroExp);
    // The subtraction is done in double because the values are unsigned: 900 against a threshold
    // of 1000 gives -100 here and clamps to 0, where uint32_t would wrap to a huge number and fill
    // the bar.
    percent = std::clamp(static_cast<float>(gained * 100.0 / static_cast<double>(span)), 0.0f, 100.0f);
    return true;
}

void HeroUI::SetHeroData(bool IsRefresh) {
    if (!m_HeroData) return;
    HeroData& hero = *m_HeroData;
    if (m_HeroTitle) m_HeroTitle->SetText(hero.NickName);
    if (m_HeroName) m_HeroName->SetText(hero.Name);
    // Effects left over from the last refresh are hidden before deciding anew, so a plain redraw
    // also ends them.
    Show(m_EffectLevelUp, false);
    Show(m_SkillUpEffect, false);
    if (IsRefresh) {
        // m_LastLv still holds the level drawn last time; it is overwritten further down. Going
        // from 10 to 11 shows the effect, a gain within level 10 does not.
        if (m_LastLv < hero.Lv() && m_EffectLevelUp) {
            Show(m_EffectLevelUp, true);
            Show(m_EffectLevelUpChild, true);
        }
        auto pageShown = [this](std::size_t p) { return p < m_Pages.size() && m_Pages[p] && m_Pages[p]->activeSelf(); };
        if (pageShown(ePage_Info) && m_EffectHeart) {
            Show(m_EffectHeart, true);
            Replay(m_EffectHeartChild.get());
            if (m_modelHelper) m_modelHelper->SetAction(kActionHeart);
        }
        if (pageShown(ePage_Skill) || pageShown(ePage_AwakeSkill)) {
            // The effect is built on first need and then kept. MakeModelEffect returns null while
            // no model is on show, so the field stays empty and the next refresh tries again.
            if (m_SkillUpEffect) {
                Show(m_SkillUpEffect, true);
                Util::PlayEffectSound(m_SkillUpEffect.get());
            } else {
                m_SkillUpEffect = MakeModelEffect(kSkillUpEffect);
            }
        }
    }
    if (m_HeroLevel)
        m_HeroLevel->SetText(engine::Format(Util::GetTextIndex(eTI_205_TwoTxt), hero.GetNowLv(), hero.GetMaxLvView()));
    // Recorded on every call, also when nothing is animated, so the next refresh compares with
    // what the player last saw.
    m_LastLv = hero.Lv();
    float percent = 0.0f;
    if (ExpPercent(hero.Lv(), HeroDataProcessor::GetMaxLimitLevel(hero), hero.Exp(), 0.0f, percent)) {
        // Both bars receive the real value, so a preview starts from where the hero stands now.
        for (const engine::Ref<engine::Text>& t : {m_HeroExp, m_HeroExpPreview})
            if (t) t->SetText(Percent(percent));
        for (const engine::Ref<engine::Slider>& s : {m_HeroSlider, m_HeroSliderPreview})
            if (s) s->SetValueWithoutNotify(percent / 100.0f);
    }
    if (m_HeroPower) m_HeroPower->SetText(std::to_string(hero.Power()));
}

void HeroUI::SetStar(bool IsRefresh) {
    if (!m_HeroData) return;
    // Needs the star count of the previous draw, so m_LastStar is updated only at the end of this
    // method.
    if (IsRefresh && m_LastStar < m_HeroData->Star()) {
        if (m_StarUpEffect) Replay(m_StarUpEffect.get());
        else m_StarUpEffect = MakeModelEffect(kStarUpEffect);
    }
    // The row is rebuilt from nothing on each call. Old stars are switched off before Destroy so
    // they cannot show beside the new ones, whenever the removal takes effect.
    for (const engine::Ref<engine::SceneObject>& star : m_StarObjects)
        if (star) {
            star->SetActive(false);
            engine::Object::Destroy(star.get());
        }
    m_StarObjects.clear();
    const bool awake = m_HeroData->IsAwake();
    // An awakened hero counts from its sixth star and uses the other template: 7 stars draw 2
    // awakened ones. At exactly 5 the row is empty.
    const int count = awake ? m_HeroData->Star() - 5 : m_HeroData->Star();
    engine::SceneObject* templ = (awake ? m_AwakeStarTemplate : m_StarTemplate).get();
    for (int i = 0; i < count && templ != nullptr && m_AreaStar; ++i) {
        engine::Ref<engine::SceneObject> star = engine::Object::Instantiate(templ, m_AreaStar->transform());
        if (!star) break;
        star->SetActive(true);
        Show(star->FindChild("element_star01"), true);
        Show(star->FindChild("element_star02"), false);
        m_StarObjects.push_back(star);
    }
    m_LastStar = m_HeroData->Star();
}

void HeroUI::SetEquip() {
    if (!m_HeroData) return;
    for (int s = 0; s < DF_ALL_EQUIP_AMOUNT; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        std::shared_ptr<IEquipData> piece = m_HeroData->GetEquip(static_cast<EHeroEquipType>(s));
        // A slot without a record keeps the icon it had.
        if (!piece) continue;
        // The fallback picture, used when gear has no table row or when a trophy slot holds no
        // item.
        std::string icon = "txt_accessory";
        if (s < DF_LV_EQUIP_AMOUNT) {
            // Gear finds its icon by table ID. A trophy is looked up among the held items by
            // LocID, and the row comes with the item.
            if (const ItemQueryRow* row = ItemRow(piece->ID)) icon = std::string(row->m_Icon.view());
        } else if (std::shared_ptr<ItemData> item = HeldItem(EItemContainerType::eICT_Trophy, piece->LocID)) {
            if (item->m_ItemQueryRow != nullptr) icon = std::string(item->m_ItemQueryRow->m_Icon.view());
        }
        if (IALoader != nullptr && m_IconEquip[k]) IALoader->RequestIcon(icon, m_IconEquip[k]);
        if (s >= DF_LV_EQUIP_AMOUNT) continue;
        // Padded to two digits: level 7 reads "07".
        if (m_TxtEquipLv[k]) m_TxtEquipLv[k]->SetText(engine::Format("{0:D2}", piece->Lv));
        if (IALoader != nullptr && m_FrameEquip[k]) IALoader->RequestIcon(Util::GetEquipFrameName(piece->Lv), m_FrameEquip[k]);
    }
}

void HeroUI::SetEquipGemData() {
    if (!m_HeroData) return;
    for (int s = 0; s < DF_LV_EQUIP_AMOUNT; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        std::shared_ptr<IEquipData> piece = m_HeroData->GetEquip(static_cast<EHeroEquipType>(s));
        const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
        std::shared_ptr<ItemData> gem = equip != nullptr ? HeldItem(EItemContainerType::eICT_Gem, equip->GemLocID) : nullptr;
        // The gem node is hidden for an empty socket, for a missing piece and for a piece that is
        // not EquipData. It is also set on each draw, so the last hero's gem does not linger.
        Show(m_IconEquipGem[k], gem != nullptr);
        if (gem && gem->m_ItemQueryRow != nullptr && IALoader != nullptr && m_IconEquipGem[k])
            if (engine::Ref<engine::Image> image = m_IconEquipGem[k]->GetComponent<engine::Image>())
                IALoader->RequestIcon(gem->m_ItemQueryRow->m_Icon.view(), image);
    }
}

// Gives back the loaded resource along with the object. heldName is the fallback; if both names
// are empty nothing had been loaded, and nothing is released.
void HeroUI::ReleaseModel(ModelHelper& holder, const std::string& heldName) {
    // The holder's model may have gone with the screen's objects already:
    // then the name it was shown under is released.
    std::string name = holder.Destroy();
    if (name.empty()) name = heldName;
    if (!name.empty()) ResourceLoader::ReleaseResource(LoadingType::Hero, name, true);
}

// Attaches a fresh copy of an effect to the model on show. Null is a normal result while the model
// is still loading. The caller keeps the copy, and OnDestroy destroys it.
engine::Ref<engine::SceneObject> HeroUI::MakeModelEffect(const char* name) {
    engine::SceneObject* model = m_HeroRatationModel ? m_HeroRatationModel->Model() : nullptr;
    if (model == nullptr || IALoader == nullptr || !m_HeroModel) return nullptr;
    ObjectTemplatePtr effect = IALoader->FetchEffect(name);
    if (!effect) return nullptr;
    engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*effect);
    if (copy)
        EffectManager::SetEffectAttach(copy->transform(), m_HeroModel->transform(), model->transform(), engine::Vector3());
    return copy;
}

void HeroUI::SetModel() {
    // Refreshes come often, so an unchanged model is left standing and not loaded again. The voice
    // line in the callback is not repeated then either.
    if (!m_HeroData || m_LastModel == m_HeroData->ModelIcon) return;
    if (m_modelHelper) ReleaseModel(*m_modelHelper, m_HeldModelName);
    m_HeldModelName.clear();
    // A new helper for each request gives that request its identity: LoadHeroCallBack compares the
    // helper it was started with to this field.
    m_modelHelper = std::make_shared<ModelHelper>();
    m_LastModel = m_HeroData->ModelIcon;
    engine::Ref<HeroUI> self(this);
    std::shared_ptr<ModelHelper> holder = m_modelHelper;
    // Held weakly by the callback, so that a load still in flight does not keep a replaced helper
    // alive.
    std::weak_ptr<ModelHelper> weak = holder;
    holder->LoadHero(m_LastModel, [self, weak](engine::Ref<engine::SceneObject> model) {
        std::shared_ptr<ModelHelper> from = weak.lock();
        // The screen went away during the load. Nobody else will take the model, so it is
        // destroyed here.
        if (!self) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        self->LoadHeroCallBack(std::move(model), from);
    }, this);
}

void HeroUI::LoadHeroCallBack(engine::Ref<engine::SceneObject> model, const std::shared_ptr<ModelHelper>& holder) {
    if (!model) return;
    // Step from hero A to hero B before A has loaded, and A's model arrives with a helper that is
    // no longer current. It is dropped, so it cannot replace B's.
    if (!holder || holder != m_modelHelper) {
        // A newer request replaced this one.
        if (holder) ReleaseModel(*holder);
        else engine::Object::Destroy(model.get());
        return;
    }
    m_modelHelper->SetAction(kActionStand);
    if (m_HeroModel) m_modelHelper->AttachToCamera(m_HeroModel->transform(), true, 40, -1);
    if (m_HeroRatationModel) {
        // The comparison with the new model keeps the object that has just arrived from being
        // destroyed as the old one.
        if (engine::SceneObject* old = m_HeroRatationModel->Model(); old != nullptr && old != model.get()) {
            // The name is copied before the object is destroyed, because the release needs it
            // afterwards.
            const std::string name = old->name();
            engine::Object::Destroy(old);
            ResourceLoader::ReleaseResource(LoadingType::Hero, name, true);
        }
        m_HeroRatationModel->SetModel(model.get());
    }
    // Remembered for ReleaseModel, for the case that the object is gone before its helper.
    m_HeldModelName = model->name();
    Util::PlayHeroVoice_1(m_HeroID);
}

void HeroUI::SetTabState() {
    if (!m_HeroData || m_TogglePages.size() != 3) return;
    const bool on[3] = {true, false, false};
    for (int p = 0; p < 3; ++p) {
        engine::Toggle* tab = m_TogglePages[static_cast<std::size_t>(p)].get();
        if (tab == nullptr) continue;
        Show(tab, p < 2 || m_HeroData->IsAwake());
        // Set without notifying, so no toggle listener runs. The pages are therefore switched by
        // hand below, and the two must agree on the first tab.
        tab->SetIsOnWithoutNotify(on[p]);
    }
    for (std::size_t p = 0; p < m_Pages.size(); ++p) Show(m_Pages[p], p == 0);
}

void HeroUI::InitInfo() {
    if (!m_HeroData) return;
    HeroData& hero = *m_HeroData;
    m_isRenderPolygon = false;
    const HeroQueryRow* row = hero.m_HeroQueryRow;
    if (m_TextPersona) {
        const std::string tip = row != nullptr ? std::string(row->m_HeroTip.view()) : std::string();
        // A text with a ReadTextIndex component gets its value through that component's format;
        // only a plain text is written directly. The love level and percentage below follow the
        // same rule.
        if (m_TextPersona->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_TextPersona.get(), tip);
        else m_TextPersona->SetText(tip);
    }
    const int job = static_cast<int>(hero.JobType);
    // Only jobs 1 to 4 get a name and icon; with any other value the label and picture stay as
    // they were.
    if (job >= 1 && job <= 4) {
        if (m_TextRoleText)
            m_TextRoleText->SetText(
                engine::Format(Util::GetTextIndex(eTI_22_HeroTypeTxt), Util::GetTextIndex(heroview::JobName(job))));
        if (IALoader != nullptr && m_ImageRoleIcon)
            IALoader->RequestIcon(heroview::JobIcon(job), m_ImageRoleIcon);
    }
    SetHeroAttribute();
    if (m_TextLoveLV) {
        if (m_TextLoveLV->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_TextLoveLV.get(), hero.LoveLv);
        else m_TextLoveLV->SetText(std::to_string(hero.LoveLv));
    }
    const LevelQueryTable* levels = QueryDB::Level();
    // GetLovePercent gives a fraction, so 0.25 becomes 25. The love slider is handed that 25,
    // unlike the experience sliders, which take 0 to 1.
    const float love = levels != nullptr ? levels->GetLovePercent(hero.LoveLv, hero.Love) * 100.0f : 0.0f;
    if (m_TextLoveLVPercent) {
        if (m_TextLoveLVPercent->GetComponent<ReadTextIndex>())
            Util::SetReadTextIndexWithFormatText(m_TextLoveLVPercent.get(), engine::Format("{0:F}", love));
        else m_TextLoveLVPercent->SetText(engine::Format("{0:F}", love) + "%");
    }
    if (m_SliderLove) m_SliderLove->SetValueWithoutNotify(love);
    ShowOf(m_BtnUpgrade, true);
    // Evolve and awake exclude each other: exactly one is offered. Whether the awake button can be
    // pressed is a separate test, so it may be visible but disabled.
    const bool canAwake = hero.CanAwake();
    ShowOf(m_BtnAwake, canAwake);
    ShowOf(m_BtnEvolve, !canAwake);
    if (m_BtnAwake) m_BtnAwake->SetInteractable(hero.CheckAwakeCondition());
}

void HeroUI::SetHeroAttribute() {
    if (!m_HeroData) return;
    const HeroData* hero = m_HeroData.get();
    // This order is shared by base, the value texts and kPolygonOrder. Moving an entry means
    // changing all of them.
    m_value = {static_cast<float>(BioDataComputer::GetBioMaxHP(hero, nullptr, 0)),
               static_cast<float>(BioDataComputer::GetBioATK(hero, nullptr, 0)),
               static_cast<float>(BioDataComputer::GetBioDEF(hero, nullptr, 0)),
               static_cast<float>(BioDataComputer::GetBioCrit(hero, nullptr, 0)),
               static_cast<float>(BioDataComputer::GetBioAttackSpeed(hero, nullptr, 0))};
    auto piece = [hero](EHeroEquipType type, EHeroAttr attr) {
        std::shared_ptr<IEquipData> equip = hero->GetEquip(type);
        return HeroDataProcessor::GetEquipValue(equip.get(), attr);
    };
    // Each base is the bare hero plus the one gear piece that feeds that value, for example the
    // weapon for attack. Attack speed has no piece, so it stands alone.
    const std::array<float, 5> base = {
        static_cast<float>(hero->NakedHp + piece(eHET_Head, eHA_Hp)),
        static_cast<float>(hero->NakedAtk + piece(eHET_Weapon, eHA_Atk)),
        static_cast<float>(hero->NakedDef + piece(eHET_Clothes, eHA_Def)),
        static_cast<float>(hero->NakedCirt + piece(eHET_Hand, eHA_Cri)),
        hero->NakeAttackSpeed};
    for (std::size_t i = 0; i < 5; ++i) {
        // The cast cuts the fraction off: 99.9 shows as 99.
        if (m_ListValue[i]) m_ListValue[i]->SetText(std::to_string(static_cast<int>(m_value[i])));
        // Without a base there is no share to draw: the radar stays undrawn.
        m_polygonValue[i] = base[i] > 0.0f ? m_value[i] / base[i] * 100.0f / 3.0f : 0.0f;
        if (m_ListPolygonValue[i]) m_ListPolygonValue[i]->SetText(Percent(m_polygonValue[i] * 3.0f));
    }
    // Asks Update to redraw the radar with the new values.
    m_isRenderPolygon = false;
}

void HeroUI::Update() {
    MainMenu::Update();
    if (!m_isRenderPolygon) {
        // All five shares must be above zero before the radar is drawn. Division by 100 then gives
        // the corner distance: base 200 and value 300 store 50, read 150.0% in the text and reach
        // half way out. Three times the base touches the rim, and more is clamped there.
        for (float v : m_polygonValue)
            if (v <= 0.0f) return;
        if (engine::UIPolygon* radar = m_ObjPolygon.get()) {
            for (int j = 0; j < 5; ++j)
                radar->SetDistance(j, std::clamp(m_polygonValue[static_cast<std::size_t>(kPolygonOrder[j])] / 100.0f, 0.0f, 1.0f));
            radar->SetVerticesDirty();
        }
        m_isRenderPolygon = true;
    }
    const HeroData* hero = m_HeroData.get();
    for (RP type : {RP::HeroUpgrade, RP::HeroEvolve, RP::HeroAwake, RP::HeroSkill})
        m_RedPoint.Show(type, RedPoint::CheckRedPoint(type, hero));
    m_RedPoint.Show(RP::EquipLevelUp, RedPoint::CheckRedPoint(RP::EquipLevelUp, nullptr));
    m_RedPoint.Show(RP::HeroAwakeSkill, RedPoint::CheckRedPoint(RP::HeroAwakeSkill, hero));
}

// ---- the level-up window's preview ----

void HeroUI::HeroPowerPreviewShow(bool isShow, int power) {
    ShowOf(m_PowerPlus, isShow);
    // The gain is never shown as negative: a preview of 1200 against a current 1500 reads "+0".
    if (m_PowerPlus && m_HeroData) m_PowerPlus->SetText(engine::Format("+{0}", std::max(power - m_HeroData->Power(), 0)));
}

void HeroUI::HeroSliderPreviewShow(bool isShow) {
    Show(m_PreviewBar, isShow);
    Show(m_PreviewHandleEffect, isShow);
    ShowOf(m_LevelPlus, isShow);
    ShowOf(m_PowerPlus, isShow);
    // Puts both bars back to the hero's real experience, so figures from an earlier preview do not
    // show when the bar opens.
    if (isShow) SetHeroData(false);
}

// Swaps the real and the preview experience displays, so only one of the two is visible at a time.
void HeroUI::OnWindowItemEanble(bool isEnable) {
    ShowOf(m_HeroExp, !isEnable);
    Show(m_HeroExpArea, !isEnable);
    ShowOf(m_HeroExpPreview, isEnable);
    Show(m_HeroExpPreviewArea, isEnable);
    ShowOf(m_LevelPlus, isEnable);
    ShowOf(m_PowerPlus, isEnable);
}

// Clears only what is displayed; the hero's record and the real bar are untouched.
void HeroUI::ResetPreview() {
    if (m_HeroExpPreview) m_HeroExpPreview->SetText("0.0%");
    if (m_HeroSliderPreview) m_HeroSliderPreview->SetValueWithoutNotify(0.0f);
    if (m_LevelPlus) m_LevelPlus->SetText("");
    if (m_PowerPlus) m_PowerPlus->SetText("");
}

void HeroUI::SetHeroDataPreview(uint32_t previewExp, int previewLv, int previewPower) {
    if (!m_HeroData) return;
    float percent = 0.0f;
    // Uses the previewed level with the hero's own cap. A preview that reaches the cap shows a
    // full bar, where SetHeroData shows 0.
    if (ExpPercent(previewLv, HeroDataProcessor::GetMaxLimitLevel(*m_HeroData), previewExp, 100.0f, percent)) {
        if (m_HeroExpPreview) m_HeroExpPreview->SetText(Percent(percent));
        if (m_HeroSliderPreview) m_HeroSliderPreview->SetValueWithoutNotify(percent / 100.0f);
    }
    // Level 10 previewed at 13 reads "+3". Unlike the power below, the level difference is not
    // held at zero.
    if (m_LevelPlus) m_LevelPlus->SetText(engine::Format("+{0}", previewLv - m_HeroData->Lv()));
    if (m_PowerPlus) m_PowerPlus->SetText(engine::Format("+{0}", std::max(previewPower - m_HeroData->Power(), 0)));
}

// ---- buttons ----

void HeroUI::OpenGrowthWindow(UIName::EUI window) {
    // Copied into a local so that the callback captures the loader alone and does not reach
    // through this screen.
    ILoadAdapter* loader = IALoader;
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), window, [loader](WindowUI& w) {
        // The loader is handed over before Init, so it is there for whatever Init asks for. The
        // other window openers keep this order too.
        w.IALoader = loader;
        w.Init();
    });
}

void HeroUI::UpgradeBtnClick() { OpenGrowthWindow(UIName::EUI::window_hero_upgrade); }
void HeroUI::EvolveBtnClick() { OpenGrowthWindow(UIName::EUI::window_hero_evolve); }

// The awakening window is filled only for an owned hero; otherwise it stays
// as its template has it.
void HeroUI::AwakeBtnClick() {
    engine::Ref<HeroUI> self(this);
    MainUI::LoadWindowUI<HeroAwake>(UIName::EUI::window_hero_awake, [self](HeroAwake* w) {
        if (w == nullptr) return;
        // The window finished loading after this screen had gone. It is closed, because there is
        // no hero left to fill it with.
        if (!self) {
            w->DestroyWindow();
            return;
        }
        HeroDB* heroes = CharacterManager::GetHeroDB();
        if (heroes == nullptr || !heroes->GetHeroDataByID(self->m_HeroID)) return;
        w->IALoader = self->IALoader;
        w->m_HeroID = self->m_HeroID;
        w->Init();
    });
}

void HeroUI::StoryBtnClick() {
    if (!UIBtnReaction()) return;
    engine::Ref<HeroUI> self(this);
    MainUI::LoadWindowUI<WindowScreenHeroStory>(UIName::EUI::window_screen, [self](WindowScreenHeroStory* w) {
        if (w == nullptr) return;
        // The star count comes from the record, so a missing record closes the window just as a
        // missing screen does.
        if (!self || !self->m_HeroData) {
            w->DestroyWindow();
            return;
        }
        w->HeroTampleID = self->m_HeroID;
        w->Star = self->m_HeroData->Star();
        w->IALoader = self->IALoader;
        w->Init();
    });
}

void HeroUI::GalaxyBtnClick() {
    if (!UIBtnReaction()) return;
    engine::Ref<HeroUI> self(this);
    MainUI::LoadUI<GalaxyUI>(UIName::EUI::ui_galaxy, false, [self](GalaxyUI* screen) {
        if (screen == nullptr || !self || !self->m_HeroData) return;
        // The hero is set before SetUI, so the galaxy screen already has it when it is put up.
        screen->HeroData = self->m_HeroData;
        MainUI::SetUI(screen);
    });
}

void HeroUI::InfoBtnClick(bool windowSwitch) { Show(m_WindowTip, windowSwitch); }

void HeroUI::ClickEquip(EHeroEquipType equipPos) { HeroEquipUI::OpenFor(this, m_HeroID, equipPos); }

void HeroUI::ClickTrophy(EHeroEquipType eEquipPos) {
    const std::size_t k = static_cast<std::size_t>(eEquipPos);
    // A trophy slot is locked by making its CanvasGroup not interactable, and the tap is then
    // ignored. A slot without an icon or a group counts as open.
    if (k < m_IconEquip.size() && m_IconEquip[k])
        if (engine::Ref<engine::Transform> parent = m_IconEquip[k]->transform()->parent())
            if (engine::Ref<engine::CanvasGroup> group = parent->gameObject()->GetComponent<engine::CanvasGroup>();
                group && !group->interactable)
                return;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    // Looked up afresh by ID and not taken from m_HeroData, so the choice below rests on what the
    // database holds at the time of the tap.
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_HeroID) : nullptr;
    if (!hero) return;
    engine::Log::Warning(gameObject()->name() + ":戰利品介面");
    std::shared_ptr<IEquipData> piece = hero->GetEquip(eEquipPos);
    // A record can exist with nothing worn, which shows as a LocID below 1. A worn piece opens
    // HeroAccessoryUI, an empty slot opens AccessoryUI.
    const bool empty = !piece || piece->LocID < 1;
    if (!empty) {
        HeroAccessoryUI::OpenFor(this, m_HeroID, eEquipPos);
        return;
    }
    AccessoryUI::OpenFor(this, m_HeroID, eEquipPos);
}

// The position must already be wrapped into the list, which both callers do. SetData also returns
// the player to the first tab.
void HeroUI::StepTo(int position) {
    m_HeroID = m_TeamHeros[static_cast<std::size_t>(position)];
    SetData();
}

void HeroUI::BtnPreV() {
    if (m_TeamHeros.empty()) return;
    const auto it = std::find(m_TeamHeros.begin(), m_TeamHeros.end(), m_HeroID);
    const int i = it != m_TeamHeros.end() ? static_cast<int>(it - m_TeamHeros.begin()) : -1;
    // Wraps round: with 4 heroes, index 0 goes to 3. A hero not in the list counts as -1 and also
    // lands on the last one.
    StepTo(i - 1 < 0 ? static_cast<int>(m_TeamHeros.size()) - 1 : i - 1);
}

void HeroUI::BtnNext() {
    if (m_TeamHeros.empty()) return;
    const auto it = std::find(m_TeamHeros.begin(), m_TeamHeros.end(), m_HeroID);
    const int i = it != m_TeamHeros.end() ? static_cast<int>(it - m_TeamHeros.begin()) : -1;
    // The mirror of BtnPreV: index 3 of 4 goes to 0, and a hero not in the list (-1) starts at the
    // first.
    StepTo(i + 1 >= static_cast<int>(m_TeamHeros.size()) ? 0 : i + 1);
}

void HeroUI::OnDestroy() {
    AudioMgr::StopVoice();
    m_StarTemplate = nullptr;
    // Releases the model with the remembered name, so the resource is given back even if the
    // object has already gone.
    if (m_modelHelper) ReleaseModel(*m_modelHelper, m_HeldModelName);
    m_HeldModelName.clear();
    // Loops over the addresses of the fields, not over copies, so that the fields themselves are
    // cleared after the effects are destroyed.
    for (engine::Ref<engine::SceneObject>* effect : {&m_StarUpEffect, &m_SkillUpEffect}) {
        if (*effect) engine::Object::Destroy(effect->get());
        *effect = nullptr;
    }
    MainMenu::OnDestroy();
}

}  // namespace TzUI
