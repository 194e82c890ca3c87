// BaseRoulette.h — the bonus wheel: slots with multipliers under a swinging arrow. The slot under the arrow is
// highlighted and its multiplier announced; Collect asks for a rewarded video and hands the multiplier to the
// listener, Decline stops the arrow and tells the listener.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/roulette/Arrow.h"
#include "framework/roulette/IRouletteListener.h"

namespace framework {

class BaseRoulette : public engine::Behaviour {
public:
    struct RouletteElement {
        int boost = 1;
        glm::vec4 fillColor{1.0f};

        static void Describe(engine::TypeBuilder<RouletteElement>& b) {
            b.Name("framework::BaseRoulette::RouletteElement")
                .Field("boost", &RouletteElement::boost)
                .Field("fillColor", &RouletteElement::fillColor);
        }
    };

    // The multiplier of the slot now under the arrow.
    engine::Event<int> OnValueChanged;

    // A listener that is an engine object is forgotten once destroyed; any other must outlive the wheel or be
    // replaced before it goes.
    void SetActionImplementation(IRouletteListener* rouletteListener);
    IRouletteListener* Listener() const;

    void Activate();
    // Stops the arrow (with a punch) and hands the listener the result.
    void GetResultAction();
    // Stops the arrow at once and tells the listener.
    void DeclineAction();

    int CurrentBoost() const { return _currentBoost; }
    const std::vector<RouletteElement>& Slices() const { return slices; }
    Arrow* GetArrow() const { return _arrow.Get(); }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<std::vector<RouletteElement>>("slices", static_cast<std::vector<RouletteElement> D::*>(&BaseRoulette::slices))
            .template Field<engine::Ref<Arrow>>("_arrow", static_cast<engine::Ref<Arrow> D::*>(&BaseRoulette::_arrow))
            .template Field<float>("angleWheel", static_cast<float D::*>(&BaseRoulette::angleWheel))
            .template Field<float>("offsetYarrow", static_cast<float D::*>(&BaseRoulette::offsetYarrow))
            .template Field<float>("arrowDuration", static_cast<float D::*>(&BaseRoulette::arrowDuration))
            .template Field<std::vector<engine::Ref<engine::Transform>>>(
                "slicesTr", static_cast<std::vector<engine::Ref<engine::Transform>> D::*>(&BaseRoulette::slicesTr))
            .template Field<bool>("IsRotateLabelByAngleSlot", static_cast<bool D::*>(&BaseRoulette::IsRotateLabelByAngleSlot))
            .template Field<engine::Ref<engine::Sprite>>("_mask", static_cast<engine::Ref<engine::Sprite> D::*>(&BaseRoulette::_mask))
            .template Field<engine::Ref<engine::Template>>("_slotPrefab",
                                                           static_cast<engine::Ref<engine::Template> D::*>(&BaseRoulette::_slotPrefab))
            .template Field<float>("wheelSize", static_cast<float D::*>(&BaseRoulette::wheelSize))
            .template Field<float>("wheelYOffset", static_cast<float D::*>(&BaseRoulette::wheelYOffset))
            .template Field<int>("_fontSize", static_cast<int D::*>(&BaseRoulette::_fontSize))
            .template Field<float>("_rouletteSize", static_cast<float D::*>(&BaseRoulette::_rouletteSize))
            .template Field<float>("_sliceProp", static_cast<float D::*>(&BaseRoulette::_sliceProp))
            .template Field<engine::Ref<engine::Transform>>("roulette",
                                                            static_cast<engine::Ref<engine::Transform> D::*>(&BaseRoulette::roulette))
            .template Field<float>("_slotRotAngle", static_cast<float D::*>(&BaseRoulette::_slotRotAngle));
    }
    static void Describe(engine::TypeBuilder<BaseRoulette>& b) {
        b.Name("framework::BaseRoulette");
        DescribeFields(b);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void InitArrow(int count) { (void)count; }
    // Stops the arrow and asks for the multiplier video: the highlighted multiplier when the ad manager
    // completes it before returning (as the built-in ads do), else 1.
    int GetResult();

    std::vector<RouletteElement> slices;
    engine::Ref<Arrow> _arrow;
    float angleWheel = 0.0f;
    float offsetYarrow = 0.0f;
    float arrowDuration = 0.0f;
    std::vector<engine::Ref<engine::Transform>> slicesTr;
    int _currentBoost = 0;

    // For laying the wheel out by hand; no code reads them.
    bool IsRotateLabelByAngleSlot = false;
    engine::Ref<engine::Sprite> _mask;
    engine::Ref<engine::Template> _slotPrefab;
    float wheelSize = 0.0f;
    float wheelYOffset = 0.0f;
    int _fontSize = 0;
    float _rouletteSize = 0.0f;
    float _sliceProp = 0.0f;
    engine::Ref<engine::Transform> roulette;
    float _slotRotAngle = 0.0f;

private:
    void SlotChanged(int index);

    IRouletteListener* _rouletteListener = nullptr;
    engine::Ref<engine::Object> _listenerObject;  // set when the listener is an engine object
};

}  // namespace framework
