// The recycling lists, the looping carousel and the snapping page view:
// which rows the cells show while the view scrolls, where an in-list window
// row pushes the rows below it, page turns with their refresh codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../framework/UIFixture.h"
#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/ListComponents.h"
#include "ui/lists/ITeamScreen.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/ScrollRectLoopPages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/lists/TableViewController.h"
#include "ui/lists/TableViewWindowController.h"

using namespace uitest;
using EUI = TzUI::UIName::EUI;
using json = nlohmann::json;

namespace {

// Stands in for a game cell: it records the last record handed to UpdateContent, so a test can
// read from the cell which row it shows. The tests feed records from 0 up, so -1 means the cell
// was never filled.
class ListRowProbeCell : public TzUI::TableViewCell<int> {
public:
    int shown = -1;
    int fills = 0;
    void UpdateContent(int itemData) override {
        shown = itemData;
        ++fills;
    }
};

using ProbeList = TzUI::TableViewController<int>;
using ProbeWindowList = TzUI::TableViewWindowController<int>;
using ProbeLoop = TzUI::ScrollRectLoop<int>;

// Builds the JSON of one RectTransform. With the default centre anchors, pos is the offset from
// the parent's centre and size the real size. Where the anchors span the parent, as {0, 0} to {1,
// 1}, size is added to the parent's size, so {0, 0} fills it.
json Rect(std::vector<float> pos, std::vector<float> size, std::vector<float> aMin = {0.5f, 0.5f},
          std::vector<float> aMax = {0.5f, 0.5f}, std::vector<float> pivot = {0.5f, 0.5f}) {
    return {{"type", "engine.RectTransform"}, {"anchoredPosition", pos}, {"sizeDelta", size},
            {"anchorMin", aMin}, {"anchorMax", aMax}, {"pivot", pivot}};
}
// The callers spell out json::array around their lists because nlohmann turns a bare brace list of
// string and value pairs into an object, and components and children have to stay arrays.
json Node(const std::string& name, json comps, json children = json::array()) {
    return {{"name", name}, {"components", comps}, {"children", children}};
}

// A vertical scroll view 300 x 600 with a content anchored at its top and a
// 100 px cell template (and a 150 px window row).
json ScrollView(bool withWindow) {
    // The top anchors with the pivot at the top edge keep the upper border fixed while the content
    // grows downwards, so rows lie at zero or negative y. Its own height starts at 0, which leaves
    // the height to the list.
    json content = Node("content", json::array({Rect({0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1})}),
                        json::array({Node("cell", json::array({Rect({0, 0}, {300, 100})}))}));
    // The window row begins as a sibling of the cell template inside the content, which is where
    // the window test looks it up.
    if (withWindow) content["children"].push_back(Node("window", json::array({Rect({0, 0}, {300, 150})})));
    return Node("list",
                json::array({Rect({0, 0}, {300, 600}), {{"type", "engine.Image"}},
                             {{"type", "engine.ScrollRect"}, {"content", "viewport/content"}, {"viewport", "viewport"},
                              {"horizontal", false}, {"vertical", true}}}),
                json::array({Node("viewport", json::array({Rect({0, 0}, {0, 0}, {0, 0}, {1, 1})}), json::array({content}))}));
}

class ListViews : public UIFramework {
protected:
    // The first call builds a canvas that fills the UI manager, and later calls in the same test
    // hang their nodes under that same canvas.
    engine::Ref<engine::SceneObject> Make(const json& t) {
        if (!m_Canvas)
            m_Canvas = engine::ObjectTemplate::Instantiate(
                Node("lists", json::array({Rect({0, 0}, {0, 0}, {0, 0}, {1, 1}), {{"type", "engine.Canvas"}}})),
                m_Manager->transform(), false);
        return engine::ObjectTemplate::Instantiate(t, m_Canvas->transform(), false);
    }

