/*
 * Exercises the dependency container: creating objects from registered and explicit arguments,
 * disposing of them in order, and reporting mistakes and cycles. Well and Farm write to a shared
 * Diary when disposed and when freed, so the tests can compare the order of both. The fixture
 * registers them in a module container that is added to the global resolver. The validator and the
 * composite factories are tested at the end.
 */
#include "framework/di/AssemblyScanner.h"
#include "framework/di/CompositeFactory.h"
#include "framework/di/DiWrapper.h"
#include "framework/validation/DependencyValidator.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> Lines;
};

struct IPump {
    virtual ~IPump() = default;
};

struct Well : IDisposable, IPump {
    INJECT(Well(Diary& diary)) : Notes(diary) {}
    ~Well() override { Notes.Lines.emplace_back("free well"); }
    void Dispose() override { Notes.Lines.emplace_back("dispose well"); }
    Diary& Notes;
};

struct Windmill : IPump {};

struct Farm : IDisposable {
    INJECT(Farm(Well& well)) : Source(well) {}
    // Reaches the diary through the well, so the well has to be freed after the farm.
    ~Farm() override { Source.Notes.Lines.emplace_back("free farm"); }
    void Dispose() override { Source.Notes.Lines.emplace_back("dispose farm"); }
    Well& Source;
};

struct Field {
    // The two int parameters are kept apart so that a test can tell in which order explicit
    // arguments of one type are handed out.
    INJECT(Field(Well& well, const std::string& crop, int rows, DependencyCollection<IPump> pumps, Action done,
                 int columns))
        : Source(well), Label(fmt::format("{} {}x{} {}", crop, rows, columns, pumps.Collection().size())) {
        done();
    }
    Well& Source;
    std::string Label;
};

struct Egg;
struct Hen {
    INJECT(Hen(Egg&)) {}
};
struct Egg {
    INJECT(Egg(Hen&)) {}
};

class ContainerTest : public tests::EngineTest {
protected:
    ContainerTest() {
        Resolver.AddResolved<Diary>(Notes);
        Module->Register<Well>();
        // Registered under two types, the well is still one object: the disposal test sees it
        // disposed of once.
        Module->Register<IPump, Well>();
        Module->Register<IPump, Windmill>();
        Module->Register<Farm>();
        Resolver.Container().AddContainer(Module);
    }
    // Runs in the destructor's body because members are destroyed only after it, and a well or
    // farm that goes now still writes to Notes.
    ~ContainerTest() override { TheEngine.Shutdown(); }

    Diary Notes;
    DependencyResolver& Resolver = DiWrapper::Resolver();
    std::shared_ptr<DependencyContainer> Module = std::make_shared<DependencyContainer>();
};

TEST_F(ContainerTest, ExplicitArgumentsFillParametersByType) {
    bool wasCalled = false;
    // Arguments go to the first free parameter of their type, whatever their position: 3 becomes
    // rows and 4 becomes columns. The float fits no parameter and is ignored. The trailing 2 in
    // the label counts the pumps, Well and Windmill.
    const auto field = DiWrapper::Create<Field>(3, [&] { wasCalled = true; }, "rye", 1.5f, 4);
    EXPECT_EQ(field->Label, "rye 3x4 2");
    EXPECT_EQ(&field->Source, DiWrapper::Create<Well>().get());
    EXPECT_TRUE(wasCalled);
}

TEST_F(ContainerTest, ConsumersAreDisposedFirstAndAllAreFreedAfterTheFrame) {
    Resolver.ResolveAll(*Module);
    Hooks::Set<IPump>(Resolver.Get<Well>());
    // Disposal happens at once, the consumer first, and also clears the hook that pointed at the
    // well. Freeing waits for the next frame, so references held until then do not dangle.
    Resolver.Dispose(*Module);
    EXPECT_THAT(Notes.Lines, ElementsAre("dispose farm", "dispose well"));
    EXPECT_FALSE(Hooks::Find<IPump>());
    EXPECT_FALSE(Resolver.CanResolve<Well>());

    RunFrames();
    EXPECT_THAT(Notes.Lines, ElementsAre("dispose farm", "dispose well", "free farm", "free well"));
}

TEST_F(ContainerTest, MistakesAreNamed) {
    EXPECT_FAILS_WITH(DiWrapper::Create<IPump>(), "There's duplicate dependency!");
    // Egg is not registered yet, so the missing parameter is reported. Once both are registered
    // below, the same call fails on the cycle instead, which is why the registrations come last.
    EXPECT_FAILS_WITH(DiWrapper::Create<Hen>(), "Egg in class");
    EXPECT_FAILS_WITH(DiWrapper::Create<IDisposable>(), "abstract object");
    EXPECT_FAILS_WITH(Resolver.Container().Register<Farm>(), "already registered");

    // Resolving the collection fixes its contents. A pump registered afterwards would be absent
    // from it, so the registration is refused.
    DiWrapper::Create<DependencyCollection<IPump>>();
    EXPECT_FAILS_WITH(Resolver.Container().Register<IPump>(), "when it's been already resolved!");

    Resolver.Container().Register<Hen>();
    Resolver.Container().Register<Egg>();
    EXPECT_FAILS_WITH(DiWrapper::Create<Hen>(), "Hen->Egg->Hen");
}

TEST_F(ContainerTest, ValidationFindsGapsAndCycles) {
    struct Irrigation {
        INJECT(Irrigation(DependencyCollection<IPump>, Diary&)) {}
    };
    // Announces Windmill as a pump without registering it with the validator, which must then
    // report it as missing from the collection.
    AssemblyScanner::AddToRun<IPump, Windmill>();
    ValidateErrorHandler errors;
    DependencyValidator validator(errors, true);
    validator.Container().Register<IPump, Well>();
    validator.Container().Register<Irrigation>();
    validator.Validate(EEnvironmentType::Core);
    EXPECT_EQ(errors.ErrorCount(), 2);
    EXPECT_TRUE(Logs.Contains("Windmill is not registered for collection"));
    EXPECT_TRUE(Logs.Contains("Well (Core environment)! (class using IService)"));

    validator.Container().Register<Hen>();
    validator.Container().Register<Egg>();
    // A cycle makes Validate itself fail, with the path spelled out.
    EXPECT_FAILS_WITH(validator.Validate(EEnvironmentType::Core), "Cycle: Hen->Egg->Hen");
}

TEST(CompositeFactoryTest, TakesTheFirstAnswerOrJoinsThemAll) {
    using IDivisors = IConcreteFactory<int, std::vector<int>>;
    struct Divisor : IDivisors {
        explicit Divisor(int value) : Value(value) {}
        bool TryCreate(const int& source, std::vector<int>& target) override {
            // The target is written even when the answer is no, so the composites must go by the
            // returned value. For 5 both divisors write a target and both refuse, and Create has
            // to fail.
            target = {Value};
            return source % Value == 0;
        }
        int Value;
    };
    Divisor two(2);
    Divisor three(3);
    DependencyCollection<IDivisors> factories;
    factories.AddRange({&two, &three});
    CompositeFactory<int, std::vector<int>, IDivisors> first(factories);
    MultiCompositeFactory<int, int, IDivisors> all(factories);

    // For 6 both divisors agree: the single composite stops at the first one added, while the
    // multiple one joins the results in that order.
    EXPECT_THAT(first.Create(6), ElementsAre(2));
    EXPECT_THAT(all.Create(6), ElementsAre(2, 3));
    EXPECT_FAILS_WITH(all.Create(5), "Can't find factory for int");
}

} // namespace
} // namespace framework
