/*
 * Shows one target of the guild war, a castle or a crystal, and lets a player attack it or set its
 * defenders. GetChilds finds the widgets, then Init picks one of three layouts: crystal, castle,
 * or castle editor. The buff counters feed the price, the confirmation box and GoFight, which
 * keeps the price in m_PendingCost until the window goes. The editor works on m_NewTeam beside
 * m_OriginalTeam, with m_Slots, m_TopMembers and m_Tags lined up by slot index; SetTeam changes it
 * and ChangeCastleTeam sends it.
 */
#include "ui/screens/guild/WindowGwar.h"

#include <algorithm>
#include <cmath>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/guild/DragSlotPlayer.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/GuildSkillTableViewController.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/profile/ElementUser.h"

namespace TzUI {

using EUI = UIName::EUI;
using T = ETextIndex;
using W = WindowCheck;

namespace {

const char* const kAreas[] = {"area_team2", "area_team3", "area_team5"};

void Enable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

void WindowGwar::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Title = mall::Find<engine::Text>(root, "window/txt_title");
    m_Top = mall::Node(root, "window/top");
    m_Icon = mall::Find<engine::Image>(root, "window/top/element_gstage/icon_stage");
    m_TxtCastle = mall::Node(root, "window/top/title_target/txt_castle");
    m_TxtCrystal = mall::Node(root, "window/top/title_target/txt_crystal");
    m_AreaCastle = mall::Node(root, "window/top/area_castle");
    m_TxtBuild = mall::Node(root, "window/top/area_castle/txt_build");
    m_TxtDestory = mall::Node(root, "window/top/area_castle/txt_destory");
    m_AreaCrystal = mall::Node(root, "window/top/area_crystal");
    m_NumLevel = mall::Find<engine::Text>(root, "window/top/area_crystal/level/num_level");
    m_NumHp = mall::Find<engine::Text>(root, "window/top/area_crystal/hp/num_hp");
    m_TitleBuff = mall::Node(root, "window/top/title_buff");
    m_AreaBuff = mall::Node(root, "window/top/area_buff");
    for (int k = 0; k < kBuffRows; ++k) {
        // Rows count from 1 in the scene, so k = 0 reads buff01, while the handlers below keep the
        // zero-based k that AddBuff and DecBuff expect.
        const std::string row = engine::Format("window/top/area_buff/buff{0:00}/", k + 1);
        m_BuffName[static_cast<std::size_t>(k)] = mall::Find<engine::Text>(root, row + "txt_id");
        m_BuffSelect[static_cast<std::size_t>(k)] = mall::Find<engine::Text>(root, row + "num_select");
        m_BuffPlus[static_cast<std::size_t>(k)] = mall::Find<engine::Button>(root, row + "btn_plus");
        m_BuffMinus[static_cast<std::size_t>(k)] = mall::Find<engine::Button>(root, row + "btn_minus");
        engine::Ref<WindowGwar> self(this);
        if (m_BuffPlus[static_cast<std::size_t>(k)])
            m_BuffPlus[static_cast<std::size_t>(k)]->onClick.AddListener([self, k] {
                if (self) self->AddBuff(k);
            });
        if (m_BuffMinus[static_cast<std::size_t>(k)])
            m_BuffMinus[static_cast<std::size_t>(k)]->onClick.AddListener([self, k] {
                if (self) self->DecBuff(k);
            });
    }
    for (int k = 0; k < 3; ++k) m_Captions[k] = mall::Node(root, engine::Format("window/title_bottom/txt_title0{0}", k + 1));
    // Each list gets its cellBase from a cell already in the scene, after the cell has been given
    // its components; the lists' own Init runs later, from SetCrystalList, SetCastleList or
    // SetCastleListAll.
    m_List = mall::Ensure<GuildMemberTableViewController>(mall::Node(root, "window/scrollview_castle"));
    if (m_List) {
        m_List->ElementAvatarPrefab = Util::GetNowGameObject(transform(), "clone_gameobj/element_avatar", true);
        m_List->ElementCrewPerfab = mall::Node(root, "clone_gameobj/element_crew");
        engine::Ref<engine::SceneObject> cell = mall::Node(root, "window/scrollview_castle/viewport/content/element_member");
        mall::Ensure<GuildMemberTableViewCell>(cell);
        mall::Ensure<ElementMember>(cell);
        if (cell) m_List->cellBase = cell;
    }
    if (engine::Ref<engine::SceneObject> skills = mall::Node(root, "window/scrollview_crystal")) {
        m_SkillList = mall::Ensure<GuildSkillTableViewController>(skills);
        engine::Ref<engine::SceneObject> cell = mall::Node(root, "window/scrollview_crystal/viewport/content/element_guildskill");
        mall::Ensure<GuildSkillTableViewCell>(cell);
        mall::Ensure<ElementGuildSkill>(cell);
        if (cell && m_SkillList) m_SkillList->cellBase = cell;
    }
    m_UserTemplate = mall::Node(root, "clone_gameobj/element_user");
    m_BtnAdmit = mall::Node(root, "window/btn_admit");
    m_NumSpend = mall::Find<engine::Text>(root, "window/btn_admit/num_spend");
    m_Setting = mall::Node(root, "window/setting");
    m_BtnPositive = mall::Node(root, "window/btn_positive");
    if (engine::Ref<engine::Button> fight = mall::Find<engine::Button>(root, "window/btn_admit"))
        fight->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowGwar::FightConfirm));
    if (engine::Ref<engine::Button> confirm = mall::Find<engine::Button>(root, "window/btn_positive"))
        confirm->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowGwar::ChangeCastleTeam));
}

