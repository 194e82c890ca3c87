/*
 * Builds design events from direct calls and from ad and consent events on the bus, then passes
 * them to trackers. Public operations pick a list from the trackers holder and end in Send, which
 * walks it; the one exception is the overload that takes a single tracker. Level operations also
 * raise a bus event before they build their own. The ad and consent handlers go to
 * DesignEventsTrackers and take their values from the bus payload and the shared game statistics.
 * The holder is dereferenced without a check, so it must be non-null from construction on.
 */
#include "toolkit/analytics/AnalyticsManager.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/analytics/CurrentBalanceEvent.h"
#include "toolkit/analytics/DesignEventBasic.h"
#include "toolkit/analytics/DesignEventEnums.h"
#include "toolkit/analytics/LevelUpEvent.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

// The one table of bus names and handlers, walked by the constructor to subscribe and by the
// destructor to unsubscribe. Keeping both on the same table means a row added here is also removed
// at destruction. Names are built anew on each walk, so EventsNameCreator has to return the same
// name for the same arguments both times. The template can live in this source file because its
// callers are here too.
template <class F>
void AnalyticsManager::ForEachHandler(F&& f) {
    const std::pair<std::string, Member> handlers[] = {
        {EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Shown), &AnalyticsManager::OnInterstitialShown},
        {EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), &AnalyticsManager::OnInterstitialHidden},
        {EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::AvailabilityStatus),
         &AnalyticsManager::OnInterstitialAvailability},
        {EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Shown), &AnalyticsManager::OnRewardedShown},
        {EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), &AnalyticsManager::OnRewardedHidden},
        {EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus),
         &AnalyticsManager::OnRewardedAvailability},
        {EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Shown), &AnalyticsManager::OnConsentShown},
        {EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed), &AnalyticsManager::OnConsentAgreed},
        {EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Declined),
         &AnalyticsManager::OnConsentDeclined},
        {EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Closed), &AnalyticsManager::OnConsentClosed},
    };
    for (const auto& [name, member] : handlers) f(name, member);
}

AnalyticsManager::AnalyticsManager(GameStatistic& gameStatistics, std::shared_ptr<AnalyticsTrackersHolder> trackers)
    : _bus(EventsObserver::Instance()), _trackers(std::move(trackers)), _gameStatistics(gameStatistics) {
    ForEachHandler([this](const std::string& name, Member member) { _bus.SubscribeToEvent(name, this, member); });
}

// The bus is reached through a shared Instance() and was given this, so the handlers must go
// before the object does.
AnalyticsManager::~AnalyticsManager() {
    ForEachHandler([this](const std::string& name, Member member) { _bus.UnsubscribeFromEvent(name, this, member); });
}

// Readiness comes only from this call. Sends made earlier are not held back: they go to the holder
// given to the constructor.
void AnalyticsManager::SetTrackers(std::shared_ptr<AnalyticsTrackersHolder> trackers) {
    _trackers = std::move(trackers);
    _isReady = true;
}

// An absent key reads 0, so a new installation counts as not sent.
bool AnalyticsManager::IsAbGroupEventSent() const { return engine::PlayerPrefs::GetInt(kAbGroupEventSentKey, 0) == 1; }

void AnalyticsManager::SetAbGroupEventSent(bool sent) { engine::PlayerPrefs::SetInt(kAbGroupEventSentKey, sent ? 1 : 0); }

// Delivers in list order and skips null entries. An exception from one tracker leaves the loop, so
// the trackers after it do not get the event.
void AnalyticsManager::Send(const DesignEvent& designEvent, const List& trackers) {
    // A copy: a tracker may replace the lists while it is told.
    const List list = trackers;
    for (const auto& tracker : list)
        if (tracker) tracker->TrackEvent(designEvent);
}

// ---- levels ----

void AnalyticsManager::SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType) {
    // Raised before the design event is built, because LevelStartCount and PreviousLevelNumber are
    // read from the statistics only afterwards. AdsLimiter listens to the same event and reads
    // level_number as an int, so renaming the key or changing its type breaks its level gate.
    _bus.RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Start),
                    EventPayload{{"level_number", levelNumber},
                                 {"level_cycle_number", cycleNumber},
                                 {"level_index", levelIndex},
                                 {"level_type", levelType}});
    DesignEventBasic event;
    Send(event.SetLevelStartEvent(levelNumber, _gameStatistics.LevelStartCount(), levelType, cycleNumber, levelIndex,
                                  _gameStatistics.PreviousLevelNumber()),
         _trackers->LevelStartTrackers);
}

