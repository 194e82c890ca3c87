// BaseShopPreviewListener.h — shows the chosen skin of one shop category: each change of the category's
// variable releases what was shown and loads the new skin.
//
// A skin of another kind than T is an error (naming the listener) and is ignored, so the variable's other
// handlers and its save still run.
#pragma once

#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop/Skin.h"

namespace framework {

template <class T>
class BaseShopPreviewListener : public engine::Behaviour {
public:
    // The variable's change handler.
    void SetCategorie(engine::Ref<Skin> obj) {
        Skin* skin = obj.Get();
        T* typed = dynamic_cast<T*>(skin);
        if (skin && !typed) {
            engine::Debug::LogError("[" + ListenerName() + "] '" + GetGameObject().Name() + "' cannot show the skin '" +
                                    skin->Hash() + "': it is not of the kind this listener shows");
            return;
        }
        SetObj(typed);
    }

    CategoriesInstance* Category() const { return _categoriesInstance.Get(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<engine::Ref<CategoriesInstance>>(
            "_categoriesInstance",
            static_cast<engine::Ref<CategoriesInstance> D::*>(&BaseShopPreviewListener::_categoriesInstance));
    }

protected:
    BaseShopPreviewListener() = default;

    // The registered name of the listener's own type.
    std::string ListenerName() const {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
        return info ? info->name : std::string("BaseShopPreviewListener");
    }

    void SetObj(T* skin) {
        if (!skin) {
            engine::Debug::Log("[BaseShopPreviewListener] Skin is Null");
            return;
        }
        ReleaseCurrent(skin);
        SetSkin(skin->template GetSkin<T>());
        LoadAsset();
    }

    virtual void ReleaseCurrent(T* obj) = 0;
    virtual void LoadAsset() = 0;
    virtual void SetSkin(T* obj) = 0;
    virtual void OnInited() {}
    virtual void OnDisposed() {}

    void Awake() override {
        _categoriesInstance->OnValueChanged.Add(this, &BaseShopPreviewListener::SetCategorie);
        OnInited();
    }
    void OnDestroy() override {
        if (CategoriesInstance* variable = _categoriesInstance.Get())
            variable->OnValueChanged.Remove(this, &BaseShopPreviewListener::SetCategorie);
        OnDisposed();
    }

    engine::Ref<CategoriesInstance> _categoriesInstance;
};

}  // namespace framework
