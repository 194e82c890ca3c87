// TypeName.h — readable type names for container messages.
#pragma once

#include <string>
#include <typeindex>

namespace engine::di {

// The registered name ("game::Scanner") when the type registry knows the type, else the demangled C++ name.
std::string TypeName(std::type_index type);

}  // namespace engine::di
