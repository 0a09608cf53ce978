/*
 * Passes each game event to several analytics providers and reports errors to the main one. The
 * SendEvent overloads prepare a text and a typed form of the parameters and meet in FanOut, which
 * calls the providers in a fixed order. Loading events take another path: they queue until the
 * main provider is registered and activated, then go out in order. Failures end in
 * SendErrorReport, which does not throw provider exceptions onward. Init1 and Init2 register the
 * handler and the parameter helper that the rest looks up.
 */
#include "services/analytics/StatisticsService.h"

#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Platform.h"
#include "services/analytics/HalyardHandler.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/analytics/StatisticsParamsHelper.h"

namespace services {
namespace {

constexpr const char* GameLoadingEvent = "game_loading";

struct StatisticsState {
    HalyardHandler Halyard;
    /// The parameters of the loading events that wait for the main provider.
    std::deque<std::string> PendingEvents;
};

/// The first provider that fails ends the event's journey.
void FanOut(const std::string& name, const EventParams& texts, const TypedEventParams& typed, bool sendToAf) {
    // The order decides who misses out. If the event log throws, the main provider already has the
    // event, but the social and attribution providers do not get it.
    try {
        StatisticsService::MobileAnalyticsHandler().SendEvent(name, texts, true);
        Platform::Get<IEventLogSdk>().LogEvent(name, typed);
        Platform::Get<ISocialEventsSdk>().LogAppEvent(name, typed);
        if (sendToAf)
            Platform::Get<IAttributionSdk>().SendEvent(name, texts);
    } catch (const std::exception& exception) {
        StatisticsService::ReportErrorStatistic(name, ToJsonText(texts), exception);
    }
}

void SendErrorReport(const std::string& group, const std::string& message, const std::exception* exception) {
    // Find is used so that a missing provider means no report rather than another error. Debug
    // runs send no reports either.
    auto* sdk = Platform::Find<IMobileAnalyticsSdk>();
    if (!sdk || Engine::Current().IsDebug)
        return;
    try {
        sdk->ReportError(group, message, exception);
    } catch (const std::exception& failure) {
        // Only logged: reporting this failure through the same provider could fail again in the
        // same way.
        Log::Error(failure.what());
    }
}

} // namespace

// Has to run before ordinary events are sent, since FanOut needs the handler. ReportGameLoading
// may come earlier, because it queues.
void StatisticsService::Init1(services::MobileAnalyticsHandler& handler, HalyardHandler halyard) {
    Hooks::Set(handler);
    Local<StatisticsState>().Halyard = halyard;
}

void StatisticsService::Init2(StatisticsParamsHelper& paramsHelper) {
    Hooks::Set(paramsHelper);
}

StatisticsParamsHelper& StatisticsService::ParamsHelper() {
    return Hooks::Get<StatisticsParamsHelper>();
}

MobileAnalyticsHandler& StatisticsService::MobileAnalyticsHandler() {
    return Hooks::Get<services::MobileAnalyticsHandler>();
}

MobileAnalyticsHandler* StatisticsService::FindMobileAnalyticsHandler() {
    // Unlike MobileAnalyticsHandler(), this lets the caller test whether Init1 has run.
    return Hooks::Find<services::MobileAnalyticsHandler>();
}

HalyardHandler& StatisticsService::Halyard() {
    return Local<StatisticsState>().Halyard;
}

void StatisticsService::SendEvent(const std::string& name, const std::string& paramName, int value, bool sendToAf) {
    // The value goes out in two forms: 7 is the text "7" for the main and attribution providers
    // and the integer 7 for the event log and the social SDK.
    FanOut(name, {{paramName, std::to_string(value)}}, {{paramName, value}}, sendToAf);
}

void StatisticsService::SendEvent(const std::string& name, const std::string& paramName, const std::string& value,
                                  bool sendToAf) {
    // Naming EventParams selects the overload that takes a whole parameter set.
    SendEvent(name, EventParams{{paramName, value}}, sendToAf);
}

void StatisticsService::SendEvent(const std::string& name, const EventParams& params, bool sendToAf) {
    TypedEventParams typed;
    // Values are already text here, so the typed form holds strings too; an event that needs a
    // real number must use the integer overload.
    for (const auto& [key, value] : params)
        typed.Add(key, value);
    FanOut(name, params, typed, sendToAf);
}

void StatisticsService::SendEvent_Attribution(const std::string& name, const EventParams& params) {
    // Guarded on its own because it bypasses FanOut, and the attribution provider is the only one
    // to receive the event.
    try {
        Platform::Get<IAttributionSdk>().SendEvent(name, params);
    } catch (const std::exception& exception) {
        ReportErrorStatistic(name, ToJsonText(params), exception);
    }
}

void StatisticsService::SendUpgradeEvent(const std::string& entity, int level) {
    SendEvent("upgrade", EventParams{{"entity", entity}, {"level", std::to_string(level)}});
}

void StatisticsService::SendPromoteEvent(const std::string& entity, const std::string& rarity) {
    SendEvent("promote", EventParams{{"entity", entity}, {"rarity", rarity}});
}

void StatisticsService::SendBattleEndedEvent(int battleLevel, bool isWin, const EventParams& battleStats) {
    const auto send = [&](const char* name, const char* levelParam, const char* resultParam) {
        // A fresh copy for each event, so the parameter names of the first do not turn up in the
        // second.
        EventParams params = battleStats;
        params.Set(levelParam, std::to_string(battleLevel));
        params.Set(resultParam, FlagText(isWin));
        SendEvent(name, params);
    };
    // One battle makes three events. A win on level 12 sends battle_ended with level 12, level_end
    // with level_name 12, and battle_ended_win_int with level_int as the integer 12.
    send("battle_ended", "level", "is_win");
    send("level_end", "level_name", "success");
    SendEvent(isWin ? "battle_ended_win_int" : "battle_ended_lose_int", "level_int", battleLevel);
}

void StatisticsService::ReportGameLoading(int step, const std::string& session) {
    const std::string json = ToJsonText(EventParams{{"step", std::to_string(step)}, {"session", session}});
    // Queued even when the provider is ready, so that this step cannot overtake earlier ones still
    // waiting.
    Local<StatisticsState>().PendingEvents.push_back(json);
    try {
        // The handler is checked first; until both conditions hold, the step just stays in the
        // queue for a later call.
        if (FindMobileAnalyticsHandler() && Platform::Get<IMobileAnalyticsSdk>().IsActivated())
            TrySendPendingEvents();
    } catch (const std::exception& exception) {
        ReportErrorStatistic(GameLoadingEvent, json, exception);
    }
}

void StatisticsService::TrySendPendingEvents() {
    // An event leaves the queue only after its send has returned. With steps 1, 2 and 3 waiting
    // and a throw on 2, steps 2 and 3 remain, and the exception goes to the caller.
    for (auto& pending = Local<StatisticsState>().PendingEvents; !pending.empty(); pending.pop_front())
        MobileAnalyticsHandler().SendEvent(GameLoadingEvent, pending.front(), true);
}

void StatisticsService::ReportError(const std::string& identifier, const std::string& message) {
    Log::Error("{0} - {1}", identifier, message);
    ReportErrorQuietly(identifier, message);
}

void StatisticsService::ReportErrorQuietly(const std::string& identifier, const std::string& message) {
    // No exception exists here, so the provider gets null in its place.
    SendErrorReport(AddPrefixIfDebug(identifier), message, nullptr);
}

void StatisticsService::ReportError(const std::string& message, const std::exception& exception) {
    Log::Exception(exception);
    ReportErrorQuietly(message, exception);
}

void StatisticsService::ReportErrorQuietly(const std::string& message, const std::exception& exception) {
    // The message serves as the group and the exception's own text as the detail.
    SendErrorReport(AddPrefixIfDebug(message), exception.what(), &exception);
}

void StatisticsService::ReportErrorStatistic(const std::string& eventName, const std::string& paramsJson,
                                             const std::exception& exception) {
    // Failed events share one group, whatever their name; the name and parameters go into the
    // text.
    const std::string group = AddPrefixIfDebug("[StatisticsHandler]");
    const std::string text = fmt::format("Error while send statistic event '{0}', params: {1}", eventName, paramsJson);
    Log::Error("{0} - {1}", group, text);
    Log::Error(exception.what());
    SendErrorReport(group, text, &exception);
}

std::string StatisticsService::AddPrefixIfDebug(const std::string& message) {
    return Engine::Current().IsDebug ? "[DEBUG] " + message : message;
}

} // namespace services