// Shared end of a level for a win and a fail. The payload is filled from the statistics before the
// raise, while the design event reads them again after it, so a handler that changes them affects
// the second set only. The level itself is not a parameter: it is whatever the statistics hold as
// current.
void AnalyticsManager::SendLevelEnd(GameLoopEnum busEvent, std::string_view result, const List& trackers) {
    _bus.RaiseEvent(EventsNameCreator::GetName(busEvent),
                    EventPayload{{"level_number", _gameStatistics.LevelNumber()},
                                 {"level_cycle_number", _gameStatistics.LevelCycleNumber()},
                                 {"level_index", _gameStatistics.LevelIndex()},
                                 {"level_type", _gameStatistics.CurrentLevelType()}});
    DesignEventBasic event;
    Send(event.SetLevelFinishEvent(_gameStatistics.LevelNumber(), _gameStatistics.LevelStartCount(),
                                   _gameStatistics.CurrentLevelType(), _gameStatistics.LevelCycleNumber(),
                                   _gameStatistics.LevelIndex(), _gameStatistics.TimeSpendOnLevel(), std::string(result)),
         trackers);
}

void AnalyticsManager::SendLevelCompleted() {
    SendLevelEnd(GameLoopEnum::Win, DesignEventEnums::NameOf(DesignEventEnums::LevelResult::Win),
                 _trackers->LevelCompleteTrackers);
}

// The two names differ on purpose of use: the bus gets GameLoopEnum::Fail, the trackers get the
// LevelResult name for Lose.
void AnalyticsManager::SendLevelFailed() {
    SendLevelEnd(GameLoopEnum::Fail, DesignEventEnums::NameOf(DesignEventEnums::LevelResult::Lose),
                 _trackers->LevelFailTrackers);
}

// ---- tutorial, stages, extra levels, rewards ----

void AnalyticsManager::SendCustom(const std::string& eventName, const OrderedStringMap& values, const List& trackers) {
    DesignEventBasic event;
    Send(event.SetCustomEvent(eventName, &values), trackers);
}

void AnalyticsManager::SendTutorialStep(const std::string& tutorialName, const std::string& step) {
    DesignEventBasic event;
    Send(event.SetTutorialStepEvent(tutorialName, step), _trackers->TutorialStepTrackers);
}

// The braces make an empty map, not a null one, so SetCustomEvent still receives a valid pointer.
void AnalyticsManager::SendTutorialCompleted() { SendCustom("tutorial_complete", {}, _trackers->TutorialCompleteTrackers); }

// Values travel as strings, so stage 3 goes out as "3". The stage and extra-level operations below
// follow the same pattern, each with its own event name and list.
void AnalyticsManager::SendStageStart(const std::string& stageName, int stageNumber) {
    SendCustom("stage_start", {{"stage_name", stageName}, {"stage_number", std::to_string(stageNumber)}},
               _trackers->StageStartTrackers);
}

void AnalyticsManager::SendStageComplete(const std::string& stageName, int stageNumber) {
    SendCustom("stage_complete", {{"stage_name", stageName}, {"stage_number", std::to_string(stageNumber)}},
               _trackers->StageCompleteTrackers);
}

void AnalyticsManager::SendStageFail(const std::string& stageName, int stageNumber) {
    SendCustom("stage_fail", {{"stage_name", stageName}, {"stage_number", std::to_string(stageNumber)}},
               _trackers->StageFailTrackers);
}

void AnalyticsManager::SendExtraLevelStart(const std::string& levelName, int levelNumber) {
    SendCustom("extra_level_start", {{"extra_level_name", levelName}, {"extra_level_number", std::to_string(levelNumber)}},
               _trackers->ExtraLevelStartTrackers);
}

