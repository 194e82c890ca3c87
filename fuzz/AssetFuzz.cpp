// The asset loader on an authored file: the same text as a template (compiled and instantiated under a hidden
// parent, so no component wakes) and as a data asset. Each loads or fails with a ContentError.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const std::string_view text = fuzz::Text(data, size);
    const auto root = fuzz::Scratch() / "assets";
    fuzz::Write(root / "templates/Fuzz.json", text);
    fuzz::Write(root / "resources/Fuzz.json", text);

    engine::Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.GetLogger().SetKeep(false);
    auto& database = runtime.GetModule<engine::AssetDatabase>();
    database.SetRootFolder(root);

    try {
        if (auto* source = database.Load<engine::Template>("templates/Fuzz")) {
            engine::GameObject& hidden = engine::GameObject::Create(runtime, "Hidden");
            hidden.SetActive(false);
            engine::Instantiate(*source, &hidden.GetTransform());
        }
    } catch (const engine::ContentError&) {
    }
    try {
        database.Load("resources/Fuzz");
    } catch (const engine::ContentError&) {
    }
    return 0;
}
