// Files.h — whole-file reads and crash-safe writes for saves, settings and caches.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    Files() = delete;

    // The file's bytes; nullopt if it is missing (silently) or unreadable (logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Writes a temporary file beside the target, syncs it, renames it over the target and syncs the folder,
    // so a crash at any point leaves the old content or the new one, never a mix. An existing target keeps its
    // permissions. The temporary file is unnamed until just before the rename where the file system allows it,
    // and its name never repeats; temporaries of the target left by killed writers are removed first. True
    // once the rename is done (a failed folder sync after it is a warning). On failure logs, removes the
    // temporary file and returns false; the target then holds the old content.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);

    // True for a file (following links), false for a folder or nothing.
    static bool Exists(const std::filesystem::path& path);

    // True if a file was removed; false if there was none (silently) or it could not be removed (logged).
    static bool Delete(const std::filesystem::path& path);

    // Test seam: called with the temporary file's path once it is written and synced, before the rename.
    // A hook that throws makes the write fail as above. Pass an empty function to remove it.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);
    // Test seam: called after the rename; a hook that throws stands for a failed folder sync.
    static void SetAfterRenameHook(BeforeRenameHook hook);
};

}  // namespace engine
