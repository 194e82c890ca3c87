// A process that saves every frame, killed with SIGKILL at random moments, round after round on the same files:
// whatever it had reported saved is there afterwards, no record is ever torn, and the next save leaves no
// temporary file of the killed writers behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

struct Progress {
    int frame = -1;
    std::string payload;  // long enough that a write takes more than one system call's worth of time
    static void Describe(engine::TypeBuilder<Progress>& b) {
        b.Name("stormtest::Progress").Field("frame", &Progress::frame).Field("payload", &Progress::payload);
    }
};

// Saves frame after frame, from the frame after the stored one, and writes each frame's number to `report`
// once both the store and the record have it. Never returns.
[[noreturn]] void SaveForever(const fs::path& dir, int report) {
    engine::Logger log;
    log.SetEcho(false);
    engine::Logger::SetCurrent(&log);
    engine::KeyValueStore store(dir / "prefs.db");
    const std::string payload(20000, 'p');
    for (int frame = store.GetInt("frame", 0) + 1;; ++frame) {
        store.SetInt("frame", frame);
        store.SetString("payload", payload + std::to_string(frame));
        store.EndFrame();
        if (!engine::Files::WriteAllTextAtomic(dir / "save.json", engine::ToJson(Progress{frame, payload}))) ::_exit(4);
        if (store.PendingCount() != 0) ::_exit(5);
        if (::write(report, &frame, sizeof frame) != sizeof frame) ::_exit(6);
    }
}

class SaveStormTest : public ::testing::Test {
protected:
    SaveStormTest() {
        _dir = fs::temp_directory_path() /
               ("alienhunt-storm-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
        engine::TypeRegistry::Instance().Register<Progress>();
        _log.SetEcho(false);
        engine::Logger::SetCurrent(&_log);
    }
    ~SaveStormTest() override {
        engine::Logger::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    fs::path _dir;
    engine::Logger _log;
};

TEST_F(SaveStormTest, EverySaveReportedBeforeAKillIsThereAndNothingIsTorn) {
    constexpr int kRounds = 200;
    std::mt19937 random(12345);
    int lastReported = 0;
    int midFrame = 0;  // kills that caught a frame between its store write and its report
    int leftovers = 0;  // kills that left a temporary file
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(_dir, pipe[1]);
        }
        ::close(pipe[1]);
        // Killed after a few reported frames and a spin of random length: anywhere inside a frame's writes.
        const int reports = std::uniform_int_distribution<int>(0, 4)(random);
        for (int i = 0; i < reports; ++i) {
            int frame = 0;
            if (::read(pipe[0], &frame, sizeof frame) != sizeof frame) break;
            lastReported = frame;
        }
        volatile int spin = std::uniform_int_distribution<int>(0, 200000)(random);
        while (spin > 0) spin = spin - 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        // Frames it reported after the last one read here were saved too.
        for (int frame = 0; ::read(pipe[0], &frame, sizeof frame) == sizeof frame;) lastReported = frame;
        ::close(pipe[0]);

        {
            engine::KeyValueStore store(_dir / "prefs.db");
            const int stored = store.GetInt("frame", 0);
            EXPECT_GE(stored, lastReported);
            EXPECT_LE(stored, lastReported + 1) << "at most the frame in flight";
            midFrame += stored == lastReported + 1;
            EXPECT_EQ(store.GetString("payload"), stored ? std::string(20000, 'p') + std::to_string(stored) : "");
        }
        for (const auto& entry : fs::directory_iterator(_dir))
            leftovers += entry.path().filename().string().find(".save.json.tmp-") != std::string::npos;
        const auto text = engine::Files::ReadAllText(_dir / "save.json");
        if (lastReported > 0) {
            ASSERT_TRUE(text.has_value());
        }
        if (text) {
            Progress saved;
            std::vector<std::string> bad;
            ASSERT_NO_THROW(engine::FromJsonOverwrite(*text, saved, &bad)) << "a torn record";
            EXPECT_TRUE(bad.empty());
            EXPECT_GE(saved.frame, lastReported);
            EXPECT_LE(saved.frame, lastReported + 1);
            EXPECT_EQ(saved.payload.size(), 20000u);
        }
        lastReported = std::max(lastReported, 0);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(lastReported, 0) << "the rounds saved something";
    EXPECT_GT(midFrame, 0) << "some kills landed inside a frame's writes";
    std::printf("storm: %d rounds, %d frames saved, %d kills inside a frame, %d left a temporary file\n", kRounds,
                lastReported, midFrame, leftovers);

    // The next save clears whatever the killed writers left.
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(_dir / "save.json", engine::ToJson(Progress{0, "done"})));
    for (const auto& entry : fs::directory_iterator(_dir))
        EXPECT_EQ(entry.path().filename().string().find(".save.json.tmp-"), std::string::npos) << entry.path();
    EXPECT_TRUE(_log.Errors().empty());
}

}  // namespace
