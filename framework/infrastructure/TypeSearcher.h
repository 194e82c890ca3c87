// TypeSearcher.h — a data asset that keeps a list of the types carrying one marker (IService or IModule).
//
// The shipped list is authored data; Search() rebuilds it from the type registry the way the editor would: the
// game's types first, then the framework's, each in registration order. Only concrete types declare markers in
// the registry, so every marked type qualifies.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/ITypeSearcher.h"
#include "framework/infrastructure/SearchableItemInfo.h"

namespace framework {

template <class Marker, class Info>
class TypeSearcher : public engine::DataAsset, public ITypeSearcher {
    static_assert(std::is_base_of_v<SearchableItemInfo, Info>);

public:
    std::vector<Info> itemInfos;

    void Search() override {
        itemInfos.clear();
        // The game's own assembly is listed before the framework's and the rest, each in registration order.
        for (const bool fromTheGame : {true, false})
            for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All())
                if (type->Implements<Marker>() && IsGameType(*type) == fromTheGame)
                    itemInfos.push_back(CreateNewInfo(*type));
    }
    void Reset() override { itemInfos.clear(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<std::vector<Info>>("itemInfos", &D::itemInfos);
    }

protected:
    TypeSearcher() = default;
    static bool IsGameType(const engine::TypeInfo& type) { return type.name.rfind("game::", 0) == 0; }
    virtual Info CreateNewInfo(const engine::TypeInfo& type) = 0;
};

}  // namespace framework
