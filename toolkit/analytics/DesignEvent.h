// DesignEvent.h — an analytics event: a name and text values in insertion order, beginning with "ab_id" (the
// remote configuration's version). Made through its subclasses; trackers see the subclass they are given.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/utils/OrderedMap.h"

namespace toolkit {

// A value given for a key the event already holds with another value (such as "ab_id").
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DesignEvent {
public:
    virtual ~DesignEvent() = default;

    const OrderedStringMap& Values() const { return *_values; }
    const std::string& EventName() const { return _eventName; }

protected:
    // Starts the values with "ab_id" = the facade's remote-configuration version (empty without a manager).
    DesignEvent();
    DesignEvent(const DesignEvent&) = default;
    DesignEvent& operator=(const DesignEvent&) = default;

    // Overwrites a present key in place, else appends.
    void AddKeyValue(std::string_view key, std::string value) { _values->Set(key, std::move(value)); }

    std::shared_ptr<OrderedStringMap> _values;
    std::string _eventName;

private:
    void AddConfigVersion();
};

}  // namespace toolkit
