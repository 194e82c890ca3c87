// TypeSearcher.h — a data asset that keeps a list of the types carrying one marker (IService or IModule).
//
// The shipped list is authored data; Search() rebuilds it from the type registry, in registration order, the
// way the editor would. Only concrete types declare markers in the registry, so every marked type qualifies.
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
        for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All())
            if (type->Implements<Marker>()) itemInfos.push_back(CreateNewInfo(*type));
    }
    void Reset() override { itemInfos.clear(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<std::vector<Info>>("itemInfos", &D::itemInfos);
    }

protected:
    TypeSearcher() = default;
    virtual Info CreateNewInfo(const engine::TypeInfo& type) = 0;
};

}  // namespace framework
