// The shop catalogue, its prices and chosen skins, and the shop file on the harness's data folder.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "FrameworkTestSupport.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ShopSaver.h"
#include "framework/shop/Skin.h"
#include "support/Harness.h"

using namespace engine;
using framework::ShopData;
using framework::ShopSaver;
using frameworktest::Configure;

namespace {

// Adds nothing to Skin but a distinct type, which is what GetSkin tells apart.
class PrefabLikeSkin final : public framework::Skin {};

// Builds small catalogues from lists of hashes and looks at the shop file directly. ShopSaver's
// static state outlives a test, so it is reset on both sides; within a test, ResetState stands for
// a process restart, because it forgets the memory but leaves the file.
class ShopDataTest : public ::testing::Test {
protected:
    void SetUp() override { ShopSaver::ResetState(); }
    void TearDown() override { ShopSaver::ResetState(); }

    // Categories of skin hashes; kept alive for the test.
    framework::ShopData* Catalogue(const std::vector<std::vector<std::string>>& categories) {
        // Held by pointer, so the address returned here stays valid when a later call makes the
        // vector grow.
        catalogues.push_back(std::make_unique<frameworktest::TestCatalogue>(categories));
        return catalogues.back()->data.get();
    }
    // Refers to the catalogue made last, so Catalogue must have been called first.
    framework::CategoriesInstance& Variable(int index) { return *catalogues.back()->variables[static_cast<std::size_t>(index)]; }
    std::string FileText(std::string_view name = ShopSaver::FileName) {
        return Files::ReadAllText(DataPath::Get() / name).value_or("<none>");
    }
    // Writes behind the saver's back: what ShopSaver holds in memory does not change.
    void WriteFile(const std::string& text) { Files::WriteAllTextAtomic(DataPath::Get() / ShopSaver::FileName, text); }

