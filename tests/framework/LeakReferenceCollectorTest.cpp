/*
 * Checks that pressing A logs the tracked objects still alive, and nothing else.
 */
#include "framework/leaks/LeakReferenceCollector.h"

#include "engine/input/LetterKeys.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

using LeakReferenceCollectorTest = tests::EngineTest;

TEST_F(LeakReferenceCollectorTest, TheKeyAPrintsWhatIsStillAlive) {
    const auto kept = std::make_shared<int>();
    // The temporary pointer is the only owner, so the object is dead once this line ends; the kept
    // one is still printed as number 2.
    LeakReferenceCollector::AddReference(std::make_shared<int>(), "freed");
    LeakReferenceCollector::AddReference(kept, "kept");
    std::vector<std::string> lines;
    const Subscription log = Log::Written().Subscribe([&](const LogEntry& entry) { lines.push_back(entry.Message); });
    const Subscription driver = TheEngine.On(Phase::Update, LeakReferenceCollector::ManualPrintReference);

    // B comes first to show that another key prints nothing, as exactly one line is expected in
    // total.
    for (const char letter : {'B', 'A'}) {
        Input::Post({.What = InputEvent::Kind::KeyDown, .PressedKey = LetterKey(letter)});
        RunFrames(3);
    }

    EXPECT_THAT(lines, testing::ElementsAre("<color=#408CFF>There are alive references:</color>\nint #2 'kept'\n"));
}

} // namespace
} // namespace framework
