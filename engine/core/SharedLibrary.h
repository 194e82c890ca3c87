// SharedLibrary.h — a system library opened when a feature first needs it, not at start-up: a run that never
// sends a request or decrypts anything neither maps nor initialises the libraries behind them.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the library by its soname (as "libcurl.so.4"); a library that could not be opened has IsOpen()
    // false and the loader's reason in Error(). Opened libraries stay loaded for the rest of the process.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return _handle != nullptr; }
    const std::string& Error() const { return _error; }

    // The function of that name, or null (with the reason in Error()) when the library lacks it.
    template <class Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