    engine::testing::Harness h;
    std::vector<std::unique_ptr<frameworktest::TestCatalogue>> catalogues;
};

// With no file, the first item of a category is its default and starts purchased: a1 and b1 are
// true, the other four false. The text is compared whole, so key order and spacing count too.
TEST_F(ShopDataTest, TheFirstRunWritesTheFirstItemOfEachCategoryAsPurchasedInCatalogueOrder) {
    auto data = Catalogue({{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
    data->Load();
    EXPECT_EQ(FileText(),
              R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":false},)"
              R"({"Hash":"a3","IsPurchased":false},{"Hash":"b1","IsPurchased":true},)"
              R"({"Hash":"b2","IsPurchased":false},{"Hash":"b3","IsPurchased":false}]})");
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Info, "[Json Saver] File Exists False"));
    auto& items = data->CategoriesList()[1].Items();
    EXPECT_TRUE(items[0].IsDefault());
    EXPECT_FALSE(items[1].IsDefault());
    EXPECT_TRUE(items[0].IsPurchased());
    EXPECT_FALSE(items[2].IsPurchased());
}

TEST_F(ShopDataTest, APurchaseRewritesTheWholeFileAndTheFileIsReadOncePerProcess) {
    auto data = Catalogue({{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
    data->Load();
    data->Save("a3", true);
    EXPECT_EQ(FileText(),
              R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":false},)"
              R"({"Hash":"a3","IsPurchased":true},{"Hash":"b1","IsPurchased":true},)"
              R"({"Hash":"b2","IsPurchased":false},{"Hash":"b3","IsPurchased":false}]})");
    // Empties the file while the saver still holds its records. If the next Load read it, a3 would
    // lose its purchase.
    WriteFile(R"({"SaveModels":[]})");
    data->Load();
    EXPECT_TRUE(data->CategoriesList()[0].Items()[2].IsPurchased()) << "a second load reads nothing";

    // The next process reads the file back.
    ShopSaver::ResetState();
    // Saving before loading must not touch the file, since its records have not been read yet and
    // would be overwritten. The flag is still kept in memory.
    data->Save("b2", true);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error,
                                       "[ShopDataSaver] -> SetValueByHash: the shop file has not been loaded"));
    EXPECT_TRUE(ShopSaver::GetValueByHash("b2")) << "kept in memory";
    EXPECT_EQ(FileText(), R"({"SaveModels":[]})") << "but not written";
}

TEST_F(ShopDataTest, AnItemAddedAfterTheFileWasWrittenKeepsItsPurchaseAcrossARestart) {
    // Leaves a file with records for a1 and a2 only, so a3 has no record when the larger catalogue
    // loads.
    Catalogue({{"a1", "a2"}})->Load();
    ShopSaver::ResetState();
    auto updated = Catalogue({{"a1", "a2", "a3"}});
    updated->Load();
    // The reference is used again after the second Load, so it relies on Load updating the items
    // in place.
    framework::ItemData& added = updated->CategoriesList()[0].Items()[2];
    EXPECT_FALSE(added.IsPurchased());
    updated->Save("a3", true);
    EXPECT_EQ(FileText(), R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":false},)"
                          R"({"Hash":"a3","IsPurchased":true}]})")
        << "appended after the existing records";
    ShopSaver::ResetState();
    updated->Load();
    EXPECT_TRUE(added.IsPurchased());
}

TEST_F(ShopDataTest, AnUnreadableFileIsKeptAsideBeforeAFreshOneReplacesIt) {
    // Three ways to be unreadable: text that is not JSON, an object without SaveModels, and valid
    // JSON that is not an object.
    for (const std::string& bad : {std::string("{not json"), std::string(R"({"Models":[]})"), std::string("null")}) {
        SCOPED_TRACE(bad);
        ShopSaver::ResetState();
        // Without this, the error line from the previous round would satisfy the check of this
        // one.
        h.Log().Clear();
        WriteFile(bad);
        auto data = Catalogue({{"a1", "a2"}});
        data->Load();
        // The kept copy must hold the rejected text unchanged. Each round replaces the copy of the
        // round before.
        EXPECT_EQ(FileText(ShopSaver::UnreadableFileName), bad);
        EXPECT_EQ(FileText(), R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":false}]})");
        EXPECT_TRUE(frameworktest::HasLine(
            h.Log(), LogLevel::Error,
            "[ShopDataSaver] -> Load: ShopData cannot be read; it is kept as ShopData.unreadable and a new one is written"))
            << frameworktest::ErrorText(h.Log());
    }
}

TEST_F(ShopDataTest, DuplicateHashesAreReportedAndTheFirstFlagWins) {
    // a2 is the second item of one category, so not purchased, and the first of the other, so
    // purchased by default. The file gets both records with their own flags, while a lookup by
    // hash meets the false one first.
    auto data = Catalogue({{"a1", "a2"}, {"a2", "b2"}});
    data->Load();
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "[Shop Data] -> You need to Regenerate Hashes"));
    EXPECT_EQ(FileText(), R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":false},)"
                          R"({"Hash":"a2","IsPurchased":true},{"Hash":"b2","IsPurchased":false}]})")
        << "still one record per item";
    EXPECT_FALSE(ShopSaver::GetValueByHash("a2"));

    // Read back from such a file the first record wins too, and a purchase updates both.
    ShopSaver::ResetState();
    data->Load();
    EXPECT_FALSE(ShopSaver::GetValueByHash("a2"));
    // A purchase goes by hash, so it sets every record with that hash; only the first a2 record
    // actually changes, from false to true.
    data->Save("a2", true);
    EXPECT_EQ(FileText(), R"({"SaveModels":[{"Hash":"a1","IsPurchased":true},{"Hash":"a2","IsPurchased":true},)"
                          R"({"Hash":"a2","IsPurchased":true},{"Hash":"b2","IsPurchased":false}]})");
}

TEST_F(ShopDataTest, PricesGrowByTheStepAndTheCheapestUnlockSkipsCompleteCategories) {
    auto data = Catalogue({{"a1", "a2", "a3", "a4"}, {"b1", "b2"}});
    const ShopData::Categories& a = data->CategoriesList()[0];
    // The argument is the number of items already purchased. The first step adds 100 and the next
    // one 50.
    for (auto [count, price] : {std::pair{0, 100}, {1, 100}, {2, 200}, {3, 250}}) EXPECT_EQ(a.GetPrice(count), price) << count;
    EXPECT_EQ(data->GetMinPriceItem(), 100.0f) << "nothing purchased yet: the price of a count of 0";
    // Load marks the default items as purchased, so both categories go from a count of 0 to 1, and
    // the price is 100 for either.
    data->Load();
    EXPECT_EQ(data->GetMinPriceItem(), 100.0f);
    // This completes b with two of two. a2 then brings a to a count of 2, whose price is 200.
    data->Save("b2", true);
    data->Save("a2", true);
    EXPECT_EQ(a.GetCountPurchasedItemsInCategorie(), 2);
    EXPECT_EQ(data->GetMinPriceItem(), 200.0f) << "b is complete";
    data->Save("a3", true);
    data->Save("a4", true);
    // With every category complete no price is left to compare, and the result is the largest
    // float. Callers should read it as nothing to buy.
    EXPECT_EQ(data->GetMinPriceItem(), 3.4028235e38f);
    // The lookup returns a pointer to the item in the list, not to a copy, and searches its own
    // category only: b1 is not found in a.
    EXPECT_EQ(data->CategoriesList()[0].GetItemByHash("a3"), &data->CategoriesList()[0].Items()[2]);
    EXPECT_EQ(data->CategoriesList()[0].GetItemByHash("b1"), nullptr);
}

TEST_F(ShopDataTest, ChosenSkinsAreStoredUnderTheVariableAndFallBackToTheFirstItem) {
    auto data = Catalogue({{"a1", "a2"}, {"b1", "b2"}});
    framework::CategoriesInstance& chosenA = Variable(0);
    framework::CategoriesInstance& chosenB = Variable(1);
    // The stored hashes must be in place before LoadPreviousSkin. The second one matches no item
    // of its category, so b1 is chosen instead.
    PlayerPrefs::SetString("chosen-0", "a2");
    PlayerPrefs::SetString("chosen-1", "no-such-skin");
    data->LoadPreviousSkin();
    EXPECT_EQ(chosenA.Value()->Hash(), "a2");
    EXPECT_EQ(chosenB.Value()->Hash(), "b1");

    chosenB.SetSaved(true);
    chosenB.SetValue(data->CategoriesList()[1].Items()[1].ItemSkin());
    EXPECT_EQ(PlayerPrefs::GetString("chosen-1"), "b2");
    EXPECT_EQ(ShopSaver::LoadPreviousSkin("chosen-1"), "b2");
    // A null value removes the key rather than storing an empty hash, and a missing key then loads
    // as an empty string.
    chosenB.SetValue(nullptr);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Info, "[CategoriesInstance] Value is Null"));
    EXPECT_FALSE(PlayerPrefs::HasKey("chosen-1"));
    EXPECT_EQ(ShopSaver::LoadPreviousSkin("chosen-1"), "");

    data->SavePreviousSkin();
    EXPECT_EQ(PlayerPrefs::GetString("chosen-0"), "a2");
}

