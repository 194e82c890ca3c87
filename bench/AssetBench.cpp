// Scene and template loading: a 1,000-object scene read from JSON and made live.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// The component carried by the benchmark's objects. It has a number, a string, a vector and a
// reference, so a load has to convert each of these kinds and resolve links between objects. The
// names given in Describe are the keys used in the JSON below and must stay equal to them.
class Walker : public Behaviour {
public:
    float _speed = 0;
    std::string _label;
    glm::vec3 _home{0};
    Ref<GameObject> _next;
    static void Describe(TypeBuilder<Walker>& b) {
        b.Name("bench::Walker")
            .Field("_speed", &Walker::_speed)
            .Field("_label", &Walker::_label)
            .Field("_home", &Walker::_home)
            .Field("_next", &Walker::_next);
    }

protected:
    // Gives each component a small piece of work on waking, so the timed loads include a real
    // Awake call.
    void Awake() override { _speed += 1; }
};

// 100 template instances of 5 objects and 100 plain roots of 5 objects: 1,000 objects, each with a
// component whose reference points at the next root (forward) or back at the first.
class SceneFolder {
public:
    SceneFolder() {
        // The process id keeps two benchmark runs at the same time out of each other's folder.
        _root = std::filesystem::temp_directory_path() / ("alienhunt-bench-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "scenes");
        std::filesystem::create_directories(_root / "resources");
        Write("build.json", R"({ "scenes": ["Big"] })");
        // The references here use ids inside the template: the root points at leg3 and the legs
        // form a ring, leg3 leading back to leg0. Most of them name an object written later in the
        // file.
        Write("resources/Crawler.json", R"({ "root": { "name": "Crawler", "components": [
            { "type": "bench::Walker", "_speed": 1, "_label": "body", "_next": { "ref": "leg3" } } ],
            "children": [
              { "id": "leg0", "name": "Leg0", "components": [ { "type": "bench::Walker", "_next": { "ref": "leg1" } } ] },
              { "id": "leg1", "name": "Leg1", "components": [ { "type": "bench::Walker", "_next": { "ref": "leg2" } } ] },
              { "id": "leg2", "name": "Leg2", "components": [ { "type": "bench::Walker", "_next": { "ref": "leg3" } } ] },
              { "id": "leg3", "name": "Leg3", "components": [ { "type": "bench::Walker", "_next": { "ref": "leg0" } } ] } ] } })");
        std::string scene = R"({ "objects": [)";
        auto add = [&scene](std::initializer_list<std::string_view> parts) {
            for (auto p : parts) scene.append(p);
        };
        for (int i = 0; i < 200; ++i) {
            std::string id = "o", next = "o";
            id += std::to_string(i);
            // The roots form a ring: o0 points at o1, which comes later in the file, and o199
            // wraps round to o0.
            next += std::to_string((i + 1) % 200);
            const std::string x = std::to_string(i), z = std::to_string(-i);
            if (i) scene += ",\n";
            // Even numbers become template instances that override two Walker fields; odd ones are
            // written out in full with four children.
            if (i % 2 == 0) {
                add({R"({ "id": ")", id, R"(", "template": "Crawler", "position": [)", x, ", 0, ", z,
                     R"(], "overrides": { "bench::Walker": { "_speed": 3, "_next": { "ref": ")", next, R"(" } } } })"});
                continue;
            }
            add({R"({ "id": ")", id, R"(", "name": "Plain", "position": [)", x, ", 0, ", z,
                 R"(], "rotation": [0, 45, 0], "components": [ { "type": "bench::Walker", "_speed": 2, "_label": "plain",
                 "_home": [1, 2, 3], "_next": { "ref": ")", next, R"(" } } ], "children": [)"});
            for (int c = 0; c < 4; ++c) {
                if (c) scene += ", ";
                // Each part points back at its own root, an object that is already open in the
                // file at this point.
                add({R"({ "name": "Part", "tag": "Part", "layer": "Default", "scale": [1, 1, 1], "components": [
                    { "type": "bench::Walker", "_next": { "ref": ")", id, R"(" } } ] })"});
            }
            scene += "] }";
        }
        scene += "] }";
        Write("scenes/Big.json", scene);
    }
    ~SceneFolder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which matters in a destructor; a
        // folder that cannot be removed is left behind.
        std::filesystem::remove_all(_root, ec);
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    // The temporary stream closes at the end of the statement, so the text is on file before
    // anything reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_root / name) << text; }
    std::filesystem::path _root;
};

