#include "framework/RegisterTypes.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace framework
