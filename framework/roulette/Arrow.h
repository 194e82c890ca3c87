// Arrow.h — the bonus wheel's pointer: it fades in, swings from one end of the wheel to the other and back
// without end, and reports each slot it comes over.
//
// A curved wheel turns the arrow's own object about z between _minAngle and _maxAngle (the short way round);
// a straight row slides the pointer along x between its two ends. Slots are numbered in the order the arrow
// first reaches them, a numbering kept for the arrow's life (across runs), so slot 0 is the one at the end
// the swing starts from.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace framework {

class Arrow final : public engine::Behaviour {
public:
    class Data {
    public:
        int slotsCount = 0;
        float angle = 0.0f;  // 0: a straight row
        float angleOffset = 0.0f;
        float duration = 0.0f;
        float offsetYarrow = 0.0f;
        glm::vec2 rectSize{0.0f};
        float marginBorders = 0.0f;

        Data() = default;
        // A curved wheel.
        Data(int slotsCount, float angle, float angleOffset, float duration, float offsetYarrow)
            : slotsCount(slotsCount), angle(angle), angleOffset(angleOffset), duration(duration),
              offsetYarrow(offsetYarrow) {}
        // A straight row.
        Data(int slotsCount, float duration, float offsetYarrow, glm::vec2 rectSize, float marginBorders)
            : slotsCount(slotsCount), duration(duration), offsetYarrow(offsetYarrow), rectSize(rectSize),
              marginBorders(marginBorders) {}

        // The arc with its offset. An arc of exactly 180 without offset takes an offset of -2 (kept), so both
        // ends lie less than half a turn apart and the swing's way round is never a tie.
        float angleWithOffset() {
            if (angle == 180.0f && angleOffset == 0.0f) angleOffset = -2.0f;
            return angle + angleOffset;
        }
    };

    static constexpr int FULLCIRCLE = 360;

    // The slot index now under the arrow.
    engine::Event<int> OnValueChanged;

    void Init(Data data);
    // Stops the swing with a punch of the pointer; slots are still reported until the punch has ended.
    void Disable();
    // Stops the swing and the reports at once.
    void DisableForce();

    bool IsEnabled() const { return _isEnabled; }
    float MinAngle() const { return _minAngle; }
    float MaxAngle() const { return _maxAngle; }
    const Data& GetData() const { return _data; }

    // (angle modulo 360) - 360 when above 180; the modulo keeps the sign of the angle, as std::fmod does.
    static float Wrap(float angle);
    // The step the arrow's position falls in: a rotation about z for a curved wheel, the pointer's x for a row.
    static int StepOf(Data& data, float position);

    static void Describe(engine::TypeBuilder<Arrow>& b) {
        b.Name("framework::Arrow").Field("_arrow", &Arrow::_arrow);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine StartSwing();
    void Swing();
    void StopStartRoutine();

    engine::Ref<engine::Transform> _arrow;
    int _currentStep = 0;
    engine::tween::Sequence _sequence;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _maxAngle = 0.0f;
    float _minAngle = 0.0f;
    std::vector<int> _angleItems;
    bool _isEnabled = false;
    Data _data;
    float startSimplePoint = 0.0f;
    float endSimplePoint = 0.0f;
    engine::CoroutineHandle _coroutine;
    engine::tween::Tween _fade;
    engine::tween::Tween _punch;
};

}  // namespace framework
