/*
 * Checks a wallet that keeps a fractional balance but stores, announces and judges payments in
 * whole coins. The fixture listens on three outlets, the balance event, the refusal event and the
 * analytics hook, and the tests compare them with the stored value. Rounding differs by outlet:
 * the store and the event round half to even, while analytics records truncate. The last two tests
 * do without the fixture and cover the default analytics hook and the rewarded video call.
 */
#include "game/modules/CurrencyManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "support/Harness.h"

using engine::PlayerPrefs;
using game::CurrencyManager;
using toolkit::CurrencyAnalyticsData;
using toolkit::CurrencyTransactionType;

namespace {

// A wallet on a fresh store that records what it announces and reports.
class WalletTest : public ::testing::Test {
protected:
    WalletTest() {
        _changing = CurrencyManager::OnCoinsChanging.Add([this](int coins) { announced.push_back(coins); });
        _refused = CurrencyManager::OnNotEnoughCoins.Add([this] { ++refusals; });
    }
    // The events are static and outlive the fixture, while the handlers capture `this`. Left in
    // place, they would be called on a destroyed object by the next test's wallet.
    ~WalletTest() override {
        CurrencyManager::OnCoinsChanging.Remove(_changing);
        CurrencyManager::OnNotEnoughCoins.Remove(_refused);
    }

    // A wallet woken on a stored balance, with what Initialize announced cleared.
    void StartWith(int storedCoins) {
        // The value must be in the store before Initialize, which replaces the wallet's balance
        // with it. Only the announcements are cleared; a test that reuses the wallet resets
        // records and refusals itself.
        PlayerPrefs::SetInt("coins", storedCoins);
        wallet.Initialize();
        announced.clear();
    }

    engine::testing::Harness h;
    std::vector<CurrencyAnalyticsData> records;
    // Passing a hook here keeps the records in the test instead of sending them to the game's
    // default one.
    CurrencyManager wallet{[this](const CurrencyAnalyticsData& r) { records.push_back(r); }};
    std::vector<int> announced;
    int refusals = 0;

private:
    engine::HandlerId _changing, _refused;
};

TEST_F(WalletTest, InitializeReloadsTheStoredBalanceAndAnnouncesItEvenWhenUnchanged) {
    PlayerPrefs::SetInt("coins", 7);
    wallet.Initialize();
    wallet.Initialize();
    EXPECT_EQ(wallet.coins(), 7);
    EXPECT_EQ(announced, (std::vector<int>{7, 7}));
    EXPECT_TRUE(h.Log().Contains("## CurrencyManager Initialize: 7"));
    // Loading a balance is no transaction, so it is announced but not reported.
    EXPECT_TRUE(records.empty());
}

TEST_F(WalletTest, EarningsStoreTheRunningBalanceRoundedHalfToEven) {
    StartWith(0);
    std::vector<int> stored;
    for (int i = 0; i < 10; ++i) {
        // The wallet adds to the unrounded balance: 2.5 is stored as 2, then 5.0 as 5. Adding to
        // the stored 2 would give 4.5 and store 4.
        wallet.AddCoins(2.5f, "coins_for_alien");
        stored.push_back(PlayerPrefs::GetInt("coins"));
    }
    const std::vector<int> expected{2, 5, 8, 10, 12, 15, 18, 20, 22, 25};
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(wallet.GetUpdatedCoinsValue(), 25);

    // One record per earning: the amount and the balance before it, both truncated.
    ASSERT_EQ(records.size(), 10u);
    // Before the fourth earning the balance is 7.5, so the record says 7 although the store
    // already says 8.
    const int before[] = {0, 2, 5, 7, 10, 12, 15, 17, 20, 22};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Place, "coins_for_alien");
        EXPECT_EQ(records[i].CurrencyName, "Coins");
        EXPECT_EQ(records[i].CurrencyChangeValue, 2);
        EXPECT_EQ(records[i].CurrencyInitialAmount, before[i]) << i;
        EXPECT_EQ(records[i].TransactionType, CurrencyTransactionType::Income);
        EXPECT_FALSE(records[i].VirtualCurrencyPaymentData || records[i].CurrencyAccrualData);
    }
}

TEST_F(WalletTest, AFractionIsDroppedOrRoundedUpWhenTheBalanceIsReloaded) {
    StartWith(0);
    // The store gets 8 for 7.5, and reloading takes that as the new balance, so half a coin is
    // gained. Below, 2.5 is stored as 2 and half a coin is lost.
    wallet.AddCoins(7.5f, "coins_for_alien");
    wallet.Initialize();
    EXPECT_EQ(wallet.coins(), 8);

    StartWith(0);
    wallet.AddCoins(2.5f, "coins_for_alien");
    wallet.Initialize();
    EXPECT_EQ(wallet.coins(), 2);
}

