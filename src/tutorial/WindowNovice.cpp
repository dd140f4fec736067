#include "tutorial/WindowNovice.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TzUI {

void ElementNovice::Awake() { m_ImageContent = GetComponent<engine::Image>(); }

void ElementNovice::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_ImageContent) loader->RequestIcon(PopOutImageName, m_ImageContent);
}

WindowNovice::WindowNovice() { m_BtnCD = 1.0f; }

void WindowNovice::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> scroll = root->FindChild("window/page_dragon/scroll_info")) {
        m_ScrollData = scroll->GetComponent<ScrollRectLoop<>>();
        if (m_ScrollData) {
            engine::Ref<WindowNovice> self(this);
            m_ScrollData->m_EventPageChange.Append(ScrollRectLoop<>::EventPageChange::FromCallable([self](int step) {
                if (self) self->OnPageChange(step);
            }));
        }
    }
    for (int i = 1; i <= 3; ++i) {
        engine::Ref<engine::SceneObject> node = root->FindChild(
            engine::Format("window/page_dragon/scroll_info/container/page{0:00}/element_ad{1:00}", i, i));
        if (!node) continue;
        engine::Ref<ElementNovice> element = node->GetComponent<ElementNovice>();
        if (!element) element = node->AddComponent<ElementNovice>();
        m_PopOutList.push_back(element);
    }
    m_PageObj = root->FindChild("window/page_dragon/page/page01");
    m_BtnClose = root->FindChild("window/page_dragon/btn_close");
    if (engine::Ref<engine::SceneObject> title = root->FindChild("window/txt_title"))
        m_Title = title->GetComponent<engine::Text>();
    if (m_BtnClose)
        if (engine::Ref<engine::Button> button = m_BtnClose->GetComponent<engine::Button>()) {
            engine::Ref<WindowNovice> self(this);
            button->onClick.AddListener([self] {
                if (self) self->CloseBtn();
            });
        }
}

void WindowNovice::Init() {
    EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
    SetData();
    for (const engine::Ref<engine::SceneObject>& marker : m_PageList)
        if (marker) engine::Object::Destroy(marker.get());
    m_PageList.clear();
    if (m_PageObj) {
        for (size_t i = 1; i < m_PopOutDatas.size(); ++i) {
            engine::Ref<engine::SceneObject> marker =
                engine::Object::Instantiate(m_PageObj.get(), m_PageObj->transform()->parent().get());
            marker->SetActive(true);
            m_PageList.push_back(marker);
        }
    }
    if (m_ScrollData) m_ScrollData->m_nowWindowType = ScrollRectLoop<>::ENowWindowType::eNWT_NoviceWindow;
}

bool WindowNovice::SetData() {
    const int count = static_cast<int>(m_PopOutDatas.size());
    if (count == 0) return true;
    for (int slot = -1; slot <= 1; ++slot) {
        const size_t index = static_cast<size_t>(slot + 1);
        int page = slot == m_NowMid ? m_NowPage : slot + (m_NowPage - m_NowMid);
        if (page < 0 || page > count - 1) page = 0;
        if (m_Title && m_NowPage < static_cast<int>(m_PopOutDatas2.size()))
            m_Title->SetText(Util::GetTextIndex(static_cast<ETextIndex>(m_PopOutDatas2[static_cast<size_t>(m_NowPage)])));
        if (index >= m_PopOutList.size() || !m_PopOutList[index]) continue;
        m_PopOutList[index]->PopOutImageName = m_PopOutDatas[static_cast<size_t>(page)];
        m_PopOutList[index]->Init(IALoader != nullptr ? IALoader : ResourceLoader::Adapter());
    }
    return true;
}

void WindowNovice::OnPageChange(int pageTo) {
    const int count = static_cast<int>(m_PopOutDatas.size());
    m_NowMid += pageTo;
    if (m_NowMid > 1) m_NowMid = -1;
    if (m_NowMid < -1) m_NowMid = 1;
    m_NowPage += pageTo;
    if (m_NowPage < 0) m_NowPage = count - 1;
    if (m_NowPage > count - 1) m_NowPage = 0;
    SetData();
    if (m_ScrollData) m_ScrollData->SetPageSelection(m_NowPage);
}

void WindowNovice::ClickWindowOutSide() {
    EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
    WindowUI::ClickWindowOutSide();
}

void WindowNovice::CloseBtn() { ClickWindowOutSide(); }

}  // namespace TzUI
