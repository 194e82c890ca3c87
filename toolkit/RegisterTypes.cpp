#include "toolkit/RegisterTypes.h"

namespace toolkit {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace toolkit
