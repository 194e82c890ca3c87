// BasePopup.h — a panel that fades in when its data-asset event is raised and out when closed.
//
// Made hidden (alpha 0, no input) by Init, which hands it its event; it takes input once the fade-in has
// completed and keeps it until the fade-out has. A show that comes while a hide is still fading first
// completes that hide (its end steps run), so a popup raised again while it fades out ends shown.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popups/IInitializable.h"
#include "framework/ui/IElement.h"

namespace framework {

template <class T>
class BasePopup : public engine::Behaviour, public IElement, public IInitializable<engine::DataAsset*> {
public:
    // `OnShowEvent` is kept only when it is a T; the popup subscribes and hides itself.
    void Init(engine::DataAsset* OnShowEvent) override {
        _onShowEvent = dynamic_cast<T*>(OnShowEvent);
        _element = static_cast<IElement*>(this);
        SubscribeShowElement();
        _canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!_canvasGroup) {
            engine::Debug::LogError("The popup '" + GetGameObject().Name() + "' needs a canvas group on its object");
            return;
        }
        _canvasGroup->SetAlpha(0.0f);
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }

    void Show() override {
        FinishHide();
        if (!_canvasGroup) return;
        _showTween = engine::tween::Alpha(*_canvasGroup, 1.0f, _animDuration).OnComplete([this] {
            _canvasGroup->SetInteractable(true);
            _canvasGroup->SetBlocksRaycasts(true);
            OnShown();
        });
    }
    void Hide() override {
        if (!_canvasGroup) return;
        _hideTween = engine::tween::Alpha(*_canvasGroup, 0.0f, _animDuration).OnComplete([this] {
            _canvasGroup->SetInteractable(false);
            _canvasGroup->SetBlocksRaycasts(false);
            OnHidden();
        });
    }
    void Close() { _element->Hide(); }

    T* OnShowEvent() const { return _onShowEvent.Get(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<float>("_animDuration", static_cast<float D::*>(&BasePopup::_animDuration));
    }

protected:
    BasePopup() = default;

    void OnDestroy() override {
        _showTween.Kill();
        _hideTween.Kill();
        if (_element) UnsubscribeShowElement();  // initialised
    }

    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;
    virtual void SubscribeShowElement() = 0;
    virtual void UnsubscribeShowElement() = 0;

    void ShowElement() { _element->Show(); }
    // A hide still fading out ends now, with its end steps.
    void FinishHide() {
        if (_hideTween.IsActive()) _hideTween.Complete();
    }
    // "Cannot convert type {0} to {1}" with the two types' registered names.
    static void LogConversionError(const std::string& from, const std::string& to) {
        engine::Debug::LogError("Cannot convert type " + from + " to " + to);
    }
    template <class U>
    static std::string TypeNameOf() {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<U>();
        return info ? info->name : typeid(U).name();
    }

    engine::Ref<T> _onShowEvent;
    float _animDuration = 0.5f;
    engine::Ref<IElement> _element;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

private:
    engine::tween::Tween _showTween;
    engine::tween::Tween _hideTween;
};

}  // namespace framework
