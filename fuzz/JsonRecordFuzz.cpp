// The reader of saved records: any text reads as a record, as none, or throws JsonRecordError; a record it reads
// writes back (it holds nothing JSON cannot) and reads back to the same text.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/JsonRecord.h"

namespace {

// Registered by name inside the target below, ahead of Item, whose `kind` field needs those names.
enum class Kind { Blaster, Scanner };

// Save holds this type both directly and inside a vector, so one input can exercise nested records
// and lists of them.
struct Item {
    std::string id;
    bool owned = false;
    int price = 0;
    Kind kind = Kind::Blaster;
    static void Describe(engine::TypeBuilder<Item>& b) {
        b.Name("fuzz::Item").Field("id", &Item::id).Field("owned", &Item::owned).Field("price", &Item::price).Field(
            "kind", &Item::kind);
    }
};

// Spans the value shapes under trial: signed, unsigned and 64-bit integers, both float widths,
// text, flat and nested lists, a nested record and a glm vector. `position` is given a value
// explicitly because glm's default constructor may leave it uninitialised, and the round trip
// needs repeatable values.
struct Save {
    int version = 1;
    unsigned seen = 0;
    long long playtime = 0;
    float progress = 0.0f;
    double score = 0.0;
    std::string name = "player";
    std::vector<int> levels;
    std::vector<Item> items;
    Item featured;
    glm::vec3 position{0.0f};
    std::vector<std::vector<float>> grid;
    static void Describe(engine::TypeBuilder<Save>& b) {
        b.Name("fuzz::Save")
            .Field("version", &Save::version)
            .Field("seen", &Save::seen)
            .Field("playtime", &Save::playtime)
            .Field("progress", &Save::progress)
            .Field("score", &Save::score)
            .Field("name", &Save::name)
            .Field("levels", &Save::levels)
            .Field("items", &Save::items)
            .Field("featured", &Save::featured)
            .Field("position", &Save::position)
            .Field("grid", &Save::grid);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer calls this function many times in one process, and the static limits registration
    // to the first call. The enum goes in before Item, and Item before Save, which contains it.
    static const bool registered = [] {
        fuzz::Setup();
        engine::TypeRegistry::Instance().Enum<Kind>("fuzz::Kind", {{"Blaster", Kind::Blaster}, {"Scanner", Kind::Scanner}});
        engine::TypeRegistry::Instance().Register<Item>();
        engine::TypeRegistry::Instance().Register<Save>();
        return true;
    }();
    (void)registered;
    Save save;
    std::vector<std::string> bad;
    try {
        // What lands in `bad` does not end the run: such a record must still survive the round
        // trip.
        if (!engine::FromJsonOverwrite(fuzz::Text(data, size), save, &bad)) return 0;
    } catch (const engine::JsonRecordError&) {
        return 0;
    }
    std::string text;
    try {
        text = engine::ToJson(save);
    } catch (const engine::JsonRecordError&) {
        // The same exception passes above and fails here: while reading, the input is at fault,
        // but by now the reader has accepted the record.
        fuzz::Broken("a record that was read cannot be written");
    }
    Save again;
    std::vector<std::string> badAgain;
    engine::FromJsonOverwrite(text, again, &badAgain);
    // Text is compared because Save has no equality operator, and one string comparison covers the
    // fields that were written.
    if (!badAgain.empty() || engine::ToJson(again) != text) fuzz::Broken("a written record reads back differently");
    return 0;
}