SceneFolder& Folder() {
    // Written on first use and shared by all benchmarks here, then removed when the process ends
    // its statics. Prepare asks for it before the timed loops, so writing the files is not
    // measured.
    static SceneFolder folder;
    return folder;
}

// Common set-up for a fresh runtime, called before a benchmark loads anything. Walker has to be
// registered before the JSON that names it is built, and the root folder set before relative paths
// are used. The "Base" scene stays open while the benchmarks open and close "Big" beside it.
void Prepare(Runtime& runtime) {
    TypeRegistry::Instance().Register<Walker>();
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Base");
    runtime.GetModule<AssetDatabase>().SetRootFolder(Folder().Root());
}

// Builds a read scene file into a new open scene, as a load does (one batch, then Awake).
template <class File>
Scene& BuildScene(Runtime& runtime, AssetDatabase& database, const File& file) {
    Scene& scene = runtime.CreateScene("Big", 0);
    // The whole scene is built between BeginBatch and EndBatch, so the objects wake together at
    // the end, when references to later roots can be met.
    runtime.BeginBatch();
    detail::ObjectBuilder builder(runtime, database);
    auto roots = builder.BuildScene(file, scene);
    runtime.EndBatch();
    benchmark::DoNotOptimize(roots.data());
    return scene;
}

// Read, parse and check the file, then make every object in one batch (Awake, OnEnable included).
void BM_AssetLoadScene1000(benchmark::State& state) {
    Runtime runtime;
    Prepare(runtime);
    AssetDatabase& database = runtime.GetModule<AssetDatabase>();
    std::size_t objects = 0;
    for (auto _ : state) {
        // Loading sits inside the timed loop, so reading the file is part of each measurement.
        auto file = database.LoadObjectFile("scenes/Big.json", false);
        Scene& scene = BuildScene(runtime, database, file);
        state.PauseTiming();
        // The file itself writes 100 template entries and 100 plain roots with four children each,
        // 600 objects in all; with the 400 added here that makes 1,000.
        objects = file->objectCount + 400;  // each template instance adds the template's four children
        // Closing is left out of the timing but done every round, so scenes do not pile up and
        // slow later rounds.
        runtime.CloseScene(scene);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_AssetLoadScene1000)->Unit(benchmark::kMillisecond);

// The same scene from a file already read: what a second load of a scene costs.
void BM_AssetInstantiateScene1000(benchmark::State& state) {
    Runtime runtime;
    Prepare(runtime);
    AssetDatabase& database = runtime.GetModule<AssetDatabase>();
    // Read once before the loop, so the rounds time only the building of objects.
    auto file = database.LoadObjectFile("scenes/Big.json");
    for (auto _ : state) {
        Scene& scene = BuildScene(runtime, database, file);
        state.PauseTiming();
        runtime.CloseScene(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssetInstantiateScene1000)->Unit(benchmark::kMillisecond);

// Through the scene manager: request to done, over its frames (first Start and Update included).
void BM_AssetSceneManagerLoad1000(benchmark::State& state) {
    Runtime runtime;
    Prepare(runtime);
    SceneManager& scenes = runtime.GetModule<SceneManager>();
    for (auto _ : state) {
        // The load advances only as the runtime steps, so the time covers whole frames of a fixed
        // 1/60 second. Additive mode leaves "Base" open.
        auto op = scenes.LoadSceneAsync("Big", LoadSceneMode::Additive);
        while (!op->IsDone()) runtime.Step(1.0f / 60.0f);
        state.PauseTiming();
        // The unload also needs frames and is stepped to its end untimed, so the next round does
        // not load "Big" while the old one is still open. The handle is tested first because it
        // may be null.
        auto unload = scenes.UnloadSceneAsync("Big");
        while (unload && !unload->IsDone()) runtime.Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssetSceneManagerLoad1000)->Unit(benchmark::kMillisecond);

// Times one Crawler, a root with four legs, made from a template that is loaded before the loop.
void BM_AssetInstantiateTemplate(benchmark::State& state) {
    Runtime runtime;
    Prepare(runtime);
    auto* crawler = Resources::Load<Template>("Crawler");
    if (!crawler) {
        // Marks the benchmark as failed and leaves before the loop, which would dereference the
        // null template.
        state.SkipWithError("no template");
        return;
    }
    for (auto _ : state) {
        GameObject& made = Instantiate(*crawler);
        benchmark::DoNotOptimize(&made);
        state.PauseTiming();
        // Destroyed at once and untimed, so each round starts with the same number of live
        // objects.
        runtime.DestroyNow(made);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssetInstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
