// LevelUpEvent.h — "LevelUp": the level and the balances travel in fields of their own.
#pragma once

#include "toolkit/analytics/DesignEventBasic.h"

namespace toolkit {

class LevelUpEvent final : public DesignEventBasic {
public:
    LevelUpEvent() { _eventName = "LevelUp"; }
    LevelUpEvent& SetValues(int level, OrderedStringMap values) {
        Level = level;
        Balance = std::move(values);
        return *this;
    }
    OrderedStringMap Balance;
    int Level = 0;
};

}  // namespace toolkit
