/*
 * Turns taps on the talent tree into a selection, a set of unsent points and requests to the
 * server. Static rules read the expert table and the character's recorded points; the nodes and
 * the info panel draw from those rules plus the unsent points. A tap on a node runs SetSkillGroup,
 * then SetSkillPoint, which redraws the panel before the nodes. Unsent points sit in
 * m_skillTemplatePoints and are already taken off m_nowPoint, so the two have to change together.
 * Awake binds the widgets and Init takes the templates before SetPage can place anything. Refresh
 * drops the unsent state and rebuilds the page from the character's data.
 */
#include "ui/screens/hero/AbilityUI.h"

#include <algorithm>
#include <utility>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ExpertQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "net/bridge/SpendReports.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

using Page = AbilityUI::EAbilityPageType;
using Info = AbilityUI::EInfoType;

const ExpertQueryTable* Experts() { return QueryDB::Expert(); }

// Null when the spell table is not there or has no such row, so callers need one check for both
// cases.
const SpellQueryRow* SpellRow(int id) {
    const SpellQueryTable* spells = QueryDB::Spell();
    return spells != nullptr ? spells->GetDataByID(id) : nullptr;
}

// Points the character's data holds for the group, without unsent ones. A missing character and a
// group with no entry both read as 0; HasRecorded tells an entry of 0 from no entry.
int Recorded(int group) {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (!ch) return 0;
    const auto it = ch->Ability().find(group);
    return it != ch->Ability().end() ? it->second : 0;
}

bool HasRecorded(int group) {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch && ch->Ability().contains(group);
}

// A parent group holding its non-zero maximum.
bool FullParent(int parent) {
    // The test for a non-zero maximum keeps a parent without skills from counting as full, since 0
    // points would otherwise equal a maximum of 0.
    const int max = AbilityUI::GroupMaxPoint(parent);
    return max != 0 && HasRecorded(parent) && Recorded(parent) == max;
}

// One full parent is enough: with parents holding 5/5 and 2/5 the result is true. A group without
// parents passes too, which opens the roots of the tree.
bool AnyParentFull(int group) {
    const ExpertQueryTable* experts = Experts();
    const ExpertQueryTable::IntList* parents = experts != nullptr ? experts->GetParentGroups(group) : nullptr;
    if (parents == nullptr || parents->empty()) return true;
    return std::any_of(parents->begin(), parents->end(), FullParent);
}

bool HasParents(int group) {
    const ExpertQueryTable* experts = Experts();
    const ExpertQueryTable::IntList* parents = experts != nullptr ? experts->GetParentGroups(group) : nullptr;
    return parents != nullptr && !parents->empty();
}

// The page's group range, [first, last]; empty for another type.
std::pair<int, int> Range(Page type) {
    switch (type) {
        case Page::eAPT_Atk: return {1, 14};
        case Page::eAPT_Def: return {15, 28};
        case Page::eAPT_Heal: return {29, 42};
    }
    // The bounds are inclusive, so first > last makes the loops over a page run zero times, and
    // RefashPageLine uses it to detect an unknown type.
    return {1, 0};
}

// Null when the screen cannot be found. The static rules, the nodes and the unlock callback reach
// the screen this way, so they have to check the result.
AbilityUI* TalentScreen() { return MainUI::GetUI<AbilityUI>(UIName::EUI::ui_ability); }

// The message box of the talent screen: title 3000, the middle text.
void Box(AbilityUI* owner, std::string text, WindowCheck::EWindowType type, WindowCheck::EBtnType buttons,
         WindowCheck::EventTriggerCheck yes, WindowCheck::ECostType cost = WindowCheck::ECostType::eCT_None,
         std::string costText = "") {
    heroview::ShowMessage(engine::Ref<engine::Component>(owner), std::move(text), type, buttons, std::move(yes), cost,
                          std::move(costText));
}

}  // namespace

// ---------------------------------------------------------------- rules

int AbilityUI::GroupMaxPoint(int group) {
    // The level count is the length of the group's skill list, so a group with four skills takes
    // four points. An unknown group or a missing table gives 0.
    const ExpertQueryTable* experts = Experts();
    const ExpertQueryTable::IntList* skills = experts != nullptr ? experts->GetGroupSkill(group) : nullptr;
    return skills != nullptr ? static_cast<int>(skills->size()) : 0;
}

// Needs an entry in the character's data as well as equal numbers; without it a group with no
// skills would pass as 0 == 0.
bool AbilityUI::IsMaxPointGroup(int group) { return HasRecorded(group) && Recorded(group) == GroupMaxPoint(group); }

