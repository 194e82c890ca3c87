#include "vendors/RegisterTypes.h"

namespace vendors {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace vendors
