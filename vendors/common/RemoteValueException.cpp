/*
 * Builds one log line from the reading class's name, the caught error's text and the requested
 * key.
 */
#include "vendors/common/RemoteValueException.h"

#include "toolkit/utils/TorvexGamesLoger.h"

namespace vendors {

void RemoteValueException::Show(const std::string& className, const std::exception& e, const std::string& id) {
    toolkit::TorvexGamesLoger::DebugLog("[" + className + "] incorrect Id " + e.what() + " id: " + id);
}

}  // namespace vendors