// A group without parents is not locked, whatever the character's data says. For the others the
// character's unlock list decides, and they count as locked while there is no character data.
bool AbilityUI::IsLockGroup(int group) {
    if (!HasParents(group)) return false;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (!ch) return true;
    const std::vector<int>& unlocked = ch->AbilityUnLock();
    return std::find(unlocked.begin(), unlocked.end(), group) == unlocked.end();
}

bool AbilityUI::IsParentMaxPointGroup(int group) { return AnyParentFull(group); }

// Tells whether the group can go further: it is not at its maximum by recorded points, and a
// parent is full or there are no parents. The lock is deliberately not part of the answer, so a
// locked group can be active; SetInfo uses that combination to offer the unlock button. Unsent
// points do not count here.
bool AbilityUI::IsActivateGroup(int group) {
    if (Recorded(group) == GroupMaxPoint(group)) return false;
    return AnyParentFull(group);
}

// Both outputs are written before the first return, so callers may ignore the result. It is true
// when the group has an entry for unsent points, even one that has gone back down to 0.
bool AbilityUI::GetPoints(int group, int& point, int& temp_point) {
    point = Recorded(group);
    temp_point = 0;
    AbilityUI* screen = TalentScreen();
    if (screen == nullptr) return false;
    const auto it = screen->m_skillTemplatePoints.find(group);
    if (it == screen->m_skillTemplatePoints.end()) return false;
    temp_point = it->second;
    return true;
}

int AbilityUI::ResetCost() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    const int advanced = Util::IntParameter(e392_ExpertResetAdvancedLevel);
    // The comparison is strict: if the advanced level were 30, level 29 would pay the first price
    // and level 30 the second. A missing character counts as level 0.
    return Util::IntParameter((ch ? ch->LV() : 0) < advanced ? e389_ExpertResetCost : e390_ExpertResetCostAdvanced);
}

// ---------------------------------------------------------------- node

void SlotAbility::Clear() {
    GroupID = 0;
    m_IconName.clear();
    Point = TemplatePoint = MaxPoint = 0;
}

bool SlotAbility::SetData() {
    m_IconName.clear();
    const ExpertQueryTable* experts = Experts();
    if (const ExpertQueryTable::IntList* skills = experts != nullptr ? experts->GetGroupSkill(GroupID) : nullptr)
        for (int skill : *skills) {
            // A skill whose spell row is missing still adds an empty name. This keeps list
            // positions equal to skill positions and keeps MaxPoint, taken from the list size, in
            // step with GroupMaxPoint.
            const SpellQueryRow* spell = SpellRow(skill);
            m_IconName.push_back(spell != nullptr ? spell->Icon() : std::string());
        }
    MaxPoint = static_cast<int>(m_IconName.size());
    return true;
}

void SlotAbility::GetIcon(ILoadAdapter* loader, engine::Image* icon) const {
    // Points count from 1 and icons from 0: Point 3 takes entry 2, while Point 0 and Point 1 both
    // take entry 0, so an unlearned group shows its first skill. Clamping before the cast stops -1
    // from becoming a huge unsigned index. An empty list fails the range check and requests
    // nothing.
    const std::size_t index = static_cast<std::size_t>(std::max(Point - 1, 0));
    if (loader == nullptr || icon == nullptr || index >= m_IconName.size()) return;
    loader->RequestIcon(m_IconName[index], engine::Ref<engine::Image>(icon));
}

void ElementAbility::Awake() {
    SlotAbility::Awake();
    engine::SceneObject* root = gameObject();
    m_Icon = GetComponent<engine::Image>();
    m_TextNumber = heroview::Find<engine::Text>(root, "num_select");
    m_Lock = root->FindChild("lock");
    m_Effect = root->FindChild("effect");
    m_Complete = root->FindChild("complete");
    m_BtnSelf = GetComponent<engine::Button>();
    if (m_BtnSelf) m_BtnSelf->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementAbility::ClickAbilityBtn));
}

