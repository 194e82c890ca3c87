/*
 * Fills the currency records by taking each string by value and moving it into its field, so a
 * caller that passes a temporary pays for no extra copy. A record is built from its main values
 * first and then extended through the two chained setters.
 */
#include "toolkit/analytics/CurrencyAnalyticsData.h"

#include <utility>

namespace toolkit {

VirtualCurrencyPaymentData::VirtualCurrencyPaymentData(std::string purchaseId, std::string purchaseType,
                                                       int purchaseAmount, int purchasePrice,
                                                       std::string purchaseCurrency)
    : PurchaseId(std::move(purchaseId)),
      PurchaseType(std::move(purchaseType)),
      PurchaseAmount(purchaseAmount),
      PurchasePrice(purchasePrice),
      PurchaseCurrency(std::move(purchaseCurrency)) {}

CurrencyAccrualData::CurrencyAccrualData(std::string name, int amount, std::string source,
                                         CurrencyAccrualType accrualType)
    : Name(std::move(name)), Amount(amount), Source(std::move(source)), AccrualType(accrualType) {}

// Both optional details start empty. The change is stored as given and not matched against the
// direction: 50 with Outcome stays 50, not -50.
CurrencyAnalyticsData::CurrencyAnalyticsData(std::string place, std::string currencyName, int currencyChangeValue,
                                             int currencyInitialAmount, CurrencyTransactionType transactionType)
    : Place(std::move(place)),
      CurrencyName(std::move(currencyName)),
      CurrencyChangeValue(currencyChangeValue),
      CurrencyInitialAmount(currencyInitialAmount),
      TransactionType(transactionType) {}

CurrencyAnalyticsData& CurrencyAnalyticsData::ForVirtualCurrencyPayment(toolkit::VirtualCurrencyPaymentData data) {
    // A second call replaces the earlier payment detail, and the accrual detail is left as it is,
    // so one record can carry both.
    VirtualCurrencyPaymentData = std::move(data);
    return *this;
}

CurrencyAnalyticsData& CurrencyAnalyticsData::ForCurrencyAccrual(toolkit::CurrencyAccrualData data) {
    CurrencyAccrualData = std::move(data);
    return *this;
}

}  // namespace toolkit
