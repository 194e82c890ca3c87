// The shipped tutorial demo drawn in the window at its first stage: the cut-out's hole shows button A and
// the rest of the screen is darkened.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/data/StringEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {

class TutorialDemoDrawTest : public WindowTest {
protected:
    // A pixel of the object, `offset` reference pixels (1080 wide) from its centre.
    glm::ivec3 Centre(const char* object, glm::vec2 offset = {0, 0}) {
        const auto* rect = GameObject::Find(object)->GetComponent<RectTransform>();
        const float scale = static_cast<float>(h.GetRuntime().GetScreen().width) / 1080.0f;
        return Pixel(RectTransformUtility::ScreenCenterOf(*rect) + offset * scale);
    }
};

TEST_F(TutorialDemoDrawTest, AtTheFirstStageTheHoleShowsButtonAAndTheRestIsDarkened) {
    auto load = SceneManager::Current().LoadSceneAsync("TutorialDemo");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }, 2.0f));
    Frame();
    const glm::ivec3 bBefore = Centre("ButtonB");
    const glm::ivec3 titleBefore = Centre("Title");
    AssetDatabase::Current().Load<StringEvent>("resources/Framework/Tutorial/StartTutorial")->Raise("demo");
    h.RunFor(2.2f);  // the pointer has reached A
    Frame();

    const glm::ivec3 a = Centre("ButtonA", {-100, 100});  // beside the hand, which points at the centre
    EXPECT_GT(a.b, 200) << "A shows through the hole in its own blue";
    EXPECT_LT(a.r, 100);
    const glm::ivec3 b = Centre("ButtonB");
    EXPECT_LT(b.r, bBefore.r / 3) << "B lies under the dark overlay";
    EXPECT_LT(b.g, bBefore.g / 3 + 2);
    const glm::ivec3 title = Centre("Title");
    EXPECT_LT(title.r + title.g + title.b, (titleBefore.r + titleBefore.g + titleBefore.b) / 2);
}

}  // namespace engine::testing