    // Builds the scroll view and puts the list component on it without filling it: a test has to
    // call UpdateContents before there are cells to read. The returned pointer is not owned by the
    // caller; the component belongs to the list's scene object under the canvas.
    template <class L>
    L* MakeList(bool withWindow, int rows) {
        engine::Ref<engine::SceneObject> list = Make(ScrollView(withWindow));
        engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/cell");
        // The probe goes on the template before the list gets it as cellBase, so that the cells
        // made from the template carry a probe too. Shown relies on that for its cast.
        cell->AddComponent<ListRowProbeCell>();
        L* l = list->AddComponent<L>().get();
        l->cellBase = cell;
        // Records are the row number plus 1000, so a shown value gives its row away: 1025 is row
        // 25. It also cannot be mistaken for an index or for the unfilled -1.
        for (int i = 0; i < rows; ++i) l->m_tableData.push_back(1000 + i);
        return l;
    }

    // Reads the records in the order of Cells(), which the tests expect to run from the top row
    // down. The static_cast is unchecked and holds because MakeList puts the probe on the
    // template.
    static std::vector<int> Shown(const TzUI::TableViewBase& l) {
        std::vector<int> out;
        for (TzUI::TableViewCellBase* c : l.Cells()) out.push_back(static_cast<ListRowProbeCell*>(c)->shown);
        return out;
    }
    // y grows upwards, so with 100 px rows the row n is expected at -100 * n.
    static float Top(const engine::SceneObject* o) {
        return dynamic_cast<engine::RectTransform*>(o->transform())->anchoredPosition().y;
    }

    engine::Ref<engine::SceneObject> m_Canvas;
};

// Checks that the number of cells depends on the height of the view and not on the number of
// records, before and after a long drag.
TEST_F(ListViews, AThousandRowsKeepAFewCellsThatFollowTheScroll) {
    ProbeList* l = MakeList<ProbeList>(false, 1000);
    l->UpdateContents(true);
    Frame();
    EXPECT_FALSE(l->cellBase->activeSelf()) << "the template is hidden";
    const int cells = static_cast<int>(l->GetCellsCount());
    // The 600 px view holds six rows of 100 px, and a seventh when the first and last rows are
    // both cut off.
    EXPECT_GE(cells, 6);
    EXPECT_LE(cells, 7);
    EXPECT_EQ(Shown(*l).front(), 1000);
    EXPECT_EQ(l->GetTableDataCount(), 1000);

    engine::ScrollRect* s = l->CachedScrollRect();
    // Taken once the first cells exist, so it counts the template and the made cells. An equal
    // count after the drag shows that no cell was added to the content.
    const int children = s->content->childCount();
    // The finger goes 2,500 px up: the content follows it.
    engine::InputSource::Drag({640, 100}, {640, 2600}, 25);
    Frame();
    Frame();
    EXPECT_LE(l->GetCellsCount(), 7.0f);
    EXPECT_EQ(s->content->childCount(), children) << "the cells are reused, none made";
    // 2,500 px of scroll over 100 px rows puts row 25 at the top, hence the record 1025. The list
    // must not be empty, since front() on an empty vector is undefined.
    const std::vector<int> shown = Shown(*l);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1025);
    for (size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k], 1025 + static_cast<int>(k)) << "each cell shows its row's record";
        // Cell k stands for row 25 + k, so cell 0 lies at -2500 and cell 1 at -2600. A reused cell
        // therefore has to be moved as well as refilled.
        EXPECT_FLOAT_EQ(Top(l->Cells()[k]->gameObject()), -100.0f * static_cast<float>(25 + k));
    }
}

// UpdateContents(true) goes back to the top, while UpdateContents(false) refills the cells and
// keeps the scroll position.
TEST_F(ListViews, UpdateContentsReturnsToTheStartOrKeepsThePlace) {
    ProbeList* l = MakeList<ProbeList>(false, 1000);
    l->UpdateContents(true);
    engine::ScrollRect* s = l->CachedScrollRect();
    // 1 is the top and 0 the bottom. A thousand rows make 100,000 px, of which 99,400 can scroll
    // past the 600 px view; half of that is 49,700 px, so the top row is about 497 and its record
    // about 1497. No frame runs before the cells are read, so they must follow within this call.
    s->SetVerticalNormalizedPosition(0.5f);
    const std::vector<int> middle = Shown(*l);
    ASSERT_FALSE(middle.empty());
    EXPECT_GT(middle.front(), 1400);

    // Subtracting 1000 turns the shown record back into its index, so the changed record is the
    // one in the top cell. No other record is 7.
    l->m_tableData[static_cast<size_t>(middle.front() - 1000)] = 7;
    l->UpdateContents(false);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(Shown(*l).front(), 7) << "refilled in place";

    l->UpdateContents(true);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Shown(*l).front(), 1000);

    // Three rows need 300 px, less than the view, so the old place halfway down no longer exists.
    // Even with false the list has to come back to row 0 and give up the surplus cells, because
    // the whole of Shown is compared.
    l->m_tableData.resize(3);
    l->UpdateContents(false);
    EXPECT_EQ(Shown(*l), (std::vector<int>{1000, 1001, 1002}));
}

