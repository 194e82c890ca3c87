// WebIndexingSettingsView.h — the web-indexing switch of a settings panel: shows whether consent is applied, and
// a tap asks for the warning pop-up (when on) or the consent prompt at "settings" (when off).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace toolkit {

class WebIndexingSettingsView final : public engine::Behaviour {
public:
    static constexpr const char* WhenEnabledText = "When enabled, you will see fewer ads.";
    static constexpr const char* WhenDisabledText = "Enable to see fewer ads.";

    void SetToggleState();
    void SetInfoText();
    void OnToggleChanged();
    bool ConsentEnabled() const { return _consentEnabled; }

    static void Describe(engine::TypeBuilder<WebIndexingSettingsView>& b) {
        b.Name("toolkit::WebIndexingSettingsView")
            .Field("_toggleView", &WebIndexingSettingsView::_toggleView)
            .Field("_enabledSprite", &WebIndexingSettingsView::_enabledSprite)
            .Field("_disabledSprite", &WebIndexingSettingsView::_disabledSprite)
            .Field("_buttonReference", &WebIndexingSettingsView::_buttonReference)
            .Field("_info", &WebIndexingSettingsView::_info);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConsentShown(EventPayload* data);
    void Subscribe(bool add);

    engine::Ref<engine::Image> _toggleView;
    engine::Ref<engine::Sprite> _enabledSprite;
    engine::Ref<engine::Sprite> _disabledSprite;
    engine::Ref<engine::Button> _buttonReference;
    engine::Ref<engine::Text> _info;
    bool _consentEnabled = false;
    EventsObserver* _bus = nullptr;
};

}  // namespace toolkit
