// FrameworkTestSupport.h — small helpers shared by the framework's tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/Skin.h"
#include "support/TestUtil.h"

namespace frameworktest {

using engine::testing::ErrorText;
using engine::testing::HasLine;

// The framework's own fixture tree (scenes, keyed assets, small templates).
inline std::filesystem::path FixtureRoot() {
    return engine::AssetDatabase::ShippedFolder().parent_path() / "tests/framework/fixtures/assets";
}

// Authored fields set the way a scene would: {"asset": path} loads through the asset database and
// {"ref": name} names one of `refs` (a game object reference turns into its component of the wanted type).
class TestLoadContext final : public engine::ILoadContext {
public:
    explicit TestLoadContext(std::map<std::string, engine::Object*> refs) : _refs(std::move(refs)) {}
    engine::Object* ResolveObject(const nlohmann::json& ref, const std::type_info& wanted) override {
        if (ref.is_null()) return nullptr;
        if (ref.contains("asset")) {
            engine::Object* asset = engine::AssetDatabase::Current().Load(ref["asset"].get<std::string>());
            if (!asset) Fail("no asset " + ref["asset"].get<std::string>());
            return asset;
        }
        auto it = _refs.find(ref.at("ref").get<std::string>());
        if (it == _refs.end()) Fail("no test object " + ref["ref"].get<std::string>());
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(wanted));
        if (auto* object = dynamic_cast<engine::GameObject*>(it->second); object && info && info->cast)
            for (const auto& c : object->Components())
                if (info->cast(c.get())) return c.get();
        return it->second;
    }
    std::string Where() const override { return "test fields"; }
    void Push(std::string_view) override {}
    void Pop() override {}

private:
    std::map<std::string, engine::Object*> _refs;
};

template <class T>
void Configure(T& target, const nlohmann::json& fields, std::map<std::string, engine::Object*> refs = {}) {
    TestLoadContext ctx(std::move(refs));
    engine::TypeRegistry::Instance().ReadFields(*engine::TypeRegistry::Instance().Find<T>(), &target, fields, ctx);
}

// A catalogue made in code: one category per list of skin hashes, each with a variable "chosen-<index>",
// a start price of 100 and a step of 50.
struct TestCatalogue {
    std::vector<std::unique_ptr<framework::Skin>> skins;
    std::vector<std::unique_ptr<framework::CategoriesInstance>> variables;
    std::unique_ptr<framework::ShopData> data = std::make_unique<framework::ShopData>();

    explicit TestCatalogue(const std::vector<std::vector<std::string>>& categories) {
        nlohmann::json list = nlohmann::json::array();
        std::map<std::string, engine::Object*> refs;
        for (std::size_t c = 0; c < categories.size(); ++c) {
            auto& variable = *variables.emplace_back(std::make_unique<framework::CategoriesInstance>());
            variable.SetGuid("chosen-" + std::to_string(c));
            refs["var" + std::to_string(c)] = &variable;
            nlohmann::json items = nlohmann::json::array();
            for (const std::string& hash : categories[c]) {
                auto& skin = *skins.emplace_back(std::make_unique<framework::Skin>());
                skin.SetHash(hash);
                const std::string id = "skin" + std::to_string(skins.size());
                refs[id] = &skin;
                items.push_back({{"_skin", {{"ref", id}}}});
            }
            list.push_back({{"_categoriesValue", {{"ref", "var" + std::to_string(c)}}},
                            {"_startPrice", 100},
                            {"_stepPrice", 50},
                            {"_items", items}});
        }
        Configure(*data, {{"_categories", list}}, refs);
    }
};

// Objects in the scene, children included.
inline int ObjectCount(const engine::Scene& scene) {
    int count = 0;
    std::vector<const engine::GameObject*> stack;
    for (const auto& root : scene.RootObjects()) stack.push_back(root.get());
    while (!stack.empty()) {
        const engine::GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
    return count;
}

}  // namespace frameworktest
