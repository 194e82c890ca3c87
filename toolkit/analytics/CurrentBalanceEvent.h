// CurrentBalanceEvent.h — "CurrentBalance": the balances travel in ValuesOfCurrency; Values hold only "ab_id".
#pragma once

#include "toolkit/analytics/DesignEventBasic.h"

namespace toolkit {

class CurrentBalanceEvent final : public DesignEventBasic {
public:
    CurrentBalanceEvent() { _eventName = "CurrentBalance"; }
    CurrentBalanceEvent& SetValues(OrderedStringMap values) {
        ValuesOfCurrency = std::move(values);
        return *this;
    }
    OrderedStringMap ValuesOfCurrency;
};

}  // namespace toolkit