void WindowGwar::Init() {
    const bool castle = m_StageType == eGST_Castle;
    mall::SetText(m_Title.get(), guild::Text(castle ? T::eTI_631_CastleInfo : T::eTI_632_CrystalInfo));
    std::shared_ptr<::GuildData> own = guild::Own();
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    const bool joined = member && member->JoinWar();
    // Buffs go with an attack, so they are hidden for a player outside the war and for a target of
    // the eGPT_Army side.
    if (!joined || m_type == eGPT_Army) {
        Show(m_TitleBuff, false);
        Show(m_AreaBuff, false);
    }
    if (!castle) {
        Show(m_Setting, false);
        Show(m_TxtCastle, false);
        Show(m_AreaCastle, false);
        Show(m_TxtCrystal, true);
        Show(m_AreaCrystal, true);
        Show(m_Captions[0], false);
        Show(m_Captions[1], true);
        Show(m_Captions[2], false);
        mall::SetText(m_NumLevel.get(), "1");
        if (GuardData != nullptr) IconName = std::string(GuardData->NormalImg(m_type, false).view());
        int percent = 0;
        if (TargetData) {
            // Rounded up so that a crystal with some life left does not show 0: 1 of 300 gives
            // 0.33 and becomes 1. A maximum below 1 leaves 0 and avoids the division.
            if (TargetData->TargetMaxHp() >= 1)
                percent = static_cast<int>(std::ceil(static_cast<double>(TargetData->TargetHp()) /
                                                     TargetData->TargetMaxHp() * 100.0));
            if (GuardData != nullptr && TargetData->Destroyed())
                IconName = std::string(GuardData->BrokenImg(m_type, false).view());
        }
        mall::SetText(m_NumHp.get(), engine::Format(guild::Text(T::eTI_3_PerCent), percent));
        SetCrystalList();
    } else {
        const EGuildMemberRank rank = guild::MyRank();
        // Editing needs all of these: the war in preparation, rank R4 or owner, and a castle of
        // the eGPT_Army side.
        m_IsEditor = own && own->WarState() == eFWS_Prepare && (rank == EGM_R4 || rank == EGM_Owner) &&
                     m_type == eGPT_Army;
        if (m_IsEditor) {
            // InitTopTeam reads TargetData and BuildingData without testing them, so this return
            // has to stay ahead of it.
            if (!TargetData || BuildingData == nullptr) return;
            Show(m_Captions[0], false);
            Show(m_Captions[1], false);
            Show(m_Captions[2], true);
            // The order matters: InitTopTeam builds the slots and m_NewTeam, SetCastleListAll
            // fills the list and matches its rows with that team for the tags, and SetTopTeam
            // draws the members into the slots.
            InitTopTeam();
            SetCastleListAll();
            SetTopTeam();
            Show(m_BtnPositive, true);
        } else {
            Show(m_Setting, false);
            Show(m_TxtCrystal, false);
            Show(m_AreaCrystal, false);
            Show(m_TxtCastle, true);
            Show(m_AreaCastle, true);
            Show(m_Captions[0], true);
            Show(m_Captions[1], false);
            Show(m_Captions[2], false);
            if (BuildingData != nullptr) {
                IconName = std::string(BuildingData->NormalImg(m_type, false).view());
                GuildDB* store = guild::Store();
                std::shared_ptr<GWarTargetData> guard =
                    store != nullptr ? store->GetGWarTargetDataByTypeID(m_type, eGST_Crystal, BuildingData->m_GuardID)
                                     : nullptr;
                // The castle's state text follows its guarding crystal, found through m_GuardID;
                // the castle's own Destroyed only decides the picture. No crystal record counts as
                // standing.
                const bool fallen = guard && guard->Destroyed();
                Show(m_TxtBuild, !fallen);
                Show(m_TxtDestory, fallen);
                if (TargetData && TargetData->Destroyed()) IconName = std::string(BuildingData->BrokenImg(m_type, false).view());
            }
            SetCastleList();
        }
    }
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader != nullptr && m_Icon && !IconName.empty()) loader->RequestIcon(IconName, m_Icon);
    for (int k = 0; k < kBuffRows; ++k) {
        // Each row starts blank and disabled because SetBuff leaves the widgets alone when the
        // buff has no table row; otherwise it overwrites them.
        mall::SetText(m_BuffName[static_cast<std::size_t>(k)].get(), std::string());
        mall::SetText(m_BuffSelect[static_cast<std::size_t>(k)].get(),
                      engine::Format(guild::Text(T::eTI_1549_PercentDividePercent), 0, 0));
        Enable(m_BuffPlus[static_cast<std::size_t>(k)], false);
        Enable(m_BuffMinus[static_cast<std::size_t>(k)], false);
        SetBuff(k);
    }
    Show(m_BtnAdmit, m_type == eGPT_Enemy && own && own->WarState() == eFWS_Fight && joined);
    mall::SetText(m_NumSpend.get(), "0");
}

