// TutorialPopupData.h — what the tutorial popup shows and where: next to an origin (or, with a zero
// origin, at its offset alone) and kept on screen.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/data/RecordEvent.h"
#include "framework/popups/IPopupParam.h"

namespace framework {

struct TutorialPopupData final : IPopupParam {
    glm::vec3 OriginPosition{0.0f};
    glm::vec3 OffsetVector{0.0f};
    std::string Text;

    static void Describe(engine::TypeBuilder<TutorialPopupData>& b) {
        b.Name("framework::TutorialPopupData")
            .Field("OriginPosition", &TutorialPopupData::OriginPosition)
            .Field("OffsetVector", &TutorialPopupData::OffsetVector)
            .Field("Text", &TutorialPopupData::Text);
    }
};

class TutorialPopupEvent final : public engine::RecordEvent<TutorialPopupData> {
public:
    TutorialPopupData Data;  // authored; nothing reads it

    static void Describe(engine::TypeBuilder<TutorialPopupEvent>& b) {
        b.Name("framework::TutorialPopupEvent").Field("Data", &TutorialPopupEvent::Data);
    }
};

}  // namespace framework
