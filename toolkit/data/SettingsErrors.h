// SettingsErrors.h — what a toolkit settings reader throws when an asset, or an entry the reader needs, is
// missing or unusable; the message names the asset's path and the field.
#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

class ToolkitSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace toolkit
