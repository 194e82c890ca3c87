// NoParamPopup.h — a popup opened by a data-asset event without parameter. Without such an event it logs
// "Cannot convert type {0} to {1}" (the given asset's type, then engine::GameEvent) and stays closed.
#pragma once

#include "engine/data/GameEvent.h"
#include "framework/popups/BasePopup.h"

namespace framework {

class NoParamPopup : public BasePopup<engine::GameEvent> {
public:
    void Init(engine::DataAsset* OnShowEvent) override {
        _given = OnShowEvent;
        BasePopup::Init(OnShowEvent);
    }

protected:
    NoParamPopup() = default;

    void SubscribeShowElement() override {
        if (engine::GameEvent* event = _onShowEvent.Get())
            event->AddListener(this, &NoParamPopup::Open);
        else
            LogWrongEvent();
    }
    void UnsubscribeShowElement() override {
        if (engine::GameEvent* event = _onShowEvent.Get())
            event->RemoveListener(this, &NoParamPopup::Open);
        else
            LogWrongEvent();
    }

private:
    void Open() { ShowElement(); }
    void LogWrongEvent() const {
        const engine::DataAsset* given = _given.Get();
        const engine::TypeInfo* info = given ? engine::TypeRegistry::Instance().TypeOf(*given) : nullptr;
        LogConversionError(info ? info->name : "null", TypeNameOf<engine::GameEvent>());
    }

    engine::Ref<engine::DataAsset> _given;
};

}  // namespace framework
