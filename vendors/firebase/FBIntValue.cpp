#include "vendors/firebase/FBIntValue.h"

#include <exception>

#include "vendors/common/RemoteValueException.h"

namespace vendors {

int FBIntValue::GetIntValue(const std::string& id) {
    if (_read) return _read(id);
    // Vendor step: the vendor's integer value for `id`.
    return 0;
}

int FBIntValue::TryGetInt(const std::string& id, int defaultValue) {
    try {
        return GetIntValue(id);
    } catch (const std::exception& e) {
        RemoteValueException::Show("FBIntValue", e, id);
        return defaultValue;
    }
}

}  // namespace vendors
