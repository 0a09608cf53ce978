#pragma once

#include "framework/di/ClassInfo.h"

/// Lets `AssemblyScanner` find a class by one of its bases. Put it in the class's source file, inside its namespace.
#define REGISTER_CLASS(Base, Class)                                                                                    \
    [[maybe_unused]] static const bool Class##IsRegistered = ::framework::AssemblyScanner::AddToProgram<Base, Class>();

namespace framework {

/// The registry that answers "which classes of the program derive from this one?".
class AssemblyScanner {
public:
    template <class Base, class Class>
    static bool AddToProgram() {
        ProgramClasses().push_back(Describe<Base, Class>());
        return true;
    }

    /// Adds a class for this engine run only, after the program's own.
    template <class Base, class Class>
    static void AddToRun() {
        RunClasses().push_back(Describe<Base, Class>());
    }

    static std::vector<Type> GetAllTypes(Type base);

    /// One new object of each default-constructible class.
    template <class Base>
    static std::vector<std::unique_ptr<Base>> GetInstances() {
        std::vector<std::unique_ptr<Base>> instances;
        for (const Entry& entry : Find(TypeOf<Base>)) {
            if (entry.Create)
                instances.emplace_back(static_cast<Base*>(entry.Create()));
        }
        return instances;
    }

private:
    struct Entry {
        Type Base = nullptr;
        Type Class = nullptr;
        void* (*Create)() = nullptr;
    };

    template <class Base, class Class>
    static Entry Describe() {
        Entry entry{TypeOf<Base>, TypeOf<Class>};
        if constexpr (std::is_default_constructible_v<Class>)
            entry.Create = []() -> void* { return static_cast<Base*>(new Class()); };
        return entry;
    }

    static std::vector<Entry>& ProgramClasses();
    static std::vector<Entry>& RunClasses();
    static std::vector<Entry> Find(Type base);
};

} // namespace framework
