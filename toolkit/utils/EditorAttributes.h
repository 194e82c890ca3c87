// EditorAttributes.h — marks for an editor (buttons, read-only and conditional fields,
// validation). There is no editor here: they are plain values with no run-time effect.
#pragma once

#include <string>

namespace toolkit {

class ButtonAttribute {
public:
    ButtonAttribute(std::string buttonText, std::string methodName)
        : _buttonText(std::move(buttonText)), _methodName(std::move(methodName)) {}
    const std::string& ButtonText() const { return _buttonText; }
    const std::string& MethodName() const { return _methodName; }

private:
    std::string _buttonText;
    std::string _methodName;
};

class DisableIfAttribute {
public:
    explicit DisableIfAttribute(std::string conditionalPropertyName, bool disableValue = true)
        : _conditionalPropertyName(std::move(conditionalPropertyName)), _disableValue(disableValue) {}
    const std::string& ConditionalPropertyName() const { return _conditionalPropertyName; }
    bool DisableValue() const { return _disableValue; }

private:
    std::string _conditionalPropertyName;
    bool _disableValue;
};

class FirstElementReadOnlyAttribute {};

class ReadOnlyCustomAttribute {};

class ReadOnlyIfCustomAttribute {
public:
    explicit ReadOnlyIfCustomAttribute(std::string conditionField) : ConditionField(std::move(conditionField)) {}
    std::string ConditionField;
};

class ValidateAttribute {
public:
    static constexpr const char* kDefaultWarning = "Invalid field value";
    // An empty warning message becomes "Invalid field value".
    ValidateAttribute(std::string validationMethodName, std::string warningMessage = {})
        : ValidationMethodName(std::move(validationMethodName)),
          WarningMessage(warningMessage.empty() ? std::string(kDefaultWarning) : std::move(warningMessage)) {}
    const std::string ValidationMethodName;
    const std::string WarningMessage;
};

}  // namespace toolkit
