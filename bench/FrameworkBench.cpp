// The framework's periphery: a pooled effect spawned and returned, a coin change heard by three listeners,
// the shop file rewritten for a purchase, and the shop grid showing a category.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <typeindex>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RegisterTypes.h"
#include "framework/currency/BindCurrencyText.h"
#include "framework/currency/Currency.h"
#include "framework/currency/CurrencyFXSpawner.h"
#include "framework/fx/FXManager.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ShopSaver.h"
#include "framework/shop/ui/ShopView.h"
#include "framework/ui/items/ShopButtonView.h"
#include "game/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"

namespace {

using namespace engine;

void RegisterAll() {
    static const bool registered = [] {
        auto& registry = TypeRegistry::Instance();
        if (!registry.Find("framework::FXManager")) {
            toolkit::RegisterTypes(registry);
            vendors::RegisterTypes(registry);
            framework::RegisterTypes(registry);
            game::RegisterTypes(registry);
        }
        return true;
    }();
    (void)registered;
}

// Authored fields as a scene gives them: {"asset": path} through the asset database, {"ref": name} from a map
// (a game object turns into its component of the wanted type).
class Refs final : public ILoadContext {
public:
    explicit Refs(std::map<std::string, Object*> refs = {}) : _refs(std::move(refs)) {}
    Object* ResolveObject(const nlohmann::json& ref, const std::type_info& wanted) override {
        if (ref.contains("asset")) return AssetDatabase::Current().Load(ref["asset"].get<std::string>());
        Object* o = _refs.at(ref.at("ref").get<std::string>());
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(wanted));
        if (auto* go = dynamic_cast<GameObject*>(o); go && info && info->cast)
            for (const auto& c : go->Components())
                if (info->cast(c.get())) return c.get();
        return o;
    }
    std::string Where() const override { return "bench fields"; }
    void Push(std::string_view) override {}
    void Pop() override {}

    template <class T>
    void Set(T& target, const nlohmann::json& fields) {
        TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find<T>(), &target, fields, *this);
    }

private:
    std::map<std::string, Object*> _refs;
};

// A headless runtime on a data folder of its own.
struct Bench {
    std::filesystem::path data;
    std::unique_ptr<Runtime> runtime;
    backend::HeadlessBackend backend;

