/*
 * Checks the basic services without loading a scene: records to and from JSON, dates, events and
 * float comparison. Purse has one field for each form that needs care, and the first two tests
 * read it from text. The largest test feeds the same texts to the engine's JSON reader and to the
 * library's and compares results or failure messages. The tests share no state.
 */
#include "engine/core/Fields.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The values are neither consecutive nor from zero, so a mix-up of value and position would show.
enum class Metal { Gold = 3, Iron = 5 };
DESCRIBE_ENUM(Metal, Gold, Iron)

struct Purse {
    // As a field an enum is written as its number, but as a key of the map below by its name.
    Metal Kind = Metal::Gold;
    OrderedMap<Metal, int> _amounts;
    std::vector<float> Rates;
    std::optional<DateTime> Seen;

    FIELDS(Kind, _amounts, Rates, Seen)
};

TEST(FieldsTest, RecordsKeepTheirKeysOrderAndForms) {
    // Iron stays before Gold as written, 0.1 is not spelled out to the digits a float really
    // holds, and 2.0 keeps its decimal.
    const std::string text =
        R"({"Kind":5,"_amounts":{"Iron":1,"Gold":2},"Rates":[0.1,2.0],"Seen":"2027-01-04T12:00:00.25Z"})";
    Purse purse;
    FromJsonText(text, purse);
    EXPECT_EQ(ToJsonText(purse), text);

    // An unknown key is ignored here and null leaves the field as it was, so Kind is still Iron
    // from the text before.
    FromJsonText(R"({"Unknown":1,"Kind":null})", purse);
    EXPECT_EQ(purse.Kind, Metal::Iron);
}

TEST(FieldsTest, BadValuesNameTheirPlace) {
    // Places in a list count from zero. 3000000000 is beyond 2147483647, the largest 32-bit int.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Rates":[1,"x"]})", "Rates: 1: expected a number"},
        {R"({"_amounts":{"Gold":3000000000}})", "_amounts: Gold: expected a 32-bit number"},
        {R"({"_amounts":{"Tin":1}})", "expected a member of Metal"},
        {R"({"Seen":"2027-02-30"})", "Seen: expected a date"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Purse purse;
        EXPECT_FAILS_WITH(FromJsonText(text, purse), message);
    }
}

// The reader builds its own tree, in time proportional to the text; it must build the same one as the library's reader
// with a depth limit, repeated keys included, and fail where that one fails, with the same words.
TEST(FieldsTest, TheReaderAgreesWithTheLibrarysReader) {
    const auto nested = [](int depth, std::string_view inside) {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    std::string large = "{";
    for (int member = 0; member < 40; ++member)
        large += fmt::format(R"("k{0}":{0},)", member);
    // These members repeat earlier keys among many others: k3 is first a number, then an object,
    // then null. k40 is new and must not be taken for a repeat.
    large += R"("k3":{"x":1,"x":[2]},"k39":[1],"k40":0,"k3":null,"k0":{"deep":{"k":1,"k":2}}})";

    const std::string texts[] = {
        R"({"a":1,"b":2,"a":3})",
        R"([{"a":{"b":1},"a":{"c":2}},{"a":[],"a":{}}])",
        large,
        "[" + large + "," + large + "]",
        nested(64, "1"),
        nested(65, ""),
        nested(65, "1"),
        nested(66, ""),
        std::string(64, '[') + R"({"a":1})" + std::string(64, ']'),
        std::string(63, '[') + R"({"a":{}})" + std::string(63, ']'),
        "3",
        R"("text")",
        "null",
        "1e999",
        "",
        "{",
        R"({"a":})",
        "[1,]",
        "1 2",
        R"({"a":1}x)",
        "\"\xff\"",
    };
    const auto libraryReads = [](std::string_view text) {
        // The library counts the outermost value as depth 0. So 65 empty brackets reach 64 and
        // pass, while a number inside them is at 65 and fails. For the same reason an object with
        // a member fails inside 64 brackets but passes inside 63.
        const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
            if (depth > 64)
                Fail("The JSON text is nested too deeply");
            return true;
        };
        try {
            return json::Dump(Json::parse(text, limitDepth));
        } catch (const std::exception& failure) {
            return std::string("failed: ") + failure.what();
        }
    };
    for (const std::string& text : texts) {
        std::string read;
        try {
            read = json::Dump(json::Parse(text));
        } catch (const Error& failure) {
            read = std::string("failed: ") + failure.what();
        }
        EXPECT_EQ(read, libraryReads(text)) << text.substr(0, 100);
    }
}

TEST(DateTimeTest, ReadsZonesStopsAtTheEndsOfTheCalendarAndRefusesOverflowingSpans) {
    const DateTime noon = DateTime::FromParts(2027, 1, 4, 12);
    EXPECT_EQ(noon.Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::ParseIso("2027-01-04T07:00:00-05:00"), noon);
    EXPECT_EQ(DateTime::ParseIso(DateTime::MaxValue().ToIso()), DateTime::MaxValue());
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    // A stored date however far off is no reason to stop.
    EXPECT_EQ(noon.AddDays(4e6), DateTime::MaxValue());
    // The whole calendar has about 3.65 million days, so four million leave it in either direction
    // and the result stops at the end.
    EXPECT_EQ(noon.AddDays(-4e6), DateTime::MinValue());
    // The tick counts would overflow if they were added before the range is checked.
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan{std::numeric_limits<int64_t>::max()}, DateTime::MaxValue());
    // A span has no such ends to stop at, so too large a value throws.
    EXPECT_THROW(TimeSpan::FromHours(1e300), Error);
}

TEST(EventTest, ARaiseSkipsHandlersAddedOrEndedDuringIt) {
    Event<int> event;
    std::string calls;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&](int) {
        calls += 'a';
        // The first raise ends b before its turn and adds c, which has to wait: "a". In the second
        // raise the repeated Reset does nothing, c is active and runs: "ac".
        second.Reset();
        if (!late.IsActive())
            late = event.Subscribe([&](int) { calls += 'c'; });
    });
    second = event.Subscribe([&](int) { calls += 'b'; });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, "aac");
}

// Equal within a millionth of the larger value; near zero only a few of the very smallest floats count as zero.
TEST(MathTest, ApproximatelyIsRelativeWithATinyFloor) {
    const struct {
        float Left, Right;
        bool Expected;
    } cases[] = {
        {0, 0, true},
        {-1, -1.0000005f, true},
        {-1, -1.000002f, false},
        {1000, 1000.0005f, true},
        {0, 1e-40f, false},
        {0, std::numeric_limits<float>::denorm_min(), true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(math::Approximately(each.Left, each.Right), each.Expected) << each.Left << " ~ " << each.Right;
}

} // namespace
} // namespace engine
