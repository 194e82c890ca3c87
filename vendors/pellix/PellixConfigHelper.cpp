#include "vendors/pellix/PellixConfigHelper.h"

namespace vendors {

void PellixConfigHelper::UpdateConfig() {
    // Vendor step: read the SDK's configuration into _jObject.
}

}  // namespace vendors