// Opens the window row and closes it again, comparing the rows above it, the rows below it and the
// content height in each state.
TEST_F(ListViews, AWindowRowUnderRowThreeShiftsTheRowsBelow) {
    ProbeWindowList* l = MakeList<ProbeWindowList>(true, 20);
    engine::Ref<engine::SceneObject> window = l->CachedScrollRect()->content->gameObject()->FindChild("window");
    l->windowItem = window;
    l->UpdateContents(true);
    // Returns 1 when no cell shows the row. Row positions are zero or below, so a missing cell
    // fails the comparison and is not taken for a real place.
    auto rowTop = [&](int index) {
        TzUI::TableViewCellBase* c = l->CellAt(index);
        return c ? Top(c->gameObject()) : 1.0f;
    };
    EXPECT_FLOAT_EQ(rowTop(3), -300.0f);
    const float closedHeight = l->CachedScrollRect()->content->rect().height;

    // The id 3 puts the window after the first three rows, that is between the indices 2 and 3.
    // Rows 0 to 2 reach down to -300, the 150 px window takes -300 to -450, and the row of index 3
    // starts at -450.
    l->SetClickListID(3);
    l->UpdateContents(false);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FLOAT_EQ(rowTop(2), -200.0f) << "rows above stay";
    EXPECT_FLOAT_EQ(Top(window.get()), -300.0f) << "the window row sits under row 3";
    EXPECT_FLOAT_EQ(rowTop(3), -450.0f) << "rows below move down by the window row";
    EXPECT_FLOAT_EQ(l->CachedScrollRect()->content->rect().height, closedHeight + 150.0f);

    // -1 closes the window. The id that was open before stays readable in preClickListID, and
    // UpdateContents(false) puts the rows back and removes the extra 150 px.
    l->SetClickListID(-1);
    l->UpdateContents(false);
    EXPECT_EQ(l->preClickListID, 3);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(window->transform()->parent().get(), l->transform()) << "taken out of the content";
    EXPECT_FLOAT_EQ(rowTop(3), -300.0f);
}

// ---- the carousel ----

