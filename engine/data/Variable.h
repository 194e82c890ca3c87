// Variable.h — a typed value kept as a data asset, shared by everything that references the asset.
//
// SetValue with a value equal to the current one does nothing. Otherwise, in this order: the value changes,
// OnValueChanged runs with the new value, Save() runs when the asset is marked saved, and the previous value
// is recorded. So PreviousValue() reads the old value while the change event runs, and equals Value()
// between changes. Derived assets override Save()/Load() to persist themselves (under Guid(), say).
#pragma once

#include <string>
#include <utility>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
class Variable : public DataAsset {
public:
    using ValueType = T;

    Event<T> OnValueChanged;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        OnValueChanged.Raise(_value);
        if (_saved) Save();
        _previousValue = _value;
    }
    const T& PreviousValue() const { return _previousValue; }
    // The authored initial value.
    const T& DefaultValue() const { return _defaultValue; }
    void SetDefaultValue(T value) { _defaultValue = std::move(value); }
    // A change to the default value, with the usual change semantics.
    void ResetToDefault() { SetValue(_defaultValue); }

    bool IsSaved() const { return _saved; }
    void SetSaved(bool saved) { _saved = saved; }

    // Persistence hooks; the base saves nothing, and its Load records the current value as the previous one.
    virtual void Save() {}
    virtual void Load() { _previousValue = _value; }

    // A freshly loaded asset starts at its default value.
    void OnLoaded() override {
        _value = _defaultValue;
        _previousValue = _value;
    }

    // The authored fields, for this type or a derived asset's Describe.
    template <class D>
    static void DescribeFields(TypeBuilder<D>& b) {
        b.template Field<T>("_defaultValue", static_cast<T D::*>(&Variable::_defaultValue))
            .template Field<bool>("_saved", static_cast<bool D::*>(&Variable::_saved));
    }
    static void Describe(TypeBuilder<Variable>& b) { DescribeFields(b); }

protected:
    T _value{};
    T _previousValue{};
    T _defaultValue{};
    bool _saved = false;
};

// Registered as "engine::IntVariable" and so on.
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using BoolVariable = Variable<bool>;
using StringVariable = Variable<std::string>;

}  // namespace engine
