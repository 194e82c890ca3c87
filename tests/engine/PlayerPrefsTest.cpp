/*
 * Checks that preferences set during a frame can be read from the SQLite file by a second,
 * independent store once one step of the loop has finished.
 */
#include <gtest/gtest.h>

#include "engine/io/KeyValueStore.h"
#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"

TEST(PlayerPrefsTest, ValuesSetInAFrameAreOnDiskWhenItEnds) {
    engine::testing::Harness h;
    engine::PlayerPrefs::SetInt("coins", 12);
    engine::PlayerPrefs::SetString("equippedItems", "[0:1,1:0]");
    h.Step();
    engine::KeyValueStore reader(h.DataFolder() / "prefs.sqlite");
    EXPECT_EQ(reader.GetInt("coins"), 12);
    EXPECT_EQ(reader.GetString("equippedItems"), "[0:1,1:0]");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 7), 7);
}