bool ElementAbility::SetData() {
    // The base call comes first because it fills MaxPoint, which the complete mark and the number
    // below compare with.
    if (!SlotAbility::SetData()) return false;
    const bool locked = AbilityUI::IsLockGroup(GroupID);
    Show(m_Lock, locked);
    // Grey marks a locked group that cannot be unlocked yet. One that is locked but has a full
    // parent and levels to gain stays white under its lock icon.
    if (m_Icon) m_Icon->color = locked && !AbilityUI::IsActivateGroup(GroupID) ? engine::Color::gray() : engine::Color::white();
    int point = 0, temp = 0;
    AbilityUI::GetPoints(GroupID, point, temp);
    // Unsent points count in what the node shows: 2 recorded and 1 unsent out of 3 reads as 3 of 3
    // and shows the complete mark before anything is sent.
    Point = point + temp;
    TemplatePoint = temp;
    Show(m_Complete, Point == MaxPoint);
    if (m_TextNumber)
        if (engine::Ref<ReadTextIndex> format = m_TextNumber->GetComponent<ReadTextIndex>())
            m_TextNumber->SetText(engine::Format(format->GetTextIndex(), Point, MaxPoint));
    AbilityUI* screen = TalentScreen();
    Show(m_Effect, screen != nullptr && screen->SelectedSkillGroupId == GroupID);
    return true;
}

void ElementAbility::LoadData(ILoadAdapter* loader) {
    SlotAbility::LoadData(loader);
    // GetIcon works from m_IconName and Point, both filled by SetData, so the node's data has to
    // be set before its icon is requested. The common loader stands in when no loader is passed.
    GetIcon(loader != nullptr ? loader : MainUI::CommonLoader(), m_Icon.get());
}

void ElementAbility::ClickAbilityBtn() {
    if (AbilityUI* screen = TalentScreen()) screen->SetSkillGroup(GroupID);
}

// ---------------------------------------------------------------- screen

void AbilityUI::Awake() {
    MainMenu::Awake();
    SelectedSkillGroupId = InvalidGroupID;
    engine::SceneObject* root = gameObject();
    m_TextSkillPoint = heroview::Find<engine::Text>(root, "top/num_skillpoint");
    heroview::BindButton(this, root, "top/btn_reset", &AbilityUI::ResetBtnClick);
    m_ScrollRect = heroview::Find<engine::ScrollRect>(root, "bottom/page_attack");
    m_Hint = root->FindChild("bottom/area_info/txt_hint");
    m_Info = root->FindChild("bottom/area_info/info");
    m_LockPage = root->FindChild("bottom/area_info/lock");
    const std::string info = "bottom/area_info/info/", lock = "bottom/area_info/lock/";
    m_InfoName = heroview::Find<engine::Text>(root, info + "txt_name");
    m_InfoTip = heroview::Find<engine::Text>(root, info + "txt_tip");
    m_InfoNumber = heroview::Find<engine::Text>(root, info + "num_select");
    // The label's initial text is the format string for "points of maximum". It has to be saved
    // now, because SetInfo overwrites the label with the formatted result.
    if (m_InfoNumber) m_TempText = m_InfoNumber->text();
    m_InfoScore = heroview::Find<engine::Text>(root, info + "txt_score");
    m_InfoHint = heroview::Find<engine::Text>(root, info + "txt_infohint");
    m_InfoPanel = root->FindChild(info + "img_panel");
    m_InfoIcon = heroview::Find<engine::Image>(root, info + "element_ability");
    m_InfoLock = root->FindChild(info + "element_ability/lock");
    m_InfoComplete = root->FindChild(info + "element_ability/complete");
    m_BtnPlus = root->FindChild(info + "btn_plus");
    m_BtnMinus = root->FindChild(info + "btn_minus");
    heroview::BindButton(this, root, info + "btn_plus", &AbilityUI::ClickAbilityPlusBtn);
    heroview::BindButton(this, root, info + "btn_minus", &AbilityUI::ClickAbilityMinusBtn);
    m_LockIcon = heroview::Find<engine::Image>(root, lock + "element_ability");
    m_LockLock = root->FindChild(lock + "element_ability/lock");
    m_LockComplete = root->FindChild(lock + "element_ability/complete");
    m_LockName = heroview::Find<engine::Text>(root, lock + "txt_name");
    m_LockTip = heroview::Find<engine::Text>(root, lock + "txt_locktip");
    m_BtnUnlock = heroview::Find<engine::Button>(root, lock + "btn_unlock");
    heroview::BindButton(this, root, lock + "btn_unlock", &AbilityUI::UnLockBtnClick);
    m_BtnConfirm = heroview::Find<engine::Button>(root, "bottom/btn_confirm");
    heroview::BindButton(this, root, "bottom/btn_confirm", &AbilityUI::ClickOKBtn);
    m_BtnHotKey = heroview::Find<engine::Button>(root, "bottom/btn_hotkey");
    heroview::BindButton(this, root, "bottom/btn_hotkey", &AbilityUI::ClickHotBtn);
    Show(m_Info, false);
    Show(m_LockPage, false);
    // The position in this list is cast to the page type, so the order must match
    // EAbilityPageType: attack 0, defence 1, heal 2.
    static constexpr const char* kTabs[3] = {"tab_attack", "tab_defanse", "tab_heal"};
    for (int t = 0; t < 3; ++t) {
        engine::Ref<engine::SceneObject> tab = root->FindChild(std::string("bottom/area_tabs/") + kTabs[t]);
        if (!tab) continue;
        m_TogglePages[static_cast<std::size_t>(t)] = tab->GetComponent<engine::Toggle>();
        if (EventTriggerListener* tap = EventTriggerListener::Get(tab.get()))
            tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                [this, t](engine::SceneObject*) { SetTabType(static_cast<Page>(t)); }));
    }
    SetBtnCD(0.8f);
    // Comes after the lookups above, as it hides and shows the widgets they found.
    SetDefaultUIState();
    SetMenuShow(false, false, false, true, true);
    SetPageType(Info::eIT_None);
}

