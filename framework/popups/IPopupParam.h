// IPopupParam.h — marks the records that open a params popup.
#pragma once

namespace framework {

struct IPopupParam {};

}  // namespace framework
