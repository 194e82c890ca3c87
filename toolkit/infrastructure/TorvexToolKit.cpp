#include "toolkit/infrastructure/TorvexToolKit.h"

#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

TorvexToolKit& TorvexToolKit::Instance() { return ToolkitRuntime::Current().Get<TorvexToolKit>(); }

bool TorvexToolKit::IsAllSdkReady() const {
    for (const auto& check : _readyChecks)
        if (!check || !check->IsReady()) return false;
    return true;
}

}  // namespace toolkit
