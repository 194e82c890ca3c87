// SamplePopups.h — three popups that open one another: closing the settings popup opens the other popup,
// and closing that one opens the params popup with "Sample" and 999. Each listens to its close button
// only while shown.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/NoParamPopup.h"
#include "framework/popups/ParamsPopup.h"
#include "framework/popups/PopupEvents.h"

namespace framework {

// Passes the player along a chain of popups that know one another only through event objects. A
// tap on a popup's close button runs its OnClose, which raises the next popup's event, if there is
// one, and then calls Close(). The last popup takes its data through SetParams and ends the chain
// by only closing. The button references are used without a check, so they must be set before a
// popup is shown.
class SettingsPopup final : public NoParamPopup {
public:
    static void Describe(engine::TypeBuilder<SettingsPopup>& b) {
        b.Name("framework::SettingsPopup");
        DescribeFields(b);
        b.Field("_closeBtn", &SettingsPopup::_closeBtn).Field("_openOtherPopup", &SettingsPopup::_openOtherPopup);
    }

protected:
    void OnShown() override { _closeBtn->OnClick().AddListener(this, &SettingsPopup::OnClose); }
    // Must name the same object and method as OnShown, or the button would go on calling a hidden
    // popup.
    void OnHidden() override { _closeBtn->OnClick().RemoveListener(this, &SettingsPopup::OnClose); }

private:
    void OnClose() {
        // The event is optional: left empty, the popup just closes. It is raised before Close(),
        // so its handlers run while this popup is still open.
        if (_openOtherPopup) _openOtherPopup->Raise();
        Close();
    }

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::GameEvent> _openOtherPopup;
};

class OtherPopup final : public NoParamPopup {
public:
    static void Describe(engine::TypeBuilder<OtherPopup>& b) {
        b.Name("framework::OtherPopup");
        DescribeFields(b);
        b.Field("_openOtherWithParamsPopup", &OtherPopup::_openOtherWithParamsPopup).Field("_closeBtn", &OtherPopup::_closeBtn);
    }

protected:
    void OnShown() override { _closeBtn->OnClick().AddListener(this, &OtherPopup::OnClose); }
    void OnHidden() override { _closeBtn->OnClick().RemoveListener(this, &OtherPopup::OnClose); }

private:
    void OnClose() {
        // The payload is built here for each raise; SetParams turns this one into "Sample 999".
        if (_openOtherWithParamsPopup) _openOtherWithParamsPopup->Raise(OtherPopupWithParamsData("Sample", 999));
        Close();
    }

    engine::Ref<OtherPopupWithParamsEvent> _openOtherWithParamsPopup;
    engine::Ref<engine::Button> _closeBtn;
};

class OtherPopupWithParams final : public ParamsPopup<OtherPopupWithParamsEvent, OtherPopupWithParamsData> {
public:
    // "<Param> <Id>".
    void SetParams(const OtherPopupWithParamsData& data) override {
        // Replaces the whole text, so a later call leaves nothing of the earlier data.
        _text->SetText(data.Param + " " + std::to_string(data.Id));
    }

    static void Describe(engine::TypeBuilder<OtherPopupWithParams>& b) {
        b.Name("framework::OtherPopupWithParams");
        DescribeFields(b);
        b.Field("_text", &OtherPopupWithParams::_text).Field("_closeBtn", &OtherPopupWithParams::_closeBtn);
    }

protected:
    void OnShown() override { _closeBtn->OnClick().AddListener(this, &OtherPopupWithParams::OnClose); }
    void OnHidden() override { _closeBtn->OnClick().RemoveListener(this, &OtherPopupWithParams::OnClose); }

private:
    void OnClose() { Close(); }

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _closeBtn;
};

}  // namespace framework
