// PlayerPrefs.h — the game's persistent key-value store, as game code reaches it.
//
// One store per runtime, in "prefs.sqlite" of the persistent data folder, opened on first use. What was set
// during a frame is durable once that frame has ended (the store flushes in the frame-end phase).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/io/KeyValueStore.h"

namespace engine {

class PlayerPrefsModule final : public RuntimeModule {
public:
    explicit PlayerPrefsModule(Runtime& runtime);
    ~PlayerPrefsModule() override;
    KeyValueStore& Store() { return *_store; }

private:
    Runtime& _runtime;
    std::unique_ptr<KeyValueStore> _store;
    int _hook = 0;
};

struct PlayerPrefs {
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
