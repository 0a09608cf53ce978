/*
 * Turns broken expectations into failures. A log subscription keeps the first real error, and the
 * regular check reports it before it looks at the live resources and at three timers, for usable
 * buttons, tutorial steps and windows. The stored progress is checked apart from that, from its
 * serialized text. The timers run on the engine's unscaled time, so they depend on being told of
 * usable buttons and restarts.
 */
#include "playtest/driver/Watchdog.h"

#include "data/config/JsonUtils.h"
#include "framework/di/DiWrapper.h"
#include "framework/environments/GameController.h"
#include "playtest/driver/Session.h"
#include "playtest/driver/Tutorials.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "ui/tutorial/TutorialElement.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using namespace framework;

constexpr double LongestBlockSeconds = 30;
constexpr double LongestTutorialStepSeconds = 60;
constexpr double LongestStaySeconds = 900;

/// These only report what has happened, at the level of errors so as to stand out. The last is the refusal of a
/// link while a cheat shows keys in place of texts.
constexpr std::array Notices{"[Tutorial] ", "Created objects info", "Only https links can be opened: '<color"};
/// Parts of the paths under which the stored progress keeps what is spent.
constexpr std::array AmountPaths{"/_resources/", "/_souls/", "/Souls", "/Quantity"};

// A notice counts only at the start of a message; an error that quotes one further in is still an
// error.
bool IsError(const LogEntry& entry) {
    return entry.Level == LogLevel::Error &&
           std::ranges::none_of(Notices, [&](const char* notice) { return entry.Message.starts_with(notice); });
}

void CheckResources() {
    if (!GameController::IsEnvironmentReady(EEnvironmentType::Main))
        return;
    const auto& resources = DiWrapper::Resolver().Get<services::ISaveLoadService>().Progress().Resources;
    for (const auto type : EnumValues<data::ResourceType>()) {
        if (resources.HasResource(type) && resources.GetAmount(type) < 0)
            Fail("The player has {0} {1}", resources.GetAmount(type), type);
    }
}

/// The step that waits for a tap; empty when there is none.
std::string InsistingTutorialStep() {
    const ui::TutorialElement* tutorial = TopTutorial();
    return tutorial && tutorial->ActiveStep().IsRequireClick ? tutorial->ActiveStep().StrId : std::string();
}

} // namespace

// The callback only stores the message, so the failure is thrown by the next check and not inside
// the code that was logging. The first error wins and is never cleared.
Watchdog::Watchdog()
    : _watchingLog(Log::Written().Subscribe([this](const LogEntry& entry) {
          if (!_error && IsError(entry))
              _error = entry.Message;
      })),
      _lastUsableButton(Time::UnscaledElapsed()) {}

void Watchdog::CheckGame() {
    if (_error)
        Fail("The game logged: {0}", *_error);
    CheckResources();
    CheckNotStuck();
}

void Watchdog::CheckStoredProgress() {
    const std::string text = Session::StoredProgress();
    if (text.empty())
        return;
    if (!data::JsonUtils::ToDeserialized<services::PlayerProgress>(text))
        Fail("The stored progress cannot be read: {0}", text);
    // Flattening gives each nested value a path as its key, such as /a/b, so amounts are found at
    // any depth. Negative numbers under other paths pass.
    const Json values = Json::parse(text).flatten();
    for (const auto& entry : values.items()) {
        const auto isUnder = [&](const char* part) { return strings::Contains(entry.key(), part); };
        if (entry.value().is_number() && entry.value() < 0 && std::ranges::any_of(AmountPaths, isUnder))
            Fail("The stored progress has {0} at {1}", entry.value().dump(), entry.key());
    }
}

void Watchdog::OnUsableButton() {
    _lastUsableButton = Time::UnscaledElapsed();
}

void Watchdog::OnRestart() {
    // An old mark of, say, 500 s would keep the difference negative, and the check silent, until
    // the restarted time had passed it.
    _lastUsableButton = 0;
    _tutorialStep = _topWindow = {};
}

void Watchdog::CheckNotStuck() {
    if (Time::UnscaledElapsed() - _lastUsableButton > LongestBlockSeconds)
        Fail("No button has been usable for {0} s", LongestBlockSeconds);
    // The call also stores the current step in the stopwatch, which is why the message can name
    // it.
    if (_tutorialStep.SecondsOf(InsistingTutorialStep()) > LongestTutorialStepSeconds)
        Fail("There is no way past the tutorial step {0}", _tutorialStep.Value);
    if (_topWindow.SecondsOf(TopWindowName()) > LongestStaySeconds)
        Fail("There is no way out of {0}", _topWindow.Value);
}

double Watchdog::Stopwatch::SecondsOf(const std::string& current) {
    // A change restarts the count, and an empty name restarts it on each call, so it reads zero.
    // Changes between two calls go unseen: a window closed and reopened in between counts as
    // having stayed.
    if (std::exchange(Value, current) != current || current.empty())
        Since = Time::UnscaledElapsed();
    return Time::UnscaledElapsed() - Since;
}

} // namespace playtest
