// DataVariableListener.h — a scene component that hears a data-asset variable's changes while it is
// enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

// Ties the subscription to the enabled state: OnEnable adds ValueChanged to the variable's event
// and OnDisable removes it, so a derived class that overrides either must call the base version
// too.
template <class T, class TData>
class DataVariableListener : public engine::Behaviour {
public:
    engine::Ref<T> ScriptableVariable;

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        // The cast turns the base class's member pointer into one of D, the type being described.
        b.template Field<engine::Ref<T>>("ScriptableVariable",
                                         static_cast<engine::Ref<T> D::*>(&DataVariableListener::ScriptableVariable));
    }

protected:
    DataVariableListener() = default;

    void OnEnable() override {
        if (T* variable = ScriptableVariable.Get()) variable->OnValueChanged.Add(this, &DataVariableListener::ValueChanged);
    }
    void OnDisable() override {
        if (T* variable = ScriptableVariable.Get())
            variable->OnValueChanged.Remove(this, &DataVariableListener::ValueChanged);
    }
    // Does nothing by default, so a listener that needs the variable alone, such as
    // BindCurrencyIcon, can leave it out.
    virtual void ValueChanged(TData newValue) { (void)newValue; }
};

}  // namespace framework