void AbilityUI::OnPreLoad(IAsyncRequestLoad& request) {
    // Init picks up these two templates under the same names; a template that is not requested
    // here leaves Init nothing to take.
    request.AddUI(UIName::EUI::element_ability);
    request.AddUI(UIName::EUI::element_line);
}

bool AbilityUI::Init(IRequestAsset& request) {
    SetSkillPointNumber();
    if (std::shared_ptr<RequestItem> node = request.Item(UIName::EUI::element_ability)) m_NodeTemplate = node->Prefab();
    if (std::shared_ptr<RequestItem> line = request.Item(UIName::EUI::element_line)) m_LineTemplate = line->Prefab();
    m_type = Page::eAPT_Atk;
    // SetPage is called directly because SetTabType returns early when the type is unchanged, and
    // m_type has just been set to the attack page.
    SetPage(Page::eAPT_Atk);
    return true;
}

ElementAbility* AbilityUI::NodeOf(int groupID) const {
    // Nodes left over from a larger page stay in the pool, hidden, with their old GroupID. The
    // activeSelf test keeps such a node from being returned for a group that is not on the page.
    for (const engine::Ref<ElementAbility>& node : m_allAbility)
        if (node && node->gameObject()->activeSelf() && node->GroupID == groupID) return node.get();
    return nullptr;
}

void AbilityUI::SetTabType(EAbilityPageType type) {
    if (m_type == type) return;
    m_type = type;
    SetPage(type);
}

