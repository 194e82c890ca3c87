/*
 * Checks that a currency record keeps its constructor values and that its two optional parts, a
 * payment and an accrual, start empty and are filled in later. Each filling method changes the
 * record it is called on and returns a reference to that record, which is what allows calls to be
 * chained. The parts are independent: adding the second leaves the first in place.
 */
#include "toolkit/analytics/CurrencyAnalyticsData.h"

#include <gtest/gtest.h>

using namespace toolkit;

namespace {

TEST(CurrencyAnalyticsData, OptionalPartsAreSetOnTheSameRecord) {
    CurrencyAnalyticsData record("buy_skin_3", "Coins", 150, 400, CurrencyTransactionType::Outcome);
    EXPECT_EQ(record.Place, "buy_skin_3");
    EXPECT_EQ(record.CurrencyName, "Coins");
    EXPECT_EQ(record.CurrencyChangeValue, 150);
    EXPECT_EQ(record.CurrencyInitialAmount, 400);
    EXPECT_EQ(record.TransactionType, CurrencyTransactionType::Outcome);
    EXPECT_FALSE(record.VirtualCurrencyPaymentData.has_value());
    EXPECT_FALSE(record.CurrencyAccrualData.has_value());

    CurrencyAnalyticsData& paid =
        record.ForVirtualCurrencyPayment(VirtualCurrencyPaymentData("skin_3", "blaster", 1, 150, "Coins"));
    // Addresses are compared, not contents: a method that returned a changed copy would pass the
    // value checks but fail here.
    EXPECT_EQ(&paid, &record);
    ASSERT_TRUE(record.VirtualCurrencyPaymentData.has_value());
    EXPECT_EQ(record.VirtualCurrencyPaymentData->PurchaseId, "skin_3");
    EXPECT_EQ(record.VirtualCurrencyPaymentData->PurchasePrice, 150);
    EXPECT_FALSE(record.CurrencyAccrualData.has_value());

    CurrencyAnalyticsData& earned =
        record.ForCurrencyAccrual(CurrencyAccrualData("alien", 25, "coins_for_alien", CurrencyAccrualType::Earned));
    EXPECT_EQ(&earned, &record);
    ASSERT_TRUE(record.CurrencyAccrualData.has_value());
    EXPECT_EQ(record.CurrencyAccrualData->Source, "coins_for_alien");
    EXPECT_TRUE(record.VirtualCurrencyPaymentData.has_value());

    // A default record has to start at zero with both parts empty, so that a reader can test for a
    // part before using it.
    const CurrencyAnalyticsData empty;
    EXPECT_EQ(empty.CurrencyChangeValue, 0);
    EXPECT_FALSE(empty.VirtualCurrencyPaymentData || empty.CurrencyAccrualData);
}

}  // namespace
