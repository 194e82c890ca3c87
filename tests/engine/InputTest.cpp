/*
 * Drives simulated and queued pointer events through a test harness and checks what Input reports
 * in each frame. Events go into a queue first and become visible at the next Step, so every test
 * queues, steps and then reads. Two tests also attach a Sampler, whose Update records one Frame
 * per step, and compare the whole history at the end. That catches an edge that shows up one frame
 * early or late, which reading Input after the last step would miss.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Everything Input says about the primary pointer in one frame.
struct Frame {
    // The first three flags are for button 0. In the expected lists, a press frame has both down
    // and held set, while a release frame has up set and held already cleared.
    bool down, held, up;
    int touches;
    bool operator==(const Frame&) const = default;
};

Frame Read() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::touchCount()}; }

// Lets a failed comparison of frame lists print readable fields instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", touches " << f.touches << "}";
}

// Reads the pointer from inside Update, where game code reads it.
class Sampler : public Behaviour {
public:
    std::vector<Frame> frames;

protected:
    void Update() override { frames.push_back(Read()); }
};

}  // namespace

TEST(Input, EdgesLastExactlyOneFrameAndTouchesFollowThePress) {
    engine::testing::Harness h;
    auto& sampler = h.Create("Sampler").AddComponent<Sampler>();

    InputSimulator::Press({100, 200});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputSimulator::Move({130, 240});
    h.Step();
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The delta is the move since the previous frame, (130 - 100, 240 - 200), while rawPosition
    // stays at the point of the press.
    EXPECT_EQ(moved.deltaPosition, glm::vec2(30, 40));
    EXPECT_EQ(moved.rawPosition, glm::vec2(100, 200));
    InputSimulator::Release();
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 240));
    h.Step();
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    EXPECT_EQ(sampler.frames, (std::vector<Frame>{{true, true, false, 1},
                                                  {false, true, false, 1},
                                                  {false, true, false, 1},
                                                  {false, false, true, 1},
                                                  {false, false, false, 0}}));
}

TEST(Input, EventsQueuedTogetherGetAFrameForEachEdge) {
    engine::testing::Harness h;
    auto& sampler = h.Create("Sampler").AddComponent<Sampler>();
    // A tap, then a second press, all before one frame: nothing is lost or merged.
    InputSimulator::Tap({10, 10});
    InputSimulator::Press({20, 20});
    // A press and a release of one button cannot share a frame, so the three queued edges take
    // frames one to three, and the fourth shows the second press merely held.
    h.Step(4);
    EXPECT_EQ(sampler.frames, (std::vector<Frame>{{true, true, false, 1},
                                                  {false, false, true, 1},
                                                  {true, true, false, 1},
                                                  {false, true, false, 1}}));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(20, 20, 0));
}

TEST(Input, HoverMovesTheMouseOnlyAndOtherButtonsAreSeparate) {
    engine::testing::Harness h;
    InputModule& input = h.GetRuntime().GetModule<InputModule>();
    input.QueueMove({300, 400});
    h.Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(300, 400, 0));
    EXPECT_EQ(Input::touchCount(), 0);

    input.QueueDown({300, 400}, 1);
    input.QueueDown({300, 400}, 0);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "different buttons change in the same frame";
    input.QueueCancel();
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Cancelling ends the button 0 touch but leaves button 1 down.
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}
