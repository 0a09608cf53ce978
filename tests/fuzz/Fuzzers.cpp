// One libFuzzer program for every parser of outside text; CASTLE_FUZZER names the one to run.
// Any input may end in an exception with a message. A crash, a hang or a sanitizer report is a fault.

#include "battle/effects/EffectTypes.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/config/ParseUtils.h"
#include "data/config/PartLinearsConfig.h"
#include "data/config/TsvHelper.h"
#include "data/prices/PriceData.h"
#include "data/rewards/RewardFactory.h"
#include "data/unlocks/UnlocksFactory.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/RichText.h"
#include "engine/core/Cron.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "framework/di/DiWrapper.h"
#include "framework/environments/GameController.h"
#include "playtest/driver/Session.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/ProgressParser.h"

#include <cstdlib>

namespace {

using namespace engine;
using namespace data;

/// Runs each step, letting it refuse the input.
template <class... Steps>
void Attempt(const Steps&... steps) {
    // The steps run one after another, and a refusal by one does not keep the next from running.
    // Only exceptions derived from std::exception count as refusals; others escape.
    const auto run = [](const auto& step) {
        try {
            step();
        } catch (const std::exception& refusal) {
            // A refusal has to say something, so a blank message counts as a fault.
            if (strings::IsBlank(refusal.what()))
                std::abort();
        }
    };
    (run(steps), ...);
}

// Parses the text as a save, writes the result as JSON and parses that again. A refusal of the
// first parse leaves the stored text empty, which skips the second.
void FuzzSave(const std::string& text) {
    const auto& parser = framework::DiWrapper::Resolver().Get<services::ProgressParser>();
    std::string stored;
    Attempt([&] { stored = ToJsonText(*parser.Parse({{"progress", text}}, "progress")); });
    // Whatever loads must load again once it is saved; an exception here escapes and fails the run.
    if (!stored.empty())
        parser.Parse({{"progress", stored}}, "progress");
}

// Every cell parser gets the same text in a step of its own, and the results are dropped, as only
// the way a parser ends matters here.
void FuzzCells(const std::string& text) {
    Attempt([&] { ParseUtils::StringToVector2(text); }, [&] { ParseUtils::StringToMinutes(text); },
            [&] { ParseUtils::StringToBool(text); }, [&] { ParseUtils::StringToIntArray(text); },
            [&] { ParseUtils::StringToFloatArray(text); }, [&] { ParseUtils::StringToIntIntDictionary(text); },
            [&] { ParseUtils::StringToEffectGroupData(text); }, [&] { ParseUtils::StringToEnemySpawnPosition(text); },
            [&] { ParseUtils::ParseColor(text); }, [&] { ParseUtils::ParseDateTime(text, {}); },
            [&] { TsvHelper::ParseTsvWithHeaders(text); },
            [&] { PartLinearsConfig().Parse(TsvHelper::ParseTsv(text)); });
}

void FuzzConditions(const std::string& text) {
    Attempt([&] { RewardFactory::CreateRewardList(text); }, [&] { PriceFactory::ParseList(text, ';'); },
            [&] {
                // A condition that parses must also answer questions about itself, so they are
                // asked within the same step; a refused text never gets that far.
                const UnlockPtr unlock = UnlocksFactory::ParseUnlock(text);
                unlock->IsLocked();
                unlock->GetDescription();
                unlock->GetShortDescription();
            });
}

// Runs outside Attempt, so any exception fails the run: a bad schedule has to come back as an
// empty result. An occurrence must lie strictly after the given moment, and one equal to it
// aborts.
void FuzzCron(const std::string& text) {
    const auto schedule = CronSchedule::TryParse(text);
    const DateTime now = Time::UtcNow();
    if (const auto next = schedule ? schedule->GetNextOccurrence(now) : std::nullopt; next && *next <= now)
        std::abort();
}

void FuzzText(const std::string& text) {
    Attempt([&] {
        // The parity of the length picks the last flag, so inputs reach both settings: 4 bytes
        // give true, 5 give false.
        RichText rich = RichText::Parse(text, true, text.size() % 2 == 0);
        rich.Measure(Platform::Get<IRasterizer>(), Font::Body);
        rich.Break(40, 300, 1);
    });
}

void FuzzTree(const std::string& text) {
    Resources::MountText("Fuzzed.xml", text);
    Attempt([] {
        SceneObject& original = BuildObjectTree("Fuzzed");
        // The copy is destroyed before the original, so both trees are taken down for each input
        // that builds.
        original.Clone(&Scene::Templates()).Destroy();
        original.Destroy();
    });
    // Destroyed objects are freed at the end of a frame.
    Engine::Current().RunFrame(0);
}

// The keys are the values that CASTLE_FUZZER may take.
const std::map<std::string, void (*)(const std::string&)> Fuzzers{
    {"save", FuzzSave}, {"cells", FuzzCells}, {"conditions", FuzzConditions},
    {"cron", FuzzCron}, {"text", FuzzText},   {"tree", FuzzTree},
};

// Set once at initialization, before the first input calls through it.
void (*chosen)(const std::string&) = nullptr;
playtest::Session* game = nullptr;

} // namespace

// libFuzzer calls this once before any input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("CASTLE_FUZZER");
    // The variable may be unset, and a std::string must not be built from null. A name outside the
    // table makes at throw before a session is started.
    chosen = Fuzzers.at(name ? name : "");
    game = new playtest::Session();
    // The parsers use services of the running game, such as the resolver and the rasterizer, so
    // inputs wait until Main is ready.
    game->WaitUntil([] { return framework::GameController::IsEnvironmentReady(framework::EEnvironmentType::Main); },
                    "the start");
    // Static objects finished before this registration, such as the table, are destroyed after the
    // session.
    std::atexit([] { delete game; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // The bytes have no terminator and may contain zeros, so the string is built from their
    // length.
    chosen(std::string(bytes, bytes + size));
    return 0;
}