void AnalyticsManager::SendExtraLevelComplete(const std::string& levelName, int levelNumber) {
    SendCustom("extra_level_complete",
               {{"extra_level_name", levelName}, {"extra_level_number", std::to_string(levelNumber)}},
               _trackers->ExtraLevelCompleteTrackers);
}

void AnalyticsManager::SendExtraLevelFailed(const std::string& levelName, int levelNumber) {
    SendCustom("extra_level_failed", {{"extra_level_name", levelName}, {"extra_level_number", std::to_string(levelNumber)}},
               _trackers->ExtraLevelFailTrackers);
}

void AnalyticsManager::SendRewardButtonAppear(const std::string& adPlacement) {
    SendCustom("reward_button_appear", {{"ad_placement", adPlacement}}, _trackers->RewardButtonAppearTrackers);
}

void AnalyticsManager::SendDesignEvent(const std::string& eventName, const OrderedStringMap& values) {
    SendCustom(eventName, values, _trackers->DesignEventsTrackers);
}

void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent) { Send(designEvent, _trackers->DesignEventsTrackers); }

// Goes straight to the given tracker: no list is consulted, and the tracker need not be registered
// in the holder.
void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker) { tracker.TrackEvent(designEvent); }

// ---- currency ----

void AnalyticsManager::SendCurrencyTransition(const CurrencyAnalyticsData& data, std::string_view currencyType,
                                              const List& trackers) {
    // These six pairs are in every transition. Payment details add five and accrual details four;
    // the two blocks are independent, so an event with both carries fifteen.
    OrderedStringMap values{{"currency_type", std::string(currencyType)},
                            {"currency_name", data.CurrencyName},
                            {"currency_change_value", std::to_string(data.CurrencyChangeValue)},
                            {"currency_initial_amount", std::to_string(data.CurrencyInitialAmount)},
                            {"currency_placement", data.Place},
                            {"currency_transition_type", engine::EnumToString(data.TransactionType)}};
    if (const auto& payment = data.VirtualCurrencyPaymentData) {
        values.Set("inapp_id", payment->PurchaseId);
        values.Set("inapp_type", payment->PurchaseType);
        values.Set("purchase_amount", std::to_string(payment->PurchaseAmount));
        values.Set("price", std::to_string(payment->PurchasePrice));
        values.Set("currency", payment->PurchaseCurrency);
    }
    if (const auto& accrual = data.CurrencyAccrualData) {
        values.Set("accrual_name", accrual->Name);
        values.Set("accrual_amount", std::to_string(accrual->Amount));
        values.Set("accrual_source", accrual->Source);
        values.Set("accrual_type", engine::EnumToString(accrual->AccrualType));
    }
    // Only the exact text "Soft" selects the soft event; any other type is sent as hard. Both
    // callers pass literals, which have to keep this spelling.
    SendCustom(currencyType == "Soft" ? "soft_currency_transition" : "hard_currency_transition", values, trackers);
}

void AnalyticsManager::SendSoftCurrencyTransition(const CurrencyAnalyticsData& data) {
    // Only a change of exactly zero is dropped, with a debug line; a negative change still goes
    // out.
    if (data.CurrencyChangeValue == 0) {
        TorvexGamesLoger::DebugLog("Soft currency change value is 0. No need to send currency transition event");
        return;
    }
    SendCurrencyTransition(data, "Soft", _trackers->SoftCurrencyTrackers);
}

void AnalyticsManager::SendHardCurrencyTransition(const CurrencyAnalyticsData& data) {
    if (data.CurrencyChangeValue == 0) {
        TorvexGamesLoger::DebugLog("Hard currency change value is 0. No need to send currency transition event");
        return;
    }
    SendCurrencyTransition(data, "Hard", _trackers->HardCurrencyTrackers);
}

void AnalyticsManager::SendCurrentBalance(const OrderedStringMap& data) {
    CurrentBalanceEvent event;
    Send(event.SetValues(data), _trackers->CurrentBalanceTrackers);
}

// The level and the balance travel in one event, to LevelUpTrackers only; CurrentBalanceTrackers
// is not told.
void AnalyticsManager::SendLevelUp(int level, const OrderedStringMap& balance) {
    LevelUpEvent event;
    Send(event.SetValues(level, balance), _trackers->LevelUpTrackers);
}

