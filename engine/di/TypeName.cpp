/*
 * A type without a registered name is demangled, and if that fails too, the raw type.name() is
 * returned.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/TypeRegistry.h"

namespace engine::di {

std::string TypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(type); info && !info->name.empty())
        return info->name;
    int status = 0;
    // The demangled buffer comes from malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine::di
