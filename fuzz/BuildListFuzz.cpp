// The build list (build.json): any text gives a list of scenes and a first scene from it, or none, logged.
#include <algorithm>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const auto root = fuzz::Scratch() / "build";
    fuzz::Write(root / "build.json", fuzz::Text(data, size));
    engine::Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.GetLogger().SetKeep(false);
    runtime.GetModule<engine::AssetDatabase>().SetRootFolder(root);
    auto& scenes = runtime.GetModule<engine::SceneManager>();
    const auto& list = scenes.BuildScenes();
    const std::string& first = scenes.FirstScene();
    if (!first.empty() && std::find(list.begin(), list.end(), first) == list.end())
        fuzz::Broken("the first scene is not in the build");
    if (!first.empty() && scenes.BuildIndexOf(first) < 0) fuzz::Broken("the first scene has no build index");
    return 0;
}
