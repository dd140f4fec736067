#pragma once
// The progress of one altar board.
#include <array>

class PuzzleData {
public:
    static constexpr int PIECE_COUNT = 16;

    int m_GroupID = 0;                              // the board
    std::array<int, PIECE_COUNT> m_MissionIDs{};    // one id per piece
    int m_Times = 0;                                // how often the board was completed
};
