// IRemoteConfigValue.h — a vendor value record that takes its local default.
#pragma once

#include <any>
#include <string>

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IRemoteConfigValue : public virtual IToolkitObject {
public:
    virtual void SetDefaultValue(const std::string& id, std::any defValue) = 0;
};

}  // namespace toolkit
