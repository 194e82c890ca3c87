// JsonSaver.h — one record per named file in the persistent data folder, as compact JSON text.
//
// The name is a plain file name (no folder, no ".."), used as it is. Save replaces the file atomically, so a
// crash or a failed write leaves the previous record; so does a record JSON cannot hold (an infinite or NaN
// float). Load gives nothing for a missing file (logged as information), an unreadable one or text that is not
// such a record (logged as errors); a field of the record that does not read keeps its default, logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"

namespace framework {

class JsonSaver {
public:
    JsonSaver() = delete;

    static constexpr std::string_view Tag = "[Json Saver] ";

    // True when written; false, logged, when the name is refused or the write failed.
    template <class T>
    static bool Save(std::string_view filename, const T& obj) {
        auto path = PathOf(filename);
        if (!path) return false;
        std::string text;
        try {
            text = engine::ToJson(obj);
        } catch (const engine::JsonRecordError& e) {
            ReportUnwritable(*path, e.what());
            return false;
        }
        return WriteText(*path, text);
    }

    template <class T>
    static std::optional<T> Load(std::string_view filename) {
        auto path = PathOf(filename);
        if (!path) return std::nullopt;
        std::optional<std::string> text = ReadText(*path);
        if (!text) return std::nullopt;
        T record{};
        std::vector<std::string> badFields;
        try {
            if (!engine::FromJsonOverwrite(*text, record, &badFields)) return std::nullopt;  // the text "null"
        } catch (const engine::JsonRecordError& e) {
            engine::Debug::LogError(std::string(Tag) + e.what());
            return std::nullopt;
        }
        for (const std::string& message : badFields)
            engine::Debug::LogError(std::string(Tag) + message + "; the field keeps its default");
        return record;
    }

    // False when there was no such file (or the name is refused).
    static bool Delete(std::string_view filename);

private:
    // The file in the data folder; nothing, logged, for a name that is empty or would leave the folder.
    static std::optional<std::filesystem::path> PathOf(std::string_view filename);
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    static void ReportUnwritable(const std::filesystem::path& path, std::string_view error);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

}  // namespace framework
