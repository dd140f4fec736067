#pragma once
// TzUI::SlotText and TzUI::ElementText: one line of the guild log on the guild
// main screen (row template "element_text", text "txt_text"). The line's kind
// chooses its sentence from the text table (creation 971, level up 417, new
// leader 416, join 408, leave 409, donation 410, order 411 with the skill
// group's name, texts changed 412 and 413, rank up and down 414 and 415,
// technology or order raised 418 or 419 with the old and new level, war won
// and lost 420 and 421, removed from the war for the sign-up 1551; any other
// kind an empty row); the names and texts in it are shown as they are, never
// as rich-text tags. A removal from the war (kind 15) also reminds a leader
// (rank R4 or the owner) once per line date and character (text 2986); the
// dates reminded are kept in the character's "SETTING_GUILD_LOG_REMIND",
// trimmed to the dates still in the guild's log.
#include <memory>
#include <string>

#include "data/player/GuildLogMessage.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/framework/IElement.h"

namespace TzUI {

class SlotText : public IElement {
public:
    SlotText() = default;
    SlotText(const SlotText&) = default;

    std::shared_ptr<GuildLogMessage> Message;

    void LoadData(ILoadAdapter* loader) override { (void)loader; }
};

class ElementText : public SlotText {
public:
    ElementText() = default;
    ElementText(const ElementText&) : SlotText() {}

    bool SetData() override;
    void SetText();
    // The sentence of a log line.
    static std::string Sentence(const GuildLogMessage& message);

protected:
    void Awake() override;

private:
    void RemindLeader();

    engine::Ref<engine::Text> m_NumLevel;
};

}  // namespace TzUI
