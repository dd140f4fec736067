/*
 * Drives an item detail panel with an amount slider, step buttons and an opening and closing
 * tween. SetData looks the item up and sets the slider's range, and every later change of the
 * amount ends in SetNumber, which enforces the minimum and rewrites the text. Pressing a step
 * button records a direction and a start time that Update turns into repeated steps. Activating
 * the object plays the tween forward; Close plays it back, and the end of that run hides the panel
 * and raises the refresh event.
 */
#include "ui/lists/WindowItem.h"

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"

namespace TzUI {

engine::Ref<engine::Text> WindowItem::Text(const char* path) const {
    engine::Ref<engine::SceneObject> n = gameObject()->FindChild(path);
    return n ? n->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

// The m_Made flag keeps GetChilds to one run, since a second one would add every listener again
// and make one press step twice.
void WindowItem::Awake() {
    gameObject()->SetActive(false);
    if (!m_Made) {
        m_Made = true;
        GetChilds();
    }
}

void WindowItem::GetChilds() {
    m_TxtName = Text("txt_name");
    m_TxtTip = Text("txt_tip");
    m_TxtNumber = Text("txt_number");
    if (auto n = gameObject()->FindChild("slider")) {
        m_Slider = n->GetComponent<engine::Slider>();
        // This covers dragging by the player. The code's own writes use SetValueWithoutNotify, so
        // they do not come through here and call SetNumber themselves.
        if (m_Slider) m_Slider->onValueChanged.AddListener([this](float) { SetNumber(); });
    }
    // The tween is searched from the owning screen's root, not inside this panel; without it the
    // panel opens and closes at once.
    if (engine::Ref<UI> screen = gameObject()->GetComponentInParent<UI>(true))
        if (auto t = screen->gameObject()->FindChild("tweener_window_item")) {
            m_Tweener = t->GetComponent<engine::UITweener>();
            if (m_Tweener) m_Tweener->onFinished.AddListener(engine::UIEvent<void()>::Listener(this, &WindowItem::OnTweenFinished));
        }
    if (auto n = gameObject()->FindChild("btn_close"))
        if (auto b = n->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowItem::Close));
    for (auto [path, dir] : {std::pair{"btn_minus", -1}, std::pair{"btn_plus", +1}}) {
        engine::Ref<engine::SceneObject> n = gameObject()->FindChild(path);
        if (!n) continue;
        EventTriggerListener* l = EventTriggerListener::Get(n.get());
        if (l == nullptr) continue;
        // The direction is copied into a plain variable because lambdas cannot capture structured
        // bindings before C++20.
        const int d = dir;
        l->onDown.Append(EventTriggerListener::VoidDelegate::FromCallable(
            [this, d](engine::SceneObject*) { d < 0 ? SetMinus(true) : SetPlus(true); }));
        l->onUp.Append(EventTriggerListener::VoidDelegate::FromCallable(
            [this, d](engine::SceneObject*) { d < 0 ? SetMinus(false) : SetPlus(false); }));
    }
}

void WindowItem::OnEnable() {
    if (m_Tweener) m_Tweener->PlayForward();
}

// ID and UID are stored before the lookup, so they hold the requested values even when it fails;
// ItemData is then null.
void WindowItem::SetData(int itemID, int iD, int uID) {
    ID = iD;
    UID = uID;
    ItemData.reset();
    if (DB* db = DB::instance(); db != nullptr && db->ItemDB() != nullptr) ItemData = db->ItemDB()->GetItem(itemID, uID);
    if (!ItemData) {
        engine::Log::Error(engine::Format("[WindowItem](UID):({0}) get Error.", uID));
        return;
    }
    const ItemQueryRow* row = ItemData->m_ItemQueryRow;
    if (m_TxtName) m_TxtName->SetText(row ? std::string(row->m_Name) : std::string());
    if (m_TxtTip) m_TxtTip->SetText(row ? std::string(row->m_Tip) : std::string());
    if (engine::Slider* s = m_Slider.get()) {
        s->SetWholeNumbers(true);
        s->SetMinValue(0.0f);
        s->SetMaxValue(static_cast<float>(ItemData->Amount()));
        s->SetValueWithoutNotify(1.0f);
    }
    SetNumber();
}

// Without a slider the chosen amount is 1. The cast drops any fraction.
int WindowItem::Number() const { return m_Slider ? static_cast<int>(m_Slider->value()) : 1; }

void WindowItem::SetNumber() {
    engine::Slider* s = m_Slider.get();
    // The slider's range begins at 0, so the lowest amount of 1 is enforced here: dragged to 0
    // with 5 owned, it goes back to 1 and the text gets 1 and 5. Writing without notification
    // keeps the slider's listener from calling this method again.
    if (s != nullptr && s->value() < 1.0f) s->SetValueWithoutNotify(1.0f);
    const int owned = ItemData ? ItemData->Amount() : 0;
    if (m_TxtNumber) m_TxtNumber->SetText(engine::Format(Util::GetTextIndex(eTI_2_ColorTxt1), Number(), owned));
}

void WindowItem::SetSlider(int step) {
    if (engine::Slider* s = m_Slider.get()) s->SetValueWithoutNotify(s->value() + static_cast<float>(step));
    SetNumber();
}

// A release only ends its own direction. If minus is pressed, then plus, letting go of minus
// leaves m_Held at +1 and plus goes on repeating.
void WindowItem::SetMinus(bool down) {
    if (down) {
        SetSlider(-1);
        m_Held = -1;
        m_HeldSince = engine::Time::realtimeSinceStartup();
    } else if (m_Held == -1) {
        m_Held = 0;
    }
}

void WindowItem::SetPlus(bool down) {
    if (down) {
        SetSlider(+1);
        m_Held = +1;
        m_HeldSince = engine::Time::realtimeSinceStartup();
    } else if (m_Held == +1) {
        m_Held = 0;
    }
}

void WindowItem::Update() {
    // The press itself has already made one step. For a press at 10.0 s, nothing more happens at
    // 10.4 s, and from 10.6 s on each frame adds a step, so the repeat speed follows the frame
    // rate.
    if (m_Held != 0 && engine::Time::realtimeSinceStartup() - m_HeldSince > 0.5f) SetSlider(m_Held);
}

void WindowItem::Close() {
    // A button still held must not go on stepping while the closing tween runs.
    m_Held = 0;
    if (engine::UITweener* t = m_Tweener.get(); t != nullptr && gameObject()->activeInHierarchy()) {
        t->PlayReverse();
        return;
    }
    Hide();
}

void WindowItem::OnTweenFinished() {
    // The same listener hears the end of the opening run, which must leave the panel visible, so
    // only a backward run hides it.
    if (m_Tweener && !m_Tweener->forward()) Hide();
}

void WindowItem::Hide() {
    // An already hidden panel returns here, so one closing raises the refresh event once.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    MainUI::OnRefresh(ERefresh::eER_WindowItem_Close);
}

}  // namespace TzUI