void WindowGwar::SetCrystalList() {
    if (!TargetData || !m_SkillList) return;
    Show(m_SkillList->gameObject(), true);
    if (m_List) Show(m_List->gameObject(), false);
    m_SkillList->pageType = EGK_Gwar;
    m_SkillList->TargetID = TargetData->TargetID();
    m_SkillList->CampType = m_type;
    m_SkillList->Init();
}

void WindowGwar::SetCastleList() {
    if (!TargetData) return;
    if (m_SkillList) Show(m_SkillList->gameObject(), false);
    if (!m_List) return;
    Show(m_List->gameObject(), true);
    m_List->MemberType = EMemberShowType::EMST_GWarGame;
    m_List->PageType = m_type;
    m_List->TargetData = TargetData;
    m_List->Init();
}

// ---------------------------------------------------------------- buffs

const BuffQueryRow* WindowGwar::BuffRow(int idx) const {
    // Row idx takes its buff ID from parameter 154 + idx, so row 1 reads parameter 155; found
    // tells a missing parameter from a stored value.
    bool found = false;
    const int id = Util::IntParameter(static_cast<EParamIndex>(idx + 154), &found);
    const BuffQueryTable* table = QueryDB::Buff();
    return found && table != nullptr ? table->GetDataByID(id) : nullptr;
}

// Brings a counter back into range and redraws its row. AddBuff and DecBuff step the counter
// without looking at its bounds and depend on the clamp here.
void WindowGwar::SetBuff(int idx) {
    if (idx < 0 || idx >= kBuffRows) return;
    const BuffQueryRow* row = BuffRow(idx);
    const std::size_t k = static_cast<std::size_t>(idx);
    if (row == nullptr) {
        m_BuffCount[k] = 0;  // a buff without a row cannot be bought
        return;
    }
    // A stack stops at the buff's own limit and at the highest priced level.
    const int limit = std::clamp(row->m_StackLimit, 0, 5);
    // With a limit of 3, a step from 3 to 4 comes back as 3, and a step from 0 to -1 comes back as
    // 0. A negative m_StackLimit has already become 0.
    m_BuffCount[k] = std::clamp(m_BuffCount[k], 0, limit);
    mall::SetText(m_BuffName[k].get(), std::string(row->m_Name.view()));
    mall::SetText(m_BuffSelect[k].get(),
                  engine::Format(guild::Text(T::eTI_1549_PercentDividePercent), m_BuffCount[k], row->m_StackLimit));
    Enable(m_BuffPlus[k], true);
    Enable(m_BuffMinus[k], true);
}

