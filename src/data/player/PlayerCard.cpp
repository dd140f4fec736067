/*
 * Merges another card into this one through a temporary copy.
 */
#include "data/player/PlayerCard.h"

#include <utility>

void PlayerCard::CopyCardFrom(const PlayerCard& card) {
    PlayerCard copy = card;
    // Own entries go in front: own {1, 2} and the card's {3} give {1, 2, 3}.
    copy.m_AbilityBuff.insert(copy.m_AbilityBuff.begin(), m_AbilityBuff.begin(), m_AbilityBuff.end());
    copy.m_CharacterRefineBuff.insert(copy.m_CharacterRefineBuff.begin(), m_CharacterRefineBuff.begin(),
                                      m_CharacterRefineBuff.end());
    *this = std::move(copy);
}
