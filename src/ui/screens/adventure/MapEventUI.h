#pragma once
// TzUI::MapEventUI: the event stages "ui_map_event". The open activities that
// suit the character's level stand in a looping list of icons (daily ones
// first, then festivals, gold and experience events); the selected one is
// shown on its page: the daily page (four levels of one stage sharing one
// daily play count), the event page (a gold or experience stage with four
// gem-paid bonuses) or the festival page (a limited stage with its own play
// count, its time left and a reward item). Every stage is entered with team
// 3, the borrowed friend hero and, on the event page, the chosen bonus.
#include <array>
#include <cstdint>
#include <vector>

#include "data/tables/EParamIndex.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ActivitiesQueryRow;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementCrewNew;

struct ElementMapEventData {
    int m_TampleID = 0;  // the activity id
};

// One icon of the activity list: the activity's icon on its own image.
class ElementMapEvent : public engine::Component {
public:
    ElementMapEvent() = default;
    ElementMapEvent(const ElementMapEvent& other) : engine::Component(other) {}

    int m_ID = 0;
    bool Init();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_Icon;
};

class MapEventLoopTableViewCell : public TableViewCell<ElementMapEventData> {
public:
    MapEventLoopTableViewCell() = default;
    MapEventLoopTableViewCell(const MapEventLoopTableViewCell&) = default;

    void UpdateContent(ElementMapEventData itemData) override;
    ElementMapEvent* GetElement() const;
};

class MapEventLoopTableViewController : public ScrollRectLoop<ElementMapEventData> {
public:
    MapEventLoopTableViewController() = default;
    MapEventLoopTableViewController(const MapEventLoopTableViewController&) = default;

    bool bInit = false;
    std::vector<int> m_IDs;

    void Init() { SetData(); }
    void SetData();
    ElementMapEvent* GetNowData() const;
};

class MapEventUI : public MainMenu {
public:
    static constexpr int StageLevelMax = 4;
    static constexpr int kEventTeam = 3;  // ETeamType eTT_Activity
    enum class EMapEventPageType : int32_t { eMEPT_Festival = 0, eMEPT_Event = 1, eMEPT_Daily = 2, eMEPT_Max = 3 };

    MapEventUI() = default;
    MapEventUI(const MapEventUI& other) : MainMenu(other) {}

    // The hub's opener with an activity: set before Init.
    static void SetOpening(UI& screen, int activityID);

    int NowActivity() const { return m_NowActivity; }
    void SetNowActivityID(int id) { m_NowActivity = id; }
    int NowSceneID() const { return m_NowSceneID; }
    void SetNowSceneID(int id) { m_NowSceneID = id; }

    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetActiviesData();
    static bool CheckActivies(int activityID);
    void SetKey();
    void SetNowActivity();
    void SetNowActivity(int index);
    void OnPageChange() { SetNowActivity(); }
    void SetData(int activityID);
    bool PageSwitch(EMapEventPageType pageType);
    void SetCostKey();
    void SetTeamList();
    void SetBtnState();
    void DailyInit(const ActivitiesQueryRow& row);
    void EventInit(const ActivitiesQueryRow& row);
    void FestivalInit(const ActivitiesQueryRow& row);
    void SetSelectLevelData(int index);
    void ClickLevelBtn(int index);
    void SetTextLevel();
    void SetTextBuffer(int index);
    void ClickBuffBtn(int index);
    void ShowTime();
    void PlayTimes();
    void ClickStartBtn();
    bool CheckActivitiesKey(int sceneID);
    bool CheckDailyLimit();
    bool CheackGemForEvent();
    void CheckOk();
    void ClickInfoButton();
    void ClickPartnerButton();

    const std::vector<int>& Activities() const { return m_allActivies; }
    int NowIndex() const { return m_nowIndex; }
    int CurrentTimes() const { return m_currentTimes; }
    int LimitTimes() const { return m_limitTimes; }
    int SelectLevelIndex() const { return m_selectLevelIndex; }
    MapEventLoopTableViewController* Loop() const { return m_MapEventLoop.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void GetDailyChilds(engine::SceneObject* page);
    void GetEventChilds(engine::SceneObject* page);
    void GetFestivalChilds(engine::SceneObject* page);
    static const ActivitiesQueryRow* ActivityRow(int id);

    // daily page
    engine::Ref<engine::Text> m_TextTitleDaily, m_TextPlayTimes, m_TextDailyTip;
    std::vector<engine::Ref<engine::Toggle>> m_ToggleLevel;
    std::vector<engine::Ref<engine::Text>> m_TextLevel;
    const ActivitiesQueryRow* m_dailyData = nullptr;
    int m_selectLevelIndex = -1;
    int m_currentTimes = 0, m_limitTimes = 0;
    std::vector<int> m_levelSceneIDs;
    // event page
    engine::Ref<engine::Text> m_TextTitleEvent, m_TextCoin, m_TextBuffer;
    engine::Ref<engine::SceneObject> m_Coin;
    std::vector<engine::Ref<engine::Text>> m_TextRates, m_TextCosts;
    std::vector<engine::Ref<engine::Toggle>> m_ToggleBuff;
    const ActivitiesQueryRow* m_eventData = nullptr;
    // festival page
    engine::Ref<engine::Text> m_TextTitleFestival, m_TextTime, m_TextTip, m_TextFestivalPlayTimes;
    engine::Ref<engine::SceneObject> m_Limit, m_AreaReward, m_itemElement;
    const ActivitiesQueryRow* m_festivalData = nullptr;
    // The festival shown has no entry limit: its start takes no count check.
    bool m_festivalNoLimit = false;

    static constexpr std::array<EParamIndex, 4> buffParameter{
        EParamIndex::e22_Stage_BonusMul01, EParamIndex::e24_Stage_BonusMul02, EParamIndex::e26_Stage_BonusMul03,
        EParamIndex::e28_Stage_BonusMul04};
    static constexpr std::array<EParamIndex, 4> buffCostParameter{
        EParamIndex::e23_Stage_Bonus_Gem01, EParamIndex::e25_Stage_Bonus_Gem02, EParamIndex::e27_Stage_Bonus_Gem03,
        EParamIndex::e29_Stage_Bonus_Gem04};

    int m_NowActivity = 0;
    int m_NowSceneID = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_Pages;
    engine::Ref<engine::SceneObject> m_Container;
    engine::Ref<engine::Text> m_TextKey, m_TextCostKey;
    engine::Ref<MapEventLoopTableViewController> m_MapEventLoop;
    engine::Ref<engine::SceneObject> m_MapEventLoopCell;
    engine::Ref<engine::Button> m_BtnStart, m_BtnInfo, m_BtnPartner;
    engine::Ref<engine::SceneObject> m_ElementItemTemplate, m_ElementCrewTemplate, m_ElementAvatarTemplate;
    std::vector<int> m_allActivies;
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    int m_nowIndex = 0;
};

}  // namespace TzUI