class LoopFixture : public ListViews {
protected:
    // The base set-up has to run first, as it prepares the framework that Open and Make use.
    // ui_hero is opened before the carousel is built because LoopRefreshes counts the refreshes
    // sent to that screen. If an assertion here fails, googletest does not run the test body.
    void SetUp() override {
        ListViews::SetUp();
        m_Screen = Open(EUI::ui_hero);
        ASSERT_NE(m_Screen, nullptr);
        engine::Ref<engine::SceneObject> root = Make(Node(
            "carousel_root", json::array({Rect({0, 0}, {600, 400})}),
            json::array({Node("loop", json::array({Rect({0, 0}, {600, 400}), {{"type", "engine.Image"}}}),
                              json::array({Node("page", json::array({Rect({0, 0}, {600, 400})}))})),
                         Node("btn_prev", json::array({Rect({-350, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}})),
                         Node("btn_next", json::array({Rect({350, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}})),
                         Node("page_point", json::array({Rect({0, -250}, {200, 20})}),
                              json::array({Node("point", json::array({Rect({0, 0}, {20, 20})}),
                                                json::array({Node("select", json::array({Rect({0, 0}, {20, 20})}))}))}))})));
        engine::Ref<engine::SceneObject> loopNode = root->FindChild("loop");
        engine::Ref<engine::SceneObject> page = loopNode->FindChild("page");
        // As in MakeList, the probe must be on the page before the page becomes the template for
        // the cells.
        page->AddComponent<ListRowProbeCell>();
        m_Loop = loopNode->AddComponent<ProbeLoop>();
        m_Loop->m_CellBase = page;
        m_Root = root;
        // This frame passes with an empty table; the five records come afterwards and reach the
        // cells through UpdateContents.
        Frame();
        m_Loop->tableData = {0, 1, 2, 3, 4};
        m_Loop->UpdateContents();
        // Drops the events of opening the screen and of the first fill, so that each test counts
        // just the refreshes it causes itself.
        Events().clear();
    }
    int NowShown() const { return static_cast<ListRowProbeCell*>(m_Loop->GetNowCell())->shown; }
    // Keeps the two refresh codes the carousel tests look at, in the order they came, and cuts
    // each event down to its last two characters: "ui_hero:Refresh:84" becomes "84". Other events
    // are passed over.
    std::vector<std::string> LoopRefreshes() const {
        std::vector<std::string> out;
        for (const std::string& e : Events())
            if (e == "ui_hero:Refresh:84" || e == "ui_hero:Refresh:85") out.push_back(e.substr(e.size() - 2));
        return out;
    }
    // A snap runs over several frames. Thirty are enough for the page turns in these tests to
    // finish.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    FixtureScreen* m_Screen = nullptr;
    engine::Ref<ProbeLoop> m_Loop;
    engine::Ref<engine::SceneObject> m_Root;
};

// Five records are shown by three cells: the page on the left, the one in the centre and the one
// on the right. With record 0 in the centre, its left neighbour is the last record, 4.
TEST_F(LoopFixture, StartsOnTheFirstRecordWithItsNeighboursAround) {
    EXPECT_TRUE(m_Loop->isChange);
    EXPECT_FALSE(m_Loop->m_CellBase->activeSelf());
    EXPECT_FLOAT_EQ(m_Loop->PageWidth(), 600.0f);
    std::vector<int> shown;
    for (TzUI::TableViewCellBase* c : m_Loop->Cells()) shown.push_back(static_cast<ListRowProbeCell*>(c)->shown);
    EXPECT_EQ(shown, (std::vector<int>{4, 0, 1})) << "the ring wraps round";
    EXPECT_EQ(m_Loop->GetNowIndex(), 0);
    engine::Ref<engine::SceneObject> points = m_Root->FindChild("page_point");
    int selected = 0;
    for (int i = 0; i < points->transform()->childCount(); ++i) {
        engine::SceneObject* p = points->transform()->GetChild(i)->gameObject();
        // A point counts when it is active itself and its select mark is active too, so a mark
        // under a hidden point is not counted.
        if (p->activeSelf() && p->FindChild("select")->activeSelf()) ++selected;
    }
    EXPECT_EQ(points->transform()->childCount(), 6) << "the template and one point per record";
    EXPECT_EQ(selected, 1);
}

TEST_F(LoopFixture, ADragPastItsWidthShareSnapsToTheNextPage) {
    // The share is taken of the 600 px page, so the limit is 90 px: the drag of 60 px below falls
    // short of it and the one of 120 px passes it.
    m_Loop->m_WidthParcent = 0.15f;
    // 60 px (10 %) to the left: back to the same page.
    engine::InputSource::Drag({640, 360}, {580, 360}, 4);
    Frame();
    // Going back to the same page is also a snap: it runs over frames and sends both codes, though
    // the index does not change.
    EXPECT_TRUE(m_Loop->GetLerp());
    Settle();
    EXPECT_FALSE(m_Loop->GetLerp());
    EXPECT_EQ(m_Loop->GetNowIndex(), 0);
    EXPECT_EQ(LoopRefreshes(), (std::vector<std::string>{"84", "85"}));

    Events().clear();
    // 120 px (20 %) to the left: on to the next page.
    engine::InputSource::Drag({640, 360}, {520, 360}, 4);
    Frame();
    // The index changes when the drag is let go, before the page has arrived. Code 84 is already
    // out by then, and 85 follows when the snap ends.
    EXPECT_EQ(m_Loop->GetNowIndex(), 1);
    EXPECT_EQ(LoopRefreshes(), (std::vector<std::string>{"84"})) << "the snap is still running";
    Settle();
    EXPECT_EQ(LoopRefreshes(), (std::vector<std::string>{"84", "85"}));
    // After the snap the offset is back at zero and the new page is the centre cell at x 0, so the
    // next drag starts from the same state as the first.
    EXPECT_FLOAT_EQ(m_Loop->Offset(), 0.0f);
    EXPECT_EQ(NowShown(), 1);
    EXPECT_FLOAT_EQ(m_Loop->GetNowCell()->CachedRectTransform()->anchoredPosition().x, 0.0f);

    // With the whole-page share a short drag does not turn the page.
    m_Loop->m_WidthParcent = 1.0f;
    // 300 px is half a page, below the full 600 px that a share of 1 asks for.
    engine::InputSource::Drag({640, 360}, {340, 360}, 4);
    Settle();
    EXPECT_EQ(m_Loop->GetNowIndex(), 1);
}

TEST_F(LoopFixture, ButtonsWrapAndMoveToIndexCentresAPage) {
    // MoveToIndex jumps without a snap, so the centre cell is read with no frame in between.
    m_Loop->MoveToIndex(4);
    EXPECT_EQ(NowShown(), 4);
    ASSERT_TRUE(Tap(m_Root->transform(), "btn_next"));
    Settle();
    EXPECT_EQ(m_Loop->GetNowIndex(), 0) << "4 wraps to 0";
    // The events were last cleared in SetUp, so this single pair also shows that the
    // MoveToIndex(4) above sent neither code.
    EXPECT_EQ(LoopRefreshes(), (std::vector<std::string>{"84", "85"}));
    ASSERT_TRUE(Tap(m_Root->transform(), "btn_prev"));
    Settle();
    EXPECT_EQ(m_Loop->GetNowIndex(), 4);

    m_Loop->MoveToIndex(2);
    EXPECT_EQ(m_Loop->GetNowIndex(), 2);
    EXPECT_EQ(NowShown(), 2);
    EXPECT_FLOAT_EQ(m_Loop->GetNowCell()->CachedRectTransform()->anchoredPosition().x, 0.0f) << "page 2 centred";
    // Unlike the buttons, MoveToIndex does not wrap: valid indices run from 0 to 4, and -1 and 5
    // leave the page where it was.
    m_Loop->MoveToIndex(-1);
    m_Loop->MoveToIndex(5);
    EXPECT_EQ(m_Loop->GetNowIndex(), 2) << "indices outside the records do nothing";

    m_Loop->isChange = false;
    // The tap itself still has to reach the button; it is the carousel that ignores the turn.
    ASSERT_TRUE(Tap(m_Root->transform(), "btn_next"));
    Settle();
    EXPECT_EQ(m_Loop->GetNowIndex(), 2) << "no moves while isChange is off";
}

// ---- the ring of fixed pages ----

class RingFixture : public ListViews {
protected:
    using Ring = TzUI::ScrollRectLoop<>;
    // Builds a ring of four ready-made pages instead of cells filled from records. The component
    // types have to be registered before Make, because the template names TzUI.ScrollRectLoop by
    // its string. ASSERT_TRUE returns from the function it stands in, so this helper has to return
    // void.
    void MakeRing(Ring::ENowWindowType type) {
        TzUI::RegisterListComponents();
        json content = Node("content", json::array({Rect({0, 0}, {500, 300})}));
        for (int i = 0; i < 4; ++i) content["children"].push_back(Node("p" + std::to_string(i), json::array({Rect({0, 0}, {500, 300})})));
        m_Root = Make(Node(
            "ring_root", json::array({Rect({0, 0}, {500, 300})}),
            json::array({Node("loop",
                              json::array({Rect({0, 0}, {500, 300}), {{"type", "engine.Image"}},
                                           {{"type", "TzUI.ScrollRectLoop"}, {"content", "content"},
                                            {"nowWindowType", static_cast<int>(type)}, {"pointSelected", "dot_on"},
                                            {"pointUnselected", "dot_off"}}}),
                              json::array({content})),
                         Node("btn_prev", json::array({Rect({-300, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}})),
                         Node("btn_next", json::array({Rect({300, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}})),
                         Node("page_point", json::array({Rect({0, -200}, {200, 20})}),
                              json::array({Node("point", json::array({Rect({0, 0}, {20, 20}), {{"type", "engine.Image"}}}))}))})));
        m_Ring = m_Root->FindChild("loop")->GetComponent<Ring>();
        ASSERT_TRUE(m_Ring);
        // Attached before the first frame, so a turn sent during the start would be recorded too.
        // The test of the first page relies on this when it expects no moves.
        m_Ring->m_EventPageChange.Append(Ring::EventPageChange::FromCallable([this](int d) { m_Moves.push_back(d); }));
        EXPECT_TRUE(m_Ring->GetElementList<engine::RectTransform>().empty()) << "nothing before the start";
        Frame();
    }
    // The order the ring keeps for itself. Siblings reads the order of the nodes under the
    // content, and comparing the two shows that a turn rearranges both.
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (engine::SceneObject* p : m_Ring->Pages()) out.push_back(p->name());
        return out;
    }
    std::vector<std::string> Siblings() const {
        std::vector<std::string> out;
        engine::Ref<engine::SceneObject> c = m_Root->FindChild("loop/content");
        for (int i = 0; i < c->transform()->childCount(); ++i) out.push_back(c->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    // Starts at 1 because child 0 is the template point. Each name tells whether that dot has the
    // selected or the unselected sprite.
    std::vector<std::string> Dots() const {
        std::vector<std::string> out;
        engine::Ref<engine::SceneObject> pts = m_Root->FindChild("page_point");
        for (int i = 1; i < pts->transform()->childCount(); ++i)
            out.push_back(pts->transform()->GetChild(i)->gameObject()->GetComponent<engine::Image>()->sprite()->name());
        return out;
    }
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<Ring> m_Ring;
    std::vector<int> m_Moves;
};

// A turn does not move along a fixed row; it rotates the pages. After one step forward p0 goes to
// the end, and the current page is again in the second place, now p2.
TEST_F(RingFixture, ThePagesThemselvesTurnRoundWithOneEventPerPage) {
    MakeRing(Ring::ENowWindowType::eNWT_Package01);
    EXPECT_EQ(m_Ring->GetNowPage()->name(), "p1") << "the middle page of four";
    EXPECT_EQ(m_Ring->GetNowIndex(), 1);
    EXPECT_EQ(m_Ring->GetElementList<engine::RectTransform>().size(), 4u);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"dot_off", "dot_on", "dot_off", "dot_off"}));

    ASSERT_TRUE(Tap(m_Root->transform(), "btn_next"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"p1", "p2", "p3", "p0"})) << "the first page went behind the last";
    EXPECT_EQ(Siblings(), Order());
    EXPECT_EQ(m_Ring->GetNowPage()->name(), "p2");
    EXPECT_EQ(m_Moves, (std::vector<int>{1}));
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(m_Ring->GetNowPage()->transform())->anchoredPosition().x, 0.0f);
    // The argument is a place in the current order and not the number in the page's name, so 0
    // gives p1 after the turn. The place 4 lies past the last of four pages and gives null.
    EXPECT_EQ(m_Ring->GetPageComponent<engine::RectTransform>(0)->gameObject()->name(), "p1");
    EXPECT_EQ(m_Ring->GetPageComponent<engine::RectTransform>(4), nullptr);

