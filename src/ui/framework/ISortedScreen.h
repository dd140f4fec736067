#pragma once
// TzUI::ISortedScreen: what the sort window asks of the screen it sorts for
// (a screen that opens "window_organize" implements it): take the sort the
// player confirmed and redraw sorted.
namespace TzUI {

class ISortedScreen {
public:
    virtual ~ISortedScreen() = default;
    // The confirmed choice: the class filter, the order (0 up, 1 down) and
    // the key, as the window's page numbers them (nothing by default).
    virtual void SetSortData(int classSort, int sequenceSort, int typeSort) {
        (void)classSort;
        (void)sequenceSort;
        (void)typeSort;
    }
    // Re-sorts with the stored sort settings.
    virtual void UpdateSort() = 0;
};

}  // namespace TzUI