// Lays out a page from pooled objects: hide the nodes and lines, hand them out again in group
// order, and instantiate more when the pool runs short. If the pool holds 10 nodes and the page
// places 14, the first 10 are reused and 4 are added. Ends with the selection cleared and the
// links lit from recorded points.
void AbilityUI::SetPage(EAbilityPageType type) {
    const auto [first, last] = Range(type);
    for (const engine::Ref<ElementAbility>& node : m_allAbility) Show(node->gameObject(), false);
    for (const engine::Ref<engine::SceneObject>& line : m_allLine) Show(line, false);
    // The toggles in this map belong to pooled lines that are about to be given to other groups,
    // so the old assignments must go first.
    m_GroupToChildLine.clear();
    // The scroll rect's own content is preferred, with a lookup by path as the fallback. With
    // neither, no new node or line is instantiated.
    engine::Transform* content = m_ScrollRect && m_ScrollRect->content ? m_ScrollRect->content.get() : nullptr;
    if (content == nullptr)
        if (engine::Ref<engine::SceneObject> node = gameObject()->FindChild("bottom/page_attack/viewport/content"))
            content = node->transform();
    if (!m_NodeTemplate || !m_LineTemplate) engine::Log::Error("AbilityUI: the node or line template is missing");
    const ExpertQueryTable* experts = Experts();
    std::size_t placed = 0, lines = 0;
    int lastY = 0;
    for (int g = first; g <= last && experts != nullptr; ++g) {
        const SubPosData* pos = experts->GetGruopPosData(g);
        if (pos == nullptr) continue;
        engine::Ref<ElementAbility> node;
        if (placed < m_allAbility.size()) {
            node = m_allAbility[placed];
            Show(node->gameObject(), true);
        } else if (m_NodeTemplate && content != nullptr) {
            engine::Ref<engine::SceneObject> made = engine::ObjectTemplate::Instantiate(*m_NodeTemplate, content, false);
            node = heroview::Ensure<ElementAbility>(made.get());
            m_allAbility.push_back(node);
        }
        ++placed;
        if (!node) continue;
        // A reused node still carries the group it showed last, so the new one is written before
        // Init; SetData and the selection mark depend on it.
        node->GroupID = g;
        node->Init(IALoader);
        auto* rect = dynamic_cast<engine::RectTransform*>(node->transform());
        const float x = static_cast<float>(pos->m_PosX), y = static_cast<float>(pos->m_PosY);
        if (rect != nullptr) rect->SetAnchoredPosition(engine::Vector2(x, y));
        lastY = pos->m_PosY;
        // Creates the entry even for a group without lines. Toggles are added in the order of
        // m_PointType, and RefashPageLine pairs them by position with the child groups, so both
        // lists of the table must use the same order.
        std::vector<engine::Ref<engine::Toggle>>& toggles = m_GroupToChildLine[g];
        const float w = rect != nullptr ? rect->rect().width : 0.0f, h = rect != nullptr ? rect->rect().height : 0.0f;
        for (EPointType kind : pos->m_PointType) {
            engine::Ref<engine::SceneObject> line;
            if (lines < m_allLine.size()) {
                line = m_allLine[lines];
                Show(line, true);
            } else if (m_LineTemplate && content != nullptr) {
                line = engine::ObjectTemplate::Instantiate(*m_LineTemplate, content, false);
                m_allLine.push_back(line);
            }
            ++lines;
            if (!line) continue;
            // A reused line may still be turned by 45 degrees from its last use, and the middle
            // case sets no rotation of its own.
            line->transform()->SetLocalRotation(engine::Quaternion::identity());
            if (engine::Ref<engine::Toggle> toggle = line->GetComponent<engine::Toggle>()) toggles.push_back(toggle);
            auto* lineRect = dynamic_cast<engine::RectTransform*>(line->transform());
            const auto place = [lineRect](float px, float py) {
                if (lineRect != nullptr) lineRect->SetAnchoredPosition(engine::Vector2(px, py));
            };
            // For a node at (100, -200) measuring 80 by 80, a right line goes to (140, -240), a
            // middle line to (100, -294) and a left line to (60, -240).
            switch (kind) {
                case EPointType::ePT_Right:
                    line->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
                    place(x + w / 2.0f, y - h / 2.0f);
                    break;
                case EPointType::ePT_Middle: place(x, y - h - 14.0f); break;
                case EPointType::ePT_Left:
                    line->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -45.0f));
                    place(x - w / 2.0f, y - h / 2.0f);
                    break;
                default: break;
            }
        }
    }
    if (content != nullptr)
        if (auto* contentRect = dynamic_cast<engine::RectTransform*>(content))
            contentRect->SetSizeDelta(engine::Vector2(contentRect->sizeDelta().x, static_cast<float>(176 - lastY)));
    // Clearing the selection also drops its unsent points and gives them back to the counter. With
    // nothing selected this returns at once.
    SetSkillGroup(InvalidGroupID);
    RefashPageLine(type);
}

void AbilityUI::RefashPageLine(EAbilityPageType type) {
    const auto [first, last] = Range(type);
    if (first > last) {
        engine::Log::Error("UnKnow AbilityPage !");
        engine::Log::Error("RefashPageLine failed!");
        return;
    }
    const ExpertQueryTable* experts = Experts();
    for (int g = first; g <= last && experts != nullptr; ++g) {
        const ExpertQueryTable::IntList* children = experts->GetChildGroups(g);
        if (children == nullptr) continue;
        const auto it = m_GroupToChildLine.find(g);
        // Lines are matched to children by position, so with unequal counts the pairing would be
        // meaningless. The group is skipped with a warning and its lines keep their state.
        if (it == m_GroupToChildLine.end() || it->second.size() != children->size()) {
            engine::Log::Warning("child node not match ");
            continue;
        }
        // Full is judged by recorded points, so filling a group with unsent points does not light
        // its links.
        const bool full = IsMaxPointGroup(g);
        for (std::size_t i = 0; i < children->size(); ++i)
            if (it->second[i]) it->second[i]->SetIsOn(full && !IsLockGroup((*children)[i]));
    }
}

// Hidden pool nodes are refreshed too. SetData alone runs, so texts and marks change but no icon
// is requested.
void AbilityUI::PageRefresh() {
    for (const engine::Ref<ElementAbility>& node : m_allAbility) node->SetData();
}

