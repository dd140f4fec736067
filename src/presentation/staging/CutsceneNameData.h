#pragma once
// The value of "PLAY_CUTSCENE" and "PLAY_CUTSCENE_DELAY": which cutscene the
// cutscene player plays and whether the player may skip it (vocabulary:
// includes nothing of the system, so every layer that asks for a cutscene
// may raise it).
#include <string>
#include <utility>

class CutsceneNameData {
public:
    CutsceneNameData() = default;
    CutsceneNameData(std::string name, bool canSkip) : m_name(std::move(name)), m_canskip(canSkip) {}

    std::string m_name;
    bool m_canskip = false;
};
