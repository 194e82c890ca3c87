// The debug console's panel in the window: drawn over the frame once the console has started, not before.
#include "WindowFixture.h"

#include "backends/sdl_gl/DebugConsolePanel.h"
#include "engine/core/Screen.h"
#include "engine/debug_console/DebugConsolePackage.h"

namespace engine::testing {

namespace {

// A few entries, as an options object would register them.
class Options final : public debug_console::IOptionsContainer {
public:
    std::vector<debug_console::PanelEntry> Entries() override {
        debug_console::PanelEntry command;
        command.name = "CompleteLevel";
        command.category = "current_level";
        command.invoke = [this] { ++completed; };
        debug_console::PanelEntry text;
        text.name = "InputValue";
        text.category = "load_level";
        text.kind = debug_console::PanelEntry::Kind::TextProperty;
        text.get = [] { return std::string("3"); };
        text.set = [](const std::string&) {};
        return {command, text};
    }
    int completed = 0;
};

class ConsolePanel : public WindowTest {};

TEST_F(ConsolePanel, IsDrawnOverTheFrameOnceTheConsoleHasStarted) {
    MakeCamera({0, 0, -10}, {0, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f});  // a white frame
    auto& package = debug_console::DebugConsolePackage::Current();
    auto options = std::make_shared<Options>();
    package.GetService<debug_console::OptionsRegistry>()->AddOptionContainer(options);
    const float height = static_cast<float>(Screen::Height());
    // A point inside the panel's window, below its title bar (screen y counts from the bottom).
    const glm::vec2 inside(backend::DebugConsolePanel::kLeft + 150, height - (backend::DebugConsolePanel::kTop + 200));

    Frame(2);
    EXPECT_EQ(Pixel(inside), glm::ivec3(255, 255, 255)) << "nothing drawn before the console starts";
    EXPECT_EQ(window->ConsolePanel(), nullptr);

    package.Init();
    Frame(3);
    ASSERT_NE(window->ConsolePanel(), nullptr);
    EXPECT_GE(window->ConsolePanel()->FramesDrawn(), 3);
    const glm::ivec3 panel = Pixel(inside);
    EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the panel's dark window covers the frame: " << panel.r << ","
                                                << panel.g << "," << panel.b;
    EXPECT_EQ(Pixel({Screen::Width() - 20.0f, 20.0f}), glm::ivec3(255, 255, 255)) << "the rest of the frame shows";
    window->SaveScreenshot(std::filesystem::temp_directory_path() / "alienhunt-debug-console.png");
}

}  // namespace

}  // namespace engine::testing