    ASSERT_TRUE(Tap(m_Root->transform(), "btn_prev"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"p0", "p1", "p2", "p3"})) << "the last page came in front of the first";
    EXPECT_EQ(m_Moves, (std::vector<int>{1, -1}));

    m_Moves.clear();
    m_Ring->MoveToIndex(3);
    EXPECT_EQ(m_Ring->GetNowPage()->name(), "p3");
    // From p1 to p3 is two steps, and the jump reports each of them by an event of its own. The
    // dots go by the page's original number, so the fourth one lights although the pages have been
    // rotated.
    EXPECT_EQ(m_Moves, (std::vector<int>{1, 1}));
    EXPECT_EQ(Dots(), (std::vector<std::string>{"dot_off", "dot_off", "dot_off", "dot_on"}));
    m_Ring->SetPageSelection(0);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"dot_on", "dot_off", "dot_off", "dot_off"}));
}

TEST_F(RingFixture, TheTutorialWindowStartsOnItsFirstPage) {
    MakeRing(Ring::ENowWindowType::eNWT_NoviceWindow);
    EXPECT_EQ(m_Ring->GetNowPage()->name(), "p0");
    EXPECT_EQ(m_Ring->GetNowIndex(), 0);
    EXPECT_TRUE(m_Moves.empty()) << "the start turns nothing";
    EXPECT_EQ(Dots(), (std::vector<std::string>{"dot_on", "dot_off", "dot_off", "dot_off"}));
}

