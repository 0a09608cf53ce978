/*
 * Records objects by weak reference and logs which of them still live, on demand or as they go.
 * `StartReleaseTimer` copies the live ones into a second list, and `UpdateReleaseTime` polls that
 * list until it is empty. Timing takes entries off its own copy, so the main record stays intact
 * for printing.
 */
#include "framework/leaks/LeakReferenceCollector.h"

#include "engine/input/LetterKeys.h"

namespace framework {
namespace {

struct ReferenceData {
    // Weak, so that watching an object does not itself keep it alive.
    std::weak_ptr<void> WeakReference;
    Type Class = nullptr;
    std::string Comment;

    bool IsAlive() const { return !WeakReference.expired(); }
};

struct Collected {
    std::vector<ReferenceData> References;
    std::vector<ReferenceData> ReleaseTimeReferences;
    double StartReleaseTime = 0;
    Subscription ReleaseTimeCheck;
};

} // namespace

void LeakReferenceCollector::AddReference(const std::shared_ptr<void>& target, Type type, const std::string& comment) {
    auto& references = Local<Collected>().References;
    // Adding an object again replaces its entry. Entries of freed objects stay when a live one is
    // added and still count towards the number: with two of a type recorded, freed or not, the
    // next is #3.
    std::erase_if(references, [&](const ReferenceData& entry) { return entry.WeakReference.lock() == target; });
    const auto number = 1 + std::ranges::count(references, type, &ReferenceData::Class);
    references.push_back(
        {target, type,
         fmt::format("{0} #{1}{2}", type->FullName(), number, comment.empty() ? "" : " '" + comment + "'")});
}

void LeakReferenceCollector::StartReleaseTimer() {
    auto& collected = Local<Collected>();
    if (collected.References.empty())
        return;
    collected.StartReleaseTime = Time::Elapsed();
    collected.ReleaseTimeCheck = Engine::Current().On(Phase::Update, UpdateReleaseTime);
    collected.ReleaseTimeReferences.clear();
    // Objects already gone are left out, or the first update would report them as just released.
    std::ranges::copy_if(collected.References, std::back_inserter(collected.ReleaseTimeReferences),
                         &ReferenceData::IsAlive);
    Log::Info("Started release time check for '{0}' references", collected.ReleaseTimeReferences.size());
}

void LeakReferenceCollector::UpdateReleaseTime() {
    auto& collected = Local<Collected>();
    auto& timed = collected.ReleaseTimeReferences;
    // From the end, so that `erase` shifts only entries already visited.
    for (auto i = std::ssize(timed); i-- > 0;) {
        if (timed[i].IsAlive())
            continue;
        // Measured from `StartReleaseTimer`, not from when the object was added, and only as
        // finely as updates come.
        Log::Info("'{0}' released after '{1:.5f}' seconds", timed[i].Comment,
                  Time::Elapsed() - collected.StartReleaseTime);
        timed.erase(timed.begin() + i);
    }
    if (timed.empty())
        collected.ReleaseTimeCheck.Reset();
}

void LeakReferenceCollector::PrintAliveReferences() {
    const auto& references = Local<Collected>().References;
    if (references.empty())
        return;
    std::string report = "<color=#408CFF>There are alive references:</color>\n";
    // When all the objects have gone, the heading is logged alone.
    for (const ReferenceData& entry : references) {
        if (entry.IsAlive())
            report += entry.Comment + "\n";
    }
    Log::Info(report);
}

void LeakReferenceCollector::ManualPrintReference() {
    if (Input::WasKeyPressed(LetterKey('A')))
        PrintAliveReferences();
}

} // namespace framework
