// IReadyCheck.h — a manager that is ready once its implementation is installed.
#pragma once

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IReadyCheck : public virtual IToolkitObject {
public:
    virtual bool IsReady() const = 0;
};

}  // namespace toolkit
