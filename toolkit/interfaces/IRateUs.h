// IRateUs.h — the store's native review.
#pragma once

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IRateUs : public virtual IToolkitObject {
public:
    virtual void ShowRateUS() = 0;
};

}  // namespace toolkit
