/*
 * Wraps dlopen and dlsym, turning their failures into a stored message instead of an exception.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) {
        const char* why = dlerror();
        // dlerror may return null, hence the fallback text; its string is copied because later
        // loader calls may overwrite it.
        _error = why ? why : std::string("could not open ") + soname;
    }
}

void* SharedLibrary::FindSymbol(const char* name) {
    if (!_handle) return nullptr;
    // Clears any older loader error, so the message read after a failed dlsym belongs to this
    // lookup.
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        const char* why = dlerror();
        _error = why ? why : std::string("no symbol ") + name;
    }
    return symbol;
}

}  // namespace engine
