#include "game/handlers/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// The keys whose malformed text this run has reported. The store belongs to the runtime, and so does this:
// a broken value is logged once per run, not at every read.
struct MalformedListReports final : engine::RuntimeModule {
    explicit MalformedListReports(engine::Runtime&) {}
    std::unordered_set<std::string> keys;
};

template <class Number>
void AppendNumber(std::string& text, Number value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Count(int stored) { return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1); }

}  // namespace

SaveManager& SaveManager::Instance() {
    static SaveManager instance;
    return instance;
}

// The store may hold anything (a damaged or edited file), so every count and index is brought into range as it
// is read: never negative, and one below the largest int, so the next count (+ 1) cannot overflow.
int SaveManager::GetOpeningItemIndex() const { return Count(PlayerPrefs::GetInt(_saveNameOpeningItemIndex)); }
void SaveManager::SaveOpeningItemIndex(int data) { PlayerPrefs::SetInt(_saveNameOpeningItemIndex, data); }
int SaveManager::GetLevelsCompleted() const { return Count(PlayerPrefs::GetInt(_saveNameLevelsCompleted)); }
void SaveManager::SaveLevelsCompleted(int data) { PlayerPrefs::SetInt(_saveNameLevelsCompleted, data); }
// The wallet saturates its balance at the 32-bit limits itself, a negative one included.
int SaveManager::GetCoins() const { return PlayerPrefs::GetInt(_saveNameCoins); }
void SaveManager::SaveCoins(int data) { PlayerPrefs::SetInt(_saveNameCoins, data); }
int SaveManager::GetTutorialStage() const { return Count(PlayerPrefs::GetInt(_saveNameTutorialStage)); }
void SaveManager::SaveTutorialStage(int data) { PlayerPrefs::SetInt(_saveNameTutorialStage, data); }
float SaveManager::GetItemOpeningProgress() const {
    const float progress = PlayerPrefs::GetFloat(_saveNameItemOpeningProgress);
    return std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
}
void SaveManager::SaveItemOpeningProgress(float data) { PlayerPrefs::SetFloat(_saveNameItemOpeningProgress, data); }

void SaveManager::SaveEquippedItems(std::span<const int> data) {
    PlayerPrefs::SetString(_saveNameEquippedItems, CompressString(data));
}

std::optional<std::vector<int>> SaveManager::GetEquippedItems() const { return ReadList(_saveNameEquippedItems); }

void SaveManager::SaveBoughtItems(std::span<const int> data, int pageNumber) {
    PlayerPrefs::SetString(BoughtItemsKey(pageNumber), CompressString(data));
}

std::optional<std::vector<int>> SaveManager::GetBoughtItems(int pageNumber) const {
    return ReadList(BoughtItemsKey(pageNumber));
}

void SaveManager::SaveRVProgress(int data, int pageNumber, int productId) {
    PlayerPrefs::SetInt(_saveNameRVProgress + std::to_string(pageNumber) + "_" + std::to_string(productId), data);
}

int SaveManager::GetRVProgress(int pageNumber, int productId) const {
    return Count(PlayerPrefs::GetInt(_saveNameRVProgress + std::to_string(pageNumber) + "_" + std::to_string(productId)));
}

std::string SaveManager::BoughtItemsKey(int pageNumber) const {
    return _saveNameBoughtItems + std::to_string(pageNumber);
}

std::optional<std::vector<int>> SaveManager::ReadList(const std::string& key) const {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;  // never saved
    auto values = DecompressString(text);
    if (!values && engine::Runtime::Current().GetModule<MalformedListReports>().keys.insert(key).second) {
        constexpr std::size_t kShown = 80;
        engine::Debug::LogWarning("[SaveManager] \"" + key + "\" does not hold list text, read as none: \"" +
                                  text.substr(0, kShown) + (text.size() > kShown ? "...\"" : "\""));
    }
    return values;
}

std::string SaveManager::CompressString(std::span<const int> data) {
    std::string text = "[";
    text.reserve(2 + data.size() * 6);
    for (std::size_t i = 0; i < data.size(); ++i) {
        AppendNumber(text, i);
        text += ':';
        AppendNumber(text, data[i]);
        text += ',';
    }
    text.back() = ']';  // the last "," closes the list; an empty array leaves "]" alone
    return text;
}

std::optional<std::vector<int>> SaveManager::DecompressString(std::string_view str) {
    // The written form: "[" then index ":" value pairs joined by "," then "]", and nothing else.
    if (str.empty() || str.front() != '[') return std::nullopt;
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::count(str.begin(), str.end(), ':')));
    const char* p = str.data() + 1;
    const char* const end = str.data() + str.size();
    while (true) {
        const char* index = p;
        while (p != end && IsDigit(*p)) ++p;
        if (p == index || p == end || *p != ':') return std::nullopt;
        int value = 0;
        auto [next, ec] = std::from_chars(p + 1, end, value);
        if (ec != std::errc{}) return std::nullopt;  // no number, or one beyond 32 bits
        values.push_back(value);
        p = next;
        if (p == end) return std::nullopt;
        if (*p == ']') {
            if (p + 1 != end) return std::nullopt;
            return values;
        }
        if (*p != ',') return std::nullopt;
        ++p;
    }
}

}  // namespace game
