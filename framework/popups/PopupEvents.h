// PopupEvents.h — the sample chain's record and its event.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/data/RecordEvent.h"
#include "framework/popups/IPopupParam.h"

namespace framework {

// A sample record of a text and a number, with the event that carries it to a popup's SetParams.
// PopupContainer accepts this event type by name in its check.
struct OtherPopupWithParamsData final : IPopupParam {
    std::string Param;
    int Id = 0;

    // Declared because the constructor below suppresses the implicit one, and the event's Data
    // member needs it.
    OtherPopupWithParamsData() = default;
    OtherPopupWithParamsData(std::string param, int id) : Param(std::move(param)), Id(id) {}

    static void Describe(engine::TypeBuilder<OtherPopupWithParamsData>& b) {
        b.Name("framework::OtherPopupWithParamsData")
            .Field("Param", &OtherPopupWithParamsData::Param)
            .Field("Id", &OtherPopupWithParamsData::Id);
    }
};

// A ParamsPopup subscribes to this type, paired with the record type above.
class OtherPopupWithParamsEvent final : public engine::RecordEvent<OtherPopupWithParamsData> {
public:
    OtherPopupWithParamsData Data;  // authored; nothing reads it

    static void Describe(engine::TypeBuilder<OtherPopupWithParamsEvent>& b) {
        b.Name("framework::OtherPopupWithParamsEvent").Field("Data", &OtherPopupWithParamsEvent::Data);
    }
};

}  // namespace framework
