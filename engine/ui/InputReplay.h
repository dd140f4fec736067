#pragma once
// engine::InputReplay: plays a file of timed taps, drags and keys into the
// InputSource, so that a headless session can be played. One step a line:
//
//   # a comment; blank lines are skipped
//   <seconds> tap <path>              tap the centre of the node at <path>
//   <seconds> drag <path> <dx> <dy>   press there, move by (dx, dy) pixels, release
//                                     (all in one frame)
//   <seconds> hold <path> <dx> <dy> <held>
//                                     press there, move by (dx, dy) pixels over
//                                     the next frames and keep the finger down
//                                     until <held> seconds after the press, then
//                                     release: a held stick
//   <seconds> sweep <path> <dx> <dy> <held>
//                                     a hold for what reads the finger from the
//                                     pointer itself (a plate turned about the
//                                     screen centre, say): pressed at the centre
//                                     of the node at <path> once it is shown,
//                                     whatever UI lies over it (a spinner)
//   <seconds> slide <path> <to> <held>
//                                     press on <path>, move over the next frames
//                                     onto the centre of the node <to> (looked up
//                                     as the finger moves: a menu the press opens,
//                                     say) and release there <held> seconds after
//                                     the press; <path> written
//                                     "<node>@<over>" presses <node> where the
//                                     centre of the node <over> lies (a control
//                                     beneath an overlay that passes the finger
//                                     on to it)
//   <seconds> key escape|s            press a device key
//   <seconds> type <path> <text>      write <text> (the rest of the line) into
//                                     the text field at <path> as a player
//                                     would: the field taken, the text typed
//                                     after what it holds, the edit ended
//   <seconds> gone <path>             wait until no node at <path> is shown
//                                     (a loading page, say)
//   <seconds> shown <path>            wait until the node at <path> is shown
//                                     (a mark that a control has become ready)
//
// An action followed by "?" ("tap?", "slide?") is a step that a run may not
// meet (a first start's opening, say): while it cannot be played and the step
// after it that is not marked so can, it is passed over.
// <seconds> is the wait after the previous step (unscaled time); after a hold
// it counts from the release. A tap, a drag, a hold or a type then also waits until its node exists, is shown and, when it is a
// control, can be used, and it lands from the frame after that at the
// earliest, so a step never lands before its screen has set itself up.
// A path is "Root/child/..." as SceneObject::FindByName reads it; a path
// whose first part names no root is looked for among every object's
// descendants (a screen made under a manager object). A part after the
// first written "name#n" is the n-th child of that name (from 1: rows of a
// list made from one template, say). A line that cannot be
// read is a logged error naming its line, and is skipped.
#include <string>
#include <vector>

namespace engine {

class InputReplay {
public:
    enum class Kind { Tap, Drag, Hold, Key, Gone, Slide, Shown, Type, Sweep };
    struct Step {
        int line = 0;
        float delay = 0.0f;
        Kind kind = Kind::Tap;
        std::string path;  // tap, drag, hold, sweep, slide, gone and shown
        std::string to;    // slide: the node the finger is released on
        std::string over;  // slide: the node whose centre is pressed (empty: the node's own)
        bool optional = false;
        float dx = 0.0f, dy = 0.0f;
        float held = 0.0f;  // hold, sweep and slide
        std::string key;   // key
        std::string text;  // type
    };

    // Reads the steps of `text` (errors logged, bad lines skipped).
    static std::vector<Step> Parse(const std::string& text);
    // Reads the file and installs the replay as an input hook; false (with
    // `error`) when the file cannot be read.
    static bool Start(const std::string& file, std::string& error);
    static void StartSteps(std::vector<Step> steps);
    // Steps played so far, and whether every step has been played.
    static int Played();
    static bool Done();
    static void Stop();

private:
    static void Tick();
};

}  // namespace engine
