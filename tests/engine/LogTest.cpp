#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"

using engine::Logger;
using engine::LogLevel;
using engine::Runtime;

// A running game's log stays the same size however long it runs; listeners (the HUD's mirror) and stderr
// still see every line, and the newest lines are kept.
TEST(LogTest, ARunningGameKeepsOnlyItsLatestLines) {
    Runtime runtime;
    Logger& log = runtime.GetLogger();
    log.SetEcho(false);
    int heard = 0;
    const int id = log.AddListener([&](LogLevel, const std::string&) { ++heard; });
    constexpr int lines = 10000;
    std::size_t most = 0;
    for (int i = 0; i < lines; ++i) {
        engine::Debug::Log("line " + std::to_string(i));
        most = std::max(most, log.Entries().size());
    }
    log.RemoveListener(id);
    EXPECT_EQ(heard, lines);
    EXPECT_LE(most, 2 * Runtime::KeptLogLines);
    ASSERT_GE(log.Entries().size(), Runtime::KeptLogLines);
    EXPECT_EQ(log.Entries().back().text, "line " + std::to_string(lines - 1));
    EXPECT_EQ(log.Entries()[log.Entries().size() - Runtime::KeptLogLines].text,
              "line " + std::to_string(lines - static_cast<int>(Runtime::KeptLogLines)));

    Logger all;  // what tests capture with: everything
    all.SetEcho(false);
    for (int i = 0; i < 1000; ++i) all.Write(LogLevel::Info, "x");
    EXPECT_EQ(all.Entries().size(), 1000u);
}
