// RecordList.h — an authored list of registered records held by pointer, for records that cannot be copied
// or moved (those holding an ActionList). Read from a JSON array like a std::vector of the record.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
class RecordList {
public:
    T& Add() {
        _items.push_back(std::make_unique<T>());
        return *_items.back();
    }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    T& operator[](std::size_t i) { return *_items[i]; }
    const T& operator[](std::size_t i) const { return *_items[i]; }

private:
    std::vector<std::unique_ptr<T>> _items;
};

template <class T>
struct FieldCodec<RecordList<T>> {
    static void Read(RecordList<T>& out, const nlohmann::json& j, ILoadContext& ctx) {
        const TypeInfo* info = TypeRegistry::Instance().Find<T>();
        if (!info) ctx.Fail(std::string("type not registered: ") + typeid(T).name());
        if (!j.is_array()) ctx.Fail("expected an array");
        out.Clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.Push(std::to_string(i));
            if (!j[i].is_object()) ctx.Fail("expected an object for " + info->name);
            TypeRegistry::Instance().ReadFields(*info, &out.Add(), j[i], ctx);
            ctx.Pop();
        }
    }
    static nlohmann::ordered_json Write(const RecordList<T>& list) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        const TypeInfo* info = TypeRegistry::Instance().Find<T>();
        if (!info) return a;
        for (std::size_t i = 0; i < list.Size(); ++i) a.push_back(TypeRegistry::Instance().WriteFields(*info, &list[i]));
        return a;
    }
};

}  // namespace engine
