// DesignEventBasic.h — builds the toolkit's analytics events: each Set... adds the values in the event's order,
// names the event and hands back a DesignEventExtended over the same values.
#pragma once

#include <string>

#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/analytics/DesignEventExtended.h"

namespace toolkit {

class DesignEventBasic : public DesignEvent {
public:
    DesignEventBasic() = default;

    // The given values after the present ones, a pair equal to a present one dropped; a given key present with
    // another value throws AnalyticsError. No values: the present ones stay.
    DesignEventExtended SetCustomEvent(const std::string& eventName, const OrderedStringMap* values);
    DesignEventExtended SetLevelStartEvent(int levelNumber, int levelStartCount, const std::string& levelType,
                                           int cycleNumber, int levelIndex, int previousLevelNumber);
    DesignEventExtended SetLevelFinishEvent(int levelNumber, int levelStartCount, const std::string& levelType,
                                            int cycleNumber, int levelIndex, int timeInSeconds, const std::string& result);
    DesignEventExtended SetTutorialStepEvent(const std::string& tutorialName, const std::string& step);
    DesignEventExtended SetVideoAdsAvailableEvent(const std::string& adType, const std::string& adPlacement,
                                                  bool isAvailable);
    DesignEventExtended SetVideoAdsStarted(const std::string& adType, const std::string& adPlacement,
                                           bool isStarted = true);
    DesignEventExtended SetVideoAdsWatched(const std::string& adType, const std::string& adPlacement, int levelNumber,
                                           const std::string& result = "watched");

    // "{0}_level_{1}" with the number and the type.
    static std::string LevelName(int levelNumber, const std::string& levelType);

private:
    void SetValues(const OrderedStringMap& values);
    // The six values "level_start" and "level_finish" begin with.
    void AddLevelValues(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                        int levelIndex);
};

}  // namespace toolkit
