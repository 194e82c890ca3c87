// VendorsTestSupport.h — the vendor shells' test fixture: a fresh runtime per test, and the shells' process-wide
// state put back after each test (what a shell must clean up itself, such as a provider's handlers on the listener's
// static event, is left to the leak check).
#pragma once

#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/TestUtil.h"
#include "vendors/applovin/ApplovingInit.h"
#include "vendors/firebase/FirebaseInit.h"

namespace vendorstest {

class VendorTest : public ::testing::Test {
protected:
    ~VendorTest() override {
        vendors::ApplovingInit::IsInitialized = false;
        vendors::FirebaseInit::SetIsInited(false);
        vendors::FirebaseInit::OnInitComplete.Clear();  // the Firebase services' handlers stay for the process
    }

    engine::testing::Harness h;
};

}  // namespace vendorstest