// ---- the snapping page view ----

class SnapFixture : public ListViews {
protected:
    // Registered before any template is made, since MakeSnap names TzUI.ScrollSnapRect by its
    // string.
    void SetUp() override {
        ListViews::SetUp();
        TzUI::RegisterListComponents();
    }
    // Builds the page view without running a frame, so a test can still set startingPage and add
    // listeners before the start. The buttons lie beside the 600 px scroll view, from 325 px off
    // its centre, so a tap on them does not land on the pages. m_Area keeps the returned component
    // alive.
    TzUI::ScrollSnapRect* MakeSnap(int pages) {
        json container = Node("container", json::array({Rect({0, 0}, {600, 400})}));
        for (int i = 0; i < pages; ++i)
            container["children"].push_back(Node("team" + std::to_string(i), json::array({Rect({0, 0}, {600, 400})})));
        json t = Node("area", json::array({Rect({0, 0}, {800, 400})}),
                      json::array({Node("scroll_team",
                                        json::array({Rect({0, 0}, {600, 400}), {{"type", "engine.Image"}},
                                                     {{"type", "engine.ScrollRect"}, {"content", "container"},
                                                      {"horizontal", true}, {"vertical", false}},
                                                     {{"type", "TzUI.ScrollSnapRect"}, {"prevButton", "btn_prev"},
                                                      {"nextButton", "btn_next"}}}),
                                        json::array({container})),
                                   Node("btn_prev", json::array({Rect({-350, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}})),
                                   Node("btn_next", json::array({Rect({350, 0}, {50, 50}), {{"type", "engine.Image"}}, {{"type", "engine.Button"}}}))}));
        m_Area = Make(t);
        return m_Area->FindChild("scroll_team")->GetComponent<TzUI::ScrollSnapRect>().get();
    }
    engine::Ref<engine::SceneObject> m_Area;
};

TEST_F(SnapFixture, PagesLayOutLazilyAndTheShownPageIsTheSelectedTeam) {
    TzUI::ScrollSnapRect* snap = MakeSnap(3);
    ASSERT_NE(snap, nullptr);
    std::vector<int> turns;
    snap->m_EventPageChange.Append(engine::Delegate<void(int)>::FromCallable([&](int d) { turns.push_back(d); }));
    // Has to be set before the first frame, in which the pages are laid out and the starting page
    // is shown.
    snap->startingPage = 1;
    Frame();
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 1);
    // Showing a page also writes its index to TeamDB as the selected team, at the start as well as
    // after a turn.
    EXPECT_EQ(DB::instance()->TeamDB()->NowSelectTeam(), 1);
    EXPECT_TRUE(m_Area->FindChild("btn_prev")->activeSelf());

