// HatListener.h — shows the chosen hat; it has no parent until a body has arrived (see BodyListener).
#pragma once

#include "framework/shop_preview/PrefabListener.h"

namespace framework {

class HatListener final : public PrefabListener {
public:
    // Hats go under `newParent` from now on; the chosen one is loaded there.
    void Refresh(engine::Transform* newParent) {
        _parent = newParent;
        LoadAsset();
    }

    static void Describe(engine::TypeBuilder<HatListener>& b) {
        b.Name("framework::HatListener");
        DescribeFields(b);
    }
};

}  // namespace framework
