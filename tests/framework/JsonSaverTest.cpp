/*
 * Saves small described records through JsonSaver into the harness's data folder, then checks the
 * bytes on disk, the loaded values and the log lines. The record types have to be in the type
 * registry before a save or a load, which the fixture's SetUp sees to. Failures are produced by
 * throwing from the hooks around the file rename or by writing bad text directly. A failed save
 * must leave the previous record as it was, and a failed load must give an empty result instead of
 * throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/io/Files.h"
#include "framework/utils/JsonSaver.h"
#include "support/Harness.h"

using namespace engine;
using framework::JsonSaver;
using frameworktest::HasLine;

namespace {

struct SaveModel {
    std::string Hash;
    bool IsPurchased = false;
    static void Describe(TypeBuilder<SaveModel>& b) {
        // The registered field names are the JSON keys, and their order is the order in the file,
        // which the round-trip test compares character by character.
        b.Name("jsonsavertest::SaveModel").Field("Hash", &SaveModel::Hash).Field("IsPurchased", &SaveModel::IsPurchased);
    }
};
struct SaveFile {
    std::vector<SaveModel> SaveModels;
    static void Describe(TypeBuilder<SaveFile>& b) { b.Name("jsonsavertest::SaveFile").Field("SaveModels", &SaveFile::SaveModels); }
};
struct Progress {
    float fill = 0.0f;
    static void Describe(TypeBuilder<Progress>& b) { b.Name("jsonsavertest::Progress").Field("fill", &Progress::fill); }
};

class JsonSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test while the registry is shared by all of them, so registering
        // the same type again has to be harmless.
        TypeRegistry::Instance().Register<SaveModel>();
        TypeRegistry::Instance().Register<SaveFile>();
        TypeRegistry::Instance().Register<Progress>();
    }
    void TearDown() override {
        // The hooks are global and would outlive the test. Clearing them here also covers a test
        // that a fatal assertion ends early; otherwise the next save would still throw.
        Files::SetBeforeRenameHook({});
        Files::SetAfterRenameHook({});
    }

    // The marker keeps a missing file apart from an empty one.
    std::string Read(const std::string& name) { return Files::ReadAllText(h.DataFolder() / name).value_or("<none>"); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next load.
    void Write(const std::string& name, const std::string& text) { std::ofstream(h.DataFolder() / name) << text; }
    static SaveFile Record(std::string hash, bool purchased) { return SaveFile{{SaveModel{std::move(hash), purchased}}}; }

    engine::testing::Harness h;
};

TEST_F(JsonSaverTest, ARecordRoundTripsAsCompactJsonAndASecondSaveReplacesTheFirst) {
    ASSERT_TRUE(JsonSaver::Save("ShopData", Record("a1", true)));
    ASSERT_TRUE(JsonSaver::Save("ShopData", Record("b2", false)));
    EXPECT_EQ(Read("ShopData"), R"({"SaveModels":[{"Hash":"b2","IsPurchased":false}]})");
    auto loaded = JsonSaver::Load<SaveFile>("ShopData");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->SaveModels.size(), 1u);
    EXPECT_EQ(loaded->SaveModels[0].Hash, "b2");
    EXPECT_FALSE(loaded->SaveModels[0].IsPurchased);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(JsonSaverTest, AFileNeverSavedIsInformationNotAnError) {
    EXPECT_FALSE(JsonSaver::Load<SaveFile>("Nothing"));
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Info, "[Json Saver] File Exists False"));
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(JsonSaverTest, NamesThatLeaveTheDataFolderAreRefused) {
    // The folder exists, so "sub/File" can only be refused for its name and not because there is
    // nowhere to write.
    std::filesystem::create_directories(h.DataFolder() / "sub");
    // Besides paths with either kind of slash, the list has the empty name, the single dot and
    // "a..b", which is refused for its two dots although it would stay in the folder.
    for (const char* name : {"../Escape", "sub/File", "sub\\File", "..", "", ".", "a..b"}) {
        SCOPED_TRACE(name);
        h.Log().Clear();
        EXPECT_FALSE(JsonSaver::Save(name, Record("x", true)));
        EXPECT_FALSE(JsonSaver::Load<SaveFile>(name));
        EXPECT_FALSE(JsonSaver::Delete(name));
        // One error each from Save, Load and Delete. The log is cleared for each name, so the
        // count does not add up over the loop.
        EXPECT_EQ(h.Log().Errors().size(), 3u);
        EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "[Json Saver] "));
    }
    EXPECT_FALSE(std::filesystem::exists(h.DataFolder().parent_path() / "Escape"));
    EXPECT_FALSE(std::filesystem::exists(h.DataFolder() / "sub/File"));
}

// A write that fails before its rename keeps the previous record whole.
TEST_F(JsonSaverTest, ATornWriteKeepsThePreviousRecord) {
    ASSERT_TRUE(JsonSaver::Save("ShopData", Record("kept", true)));
    const std::string before = Read("ShopData");
    // Throws at the last moment before the new file would take the old one's place.
    Files::SetBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("power cut"); });
    EXPECT_FALSE(JsonSaver::Save("ShopData", Record("lost", false)));
    Files::SetBeforeRenameHook({});

    EXPECT_EQ(Read("ShopData"), before);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "[Json Saver] "));
    auto loaded = JsonSaver::Load<SaveFile>("ShopData");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SaveModels.at(0).Hash, "kept");
    // The failed save must also clean up: nothing but the record itself may remain in the data
    // folder.
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(h.DataFolder()))
        if (entry.path().filename() != "ShopData") leftovers.push_back(entry.path().filename().string());
    EXPECT_TRUE(leftovers.empty());
}

// Once the rename is done the record is saved; a folder sync that fails after it is only a warning.
TEST_F(JsonSaverTest, ASaveWhoseFolderSyncFailsIsStillASave) {
    ASSERT_TRUE(JsonSaver::Save("ShopData", Record("old", true)));
    // Now the new file is already in place, so the throw comes too late to undo the save, which
    // must report success.
    Files::SetAfterRenameHook([](const std::filesystem::path&) { throw std::runtime_error("fsync failed"); });
    EXPECT_TRUE(JsonSaver::Save("ShopData", Record("new", false)));
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
    EXPECT_FALSE(h.Log().Contains("the previous record is kept"));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "could not sync its folder"));
    EXPECT_EQ(JsonSaver::Load<SaveFile>("ShopData")->SaveModels.at(0).Hash, "new");
}

TEST_F(JsonSaverTest, TextThatIsNotTheRecordIsLoggedAndGivesNothing) {
    // Cut-off text, an array in place of an object, a number beyond the range of a double (about
    // 1.8e308) alone and inside a field, and null. All give no record; for null the log is not
    // checked.
    for (const char* text : {"{\"SaveModels\": [", "[1, 2]", "1e400", R"({"SaveModels": 1e400})", "null"}) {
        SCOPED_TRACE(text);
        h.Log().Clear();
        Write("ShopData", text);
        EXPECT_FALSE(JsonSaver::Load<SaveFile>("ShopData"));
        if (std::string(text) != "null") {
            ASSERT_EQ(h.Log().Errors().size(), 1u);
            EXPECT_EQ(h.Log().Errors()[0].text.rfind("[Json Saver] ", 0), 0u) << h.Log().Errors()[0].text;
        }
    }
}

// A damaged field costs that field, not the record.
TEST_F(JsonSaverTest, AFieldThatDoesNotReadKeepsItsDefaultAndTheRestLoads) {
    Write("ShopData", R"({"SaveModels": [{"Hash": 5, "IsPurchased": true}]})");
    auto loaded = JsonSaver::Load<SaveFile>("ShopData");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->SaveModels.size(), 1u);
    // The number 5 is not converted to text. The field keeps the value a fresh SaveModel has, and
    // the error names its place in the file, index 0 included.
    EXPECT_EQ(loaded->SaveModels[0].Hash, SaveModel{}.Hash);
    EXPECT_TRUE(loaded->SaveModels[0].IsPurchased);
    ASSERT_EQ(h.Log().Errors().size(), 1u);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "[Json Saver] <json>: /SaveModels/0/Hash: expected a string"));
}

TEST_F(JsonSaverTest, ARecordWithANonFiniteFloatIsNotSavedAndThePreviousOneIsKept) {
    // 0.5 is exact in binary, so the value read back can be compared without a tolerance.
    ASSERT_TRUE(JsonSaver::Save("Progress", Progress{0.5f}));
    const std::string before = Read("Progress");
    // JSON has no way to write infinity, so the save is refused before the file is touched.
    EXPECT_FALSE(JsonSaver::Save("Progress", Progress{std::numeric_limits<float>::infinity()}));
    EXPECT_EQ(Read("Progress"), before);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "[Json Saver] Cannot save 'Progress': <json>: /fill: inf is not a finite number"));
    EXPECT_EQ(JsonSaver::Load<Progress>("Progress")->fill, 0.5f);
}

TEST_F(JsonSaverTest, DeleteRemovesTheFile) {
    ASSERT_TRUE(JsonSaver::Save("ShopData", Record("a", true)));
    EXPECT_TRUE(JsonSaver::Delete("ShopData"));
    // The file is already gone, so the second call reports false.
    EXPECT_FALSE(JsonSaver::Delete("ShopData"));
    EXPECT_FALSE(JsonSaver::Load<SaveFile>("ShopData"));
}

}  // namespace
