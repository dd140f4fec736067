#pragma once
// TzUI::WindowPatch: the patch window (built-in template "UI/window_loading"),
// made and destroyed by the loading screen (LoadingUI), which chooses its
// page: the patch page during the full patch, the connect page, and the
// download page with its hero showcase during bundle downloads in play. The
// showcase picks a random hero (1 to 46; an id without a hero table row
// shows no picture and logs nothing) every 60 seconds of page time and a
// random tip (texts 1210 to 1308); the connect page stands in for the
// download page until the hero's picture and nickname have arrived. The hero
// picture's icon is released through the resource loader when the window goes.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TzUI {

class WindowPatch : public engine::Component {
public:
    enum class WindowPatchType : int { EWPT_None = 0, EWPT_Download = 1, EWPT_Connect = 2, EWPT_Patch = 3 };

    static constexpr int kFirstTip = 1210;   // tips: text ids from here ...
    static constexpr int kTipEnd = 1309;     // ... up to, not including, this one
    static constexpr int kHeroCount = 46;    // showcase heroes: ids 1 to 46
    static constexpr float kHeroSeconds = 60.0f;

    WindowPatch() = default;
    WindowPatch(const WindowPatch&) = default;

    void ShowPage(WindowPatchType PatchType);
    void InitTime();
    // The showcase clock, stepped on each bundle-loading progress report.
    void LoadInfo();
    void SetInfo();
    void SetTextInfo();
    void ChangeTip(engine::SceneObject* eventData);

    WindowPatchType type() const { return m_Type; }
    int heroNum() const { return m_HeroNum; }
    bool downLoadShown() const { return m_isDownLoadShow; }
    float nextTime() const { return m_NextTime; }

    engine::Ref<engine::SceneObject> m_PageDownload;
    engine::Ref<engine::SceneObject> m_PageConnect;
    engine::Ref<engine::SceneObject> m_PagePatch;
    engine::Ref<engine::Slider> m_DownLoadSlider;
    engine::Ref<engine::Text> m_DownLoadText;
    engine::Ref<engine::SceneObject> m_DownLoadBackground;
    engine::Ref<engine::Slider> m_PatchSlider;
    engine::Ref<engine::Text> m_PatchText;
    engine::Ref<engine::Text> m_HintText;
    engine::Ref<engine::Image> m_HeroImg;
    engine::Ref<engine::Text> m_HeroTitleText;
    engine::Ref<engine::Text> m_HeroNameText;
    engine::Ref<engine::Text> m_HeroIngoText;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetChilds();
    // The hero picture's icon name ("<stand picture>_0"); empty without a hero row.
    std::string HeroPictureName() const;

    WindowPatchType m_Type = WindowPatchType::EWPT_None;
    float m_Time = 0.0f;
    float m_NextTime = 0.0f;
    int m_HeroNum = 0;
    bool m_isDownLoadShow = false;
};

}  // namespace TzUI
