// MissingResourceError.h — what an initialiser raises when a resource it needs is not there, and the loader
// that raises it. The error ends the installation, so a broken build fails at start-up, not at first use.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace framework {

class MissingResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The resource at `path` as a T; logs and throws MissingResourceError when there is none (or it is no T).
template <class T>
T& LoadRequiredResource(std::string_view path) {
    if (T* resource = engine::Resources::Load<T>(path)) return *resource;
    std::string message = "Cannot load the resource \"" + std::string(path) + "\" as " +
                          engine::di::TypeName(std::type_index(typeid(T)));
    engine::Debug::LogError(message);
    throw MissingResourceError(message);
}

}  // namespace framework
