#pragma once
// TzUI::CollectionUI: the encyclopedia page of one hero "ui_collection", a
// feature screen on the hub's menu bar (back and menu buttons only). The
// hero's group (emblem and name), nickname and name, owned mark, turning
// model, the players' average rating in five stars with the vote button
// (usable until the player has rated the hero), a stage toggle (first and
// second stage: model, nickname, attribute growth) and five pages behind
// five tabs: comments, info (persona, role, grades and the attribute
// polygon), skills, awakened skill and relationship stories. The story
// button (owned heroes only) opens the hero story window.
//
// Openers set the fields (SetFields) on the screen loaded uninitialised and
// push it; Init then fills it. A hero without a hero row fails Init.
//
// The attribute polygon is drawn only when all five shares are above 0; a
// share sum of 0 gives shares of 0 and no polygon. A missing skill keeps its
// place on the skill page: the other icons stay where they are.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ECollectBelong.h"
#include "data/tables/ECollectRank.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/collection/CollectionDiscuss.h"
#include "ui/screens/collection/CollectionReview.h"
#include "ui/screens/mainmenu/MainMenu.h"

class CollectGroupData;
class HeroCollectQueryRow;
class HeroQueryRow;
class ModelHelper;

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class UIPolygon;
}  // namespace engine

namespace TzUI {

class CollectionUI : public MainMenu {
public:
    static constexpr int APPRAISE_STAR_MAX = 5;
    static constexpr int kSkillCount = 5;

    struct SkillInfoData {
        std::string m_Type, m_Name, m_Level, m_Tip;
        int m_GetEP = 0;
        int m_CostEP = 0;
        int m_TextCD = 0;
    };

    CollectionUI();
    CollectionUI(const CollectionUI& other);

    int HeroID = 0;
    ECollectBelong Group() const { return m_Group; }
    const CollectGroupData* GroupData = nullptr;
    const HeroQueryRow* HeroQueryData = nullptr;
    const HeroCollectQueryRow* HeroCollectData = nullptr;
    int EvolveRank = 0;  // 0 the first stage shown, 1 the second

    // What the openers set before pushing the screen.
    void SetFields(const CollectGroupData* groupData, int heroID, ECollectBelong group);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void ChangeStage(bool value);
    void UpdateStage();
    void StoryBtnClick();
    void InfoBtnClick(bool windowSwitch);
    void SkillBtn(int index) { SetInfo(index); }
    void LoadAwakeSkill() { SetAwakeSkill(); }
    void ClickAppraiseBtn();
    void SendChatBtn();
    void LoadDiscuss();
    void LoadReview();
    void SetInfo(int index);

    static std::string GetRankString(ECollectRank rank);
    // The five attribute shares in percent: w_i x v_i over the weighted sum,
    // all 0 when the sum is not above 0.
    static std::array<float, 5> Shares(const std::array<float, 5>& values, const std::array<float, 5>& weights);

    DiscussItemTableViewController* DiscussList() const { return m_DiscussList.get(); }
    ReviewItemTableViewController* ReviewList() const { return m_ReviewList.get(); }
    const std::array<SkillInfoData, kSkillCount>& Skills() const { return m_SkillInfo; }
    const std::array<float, 5>& PolygonValues() const { return m_polygonValue; }
    bool PolygonRendered() const { return m_isRenderPolygon; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void SetData();
    void SetTabState();
    void SetTopData();
    void LoadAppraise();
    void LoadHeroModel();
    void LoadInfo();
    void SetHeroAttribute();
    void LoadSkill();
    void SetAwakeSkill();
    void FirstFrame();
    void ReleaseModel();
    int StarRows() const;

    ECollectBelong m_Group = ECB_Belong01;
    bool m_FirstFrameDone = false;
    std::array<float, 5> m_value{};
    std::array<float, 5> m_polygonValue{};
    bool m_isRenderPolygon = true;
    std::array<SkillInfoData, kSkillCount> m_SkillInfo{};
    std::array<std::string, kSkillCount> m_SkillIconsStr{};
    std::shared_ptr<ModelHelper> m_modelHelper;
    std::string m_ModelName;

    engine::Ref<engine::Text> m_TxtCountry, m_TxtTitle, m_TxtName, m_NumEvaluate, m_TxtPersona, m_TxtRole;
    engine::Ref<engine::Image> m_ImgBadge, m_IconRole, m_SkillIcon, m_AwakeIcon;
    engine::Ref<engine::SceneObject> m_Get, m_CameraModel, m_WindowSkill, m_CostEP, m_GetEP, m_IconCD;
    engine::Ref<engine::Toggle> m_BtnClass;
    engine::Ref<engine::Button> m_BtnVote, m_BtnStory;
    std::vector<engine::Ref<engine::Image>> m_Stars;
    std::vector<engine::Ref<engine::SceneObject>> m_Pages;
    std::vector<engine::Ref<engine::Toggle>> m_Tabs;
    std::vector<engine::Ref<engine::Text>> m_RankTexts, m_ShareTexts, m_InfoTexts, m_AwakeTexts;
    std::vector<engine::Ref<engine::Image>> m_SkillIcons;
    std::vector<engine::Ref<engine::SceneObject>> m_SkillMarks, m_Pips;
    engine::Ref<engine::Text> m_TxtCD;
    engine::Ref<engine::UIPolygon> m_Polygon;
    engine::Ref<engine::InputField> m_Input;
    engine::Ref<DiscussItemTableViewController> m_DiscussList;
    engine::Ref<ReviewItemTableViewController> m_ReviewList;
};

}  // namespace TzUI