void WindowGwar::AddBuff(int idx) {
    if (idx < 0 || idx >= kBuffRows) return;
    ++m_BuffCount[static_cast<std::size_t>(idx)];
    SetBuff(idx);
    // Priced after SetBuff so that the total uses the clamped counter.
    mall::SetText(m_NumSpend.get(), std::to_string(GetBuffTotalCost()));
}

void WindowGwar::DecBuff(int idx) {
    if (idx < 0 || idx >= kBuffRows) return;
    --m_BuffCount[static_cast<std::size_t>(idx)];
    SetBuff(idx);
    mall::SetText(m_NumSpend.get(), std::to_string(GetBuffTotalCost()));
}

// A counter picks one price for its whole stack, not a price per step: parameter 157 + count, so 1
// reads 158 and 5 reads 162. Counters of 2 and 1 together cost parameter 159 plus parameter 158; a
// counter of 0 adds nothing.
int WindowGwar::GetBuffTotalCost() const {
    int cost = 0;
    for (int count : m_BuffCount)
        if (count >= 1 && count <= 5) cost += Util::IntParameter(static_cast<EParamIndex>(count + 157));
    return cost;
}

// Asks before an attack. The total and the target's name are captured when the button is pressed,
// and the box shows those even if the counters change before it opens.
void WindowGwar::FightConfirm() {
    std::shared_ptr<::GuildData> own = guild::Own();
    engine::Ref<WindowGwar> self(this);
    if (own && own->WarState() == eFWS_Fight && TargetData && TargetData->Destroyed()) {
        guild::Open(guild::Box(guild::Text(T::eTI_2991_TargetDie)), engine::Ref<engine::Component>(this));
        return;
    }
    const int cost = GetBuffTotalCost();
    std::string name;
    if (m_StageType == eGST_Castle && BuildingData != nullptr) name = BuildingData->BuildName(eGPT_Enemy).view();
    else if (m_StageType == eGST_Crystal && GuardData != nullptr) name = GuardData->BuildName(eGPT_Enemy).view();
    MainUI::LoadWindowUI<W>(EUI::window_default, [self, cost, name](W* box) {
        if (box == nullptr) return;
        // The box may arrive after this window has gone; it is then removed, as nothing is left to
        // take the answer.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = W::EWindowType::eWT_CostGem;
        box->m_EventTriggerCheck = W::EventTriggerCheck::FromCallable([self](std::any carrier) {
            if (self) self->GoFight(std::move(carrier));
        });
        if (cost == 0) {
            box->InitWindow(guild::Text(T::eTI_650_GoWarConfirm), W::ETextType::eTT_MidText,
                            engine::Format(guild::Text(T::eTI_3081_FamilyWarNoBuffConfirm), name), W::ECostType::eCT_None,
                            "0", W::EBtnType::eBT_YesOrNo);
        } else {
            // GoFight reads this back as an int, so the carrier's type must stay int; a different
            // type would make the cast fail and the spending go unreported.
            box->SetCarrierObject(cost);
            box->InitWindow(guild::Text(T::eTI_650_GoWarConfirm), W::ETextType::eTT_MidText,
                            engine::Format(guild::Text(T::eTI_3082_FamilyWarUseBuffConfirm), cost, name),
                            static_cast<W::ECostType>(Util::IntParameter(EParamIndex::e157_FamilyWarPowerUpCoinType)),
                            std::to_string(cost), W::EBtnType::eBT_YesOrNo);
        }
    });
}

// Sends the attack with the stage type, TempID and buff counters, then marks its price as pending.
// A free attack has no carrier set by FightConfirm; without a price of at least 1, m_PendingCost
// is -1, the value for nothing to report.
void WindowGwar::GoFight(std::any carrier) {
    SendData::luaFamilyWarFight(static_cast<int>(m_StageType), TempID, m_BuffCount);
    // The gems are reported when the fight answer closes the window.
    const int* cost = std::any_cast<int>(&carrier);
    m_PendingCost = cost != nullptr && *cost >= 1 ? *cost : -1;
}