// If a tracker throws, the flag stays unset and the next call sends to the whole list again,
// including trackers that already took the event. An empty list counts as sent, so
// AbGroupVersionTrackers has to be filled before the first call.
void AnalyticsManager::SendConfigVersionEvent() {
    if (IsAbGroupEventSent()) return;
    SendCustom("ab_id", {}, _trackers->AbGroupVersionTrackers);
    SetAbGroupEventSent(true);
}

// ---- bus handlers ----

void AnalyticsManager::OnAdShown(AdTypes type, EventPayload* data) {
    // The payload must carry ad_placement as a string. The ad type comes from the handler that was
    // subscribed, not from the payload.
    const EventPayload& payload = EventPayload::Require(data, EventsNameCreator::GetName(type, AdActionsEnum::Shown));
    DesignEventBasic event;
    SendDesignEvent(event.SetVideoAdsStarted(std::string(NameOf(type)), payload.Get<std::string>("ad_placement"), true)
                        .AddConnectionStatus());
}

void AnalyticsManager::OnAdHidden(AdTypes type, EventPayload* data) {
    const EventPayload& payload = EventPayload::Require(data, EventsNameCreator::GetName(type, AdActionsEnum::Hidden));
    // ad_watch_result is optional. A payload without it is reported as Watched; one that carries
    // another AdActionsEnum value is reported under that value's name.
    AdActionsEnum result = AdActionsEnum::Watched;
    if (payload.Contains("ad_watch_result")) result = payload.Get<AdActionsEnum>("ad_watch_result");
    DesignEventBasic event;
    SendDesignEvent(event.SetVideoAdsWatched(std::string(NameOf(type)), payload.Get<std::string>("ad_placement"),
                                             _gameStatistics.LevelNumber(), std::string(NameOf(result)))
                        .AddConnectionStatus());
}

// Reports both outcomes: ad_availability_status is passed on as it is, so an unavailable ad
// produces an event too.
void AnalyticsManager::OnAdAvailability(AdTypes type, EventPayload* data) {
    const EventPayload& payload =
        EventPayload::Require(data, EventsNameCreator::GetName(type, AdActionsEnum::AvailabilityStatus));
    DesignEventBasic event;
    SendDesignEvent(event.SetVideoAdsAvailableEvent(std::string(NameOf(type)), payload.Get<std::string>("ad_placement"),
                                                    payload.Get<bool>("ad_availability_status"))
                        .AddConnectionStatus());
}

void AnalyticsManager::OnConsentShown(EventPayload* data) {
    const EventPayload& payload =
        EventPayload::Require(data, EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Shown));
    // Play time and level figures come from the statistics at the moment of the event; only the
    // consent type and placement come from the payload. level_count is the number of level starts,
    // not the level number.
    const int playtime = _gameStatistics.TotalPlayTimeSeconds();
    SendCustom("consent_shown",
               {{"consent_type", payload.Get<std::string>("consent_type")},
                {"consent_placement", payload.Get<std::string>("consent_placement")},
                {"playtime", std::to_string(playtime)},
                {"level_number", std::to_string(_gameStatistics.LevelNumber())},
                {"level_count", std::to_string(_gameStatistics.LevelStartCount())}},
               _trackers->DesignEventsTrackers);
}

// Serves the agreed, declined and closed handlers. The literal each passes becomes the design
// event's name, while the subscription takes its name from EventsNameCreator, so renaming one side
// does not rename the other.
void AnalyticsManager::OnConsentAnswer(std::string_view eventName, EventPayload* data) {
    const EventPayload& payload = EventPayload::Require(data, eventName);
    const int playtime = _gameStatistics.TotalPlayTimeSeconds();
    SendCustom(std::string(eventName),
               {{"consent_placement", payload.Get<std::string>("consent_placement")},
                {"consent_type", payload.Get<std::string>("consent_type")},
                {"playtime", std::to_string(playtime)},
                {"level_number", std::to_string(_gameStatistics.LevelNumber())},
                {"level_count", std::to_string(_gameStatistics.LevelStartCount())}},
               _trackers->DesignEventsTrackers);
}

}  // namespace toolkit
