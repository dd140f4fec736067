#pragma once
// A fresh player data model over a temporary data folder: the preferences the
// settings write land there, and nothing is read from the working folder.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "support/TempDir.h"

namespace tztest {

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(m_Dir.Path()); }

    static int Errors(std::string_view needle = {}) {
        return engine::Log::CountCaptured(engine::LogType::Error, needle);
    }
    static int Warnings(std::string_view needle = {}) {
        return engine::Log::CountCaptured(engine::LogType::Warning, needle);
    }

    TempDir m_Dir;
};

}  // namespace tztest