void AbilityUI::SetSkillGroup(int groupID) {
    if (groupID == SelectedSkillGroupId) return;
    // Passing 0 points changes the selection without spending. SetSkillPoint drops the old group's
    // unsent points but does not return them to m_nowPoint; the next call does, by rereading the
    // character. With 5 free points and 2 unsent the counter shows 3, and choosing another group
    // brings it back to 5.
    SetSkillPoint(groupID, 0);
    SetSkillPointNumber();
}

void AbilityUI::SetSkillPoint(int groupID, int points) {
    // Unsent points belong to the selected group alone. The erase has to come before SetSkillInfo,
    // which overwrites the id of the group being left.
    if (groupID != SelectedSkillGroupId) m_skillTemplatePoints.erase(SelectedSkillGroupId);
    if (points != 0) {
        // The entry starts at 0 when first touched, and the counter moves the opposite way, so
        // their sum stays equal to the character's free points. A negative value takes points
        // back.
        m_skillTemplatePoints[groupID] += points;
        m_nowPoint -= points;
    }
    if (m_TextSkillPoint) m_TextSkillPoint->SetText(std::to_string(m_nowPoint));
    SetSkillInfo(groupID);
    // Runs after SetSkillInfo because the nodes compare their group with the new
    // SelectedSkillGroupId to show the selection effect.
    PageRefresh();
}

void AbilityUI::SetSkillPointNumber() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    // Overwrites any deduction for unsent points, so callers must also drop the matching entries
    // in m_skillTemplatePoints; otherwise those points would be counted twice.
    m_nowPoint = ch ? ch->AbilityPoint() : 0;
    if (m_TextSkillPoint) m_TextSkillPoint->SetText(std::to_string(m_nowPoint));
}

void AbilityUI::SetSkillInfo(int groupID) {
    SelectedSkillGroupId = groupID;
    if (groupID == InvalidGroupID) {
        SetPageType(Info::eIT_None);
        return;
    }
    // The page is switched before SetInfo, which looks at which panel is active to decide whether
    // to fill the info or the lock widgets.
    SetPageType(IsLockGroup(groupID) ? Info::eIT_Lock : Info::eIT_Info);
    SetInfo(groupID);
}

void AbilityUI::SetInfo(int groupID) {
    const int max = GroupMaxPoint(groupID);
    int point = 0, temp = 0;
    GetPoints(groupID, point, temp);
    if (m_InfoNumber) m_InfoNumber->SetText(engine::Format(m_TempText, point + temp, max));
    if (m_BtnUnlock) m_BtnUnlock->SetInteractable(true);
    const bool locked = IsLockGroup(groupID), active = IsActivateGroup(groupID);
    engine::Log::Warning(engine::Format("groupID {0} isLock {1} isActivateGroup {2}", groupID, locked, active));
    // Returns the widgets to a common starting state, so the branches below need to state just
    // their differences and nothing remains from the group shown before.
    SetDefaultUIState();
    if (locked) {
        // A locked group offers the unlock button when it is also active, that is, when one of its
        // parents is full.
        if (m_BtnUnlock) Show(m_BtnUnlock->gameObject(), active);
        Show(m_InfoLock, true);
        Show(m_LockLock, true);
    } else if (active) {
        // Confirm and hot key exclude each other: with unsent points the player can send them, and
        // with none but free points left the hot key can fill the group. Taking back the last
        // unsent point therefore swaps confirm for the hot key.
        if (temp > 0) {
            engine::Log::Warning("m_BtnConfirm  true");
            if (m_BtnConfirm) Show(m_BtnConfirm->gameObject(), true);
        } else if (m_nowPoint > 0) {
            engine::Log::Warning("m_BtnHotKey  true");
            if (m_BtnHotKey) Show(m_BtnHotKey->gameObject(), true);
        }
    } else {
        engine::Log::Warning("! isActivateGroup");
        SetActivateInfo(false);
        Show(m_InfoComplete, true);
        // SetActivateInfo(false) has just shown the hint. It stays visible if no parent is full
        // and is hidden again when the group has stopped because it is at its maximum.
        if (m_InfoHint) Show(m_InfoHint->gameObject(), !IsParentMaxPointGroup(groupID));
    }
    const ExpertQueryTable* experts = Experts();
    const SpellQueryRow* spell = experts != nullptr ? SpellRow(experts->GetSkill(groupID, point + temp)) : nullptr;
    // Without a spell row the name, tip and icon keep their earlier content; the buttons and the
    // number are already updated.
    if (spell == nullptr) return;
    const std::string name = spell->m_Name.str(), tip = Util::ReplaceSkillTip(spell->m_SkillTip.view(), spell);
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (m_Info && m_Info->activeSelf()) {
        if (m_InfoName) m_InfoName->SetText(name);
        if (m_InfoTip) m_InfoTip->SetText(tip);
        // A group with no points, recorded or unsent, shows its tip and score at half opacity.
        const float alpha = point + temp > 0 ? 1.0f : 0.5f;
        for (engine::Text* t : {m_InfoTip.get(), m_InfoScore.get()})
            if (t != nullptr) t->color.a = alpha;
        if (loader != nullptr && m_InfoIcon) loader->RequestIcon(spell->Icon(), m_InfoIcon);
    } else if (m_LockPage && m_LockPage->activeSelf()) {
        if (loader != nullptr && m_LockIcon) loader->RequestIcon(spell->Icon(), m_LockIcon);
        if (m_LockName) m_LockName->SetText(name);
        if (m_LockTip) m_LockTip->SetText(tip);
    }
}

