/*
 * Maps abyss scenes to layers and works out the hit points a hero brings into an expedition fight.
 * A stored value takes precedence; a hero without one counts as unhurt, at the maximum from
 * BioDataComputer.
 */
#include "data/player/ExpeditionDB.h"

#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/HeroData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

int ExpeditionDB::StageIndex(int sceneID) {
    const int start = Util::IntParameter(e523_AbyssStart);
    const int maxLayer = Util::IntParameter(e520_AbyssMaxLayer);
    const int i = sceneID - start;
    // With a start of 500 and a last layer of 20, scene 503 gives 3, scene 530 is capped to 20 and
    // scene 499 gives -1.
    if (i > maxLayer) return maxLayer;
    if (i < 0) return -1;
    return i;
}

int ExpeditionDB::GetExpedNowHp(const IBioData& hero) const {
    if (ExpedIdionData != nullptr) {
        const auto stored = ExpedIdionData->m_NowHeroHp.find(hero.ID());
        // A stored 0 is returned as it is, so a fallen hero is not mistaken for one without an
        // entry.
        if (stored != ExpedIdionData->m_NowHeroHp.end()) return stored->second;
    }
    return BioDataComputer::GetBioMaxHP(&hero, nullptr, 0);
}

// The cast selects the IBioData overload; without it this method would call itself without end.
int ExpeditionDB::GetExpedNowHp(const HeroData& hero) const { return GetExpedNowHp(static_cast<const IBioData&>(hero)); }

float ExpeditionDB::GetExpedHpPer(const HeroData& hero) const {
    const int maxHp = BioDataComputer::GetBioMaxHP(&hero, nullptr, 0);
    if (maxHp < 1) {
        // A hero without maximum hit points (rows missing) has no share to show.
        engine::Log::Error(engine::Format("GetExpedHpPer: hero {0} has maximum hit points {1}", hero.ID(), maxHp));
        return 0.0f;
    }
    return static_cast<float>(GetExpedNowHp(hero)) / static_cast<float>(maxHp);
}
