/*
 * Forwards the static preference calls to the store owned by the current runtime's module, which
 * flushes that store from a frame-end hook and saves it once more on destruction.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/io/DataPath.h"

namespace engine {

PlayerPrefsModule::PlayerPrefsModule(Runtime& runtime)
    : _runtime(runtime), _store(std::make_unique<KeyValueStore>(DataPath::Get() / "prefs.sqlite")) {
    _hook = runtime.AddPhaseHook(FramePhase::FrameEnd, [this] { _store->EndFrame(); });
}

PlayerPrefsModule::~PlayerPrefsModule() {
    // Unhook first: the callback captures this and uses _store, so it must not run once either is
    // gone. Save then picks up changes made after the last frame end.
    _runtime.RemovePhaseHook(_hook);
    _store->Save();
}

namespace {
// Looked up on each call rather than cached, so a call reaches the store of whichever runtime is
// current.
KeyValueStore& S() { return Runtime::Current().GetModule<PlayerPrefsModule>().Store(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return S().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { S().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return S().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { S().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    return S().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, const std::string& value) { S().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return S().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { S().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { S().DeleteAll(); }
void PlayerPrefs::Save() { S().Save(); }

}  // namespace engine
