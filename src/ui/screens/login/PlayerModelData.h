#pragma once
// PlayerModelData: one player-character look (gender 0 female or 1 male,
// face, eye colour, hair style, hair colour), as the creation screen hands it
// to the creation scene with "EVENT_CREATE_PLAYER". Header only: the screen
// and the scene controller share it.
#include <cstdint>

class PlayerModelData {
public:
    PlayerModelData() = default;
    PlayerModelData(std::int32_t gender, std::int32_t faceStyle, std::int32_t faceColorStyle, std::int32_t hairStyle,
                    std::int32_t hairColorStyle)
        : m_Gender(gender),
          m_FaceStyle(faceStyle),
          m_FaceColorStyle(faceColorStyle),
          m_HairStyle(hairStyle),
          m_HairColorStyle(hairColorStyle) {}

    std::int32_t m_Gender = 0;
    std::int32_t m_FaceStyle = 0;
    std::int32_t m_FaceColorStyle = 0;
    std::int32_t m_HairStyle = 0;
    std::int32_t m_HairColorStyle = 0;
};
