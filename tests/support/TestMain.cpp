// The test main: registers every type once and checks after each test that no static event still holds a
// handler (a leftover handler is a use-after-free waiting to happen).
#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "support/TestTypes.h"

namespace {

class StaticEventLeakCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        auto leaked = engine::StaticEventsWithHandlers();
        if (leaked.empty()) return;
        std::string names;
        for (auto& n : leaked) names += (names.empty() ? "" : ", ") + n;
        engine::ClearAllStaticEvents();
        ADD_FAILURE() << "static events still hold handlers after the test: " << names;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::testing::RegisterAllTypes(engine::TypeRegistry::Instance());
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticEventLeakCheck);
    return RUN_ALL_TESTS();
}
