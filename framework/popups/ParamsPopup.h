// ParamsPopup.h — a popup opened by an event that carries a record: it fills itself from the record, then
// shows. Given an event of another kind it logs "Cannot convert type {0} to {1}" (when initialised and when
// destroyed) and never opens.
#pragma once

#include "engine/data/GameEvent.h"
#include "framework/popups/BasePopup.h"

namespace framework {

template <class T, class TK>
class ParamsPopup : public BasePopup<T> {
public:
    virtual void SetParams(const TK& data) = 0;

protected:
    ParamsPopup() = default;

    void SubscribeShowElement() override {
        if (T* event = this->_onShowEvent.Get())
            event->AddListener(this, &ParamsPopup::ShowElementWithParams);
        else
            LogWrongEvent();
    }
    void UnsubscribeShowElement() override {
        if (T* event = this->_onShowEvent.Get())
            event->RemoveListener(this, &ParamsPopup::ShowElementWithParams);
        else
            LogWrongEvent();
    }
    virtual void ShowElementWithParams(const TK& data) {
        this->FinishHide();  // its end would empty what SetParams fills
        SetParams(data);
        this->ShowElement();
    }

private:
    void LogWrongEvent() const {
        this->LogConversionError(this->template TypeNameOf<engine::GameEvent>(), this->template TypeNameOf<T>());
    }
};

}  // namespace framework
