// CurrencyAnalyticsData.h — one change of an in-game currency, as analytics sees it: where, which currency,
// by how much, from which amount and in which direction, with two optional details.
#pragma once

#include <optional>
#include <string>

namespace toolkit {

enum class CurrencyType { None = 0, Soft = 1, Hard = 2 };
enum class CurrencyTransactionType { Income = 0, Outcome = 1 };
enum class CurrencyAccrualType { Earned = 0 };

// What was bought with the currency.
struct VirtualCurrencyPaymentData {
    VirtualCurrencyPaymentData(std::string purchaseId, std::string purchaseType, int purchaseAmount,
                               int purchasePrice, std::string purchaseCurrency);

    std::string PurchaseId;
    std::string PurchaseType;
    int PurchaseAmount = 0;
    int PurchasePrice = 0;
    std::string PurchaseCurrency;
};

// Where earned currency came from.
struct CurrencyAccrualData {
    CurrencyAccrualData(std::string name, int amount, std::string source, CurrencyAccrualType accrualType);

    std::string Name;
    int Amount = 0;
    std::string Source;
    CurrencyAccrualType AccrualType = CurrencyAccrualType::Earned;
};

struct CurrencyAnalyticsData {
    CurrencyAnalyticsData() = default;
    CurrencyAnalyticsData(std::string place, std::string currencyName, int currencyChangeValue,
                          int currencyInitialAmount, CurrencyTransactionType transactionType);

    // Set the optional detail and hand back this same record, so a record is built in one expression.
    // (The field names repeat the type names, hence the qualified types.)
    CurrencyAnalyticsData& ForVirtualCurrencyPayment(toolkit::VirtualCurrencyPaymentData data);
    CurrencyAnalyticsData& ForCurrencyAccrual(toolkit::CurrencyAccrualData data);

    std::string Place;
    std::string CurrencyName;
    int CurrencyChangeValue = 0;
    int CurrencyInitialAmount = 0;  // before the change
    CurrencyTransactionType TransactionType = CurrencyTransactionType::Income;
    std::optional<toolkit::VirtualCurrencyPaymentData> VirtualCurrencyPaymentData;
    std::optional<toolkit::CurrencyAccrualData> CurrencyAccrualData;
};

}  // namespace toolkit