void AbilityUI::SetPageType(EInfoType type) {
    Show(m_Hint, type == Info::eIT_None);
    Show(m_Info, type == Info::eIT_Info);
    Show(m_LockPage, type == Info::eIT_Lock);
}

void AbilityUI::SetDefaultUIState() {
    for (engine::Button* b : {m_BtnUnlock.get(), m_BtnConfirm.get(), m_BtnHotKey.get()})
        if (b != nullptr) Show(b->gameObject(), false);
    for (const engine::Ref<engine::SceneObject>& icon : {m_InfoLock, m_InfoComplete, m_LockLock, m_LockComplete}) Show(icon, false);
    SetActivateInfo(true);
    if (m_InfoHint) Show(m_InfoHint->gameObject(), false);
}

void AbilityUI::SetActivateInfo(bool bEnable) {
    Show(m_BtnPlus, bEnable);
    Show(m_BtnMinus, bEnable);
    if (m_InfoNumber) Show(m_InfoNumber->gameObject(), bEnable);
    if (m_InfoScore) Show(m_InfoScore->gameObject(), bEnable);
    Show(m_InfoPanel, bEnable);
    // The hint takes the place of the point controls, so it gets the opposite state. Callers that
    // want both hidden must hide it afterwards.
    if (m_InfoHint) Show(m_InfoHint->gameObject(), !bEnable);
}

// ---------------------------------------------------------------- buttons

void AbilityUI::ClickAbilityPlusBtn() {
    if (!UIBtnReaction()) return;
    int point = 0, temp = 0;
    GetPoints(SelectedSkillGroupId, point, temp);
    // Unsent points count towards the limit: with a maximum of 5, 3 recorded and 2 unsent, one
    // more would make 6 and the click is ignored.
    if (point + temp + 1 > GroupMaxPoint(SelectedSkillGroupId)) return;
    // m_nowPoint is already reduced by the unsent points, so it is the number still free to place.
    if (m_nowPoint - 1 < 0) {
        Box(this, Util::GetTextIndex(eTI_3020_MsgAbilityPointNotEnough), WindowCheck::EWindowType::eWT_CharAbilityCheck,
            WindowCheck::EBtnType::eBT_Yes, {});
        return;
    }
    SetSkillPoint(SelectedSkillGroupId, 1);
}

void AbilityUI::ClickAbilityMinusBtn() {
    if (!UIBtnReaction()) return;
    const auto it = m_skillTemplatePoints.find(SelectedSkillGroupId);
    // Only unsent points can be taken back. With 3 recorded and 1 unsent the first click goes back
    // to 3 and a second does nothing.
    if (it != m_skillTemplatePoints.end() && it->second > 0) SetSkillPoint(SelectedSkillGroupId, -1);
}

void AbilityUI::ClickOKBtn() {
    if (!UIBtnReaction()) return;
    int point = 0, temp = 0;
    GetPoints(SelectedSkillGroupId, point, temp);
    // Sends the new total, not the increase: 2 recorded and 1 unsent sends 3. The unsent entry
    // stays until Refresh clears it.
    SendData::luaCharacterExpertPointSet(SelectedSkillGroupId, point + temp);
}

void AbilityUI::ClickHotBtn() {
    if (!UIBtnReaction() || SelectedSkillGroupId == InvalidGroupID) return;
    const int point = Recorded(SelectedSkillGroupId);
    // Also a total, capped at the maximum: with 2 recorded, 4 free and a maximum of 5 it sends
    // min(6, 5) = 5; with 1 free it sends 3. SetInfo shows this button while nothing is unsent, so
    // m_nowPoint then holds the full free amount.
    SendData::luaCharacterExpertPointSet(SelectedSkillGroupId, std::min(m_nowPoint + point, GroupMaxPoint(SelectedSkillGroupId)));
}