// A close by the player must not count as spending, so the pending price is dropped first, in case
// the base call leads to OnDestroyWindowUI.
void WindowGwar::CloseBtnClick() {
    m_PendingCost = -1;
    WindowUI::CloseBtnClick();
}

void WindowGwar::ClickWindowOutSide() {
    m_PendingCost = -1;
    WindowUI::ClickWindowOutSide();
}

void WindowGwar::OnDestroyWindowUI() {
    // Only the fight answer closes the window with an attack pending.
    if (m_PendingCost >= 1) CvSDKCall::API_EventLog_SpentCredits(m_PendingCost, "eCI_FreeGem", "eBSL_FamilyWarFight");
    // Cleared so that a repeated call reports nothing.
    m_PendingCost = -1;
}

// ---------------------------------------------------------------- the editor

void WindowGwar::InitTopTeam() {
    // The largest team the building allows wins: m_Team5 is tested first, then m_Team3, and with
    // both 0 the size is 2.
    const int size = BuildingData->m_Team5 != 0 ? 5 : BuildingData->m_Team3 != 0 ? 3 : 2;
    const char* area = size == 5 ? kAreas[2] : size == 3 ? kAreas[1] : kAreas[0];
    Show(m_Top, false);
    Show(m_Setting, true);
    engine::SceneObject* root = gameObject();
    for (const char* a : kAreas) Show(mall::Node(root, std::string("window/setting/") + a), a == area);
    // The three vectors are emptied and refilled together, one entry a slot. Missing widgets are
    // pushed as empty references so that index i means the same slot in all of them.
    m_Slots.clear();
    m_TopMembers.clear();
    m_Tags.clear();
    for (int i = 0; i < size; ++i) {
        const std::string slot = engine::Format("window/setting/{0}/gstage{1:D2}", area, i + 1);
        engine::Ref<DropSlotPlayer> drop = mall::Ensure<DropSlotPlayer>(mall::Node(root, slot));
        // The drop target carries the index its slot has in m_TopMembers, m_Tags and m_NewTeam.
        if (drop) drop->SlotID = i;
        m_Slots.push_back(drop);
        engine::Ref<engine::SceneObject> pos = mall::Node(root, slot + "/pos_member");
        engine::Ref<ElementUser> user;
        if (pos && m_UserTemplate) {
            engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_UserTemplate.get(), pos->transform());
            if (copy) {
                copy->SetName("member");
                user = mall::Ensure<ElementUser>(copy);
            }
        }
        m_TopMembers.push_back(user);
        m_Tags.push_back(mall::Find<engine::Text>(root, slot + "/tag/num_number"));
    }
    m_OriginalTeam = TargetData->MemberTeam();
    // 0 marks an empty seat. Two stored members in a castle of five give two IDs followed by three
    // zeros; a longer team is not cut.
    if (m_OriginalTeam.size() < static_cast<std::size_t>(size)) m_OriginalTeam.resize(static_cast<std::size_t>(size), 0);
    // Both copies start equal, so ChangeCastleTeam sends nothing until SetTeam has changed a seat.
    m_NewTeam = m_OriginalTeam;
    InitTempWarFightDefendTarget();
}

// Starts the working target of the members ranked R1 to owner from their stored one, which drops
// marks left by an edit that was not sent. SetTeam changes only the working copy.
void WindowGwar::InitTempWarFightDefendTarget() {
    std::shared_ptr<::GuildData> own = guild::Own();
    if (!own) return;
    for (int rank = EGM_R1; rank <= EGM_Owner; ++rank)
        if (const ::GuildData::MemberMap* members = own->MemberDic().get(static_cast<EGuildMemberRank>(rank)))
            for (const auto& [id, m] : *members)
                if (m) m->TempWarFightDefendTarget = m->WarFightDefendTarget;
}

void WindowGwar::SetCastleListAll() {
    if (m_SkillList) Show(m_SkillList->gameObject(), false);
    if (!m_List) return;
    Show(m_List->gameObject(), true);
    m_List->MemberType = EMemberShowType::EMST_Playerwar_WindowSet;
    m_List->Init();
    // Reads the list's rows, so it has to follow Init.
    UpdateTopNum();
}

