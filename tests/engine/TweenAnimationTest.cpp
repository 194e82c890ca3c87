/*
 * Plays authored tweens frame by frame in a test runtime and checks the values, events and log
 * lines they leave. The first cases build entries in code or read them from JSON, hand them to a
 * component and move time on with Step. The last two leave the component out and call free
 * functions that tween text, materials and sprites on the same manager. Expected values are worked
 * out from elapsed seconds, so the number of Step calls before a check is part of that check. The
 * harness is a fixture member, so each test starts with a fresh one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::tween;

namespace {

// A quarter second has an exact binary form, so sums of steps carry no rounding and land right on
// delays and ends such as 0.5 and 1.0.
constexpr float kStep = 0.25f;

class TweenAnimationTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    void Step(int frames = 1) { h.Step(frames, kStep); }

    // Linear makes a value proportional to elapsed time, so it can be worked out by hand. Fields
    // left alone here, such as loops, autoplay or target, are set by the caller before AddEntry.
    static TweenAnimationEntry Entry(std::string id, AnimationKind kind, glm::vec3 end, float duration) {
        TweenAnimationEntry e;
        e.id = std::move(id);
        e.kind = kind;
        e.endValue = end;
        e.duration = duration;
        e.ease = Ease::Linear;
        return e;
    }
};

// The two entries share a component but run on their own clocks. idle starts by itself and ends at
// 1.0 s; click is played at 0.5 s and needs two loops of 0.5 s, so it ends at 1.5 s. That is why
// idle comes first in the completed list.
TEST_F(TweenAnimationTest, PlaysAndRewindsByIdAndRaisesOnCompleteEachRun) {
    GameObject& button = h.Create("Button");
    auto& anim = button.AddComponent<TweenAnimation>();
    auto click = Entry("click", AnimationKind::Scale, glm::vec3(0.5f), 0.5f);
    click.autoplay = false;
    click.loops = 2;
    click.loopType = LoopType::Yoyo;
    anim.AddEntry(click);
    anim.AddEntry(Entry("idle", AnimationKind::LocalMove, {0, 4, 0}, 1.0f));
    std::vector<std::string> completed;
    anim.OnComplete.Add([&](const std::string& id) {
        completed.push_back(id);
        if (id == "click") anim.Rewind("click");  // how a button re-arms its press animation
    });

    Step(2);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1));  // waits for Play
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, 2.0f);  // autoplay ran from the first frame
    EXPECT_FALSE(anim.IsPlaying("click"));

    anim.Play("click");
    Step();
    EXPECT_TRUE(anim.IsPlaying("click"));
    // 0.25 s into a 0.5 s loop from 1 to 0.5 is half way: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.75f);
    Step(3);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "click"}));
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1));

    anim.Play("click");  // rewound, so it runs again
    Step(4);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "click", "click"}));

    anim.Play("idle");  // completed, not rewound: runs again from its start
    Step(2);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    anim.Play("nope");
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "no tween with the id 'nope'"));
}

TEST_F(TweenAnimationTest, ReadsItsEntriesFromAuthoredFieldsAndDiesWithTheComponent) {
    const TypeInfo* info = TypeRegistry::Instance().Find("engine::TweenAnimation");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->IsComponent());
    GameObject& go = h.Create("Authored");
    // The cast holds because the component was made through the TypeInfo found for
    // engine::TweenAnimation.
    auto& anim = static_cast<TweenAnimation&>(go.AddComponent(info->makeComponent()));
    PlainLoadContext ctx("anim.json");
    // The fields are read before the first Step, so the autoplay entry is in place when frames
    // begin to run.
    TypeRegistry::Instance().ReadFields(*info, &anim, nlohmann::json::parse(R"({
        "_tweens": [{ "id": "spin", "kind": "LocalRotate", "endValue": [0, 720, 0], "rotateMode": "FullTurn",
                      "duration": 2, "delay": 0.5, "ease": "Linear", "loops": -1, "loopType": "Restart" },
                    { "id": "pop", "kind": "Scale", "endValue": [2, 2, 2], "curve": [[0, 0], [0.5, 1], [1, 1]],
                      "duration": 1, "autoplay": false }]
    })"), ctx);
    ASSERT_EQ(anim.Entries().size(), 2u);
    EXPECT_EQ(anim.Entries()[0].kind, AnimationKind::LocalRotate);
    // pop gives a curve but no ease, so the ease field keeps its default.
    EXPECT_EQ(anim.Entries()[1].ease, kDefaultEase);

    Step(3);  // 0.75: 0.25 s into the spin, 90 degrees
    // The delay takes 0.5 of the 0.75 s. The rest is an eighth of the 2 s spin: 720 * 0.125 = 90.
    EXPECT_NEAR(go.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    anim.Play("pop");
    Step();
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 1.5f, 1e-5f);  // the curve: half way at a quarter
    // The handle is taken while the component lives, so it can be asked later whether the tween
    // died with it.
    Tween spin = anim.Find("spin");
    EXPECT_TRUE(spin.IsPlaying());

    Destroy(&anim);
    Step();
    EXPECT_FALSE(spin.IsActive());
    // spin loops without end and pop has not used up its 1 s, so neither could have finished by
    // itself.
    EXPECT_EQ(TweenManager::Of(h.GetRuntime()).ActiveCount(), 0);

    auto& other = h.Create("Other").AddComponent<TweenAnimation>();
    EXPECT_THROW(TypeRegistry::Instance().ReadFields(
                     *info, &other, nlohmann::json::parse(R"({"_tweens": [{"kind": "Wobble"}]})"), ctx),
                 ContentError);
}

// Fade and Color take their goals from endFloat and endColor, so endValue stays empty for them.
TEST_F(TweenAnimationTest, FadeAndColourFindWhatTheObjectHas) {
    GameObject& panel = h.Create("Panel");
    panel.AddComponent<RectTransform>();
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& icon = h.Create("Icon");
    icon.AddComponent<RectTransform>();
    auto& image = icon.AddComponent<Image>();

    auto& anim = panel.AddComponent<TweenAnimation>();
    auto fade = Entry("fade", AnimationKind::Fade, {}, 1.0f);
    fade.endFloat = 0.0f;
    anim.AddEntry(fade);
    auto tint = Entry("tint", AnimationKind::Color, {}, 1.0f);
    // Sends this entry to another object. fade and slide set no target and act on the panel that
    // holds the component.
    tint.target = Ref<GameObject>(icon);
    tint.endColor = {1, 0, 0, 1};
    anim.AddEntry(tint);
    auto slide = Entry("slide", AnimationKind::AnchoredPosition, {100, 0, 0}, 1.0f);
    anim.AddEntry(slide);

    Step(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.Color().g, 0.5f);
    // The cast relies on the RectTransform added above being the panel's transform.
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(panel.GetTransform()).AnchoredPosition().x, 50.0f);

    auto bad = Entry("bad", AnimationKind::Fade, {}, 1.0f);
    GameObject& bare = h.Create("Bare");
    bare.AddComponent<TweenAnimation>().AddEntry(bad);
    Step();
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "'Bare' has nothing"));
}

TEST_F(TweenAnimationTest, TypingRevealsWholeCharactersAndTags) {
    std::vector<std::string> shown;
    // The bytes C3 A9 are one character in UTF-8 and must appear together. The hex escape ends at
    // '<' because that is no hex digit; a letter from a to f there would be read as part of it.
    Tween typing = TypeText([&](const std::string& s) { shown.push_back(s); }, "h\xC3\xA9<b>y</b>!", 1.0f);
    Step(4);
    // Four characters over a second: one per quarter; the tag comes out with the character after it.
    EXPECT_EQ(shown, (std::vector<std::string>{"h", "h\xC3\xA9", "h\xC3\xA9<b>y", "h\xC3\xA9<b>y</b>!"}));
    EXPECT_FALSE(typing.IsActive());

    // Rewinding empties it again; the UI label version writes into the label.
    GameObject& go = h.Create("Label");
    go.AddComponent<RectTransform>();
    auto& label = go.AddComponent<Text>();
    Tween t = TypeText(label, "abcd", 1.0f).WithAutoKill(false);
    Step(2);
    EXPECT_EQ(label.GetText(), "ab");
    t.Rewind();
    EXPECT_EQ(label.GetText(), "");
    // Rewind leaves the tween paused, so it needs Play before frames move it again.
    t.Play();
    Step(2);
    EXPECT_EQ(label.GetText(), "ab");
    t.Complete();
    EXPECT_EQ(label.GetText(), "abcd");
}

TEST_F(TweenAnimationTest, MaterialAndSpriteShortcutsEndWithTheirTarget) {
    auto material = std::make_unique<Material>("Custom/Outline");
    material->SetFloat("_OutlineWidth", 0.0f);
    Tween width = MaterialFloat(*material, "_OutlineWidth", 0.014f, 1.0f).WithEase(Ease::Linear);
    Tween scroll = TextureOffset(*material, "_BaseMap", {1, 0}, 1.0f).WithEase(Ease::Linear).WithLoops(-1);
    GameObject& go = h.Create("Sprite");
    auto& sprite = go.AddComponent<SpriteRenderer>();
    // The handle is dropped at once; the manager keeps the tween running without it.
    Alpha(sprite, 0.0f, 1.0f).WithEase(Ease::Linear);

    Step(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 0.007f);
    EXPECT_FLOAT_EQ(sprite.Color().a, 0.5f);
    Step(3);  // 1.25: the scroll went round and starts over
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_BaseMap").x, 0.25f);
    EXPECT_FALSE(width.IsActive());
    // One and not two: width ended at 1.0 s, while scroll loops without end.
    EXPECT_EQ(TweenManager::Of(h.GetRuntime()).KillByTarget(*material), 1);

    Tween again = MaterialFloat(*material, "_OutlineWidth", 0.0f, 1.0f);
    // Frees the material before the new tween has run a frame, so the next Step has to notice that
    // the target is gone before it writes.
    material.reset();
    Step(2);
    EXPECT_FALSE(again.IsActive());
}

}  // namespace
