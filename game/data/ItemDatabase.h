// ItemDatabase.h — a list of items with their mesh, template and sprite.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace game {

// Groups a mesh, a template and a sprite into one item record, and gathers such records into a
// list inside a data asset. Both types register their fields by name in Describe, so a new field
// needs its own entry there as well.
struct Data {
    engine::Ref<engine::Mesh> mMesh;
    engine::Ref<engine::Template> mObject;
    engine::Ref<engine::Sprite> mSprite;

    static void Describe(engine::TypeBuilder<Data>& b) {
        b.Name("game::Data").Field("mMesh", &Data::mMesh).Field("mObject", &Data::mObject).Field("mSprite", &Data::mSprite);
    }
};

class ItemDatabase final : public engine::DataAsset {
public:
    std::vector<Data> mDatas;

    static void Describe(engine::TypeBuilder<ItemDatabase>& b) {
        b.Name("game::ItemDatabase").Field("mDatas", &ItemDatabase::mDatas);
    }
};

}  // namespace game