// GetSkin succeeds when the object is of the requested type or derived from it. A plain Skin is
// not a PrefabLikeSkin, so it gives null and logs an error, while a PrefabLikeSkin can also be
// fetched as its base.
TEST_F(ShopDataTest, ASkinOfAnotherKindIsATypeMismatch) {
    framework::Skin plain;
    EXPECT_EQ(plain.GetSkin<PrefabLikeSkin>(), nullptr);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "[Skin]: Type mismatch "));
    PrefabLikeSkin prefab;
    EXPECT_EQ(prefab.GetSkin<PrefabLikeSkin>(), &prefab);
    EXPECT_EQ(prefab.GetSkin<framework::Skin>(), &prefab);
}

TEST_F(ShopDataTest, TheShippedCatalogueHasThreeCategoriesOfUniqueReadableHashes) {
    auto* data = Resources::Load<ShopData>("Framework/Shop/ShopData");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->CategoriesList().size(), 3u);
    std::vector<std::size_t> sizes;
    // Sets drop duplicates, so 18 distinct hashes for 8 + 4 + 6 items prove that none is shared,
    // even across categories. In the same way, three guids prove that each category has its own
    // variable.
    std::set<std::string> hashes;
    std::set<std::string> guids;
    for (const auto& category : data->CategoriesList()) {
        sizes.push_back(category.Items().size());
        EXPECT_EQ(category.GetPrice(1), 100);
        EXPECT_EQ(category.GetPrice(2), 200);
        ASSERT_NE(category.CategoriesValue(), nullptr);
        guids.insert(category.CategoriesValue()->Guid());
        EXPECT_NE(category.TopBarLogo(), nullptr);
        EXPECT_NE(category.TopBarLogoInactive(), nullptr);
        for (const auto& item : category.Items()) {
            hashes.insert(item.Hash());
            EXPECT_NE(item.Image(), nullptr) << item.Hash();
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 4, 6}));
    EXPECT_EQ(hashes.size(), 18u);
    EXPECT_EQ(guids.size(), 3u);
    EXPECT_TRUE(hashes.contains("body-1"));
    EXPECT_EQ(data->CategoriesList()[1].Title(), "Hats");
}

}  // namespace
