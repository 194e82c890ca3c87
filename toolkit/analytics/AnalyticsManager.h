// AnalyticsManager.h — turns the system's analytics requests, and the ad and consent events on the bus, into
// design events and hands each to every tracker of the list that serves its kind.
//
// The level operations raise "Start", "Win" or "Fail" on the bus first, so the event carries the statistics the
// bus handlers have just updated. A tracker's error ends the sending of that event and reaches the caller (for a
// bus handler, the raiser). Every bus handler is removed when the manager is destroyed.
#pragma once

#include <memory>
#include <string>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/analytics/CurrencyAnalyticsData.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/utils/OrderedMap.h"

namespace toolkit {

class AnalyticsManager final : public IReadyCheck {
public:
    static constexpr const char* kAbGroupEventSentKey = "IsAbGroupEventSent";

    AnalyticsManager(GameStatistic& gameStatistics, std::shared_ptr<AnalyticsTrackersHolder> trackers);
    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    bool IsReady() const override { return _isReady; }
    void SetTrackers(std::shared_ptr<AnalyticsTrackersHolder> trackers);
    const AnalyticsTrackersHolder& Trackers() const { return *_trackers; }

    void SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType = "Regular");
    void SendLevelCompleted();
    void SendLevelFailed();
    void SendTutorialStep(const std::string& tutorialName, const std::string& step);
    void SendTutorialCompleted();
    void SendStageStart(const std::string& stageName, int stageNumber);
    void SendStageComplete(const std::string& stageName, int stageNumber);
    void SendStageFail(const std::string& stageName, int stageNumber);
    void SendSoftCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendHardCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendCurrentBalance(const OrderedStringMap& data);
    void SendLevelUp(int level, const OrderedStringMap& balance);
    void SendExtraLevelStart(const std::string& levelName, int levelNumber);
    void SendExtraLevelComplete(const std::string& levelName, int levelNumber);
    void SendExtraLevelFailed(const std::string& levelName, int levelNumber);
    void SendRewardButtonAppear(const std::string& adPlacement);
    void SendDesignEvent(const std::string& eventName, const OrderedStringMap& values);
    void SendDesignEvent(const DesignEvent& designEvent);
    void SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker);
    // "ab_id", once per installation: the flag is stored only after every tracker took the event.
    void SendConfigVersionEvent();

private:
    using List = AnalyticsTrackersHolder::List;

    bool IsAbGroupEventSent() const;
    void SetAbGroupEventSent(bool sent);
    void Send(const DesignEvent& designEvent, const List& trackers);
    void SendLevelEnd(GameLoopEnum busEvent, std::string_view result, const List& trackers);
    void SendCurrencyTransition(const CurrencyAnalyticsData& data, std::string_view currencyType, const List& trackers);
    void SendCustom(const std::string& eventName, const OrderedStringMap& values, const List& trackers);

    void OnAdShown(AdTypes type, EventPayload* data);
    void OnAdHidden(AdTypes type, EventPayload* data);
    void OnAdAvailability(AdTypes type, EventPayload* data);
    void OnConsentShown(EventPayload* data);
    void OnConsentAnswer(std::string_view eventName, EventPayload* data);

    // The bus handlers, one member each so that they can be removed by identity.
    void OnInterstitialShown(EventPayload* data) { OnAdShown(AdTypes::Interstitial, data); }
    void OnInterstitialHidden(EventPayload* data) { OnAdHidden(AdTypes::Interstitial, data); }
    void OnInterstitialAvailability(EventPayload* data) { OnAdAvailability(AdTypes::Interstitial, data); }
    void OnRewardedShown(EventPayload* data) { OnAdShown(AdTypes::Rewarded, data); }
    void OnRewardedHidden(EventPayload* data) { OnAdHidden(AdTypes::Rewarded, data); }
    void OnRewardedAvailability(EventPayload* data) { OnAdAvailability(AdTypes::Rewarded, data); }
    void OnConsentAgreed(EventPayload* data) { OnConsentAnswer("consent_agreed", data); }
    void OnConsentDeclined(EventPayload* data) { OnConsentAnswer("consent_declined", data); }
    void OnConsentClosed(EventPayload* data) { OnConsentAnswer("consent_closed", data); }

    using Member = void (AnalyticsManager::*)(EventPayload*);
    template <class F>
    void ForEachHandler(F&& f);

    EventsObserver& _bus;
    bool _isReady = false;
    std::shared_ptr<AnalyticsTrackersHolder> _trackers;
    GameStatistic& _gameStatistics;
};

}  // namespace toolkit
