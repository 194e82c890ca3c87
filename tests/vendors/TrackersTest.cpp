// The analytics trackers: the tracker lists find each vendor tracker by its registered name, and the level trackers
// of the game-analytics SDK hand on the event's values in order.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "toolkit/analytics/DesignEventBasic.h"
#include "toolkit/analytics/TrackersEnum.h"
#include "toolkit/sdk/AnalyticsImplementationFactory.h"
#include "VendorsTestSupport.h"
#include "vendors/appsflyer/AppsFlyerDesignEventsTracker.h"
#include "vendors/devtodev/DevToDevTrackers.h"
#include "vendors/firebase/FBDesignEventTracker.h"
#include "vendors/gameanalytics/GameAnalyticsTrackers.h"
#include "vendors/sabrik/SabrikTrackers.h"

using namespace vendors;
using toolkit::AnalyticsImplementationFactory;
using toolkit::TrackersEnum;

namespace {

// Adds nothing to the vendor fixture, but gives these tests their own suite name along with the
// fresh runtime and the reset of shared vendor state.
class Trackers : public vendorstest::VendorTest {};

// One object of every vendor tracker, by the member that should select it.
std::map<TrackersEnum, std::shared_ptr<toolkit::ITracker>> OneOfEach() {
    using E = TrackersEnum;
    // The key is the enumeration member expected to pick the object, so a new vendor tracker needs
    // a member in TrackersEnum and a line here. The map keeps one entry per key: a member listed
    // twice would silently lose its second tracker.
    return {{E::DTDCustomEventTracker, std::make_shared<DTDCustomEventTracker>()},
            {E::DTDHardCurrencyTracker, std::make_shared<DTDHardCurrencyTracker>()},
            {E::DTDLevelCompleteTracker, std::make_shared<DTDLevelCompleteTracker>()},
            {E::DTDLevelFailTracker, std::make_shared<DTDLevelFailTracker>()},
            {E::DTDLevelStartTracker, std::make_shared<DTDLevelStartTracker>()},
            {E::DTDLevelUpTracker, std::make_shared<DTDLevelUpTracker>()},
            {E::DTDSendCurrentBalance, std::make_shared<DTDSendCurrentBalance>()},
            {E::DTDSoftCurrencyTracker, std::make_shared<DTDSoftCurrencyTracker>()},
            {E::DTDTutorialCompleteTracker, std::make_shared<DTDTutorialCompleteTracker>()},
            {E::DTDTutorialStepTracker, std::make_shared<DTDTutorialStepTracker>()},
            {E::AppsFlyerDesignEventsTracker, std::make_shared<AppsFlyerDesignEventsTracker>()},
            {E::FBDesignEventTracker, std::make_shared<FBDesignEventTracker>()},
            {E::GADesignEventTracker, std::make_shared<GADesignEventTracker>()},
            {E::GALevelFailTracker, std::make_shared<GALevelFailTracker>()},
            {E::GALevelFinishTracker, std::make_shared<GALevelFinishTracker>()},
            {E::GALevelStartTracker, std::make_shared<GALevelStartTracker>()},
            {E::SabrikDesignEventTracker, std::make_shared<SabrikDesignEventTracker>()},
            {E::SabrikExtraLevelCompleteTracker, std::make_shared<SabrikExtraLevelCompleteTracker>()},
            {E::SabrikExtraLevelFailTracker, std::make_shared<SabrikExtraLevelFailTracker>()},
            {E::SabrikExtraLevelStartTracker, std::make_shared<SabrikExtraLevelStartTracker>()},
            {E::SabrikHardCurrencyTracker, std::make_shared<SabrikHardCurrencyTracker>()},
            {E::SabrikLevelFailTracker, std::make_shared<SabrikLevelFailTracker>()},
            {E::SabrikLevelFinishTracker, std::make_shared<SabrikLevelFinishTracker>()},
            {E::SabrikLevelStartTracker, std::make_shared<SabrikLevelStartTracker>()},
            {E::SabrikRewardButtonAppearTracker, std::make_shared<SabrikRewardButtonAppearTracker>()},
            {E::SabrikSoftCurrencyTracker, std::make_shared<SabrikSoftCurrencyTracker>()},
            {E::SabrikStageCompleteTracker, std::make_shared<SabrikStageCompleteTracker>()},
            {E::SabrikStageFailTracker, std::make_shared<SabrikStageFailTracker>()},
            {E::SabrikStageStartTracker, std::make_shared<SabrikStageStartTracker>()},
            {E::SabrikTutorialCompleteTracker, std::make_shared<SabrikTutorialCompleteTracker>()},
            {E::SabrikTutorialStepTracker, std::make_shared<SabrikTutorialStepTracker>()}};
}

// Puts the whole set of trackers into one registry, then asks for them one member at a time. A
// name that matched two trackers would return a longer list, and a misspelt one an empty list, so
// both mistakes show up.
TEST_F(Trackers, EachVendorMemberSelectsExactlyItsOwnTrackerFromARegistryOfAll) {
    const auto byMember = OneOfEach();
    AnalyticsImplementationFactory::Trackers registry;
    for (const auto& [member, tracker] : byMember) registry.push_back(tracker);

    std::size_t vendorMembers = 0;
    // Walks the enumeration's own name table instead of the map above, so a member added to the
    // table later is tested without touching this loop.
    for (const auto& [name, member] : engine::EnumNames<TrackersEnum>::members) {
        // These two belong to the toolkit itself and have no vendor tracker in the map.
        if (member == TrackersEnum::DummyEventTracker || member == TrackersEnum::NoInternetTracker) continue;
        ++vendorMembers;
        SCOPED_TRACE(name);
        // Stops the test before the at() calls below, which would throw for a missing member.
        ASSERT_TRUE(byMember.contains(member)) << "a vendor member without its tracker";
        const auto list = AnalyticsImplementationFactory::CreateTrackersFromSettings({member}, registry);
        // The lists hold shared pointers, so equality means the very same object and no other, not
        // merely a tracker of the same type.
        EXPECT_EQ(list, AnalyticsImplementationFactory::Trackers{byMember.at(member)})
            << "registered as '" << engine::TypeRegistry::Instance().Find(typeid(*byMember.at(member)))->name << "'";
    }
    // The loop proves that each vendor member has a tracker; the equal counts prove the reverse,
    // that the map holds no key the name table lacks.
    EXPECT_EQ(vendorMembers, byMember.size());
}

// Compares the event's values with the fields the level trackers build from them, as key and value
// pairs in sequence. Vectors are used so that a changed order fails as well as a changed value.
TEST_F(Trackers, GameAnalyticsLevelTrackersCopyTheEventsValuesInOrder) {
    toolkit::DesignEventBasic event;
    const auto start = event.SetLevelStartEvent(7, 2, "Regular", 1, 7, 6);
    const auto fields = GALevelTracker::LevelFields(start);

    std::vector<std::pair<std::string, std::string>> expected, copied;
    for (const auto& [key, value] : start.Values()) expected.emplace_back(key, value);
    // Each field must hold a std::string exactly; the cast throws if a number or a character
    // pointer was stored instead.
    for (const auto& [key, value] : fields) copied.emplace_back(key, std::any_cast<std::string>(value));
    // Keeps the comparison below from passing on two empty lists. Six values go into the event and
    // "ab_id" joins them, which makes seven.
    EXPECT_GE(expected.size(), 7u) << "ab_id and the level's values";
    EXPECT_EQ(copied, expected);

    GALevelStartTracker started;
    GALevelFinishTracker finished;
    GALevelFailTracker failed;
    // The three trackers get the same start event, since this part only checks that sending it
    // through the common interface logs no error.
    for (toolkit::ITracker* level : std::vector<toolkit::ITracker*>{&started, &finished, &failed}) level->TrackEvent(start);
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace
