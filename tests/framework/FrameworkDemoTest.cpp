// The shipped framework demo, played by taps: the menu, the in-level screen, a win with the bonus wheel, a loss,
// the skin shop with its preview, and what the start components keep for the next run.
#include <gtest/gtest.h>

#include "FrameworkDemoSupport.h"
#include "FrameworkTestSupport.h"

using namespace engine;

namespace frameworktest {
namespace {

TEST_F(FrameworkDemo, ItStartsOnTheMenuWithoutErrors) {
    Start();
    EXPECT_EQ(State(), "MenuState");
    EXPECT_TRUE(h.Log().Errors().empty()) << ErrorText(h.Log());
}

}  // namespace
}  // namespace frameworktest
