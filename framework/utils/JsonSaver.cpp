/*
 * Holds the file side of the record store, apart from the templates that convert to and from JSON.
 * Save, Load and Delete pass their name through PathOf first, so a refused name never reaches the
 * file system. The helpers log failures and report them as false or an empty optional.
 */
#include "framework/utils/JsonSaver.h"

#include "engine/io/DataPath.h"
#include "engine/io/Files.h"

namespace framework {

std::optional<std::filesystem::path> JsonSaver::PathOf(std::string_view filename) {
    // Both kinds of slash are refused on every platform, and ".." anywhere in the name, so "a..b"
    // is refused too.
    bool leavesFolder = filename.find_first_of("/\\") != std::string_view::npos ||
                        filename.find("..") != std::string_view::npos;
    if (filename.empty() || filename == "." || leavesFolder) {
        engine::Debug::LogError(std::string(Tag) + "Refused the file name '" + std::string(filename) +
                                "': it must be a plain name, without a folder or \"..\"");
        return std::nullopt;
    }
    return engine::DataPath::Get() / filename;
}

bool JsonSaver::WriteText(const std::filesystem::path& path, std::string_view text) {
    if (engine::Files::WriteAllTextAtomic(path, text)) return true;
    engine::Debug::LogError(std::string(Tag) + "Cannot write '" + path.filename().string() + "'; the previous record is kept");
    return false;
}

// Save calls this when the conversion to JSON throws, which is before the file has been touched.
void JsonSaver::ReportUnwritable(const std::filesystem::path& path, std::string_view error) {
    engine::Debug::LogError(std::string(Tag) + "Cannot save '" + path.filename().string() + "': " + std::string(error) +
                            "; the previous record is kept");
}

std::optional<std::string> JsonSaver::ReadText(const std::filesystem::path& path) {
    if (!engine::Files::Exists(path)) {
        engine::Debug::Log(std::string(Tag) + "File Exists False");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) engine::Debug::LogError(std::string(Tag) + "Cannot read '" + path.filename().string() + "'");
    return text;
}

bool JsonSaver::Delete(std::string_view filename) {
    auto path = PathOf(filename);
    // A refused name stops here, already logged by PathOf.
    return path && engine::Files::Delete(*path);
}

}  // namespace framework