void AbilityUI::UnLockBtnClick() {
    if (!UIBtnReaction()) return;
    const ExpertQueryTable* experts = Experts();
    const int cost = experts != nullptr ? experts->GetUnlockCost(SelectedSkillGroupId) : 0;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    const auto type = WindowCheck::EWindowType::eWT_CharAbilityCheck;
    // Gold equal to the cost is enough. A missing character counts as 0 gold, so a positive cost
    // leads to the shortage box, whose yes button opens the currency shop.
    if ((ch ? ch->Gold() : 0) < cost) {
        Box(this, Util::GetTextIndex(eTI_3002_GoldNotEnough), type, WindowCheck::EBtnType::eBT_YesOrNo,
            WindowCheck::EventTriggerCheck(this, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI)),
            WindowCheck::ECostType::eCT_Money, std::to_string(cost));
        return;
    }
    // The name is read back from the lock panel, where SetInfo wrote it for the selected group.
    const std::string name = m_LockName ? m_LockName->text() : std::string();
    Box(this, engine::Format(Util::GetTextIndex(eTI_3018_WindowMsgAbilityUnLockCost), cost, name), type,
        WindowCheck::EBtnType::eBT_YesOrNo, WindowCheck::EventTriggerCheck::FromCallable(&AbilityUI::UnLock),
        WindowCheck::ECostType::eCT_Money, std::to_string(cost));
}

void AbilityUI::UnLock(std::any carrier) {
    (void)carrier;
    // The screen is looked up again when the player confirms, so nothing is sent if it is gone by
    // then. The group is the one selected at that moment, not a copy taken when the box opened.
    if (AbilityUI* screen = TalentScreen()) SendData::luaCharacterExpertUnlock(screen->SelectedSkillGroupId);
}

void AbilityUI::ResetBtnClick() {
    if (!UIBtnReaction()) return;
    const int cost = ResetCost();
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if ((ch ? ch->Diamond() : 0) < cost) {
        Box(this, Util::GetTextIndex(eTI_3001_DiamondNotEnough), WindowCheck::EWindowType::eWT_None,
            WindowCheck::EBtnType::eBT_YesOrNo,
            WindowCheck::EventTriggerCheck(this, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI)),
            WindowCheck::ECostType::eCT_Diamond, std::to_string(cost));
        return;
    }
    // The price is captured by value, so the amount later reported is the one shown in the box. It
    // must be passed on as an int, the type ExpertPointReset looks for; the box's own argument is
    // ignored.
    const auto confirm = WindowCheck::EventTriggerCheck::FromCallable([cost](std::any) { ExpertPointReset(cost); });
    if (cost > 0)
        Box(this, engine::Format(Util::GetTextIndex(eTI_538_WindowMsgAbilityResetCost), cost),
            WindowCheck::EWindowType::eWT_CharAbilityCheck, WindowCheck::EBtnType::eBT_YesOrNo, confirm,
            WindowCheck::ECostType::eCT_Diamond, std::to_string(cost));
    else
        Box(this, engine::Format(Util::GetTextIndex(eTI_3019_WindowMsgAbilityResetCostFree), Util::IntParameter(e392_ExpertResetAdvancedLevel)),
            WindowCheck::EWindowType::eWT_CharAbilityCheck, WindowCheck::EBtnType::eBT_YesOrNo, confirm);
}

void AbilityUI::ExpertPointReset(std::any carrier) {
    SendData::luaCharacterExpertPointReset();
    // The gems are reported spent when the server's expert data answering
    // this reset arrives, not with the request.
    if (const int* cost = std::any_cast<int>(&carrier))
        SpendReports::Spend(SpendReports::EAnswer::Expert, *cost, "eBSL_ExpertPoint");
}

void AbilityUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_Ability_Change:
            engine::Log::Warning("[1] Refresh");
            // The free points are reread and the unsent ones cleared before any drawing, because
            // the panel and the nodes add both together. Drawing first would add old unsent points
            // to totals that may already include them.
            SetSkillPointNumber();
            m_skillTemplatePoints.clear();
            SetSkillInfo(SelectedSkillGroupId);
            PageRefresh();
            // Relights the links, which depend on the new points and unlocks, and leaves no group
            // selected, so the panel returns to its hint.
            SetPage(m_type);
            break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

}  // namespace TzUI
