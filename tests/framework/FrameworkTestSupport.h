// FrameworkTestSupport.h — small helpers shared by the framework's tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "support/TestUtil.h"

namespace frameworktest {

using engine::testing::ErrorText;
using engine::testing::HasLine;

// The framework's own fixture tree (scenes, keyed assets, small templates).
inline std::filesystem::path FixtureRoot() {
    return engine::AssetDatabase::ShippedFolder().parent_path() / "tests/framework/fixtures/assets";
}


}  // namespace frameworktest
