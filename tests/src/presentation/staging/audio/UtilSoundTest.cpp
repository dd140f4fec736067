// The hero voice helpers name their clips by the hero id of three digits.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "presentation/staging/audio/UtilSound.h"

TEST(UtilSound, HeroVoicesAreNamedByTheHeroIdOfThreeDigits) {
    Util::PlayHeroVoice_8(7);
    Util::PlayHeroVoice_12(1001);
    Util::PlayHeroVoice_1(42);
    Util::PlayHeroVoice_4(3);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "語音 h007_8"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "語音 h1001_12"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "座右銘語音 h042_1"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "死亡語音 3"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "語音 h003_4"));
}