TEST_F(WalletTest, APaymentIsJudgedOnTheRoundedBalance) {
    struct Case {
        float balance;
        bool paid;
        int left;
    };
    // Half to even turns both 99.5 and 100.5 into 100, which covers the price, while 99.4 becomes
    // 99 and is refused. What remains after paying, -0.5, 0.5 or 0, rounds to 0 in each paid case.
    const Case cases[] = {{99.5f, true, 0}, {100.5f, true, 0}, {100.0f, true, 0}, {99.4f, false, 99}, {0.0f, false, 0}};
    for (const auto& c : cases) {
        StartWith(0);
        wallet.AddCoins(c.balance, "setup");
        // The setup earning was itself announced and recorded, and the loop shares one wallet, so
        // leftovers would spoil the counts below.
        announced.clear();
        records.clear();
        refusals = 0;
        PlayerPrefs::SetInt("coins", -1);  // shows whether the payment wrote anything

        int coinsSeenByPreAction = -1;
        const bool paid = wallet.SpendCoins(100, "result_free_item", [&] { coinsSeenByPreAction = wallet.coins(); });

        EXPECT_EQ(paid, c.paid) << c.balance;
        EXPECT_EQ(wallet.coins(), c.left) << c.balance;
        if (c.paid) {
            EXPECT_EQ(coinsSeenByPreAction, 100) << "preAction runs before the balance changes";
            EXPECT_EQ(PlayerPrefs::GetInt("coins"), c.left);
            EXPECT_EQ(announced, std::vector<int>{c.left});
            EXPECT_EQ(refusals, 0);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].Place, "result_free_item");
            EXPECT_EQ(records[0].CurrencyChangeValue, 100);
            // The record truncates where the payment rounds: 99.5 is reported as 99 although it
            // was accepted as 100.
            EXPECT_EQ(records[0].CurrencyInitialAmount, static_cast<int>(c.balance));
            EXPECT_EQ(records[0].TransactionType, CurrencyTransactionType::Outcome);
        } else {
            EXPECT_EQ(coinsSeenByPreAction, -1) << "a refused payment runs no preAction";
            EXPECT_EQ(PlayerPrefs::GetInt("coins"), -1);
            EXPECT_TRUE(announced.empty());
            EXPECT_EQ(refusals, 1);
            EXPECT_TRUE(records.empty());
        }
    }
}

TEST_F(WalletTest, ABalanceBeyond32BitsSaturates) {
    // Floats just below 2^31 are 128 apart, so INT_MAX - 10 already becomes 2^31 in the float
    // balance; reading it as an int has to clamp.
    StartWith(INT_MAX - 10);
    wallet.AddCoins(1000.0f, "coins_for_alien");
    EXPECT_EQ(wallet.coins(), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), INT_MAX);
    // The balance itself is held at the limit, not just the value read from it. Otherwise the
    // payment below would be taken from about 3.0e38 and change nothing.
    wallet.AddCoins(3.0e38f, "coins_for_alien");
    EXPECT_EQ(wallet.coins(), INT_MAX);
    EXPECT_EQ(records.back().CurrencyChangeValue, INT_MAX);
    EXPECT_EQ(records.back().CurrencyInitialAmount, INT_MAX);

    // The float balance holds 2^31 there, so a payment leaves 2^31 minus its amount.
    EXPECT_TRUE(wallet.SpendCoins(2'000'000'000, "buy_skin_3"));
    // 2,147,483,648 - 2,000,000,000 = 147,483,648; all three numbers are exact as floats, so an
    // exact comparison holds.
    EXPECT_EQ(wallet.coins(), 147'483'648);

    // A negative earning is accepted and stops at the lower limit. That limit, -2^31, is exact as
    // a float, so it survives the reload below unchanged.
    wallet.AddCoins(-3.0e38f, "coins_for_alien");
    EXPECT_EQ(wallet.coins(), INT_MIN);
    EXPECT_FALSE(wallet.SpendCoins(1, "buy_skin_3"));
    wallet.Initialize();
    EXPECT_EQ(wallet.coins(), INT_MIN);
}

TEST(WalletModule, RecordsGoToTheGameHookByDefault) {
    engine::testing::Harness h;
    CurrencyManager wallet;
    using Hook = void (*)(const CurrencyAnalyticsData&);
    // target() returns null unless the stored callable is exactly this function pointer type, so a
    // lambda around the same function would fail here too.
    const Hook* hook = wallet.currencyHook().target<Hook>();
    ASSERT_NE(hook, nullptr) << "no hook, or not the game's";
    EXPECT_EQ(*hook, &game::UniversalAdsImplementation::SendCurrencyAnalytics);
    // Runs the real hook once for an income and once for a payment; the fixture's tests never
    // reach it.
    wallet.AddCoins(5.0f, "coins_for_alien");
    EXPECT_TRUE(wallet.SpendCoins(5, "buy_skin_0"));
    EXPECT_EQ(wallet.coins(), 0);
}

TEST(RewardedVideoHook, GrantsTheRewardBeforeReturningAndNeverFails) {
    int completed = 0, failed = 0;
    game::UniversalAdsImplementation::ShowRw("result_free_item", [&] { ++completed; }, [&] { ++failed; });
    // The count is read straight after the call with no frame run, so a callback postponed to a
    // later frame would fail here.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    game::UniversalAdsImplementation::ShowRw("store_skin", nullptr, nullptr);  // nothing to call, nothing breaks
}

}  // namespace
