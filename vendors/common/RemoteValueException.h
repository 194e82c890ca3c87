// RemoteValueException.h — reports a vendor read of a remote value that failed, to the toolkit logger.
#pragma once

#include <exception>
#include <string>

namespace vendors {

class RemoteValueException {
public:
    RemoteValueException() = delete;

    // "[className] incorrect Id <the error's message> id: <id>".
    static void Show(const std::string& className, const std::exception& e, const std::string& id);
};

}  // namespace vendors
