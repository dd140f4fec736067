/*
 * Switches between three exclusive pages and runs the hero showcase of the download page. LoadInfo
 * advances the clock, has SetInfo pick a hero when one is due, and calls SetTextInfo, which fills
 * the texts once that hero's picture is in the image. Update watches the same image and nickname
 * text and swaps the connect page for the download page when both are filled. ShowPage has to
 * select the download type first, because LoadInfo and Update do nothing for the other types.
 */
#include "ui/framework/WindowPatch.h"

#include "assets/ResourceLoader.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/framework/EventTriggerListener.h"

namespace TzUI {

namespace {

// A missing node gives an empty reference instead of a failure, so the users of these fields test
// them for null; root itself must not be null.
template <class T>
engine::Ref<T> ComponentAt(engine::SceneObject* root, std::string_view path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// The showcase draws its hero at random from a fixed id range, which a hero
// table need not fill: an id without a row shows no picture and is no error.
const HeroQueryRow* HeroRow(int heroId) {
    const HeroQueryTable* heroes = QueryDB::Hero();
    return heroes != nullptr ? heroes->FindDataByID(heroId) : nullptr;
}

}  // namespace

void WindowPatch::Awake() { GetChilds(); }

void WindowPatch::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_PageDownload = root->FindChild("page_download");
    m_PageConnect = root->FindChild("page_connect");
    m_PagePatch = root->FindChild("page_patch");
    m_DownLoadSlider = ComponentAt<engine::Slider>(root, "page_download/slider_number");
    m_DownLoadText = ComponentAt<engine::Text>(root, "page_download/slider_number/num_spend");
    m_DownLoadBackground = root->FindChild("page_download/background");
    m_PatchSlider = ComponentAt<engine::Slider>(root, "page_patch/slider_number");
    m_PatchText = ComponentAt<engine::Text>(root, "page_patch/slider_number/num_spend");
    m_HintText = ComponentAt<engine::Text>(root, "page_download/area_tips/txt_tips");
    m_HeroImg = ComponentAt<engine::Image>(root, "page_download/plane/img_hero");
    m_HeroTitleText = ComponentAt<engine::Text>(root, "page_download/plane/area_name/txt_name");
    m_HeroNameText = ComponentAt<engine::Text>(root, "page_download/plane/area_name/txt_title");
    m_HeroIngoText = ComponentAt<engine::Text>(root, "page_download/plane/area_dialog/txt_dialog");
    for (engine::SceneObject* page : {m_PageDownload.get(), m_PageConnect.get(), m_PagePatch.get()})
        if (page != nullptr) page->SetActive(false);
    // A tap on the background changes only the tip; the hero and its timer run on.
    if (EventTriggerListener* tap = EventTriggerListener::Get(m_DownLoadBackground.get()))
        tap->onClick.Append(EventTriggerListener::VoidDelegate(this, &WindowPatch::ChangeTip));
}

void WindowPatch::ShowPage(WindowPatchType PatchType) {
    // Makes Update judge again whether the showcase is ready; a picture and nickname left from
    // before count as ready.
    m_isDownLoadShow = false;
    m_Type = PatchType;
    if (engine::SceneObject* p = m_PageDownload.get()) p->SetActive(PatchType == WindowPatchType::EWPT_Download);
    if (engine::SceneObject* p = m_PageConnect.get()) p->SetActive(PatchType == WindowPatchType::EWPT_Connect);
    if (engine::SceneObject* p = m_PagePatch.get()) p->SetActive(PatchType == WindowPatchType::EWPT_Patch);
}

// A next time of zero means that no hero is scheduled, so the following LoadInfo picks one at
// once.
void WindowPatch::InitTime() {
    m_Time = 0.0f;
    m_NextTime = 0.0f;
}

void WindowPatch::LoadInfo() {
    if (m_Type != WindowPatchType::EWPT_Download) return;
    m_Time += engine::Time::deltaTime();
    // The zero test covers a first step with no elapsed time, where 0 > 0 would pick nothing. With
    // a first step of 0.5 the next pick is due once the clock passes 60.5.
    if (m_Time > m_NextTime || m_NextTime == 0.0f) SetInfo();
    // Repeated on each call because the picture may arrive well after SetInfo asked for it.
    SetTextInfo();
}

void WindowPatch::SetInfo() {
    ChangeTip(nullptr);
    // The upper bound is excluded, so the + 1 keeps hero 46 in the draw.
    m_HeroNum = engine::Random::Range(1, kHeroCount + 1);
    const std::string picture = HeroPictureName();
    // For an id without a row nothing is requested: the former picture and texts stay until the
    // next pick, which is still scheduled below.
    if (!picture.empty()) {
        if (ILoadAdapter* loader = ResourceLoader::Adapter()) loader->RequestIcon(picture, m_HeroImg);
    }
    m_NextTime = m_Time + kHeroSeconds;
}

std::string WindowPatch::HeroPictureName() const {
    const HeroQueryRow* row = m_HeroNum != 0 ? HeroRow(m_HeroNum) : nullptr;
    return row != nullptr ? row->m_HeroStandPic + "_0" : std::string();
}

void WindowPatch::SetTextInfo() {
    engine::Image* img = m_HeroImg.get();
    if (m_HeroNum == 0 || img == nullptr || !img->sprite()) return;
    const HeroQueryRow* row = HeroRow(m_HeroNum);
    // The image can still hold the previous hero's sprite while the new one loads; comparing names
    // keeps the new texts from appearing beside the old picture.
    if (row == nullptr || img->spriteName() != row->m_HeroStandPic + "_0") return;
    img->SetEnabled(true);
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    // The nickname comes from the hero's row for star 1. Without that row no text changes, and a
    // nickname that is still empty keeps Update on the connect page.
    const HeroStarLvQueryRow* star = stars != nullptr ? stars->GetDataByIndexAndStar(m_HeroNum, 1) : nullptr;
    if (star == nullptr) return;
    if (engine::Text* t = m_HeroTitleText.get()) t->SetText(star->m_NickName);
    if (engine::Text* t = m_HeroNameText.get()) t->SetText(row->m_HeroName);
    if (engine::Text* t = m_HeroIngoText.get()) t->SetText(row->m_HeroRivew);
}

void WindowPatch::ChangeTip(engine::SceneObject* eventData) {
    (void)eventData;
    const int tip = engine::Random::Range(kFirstTip, kTipEnd);
    if (engine::Text* t = m_HintText.get()) t->SetText(Util::GetTextIndex(static_cast<ETextIndex>(tip)));
}

void WindowPatch::Update() {
    // Once shown, the download page stays until ShowPage clears the flag, so later hero changes
    // don't bring the connect page back.
    if (m_Type != WindowPatchType::EWPT_Download || m_isDownLoadShow) return;
    engine::Image* img = m_HeroImg.get();
    const engine::Text* nick = m_HeroTitleText.get();
    const bool revealed = img != nullptr && img->sprite() && nick != nullptr && !nick->text().empty();
    m_isDownLoadShow = revealed;
    if (img != nullptr) img->SetEnabled(revealed);
    if (engine::SceneObject* p = m_PageDownload.get()) p->SetActive(revealed);
    if (engine::SceneObject* p = m_PageConnect.get()) p->SetActive(!revealed);
}

void WindowPatch::OnDestroy() {
    engine::Image* img = m_HeroImg.get();
    // Releases by the name of the sprite in the image, not by m_HeroNum, which may already stand
    // for a newer pick whose picture has not arrived.
    if (img != nullptr && img->sprite()) ResourceLoader::ReleaseResource(LoadingType::UIIcon, img->spriteName(), true);
}

}  // namespace TzUI
