// PopupContainer.h — the popups of a scene, each template with the data-asset event that opens it.
//
// Checked when the asset loads: up to the first entry without an event, an entry whose event is not a
// data-asset event logs "Cannot use this type of event {0} \n " and what popup events must be.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class PopupContainer final : public engine::DataAsset {
public:
    struct Data {
        engine::Ref<engine::DataAsset> Event;
        engine::Ref<engine::Template> Popup;

        static void Describe(engine::TypeBuilder<Data>& b) {
            b.Name("framework::PopupContainer::Data").Field("Event", &Data::Event).Field("Popup", &Data::Popup);
        }
    };

    std::vector<Data> datas;

    void OnLoaded() override { Validate(); }
    void Validate() const;

    static void Describe(engine::TypeBuilder<PopupContainer>& b) {
        b.Name("framework::PopupContainer").Field("datas", &PopupContainer::datas);
    }
};

}  // namespace framework