// Draws a member into a slot, or hides the slot's element when heroID is 0 or not found in the
// guild. Slots out of range or without an element are ignored.
void WindowGwar::ShowMember(int slot, int heroID) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_TopMembers.size()) return;
    ElementUser* user = m_TopMembers[static_cast<std::size_t>(slot)].get();
    if (user == nullptr) return;
    std::shared_ptr<::GuildData> own = guild::Own();
    std::shared_ptr<GuildMemberData> member = own && heroID != 0 ? own->GetMemberData(heroID) : nullptr;
    if (!member) {
        Show(user->gameObject(), false);
        user->MemberData = nullptr;
        return;
    }
    user->UserType = SlotUser::EUserType::eET_Tower;
    user->MemberData = member;
    user->Icon = member->Icon;
    user->Gender = member->Gender;
    user->Lv = member->LV;
    user->Init(nullptr);
    Show(user->gameObject(), true);
}

void WindowGwar::SetTopTeam() {
    for (std::size_t i = 0; i < m_OriginalTeam.size(); ++i) ShowMember(static_cast<int>(i), m_OriginalTeam[i]);
}

// Puts heroID into slotID, or empties the slot when heroID is 0, and takes the member out of the
// other slots. With seats 7, 9, 0, SetTeam(1, 7) clears slot 0, resets the working target of 9 and
// leaves 0, 7, 0.
void WindowGwar::SetTeam(int slotID, int heroID) {
    std::shared_ptr<::GuildData> own = guild::Own();
    const auto member = [&own](int id) { return own && id != 0 ? own->GetMemberData(id) : nullptr; };
    const int castle = TargetData ? TargetData->TargetID() : 0;
    for (std::size_t k = 0; k < m_NewTeam.size(); ++k) {
        const int slot = static_cast<int>(k);
        if (slot == slotID && heroID != 0) {
            // The old member is released before the new one is marked; if both are the same, the
            // castle mark set last is the one that stays.
            if (std::shared_ptr<GuildMemberData> old = member(m_NewTeam[k])) old->TempWarFightDefendTarget = 0;
            m_NewTeam[k] = heroID;
            ShowMember(slot, heroID);
            if (std::shared_ptr<GuildMemberData> placed = member(heroID)) placed->TempWarFightDefendTarget = castle;
        } else if (slot == slotID) {
            if (std::shared_ptr<GuildMemberData> old = member(m_NewTeam[k])) old->TempWarFightDefendTarget = 0;
            m_NewTeam[k] = 0;
            ShowMember(slot, 0);
        } else if (heroID != 0 && m_NewTeam[k] == heroID) {
            // The member has only moved, so its working target is left for the slot being filled
            // to set.
            m_NewTeam[k] = 0;
            ShowMember(slot, 0);
        }
    }
    UpdateTopNum();
    if (m_List) {
        m_List->MemberType = EMemberShowType::EMST_Playerwar_TempWindowSet;
        m_List->Init();
    }
}

// Hides the number tags, then shows those whose seated member has a row in the list, with that
// member's WarFightDefendRank. A seat whose member has no row keeps its tag hidden.
void WindowGwar::UpdateTopNum() {
    for (const engine::Ref<engine::Text>& tag : m_Tags)
        if (tag && tag->transform()->parent()) Show(tag->transform()->parent()->gameObject(), false);
    if (!m_List) return;
    for (const ElementGuildMemberData& row : m_List->TableData()) {
        if (!row.m_MemberData) continue;
        for (std::size_t j = 0; j < m_NewTeam.size() && j < m_Tags.size(); ++j) {
            // The test for 0 keeps empty seats from matching a row.
            if (m_NewTeam[j] == 0 || m_NewTeam[j] != row.m_MemberData->ID || !m_Tags[j]) continue;
            if (m_Tags[j]->transform()->parent()) Show(m_Tags[j]->transform()->parent()->gameObject(), true);
            mall::SetText(m_Tags[j].get(), std::to_string(row.m_MemberData->WarFightDefendRank));
        }
    }
}

void WindowGwar::ChangeCastleTeam() {
    // The comparison covers order as well as members, so two defenders swapping seats is sent as a
    // change.
    if (TargetData && m_NewTeam != m_OriginalTeam) SendData::luaFamilyWarSetTeam(TargetData->TargetID(), m_NewTeam);
    ClickWindowOutSide();
}

}  // namespace TzUI