    Bench() {
        RegisterAll();
        static int count = 0;
        data = std::filesystem::temp_directory_path() /
               ("alienhunt-framework-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(data);
        DataPath::Set(data);
        runtime = std::make_unique<Runtime>();
        runtime->GetLogger().SetEcho(false);
        runtime->GetLogger().SetKeep(false);
        runtime->CreateScene("Bench");
        backend.Attach(*runtime);
    }
    ~Bench() {
        backend.Detach(*runtime);
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Step() { runtime->Step(1.0f / 60.0f); }
    Canvas& OverlayCanvas(const char* name) {
        GameObject& go = GameObject::Create(*runtime, name);
        go.AddComponent<RectTransform>();
        return go.AddComponent<Canvas>();
    }
};

// The shipped coin effect from a 3D object to a counter on the UI, taken from its warm pool, played, and
// returned by its (completed) delayed call.
void BM_FxWarmSpawnAndReturn(benchmark::State& state) {
    Bench b;
    GameObject& cameraGo = GameObject::Create(*b.runtime, "Main Camera");
    cameraGo.SetTag("MainCamera");
    cameraGo.GetTransform().SetPosition({0, 0, -10});
    cameraGo.AddComponent<Camera>();
    Canvas& pool = b.OverlayCanvas("FxPool");
    Canvas& hud = b.OverlayCanvas("Hud");
    Transform& icon = GameObject::Create(*b.runtime, "Icon", &hud.GetTransform()).AddComponent<RectTransform>();
    Transform& cube = GameObject::Create(*b.runtime, "Cube").GetTransform();
    auto& manager = GameObject::Create(*b.runtime, "FxManager").AddComponent<framework::FXManager>();
    Refs({{"pool", &pool}}).Set(manager, {{"_fxSettings", {{"asset", "resources/Framework/FxSettings"}}},
                                          {"_uiPooL", {{"ref", "pool"}}}});
    b.Step();
    if (manager.PooledCount("AnimatedCoinsWithAttraction") != 3) state.SkipWithError("the pool is not warm");
    auto& tweens = tween::TweenManager::Of(*b.runtime);
    for (auto _ : state) {
        manager.SpawnFX(framework::FxEnum::AnimatedCoinsWithAttraction, &cube, &icon);
        tweens.KillAll(/*complete=*/true);
    }
    if (manager.PooledCount("AnimatedCoinsWithAttraction") != 3) state.SkipWithError("the effect did not come back");
}
BENCHMARK(BM_FxWarmSpawnAndReturn);

// A change without positions heard by a counting label, the effect spawner and the shop badge, and stored
// in the key-value store (made durable later, at the frame's end).
void BM_CurrencyChangeWithThreeListeners(benchmark::State& state) {
    Bench b;
    framework::ShopSaver::ResetState();
    auto* currency = Resources::Load<framework::Currency>("Framework/Currency");
    auto* shop = Resources::Load<framework::ShopData>("Framework/Shop/ShopData");
    shop->Load();
    Canvas& hud = b.OverlayCanvas("Hud");
    GameObject& counter = GameObject::Create(*b.runtime, "Counter", &hud.GetTransform());
    counter.SetActive(false);
    counter.AddComponent<RectTransform>();
    counter.AddComponent<Text>();
    auto& label = counter.AddComponent<framework::BindCurrencyText>();
    auto& spawner = counter.AddComponent<framework::CurrencyFXSpawner>();
    GameObject& marker = GameObject::Create(*b.runtime, "Marker", &hud.GetTransform());
    auto& badge = counter.AddComponent<framework::ShopButtonView>();
    Refs refs({{"currency", currency}, {"counter", &counter}, {"marker", &marker}});
    refs.Set(label, {{"ScriptableVariable", {{"ref", "currency"}}}, {"CoinsCountText", {{"ref", "counter"}}},
                     {"_animationDuration", 0.5}, {"_animationDelay", 0.8}});
    refs.Set(spawner, {{"ScriptableVariable", {{"ref", "currency"}}}});
    refs.Set(badge, {{"_marker", {{"ref", "marker"}}}, {"_currency", {{"ref", "currency"}}}});
    counter.SetActive(true);
    badge.Init(*shop);
    b.Step();
    if (currency->OnValueChanged.HandlerCount() != 3) state.SkipWithError("three listeners expected");
    int sign = 1;
    for (auto _ : state) {
        currency->AddToValue(sign, framework::FxEnum::None, nullptr);
        sign = -sign;
    }
    framework::ShopSaver::ResetState();
}
BENCHMARK(BM_CurrencyChangeWithThreeListeners);

// A purchase in a catalogue of 100 items: the whole shop file is rewritten, atomically and synced.
void BM_ShopFileRewrite100(benchmark::State& state) {
    Bench b;
    framework::ShopSaver::ResetState();
    std::vector<std::unique_ptr<framework::Skin>> skins;
    std::vector<framework::ShopData::Categories> categories(1);
    // A category of 100 items, filled through the catalogue's authored fields.
    std::map<std::string, Object*> refs;
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        skins.push_back(std::make_unique<framework::Skin>());
        skins.back()->SetHash("skin-" + std::to_string(i));
        refs[std::to_string(i)] = skins.back().get();
        items.push_back({{"_skin", {{"ref", std::to_string(i)}}}});
    }
    Refs(refs).Set(categories[0], {{"_items", items}});
    framework::ShopSaver::Load(categories);
    bool purchased = true;
    for (auto _ : state) {
        framework::ShopSaver::Save("skin-57", purchased);
        purchased = !purchased;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(b.data / "ShopData"));
    framework::ShopSaver::ResetState();
}
BENCHMARK(BM_ShopFileRewrite100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the rewrite above costs at least: a file of the same size written atomically and synced.
void BM_ShopFileRewriteBaseline(benchmark::State& state) {
    Bench b;
    const std::string text(3904, 'x');
    for (auto _ : state) Files::WriteAllTextAtomic(b.data / "Plain", text);
}
BENCHMARK(BM_ShopFileRewriteBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The shop panel over the shipped catalogue, with its first category shown ("Hats", four items).
struct ShopPanel {
    Bench b;
    framework::ShopData* shop = nullptr;
    framework::Currency* currency = nullptr;
    Canvas* canvas = nullptr;

    ShopPanel() {
        framework::ShopSaver::ResetState();
        shop = Resources::Load<framework::ShopData>("Framework/Shop/ShopData");
        currency = Resources::Load<framework::Currency>("Framework/Currency");
        shop->Load();
        shop->LoadPreviousSkin();
        canvas = &b.OverlayCanvas("ShopScreen");
    }
    ~ShopPanel() { framework::ShopSaver::ResetState(); }
    framework::ShopView& Open() {
        GameObject& panel = Instantiate(*AssetDatabase::Current().Load<Template>("templates/Framework/ShopPanel"),
                                        &canvas->GetTransform());
        auto& view = *panel.GetComponent<framework::ShopView>();
        view.Init(shop->CategoriesList()[1], *currency);
        return view;
    }
};

// Showing the eight bodies for the first time: their cells are made, the unlock button refreshed and the
// chosen skin selected.
void BM_ShopFirstShowingOfEightItems(benchmark::State& state) {
    ShopPanel shop;
    for (auto _ : state) {
        state.PauseTiming();
        framework::ShopView& view = shop.Open();
        state.ResumeTiming();
        view.SetItems(shop.shop->CategoriesList()[0]);
        state.PauseTiming();
        if (view.CellsOf(shop.shop->CategoriesList()[0]).size() != 8) state.SkipWithError("eight cells expected");
        Destroy(view.GetGameObject());
        shop.b.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopFirstShowingOfEightItems)->Unit(benchmark::kMicrosecond);

// Back to the bodies once their cells exist: the other tab's cells hidden, these shown and reselected.
void BM_ShopSwitchingBackToEightItems(benchmark::State& state) {
    ShopPanel shop;
    framework::ShopView& view = shop.Open();
    auto& bodies = shop.shop->CategoriesList()[0];
    auto& hats = shop.shop->CategoriesList()[1];
    view.SetItems(bodies);
    shop.b.Step();
    auto& tweens = tween::TweenManager::Of(*shop.b.runtime);
    for (auto _ : state) {
        state.PauseTiming();
        tweens.KillAll();  // the last switch's selection fades, which frames would have finished
        view.SetItems(hats);
        state.ResumeTiming();
        view.SetItems(bodies);
    }
}
BENCHMARK(BM_ShopSwitchingBackToEightItems)->Unit(benchmark::kMicrosecond);

}  // namespace

