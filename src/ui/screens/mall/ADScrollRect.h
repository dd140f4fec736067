#pragma once
// TzUI::ADScrollRect: the advert carousel, a plain object its owner keeps,
// over a looping page scroller with a fixed ring of page objects. The gacha
// kind keeps a ring of the shelf adverts (every shelf with a scroll picture,
// only the lucky bags while hideGachaAdElement) and, at every page step,
// gives the pages the pictures of the adverts from the selected one on; a
// click opens what the selected advert sells. The guild kind steps through
// three pages of its template and tells its owner the new page. Destroy
// unhooks it from the scroller.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/lists/ScrollRectLoopPages.h"

class ILoadAdapter;
class SShelvesInfoData;

namespace TzUI {

class ADScrollRect {
public:
    enum EAdType : int32_t { eAT_Gacha = 0, eAT_Guild = 1 };
    using ChangedCall = std::function<void(int)>;

    struct GachaInfoNode {
        std::shared_ptr<SShelvesInfoData> Info;
        std::size_t Next = 0;  // the index of the following node; the last one's is the first
    };

    ADScrollRect(engine::Ref<ScrollRectLoop<void>> scrollRectLoop, engine::Ref<engine::SceneObject> pagePrefab,
                 ILoadAdapter* loader, EAdType adType, bool hideGachaAdElement);
    ADScrollRect(const ADScrollRect&) = delete;
    ADScrollRect& operator=(const ADScrollRect&) = delete;
    ~ADScrollRect() { Destroy(); }

    std::shared_ptr<SShelvesInfoData> CurrentNodeData;
    ChangedCall OnChangedCall;

    void OnPageChange(int pageTo);
    void OnClickShelvesButton();
    int GetCurrentSelectIndex() const { return m_selectIndex; }
    void Destroy();
    const std::vector<GachaInfoNode>& Nodes() const { return m_AD_GachaInfo; }

private:
    engine::Ref<ScrollRectLoop<void>> m_ScrollRectLoop;
    ILoadAdapter* m_loader = nullptr;
    std::vector<GachaInfoNode> m_AD_GachaInfo;
    int m_selectIndex = 0;
    EAdType m_adType = eAT_Gacha;
    ScrollRectLoop<void>::EventPageChange m_Handler;
};

}  // namespace TzUI
