// VirtualDisplay.h — the window tests need an X display: without one, a private Xvfb is started for the
// run (it picks a free display number itself) and stopped at the end.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace engine::backend {
class SdlGlBackend;
}

namespace engine::testing {

class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // Empty when a display is there; otherwise why not (tests skip with it).
    static const std::string& Problem();
    // One hidden 540 x 960 window shared by the tests (made on first use); null when it cannot open.
    static backend::SdlGlBackend* Window();
};

}  // namespace engine::testing

// Skips the test, saying why, when there is no display to draw on.
#define REQUIRE_WINDOW()                                                                     \
    do {                                                                                     \
        if (!::engine::testing::VirtualDisplay::Window())                                    \
            GTEST_SKIP() << "no display for the window tests: " << ::engine::testing::VirtualDisplay::Problem(); \
    } while (0)
