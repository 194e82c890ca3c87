// IRemoteConfigValueGetter.h — reads one typed remote value by key, with the caller's default.
//
// TryGetValue<T> is the front: integers, floats, text and booleans go to the typed virtuals; any other T (a
// registered record) travels as JSON text through the text getter, its default written with engine::ToJson and
// the answer read back with engine::FromJson (a text that does not parse throws engine::JsonRecordError).
#pragma once

#include <string>
#include <type_traits>

#include "engine/io/JsonRecord.h"
#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IRemoteConfigValueGetter : public virtual IToolkitObject {
public:
    template <class T>
    T TryGetValue(const std::string& id, T defautValue) {
        if constexpr (std::is_same_v<T, int>) {
            return TryGetInt(id, defautValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return TryGetFloat(id, defautValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return TryGetString(id, std::move(defautValue));
        } else if constexpr (std::is_same_v<T, bool>) {
            return TryGetBool(id, defautValue);
        } else {
            return engine::FromJson<T>(TryGetString(id, engine::ToJson(defautValue)));
        }
    }

    virtual int TryGetInt(const std::string& id, int defautValue) = 0;
    virtual float TryGetFloat(const std::string& id, float defautValue) = 0;
    virtual std::string TryGetString(const std::string& id, std::string defautValue) = 0;
    virtual bool TryGetBool(const std::string& id, bool defautValue) = 0;
};

}  // namespace toolkit