    snap->NextScreen();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(snap->IsLerping());
    EXPECT_EQ(DB::instance()->TeamDB()->NowSelectTeam(), 2);
    EXPECT_FALSE(m_Area->FindChild("btn_next")->activeSelf()) << "no next on the last page";
    EXPECT_EQ(turns, (std::vector<int>{1})) << "the start is no turn";

    // A fast short swipe to the right (180 px after its first step) turns back one page.
    engine::InputSource::Drag({640, 360}, {880, 360}, 4);
    // 180 px is less than half of a 600 px page, so the nearest page would still be page 2. It is
    // the speed of the swipe that turns the page.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(snap->CurrentPage(), 1);
}

// The sample screens whose team pages this page view lays out: each page,
// when shown, sits over the scroll view that shows it.
TEST_F(SnapFixture, TheSampleScreensShowEachTeamPageOverTheirScrollView) {
    struct Screen {
        const char* name;
        const char* scroll;
    };
    const Screen screens[] = {{"ui_team", "top/area_team/scroll_team"},
                              {"ui_abyss_team", "top/area_team/scroll_team"},
                              {"ui_map_stage", "bottom/area_team/scroll_team"},
                              {"ui_costume", "bottom/page_special/scroll_team"}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::ifstream file(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/ui/" + screen.name + ".json");
        ASSERT_TRUE(file.good());
        json node = json::parse(file);
        std::string rest = screen.scroll;
        while (!rest.empty()) {
            // Takes one name off the path per round: "top/area_team/scroll_team" gives "top" and
            // leaves "area_team/scroll_team". The last name has no slash, so rest becomes empty
            // and the loop ends.
            const std::string part = rest.substr(0, rest.find('/'));
            rest = rest.find('/') == std::string::npos ? std::string() : rest.substr(rest.find('/') + 1);
            json* next = nullptr;
            for (json& child : node["children"])
                if (child.value("name", "") == part) next = &child;
            ASSERT_NE(next, nullptr) << part;
            // next points into node itself. This works because the json assignment takes its
            // argument by value: the child is copied before the old tree is released.
            node = *next;
        }
        // The scroll view alone, its page view the plain one, three pages in its container.
        json& comps = node["components"];
        // Matches on a part of the type name, so derived page views go as well. The plain one
        // added next names no buttons, which are not part of this cut-out node.
        comps.erase(std::remove_if(comps.begin(), comps.end(),
                                   [](const json& c) { return c.value("type", "").find("ScrollSnapRect") != std::string::npos; }),
                    comps.end());
        comps.push_back({{"type", "TzUI.ScrollSnapRect"}});
        // Counts on the RectTransform being the first component of the scroll view.
        node["components"][0]["anchoredPosition"] = {0, 0};
        for (json& child : node["children"])
            if (child.value("name", "") == "container")
                for (int i = 0; i < 3; ++i)
                    child["children"].push_back(Node("page" + std::to_string(i), json::array({Rect({0, 0}, {600, 200})})));
        engine::Ref<engine::SceneObject> view = Make(node);
        TzUI::ScrollSnapRect* snap = view->GetComponent<TzUI::ScrollSnapRect>().get();
        ASSERT_NE(snap, nullptr);
        Frame();
        ASSERT_EQ(snap->PageCount(), 3);
        // The corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the
        // pivot is. That lets pages and scroll views with different pivots be compared.
        const auto centre = [](const engine::SceneObject* o) {
            const auto corners = dynamic_cast<const engine::RectTransform*>(o->transform())->GetWorldCorners();
            return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        };
        for (int page = 0; page < 3; ++page) {
            // SetPage puts the page in place at once; the position is read without a frame in
            // between.
            snap->SetPage(page);
            const engine::Vector2 shown = centre(view->FindChild("container/page" + std::to_string(page)).get());
            EXPECT_NEAR(shown.x, centre(view.get()).x, 1.0f) << "page " << page;
            EXPECT_NEAR(shown.y, centre(view.get()).y, 1.0f) << "page " << page;
        }
        // The views of the four screens share one canvas, so each is removed before the next is
        // built.
        engine::Object::DestroyImmediate(view.get());
    }
}

TEST_F(SnapFixture, WhileTheFormationScreenIsOpenItIsToldThePage) {
    ASSERT_NE(Open(EUI::ui_team), nullptr);
    std::vector<int> told;
    struct Team : TzUI::ITeamScreen {
        std::vector<int>* told = nullptr;
        void SetTeamIndex(int page) override { told->push_back(page); }
    };
    auto team = std::make_shared<Team>();
    team->told = &told;
    Service<TzUI::ITeamScreen>::Wire(team);
    DB::instance()->TeamDB()->SetNowSelectTeam(0);
    TzUI::ScrollSnapRect* snap = MakeSnap(1);
    snap->startingPage = 0;
    Frame();
    // The starting page is reported to the screen exactly once, even though team 0 was already the
    // selected one.
    EXPECT_EQ(told, (std::vector<int>{0}));
    EXPECT_FALSE(m_Area->FindChild("btn_prev")->activeSelf()) << "one page: no buttons";
    EXPECT_FALSE(m_Area->FindChild("btn_next")->activeSelf());
    // Setting the page that is already shown leaves the selected team as it was.
    snap->SetPage(0);
    EXPECT_EQ(DB::instance()->TeamDB()->NowSelectTeam(), 0);
}

}  // namespace
