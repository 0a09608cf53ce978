/*
 * Keeps registered classes in two lists, one for the program and one for the engine run, and
 * searches both by base.
 */
#include "framework/di/AssemblyScanner.h"

namespace framework {

// A local static exists from its first use, so registrations during static initialisation work in
// whatever order the source files run.
std::vector<AssemblyScanner::Entry>& AssemblyScanner::ProgramClasses() {
    static std::vector<Entry> classes;
    return classes;
}

std::vector<AssemblyScanner::Entry>& AssemblyScanner::RunClasses() {
    return Local<std::vector<Entry>>();
}

std::vector<AssemblyScanner::Entry> AssemblyScanner::Find(Type base) {
    std::vector<Entry> found;
    for (const auto* classes : {&ProgramClasses(), &RunClasses()})
        std::ranges::copy_if(*classes, std::back_inserter(found),
                             [&](const Entry& entry) { return entry.Base == base; });
    return found;
}

std::vector<Type> AssemblyScanner::GetAllTypes(Type base) {
    std::vector<Type> types;
    for (const Entry& entry : Find(base))
        types.push_back(entry.Class);
    return types;
}

} // namespace framework
