#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/analytics/CurrencyAnalyticsData.h"

namespace toolkit {

void RegisterTypes(engine::TypeRegistry& registry) {
    // Analytics values name enumeration members.
    registry.Enum<CurrencyType>("toolkit::CurrencyType", {{"None", CurrencyType::None},
                                                          {"Soft", CurrencyType::Soft},
                                                          {"Hard", CurrencyType::Hard}});
    registry.Enum<CurrencyTransactionType>("toolkit::CurrencyTransactionType",
                                           {{"Income", CurrencyTransactionType::Income},
                                            {"Outcome", CurrencyTransactionType::Outcome}});
    registry.Enum<CurrencyAccrualType>("toolkit::CurrencyAccrualType", {{"Earned", CurrencyAccrualType::Earned}});
}

}  // namespace toolkit
