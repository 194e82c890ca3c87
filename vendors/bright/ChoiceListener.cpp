/*
 * Carries a vendor choice code to the main thread, where it is logged and then raised as a yes or
 * no.
 */
#include "vendors/bright/ChoiceListener.h"

#include <exception>
#include <string>

#include "toolkit/utils/MainThreadDispatcher.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace vendors {

void ChoiceListener::onChange(int choice) {
    try {
        toolkit::MainThreadDispatcher::ContinueOnMainThread([onConsentUpdated = _onConsentUpdated, choice] {
            toolkit::TorvexGamesLoger::DebugLog("Bright default consent result code: " + std::to_string(choice));
            // Choice 1 raises true; any other code, such as 0 or 2, raises false.
            onConsentUpdated->Raise(choice == 1);
        });
    } catch (const std::exception& e) {
        toolkit::TorvexGamesLoger::DebugLog(std::string("Bright ChoiceListener: onChange error: ") + e.what());
    }
}

}  // namespace vendors
