/*
 * Forwards registration to the app, which keeps the app's header out of TestTypes.h.
 */
#include "support/TestTypes.h"

#include "app/AllTypes.h"

namespace engine::testing {

void RegisterAllTypes(TypeRegistry& registry) { app::RegisterAllTypes(registry); }

}  // namespace engine::testing
