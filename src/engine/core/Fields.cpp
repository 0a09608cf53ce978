#include "engine/core/Fields.h"

#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

constexpr int DeepestNesting = 64;

[[noreturn]] void FailExpected(std::string_view expected, const Json& json) {
    Fail("expected {0}, found {1}", expected, json::Dump(json).substr(0, 80));
}

const std::string& Text(const Json& json) {
    return json.get_ref<const std::string&>();
}

/// A member of the library's objects cannot be moved, its key being constant, so an object that grows by itself copies
/// every value that it holds, with everything below them. This moves them instead.
void MakeRoomForAMember(Json::object_t& members) {
    if (members.size() < members.capacity())
        return;
    Json::object_t grown;
    grown.reserve(std::max<size_t>(4, 2 * members.capacity()));
    for (auto& [key, value] : members)
        grown.emplace_back(key, std::move(value));
    members.swap(grown);
}

/// Runs `read`, naming the place in front of its failure.
template <class Place, class Read>
void At(const Place& place, const Read& read) {
    try {
        read();
    } catch (const Error& error) {
        Fail("{0}: {1}", place, error.what());
    }
}

/// The array or object that an authored text spells out, with single quotes allowed for double ones.
std::optional<Json> Embedded(const Json& json, const ReadContext& context) {
    if (!context.IsAuthored() || !json.is_string())
        return std::nullopt;
    const std::string_view text = strings::Trim(Text(json));
    if (!text.starts_with('[') && !text.starts_with('{'))
        return std::nullopt;
    return json::Parse(strings::Contains(text, "\"") ? std::string(text) : strings::ReplaceAll(text, "'", "\""));
}

/// A value as the text held it, for a repair to tell: a text without its quotes (a number kept as written is one),
/// anything else as JSON, cut short where it is long.
std::string AsStored(const Json& json) {
    constexpr size_t Longest = 1024;
    std::string stored = json.is_string() ? Text(json) : json::Dump(json);
    if (stored.size() > Longest)
        stored = stored.substr(0, Longest) + "...";
    return stored;
}

/// The number that a text spells in JSON's form, of any size: beyond a double it is infinite, below one it is 0.
std::optional<double> RealOfText(std::string_view text) {
    text = strings::Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Only JSON's form of a number: no "inf", "nan" or hexadecimal digits.
    const std::string_view unsigned_ = text.substr(text.starts_with('-') ? 1 : 0);
    if (unsigned_.empty() || (unsigned_[0] < '0' || unsigned_[0] > '9') || strings::Contains(unsigned_, "x") ||
        strings::Contains(unsigned_, "X"))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the digits before the point and the exponent say which.
        const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
        const size_t exponentAt = digits.find_first_of("eE");
        const std::string_view mantissa = digits.substr(0, exponentAt);
        const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
        const size_t significant = whole.find_first_not_of('0');
        int64_t exponent = significant == std::string_view::npos ? 0 : static_cast<int64_t>(whole.size() - significant);
        if (exponentAt != std::string_view::npos) {
            std::string_view power = digits.substr(exponentAt + 1);
            const bool isNegative = power.starts_with('-');
            if (power.starts_with('-') || power.starts_with('+'))
                power.remove_prefix(1);
            // An exponent of more digits than this is far beyond either end.
            const int64_t size = power.size() > 12 ? 1'000'000'000'000 : strings::ParseInteger(power).value_or(0);
            exponent += isNegative ? -size : size;
        }
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (text.starts_with('-'))
            value = -value;
    }
    return value;
}

/// A number, or a text of one; infinite where it is beyond a double.
std::optional<double> RealOf(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    return json.is_string() ? RealOfText(Text(json)) : std::nullopt;
}

double ReadReal(const Json& json) {
    if (const auto real = RealOf(json))
        return *real;
    FailExpected("a number", json);
}

/// A whole number as exactly as 64 bits hold it: beyond them, at their end, and a fraction as the nearest one.
/// `isExact` says whether the value was that whole number.
int64_t ReadWide(const Json& json, bool& isExact) {
    isExact = true;
    if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) {
        isExact = false;
        return INT64_MAX;
    }
    if (json.is_number_integer())
        return json.get<int64_t>();
    if (const auto parsed = json.is_string() ? strings::ParseInteger(Text(json)) : std::nullopt)
        return *parsed;
    const std::optional<double> real = RealOf(json);
    if (!real)
        FailExpected("a whole number", json);
    constexpr double Beyond = 9.2e18;
    const double rounded = std::round(*real);
    isExact = rounded == *real && std::abs(*real) < Beyond;
    if (std::abs(rounded) >= Beyond)
        return rounded < 0 ? INT64_MIN : INT64_MAX;
    return static_cast<int64_t>(rounded);
}

int64_t ReadInteger(const Json& json) {
    bool isExact = false;
    const int64_t value = ReadWide(json, isExact);
    if (!isExact)
        FailExpected("a whole number", json);
    return value;
}

/// Reads an array or a text of numbers; a single number serves for every axis.
template <class Vector>
void ReadVector(const Json& json, Vector& vector, const ReadContext& context) {
    std::vector<float> numbers;
    if (json.is_array()) {
        ReadValue(json, numbers, context);
    } else if (json.is_string()) {
        for (const std::string_view word : strings::Words(Text(json)))
            ReadValue(Json(word), numbers.emplace_back(), context);
    } else {
        ReadValue(json, numbers.emplace_back(), context);
    }
    const int count = static_cast<int>(numbers.size());
    if (count != 1 && count != Vector::length())
        FailExpected(fmt::format("{0} numbers", Vector::length()), json);
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = numbers[count == 1 ? 0 : axis];
}

template <class Vector>
void WriteVector(const Vector& vector, Json& json) {
    json = Json::array();
    for (int axis = 0; axis < Vector::length(); ++axis)
        WriteValue(vector[axis], json::AddElement(json));
}

} // namespace

std::string_view FieldList::TakeName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = strings::Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

bool FieldList::Matches(std::string_view field, std::string_view name) {
    if (field.starts_with('_') && !name.starts_with('_'))
        field.remove_prefix(1);
    return !name.empty() && strings::EqualsIgnoreCase(field.substr(0, 1), name.substr(0, 1)) &&
           field.substr(1) == name.substr(1);
}

void FieldList::Add(std::string_view& names, void* address, decltype(Field::Read) read, decltype(Field::Write) write) {
    _fields.push_back({TakeName(names), address, read, write});
}

void FieldList::Read(const Json& json, const ReadContext& context) const {
    json::ReadMembers(json, context, [&](const Json& key, const Json& value) {
        const auto field = std::ranges::find_if(_fields, [&](const Field& candidate) {
            return context.IsAuthored() ? Matches(candidate.Name, Text(key)) : candidate.Name == Text(key);
        });
        if (field == _fields.end() && context.IsAuthored())
            Fail("unknown field");
        // A member that no field takes is skipped, but what it held is lost to the reading, which a repair tells.
        if (field == _fields.end() && context.Repairs && !value.is_null()) {
            const NumberRepairs::Place place(context.Repairs, Text(key), true);
            context.Repairs->Dropped("names nothing that the game holds, and is left out");
        }
        if (field != _fields.end() && field->Read && !value.is_null()) {
            const NumberRepairs::Place place(context.Repairs, field->Name, true);
            json::ReadOrLeaveOut(context, false, [&] { field->Read(value, field->Address, context); });
        }
    });
}

NumberRepairs::Place::Place(NumberRepairs* repairs, std::string_view name, bool isField) : _repairs(repairs) {
    if (_repairs)
        _repairs->_place.push_back({std::string(name), isField});
}

NumberRepairs::Place::~Place() {
    if (_repairs)
        _repairs->_place.pop_back();
}

std::string NumberRepairs::PlaceText() const {
    std::string place;
    for (const Part& part : _place) {
        if (!part.IsField)
            place += fmt::format("[{0}]", part.Name);
        else
            place += place.empty() ? part.Name : "." + part.Name;
    }
    return place;
}

void NumberRepairs::Repaired(const std::string& stored, const std::string& repaired, bool byItsField) const {
    _report(PlaceText(), stored, repaired, byItsField);
}

void NumberRepairs::Dropped(const std::string& what) const {
    if (_dropped)
        _dropped(PlaceText(), what);
}

void FieldList::Write(Json& json) const {
    json::SetObject(json);
    for (const Field& field : _fields) {
        if (field.Write)
            field.Write(field.Address, json::AddMember(json, std::string(field.Name)));
    }
}

namespace json {

std::string_view KeyText(const Json& name) {
    return Text(name);
}

std::vector<std::string> MemberNamesWritten(const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    std::vector<std::string> names;
    if (json.is_object()) {
        for (const auto& member : json.items())
            names.push_back(member.key());
    }
    return names;
}

bool ReadKey(const ReadContext& context, const std::function<void(const ReadContext&)>& read) {
    if (!context.Repairs) {
        read(ReadContext{context.Names});
        return true;
    }
    bool isBeyond = false;
    NumberRepairs beyond([&](const std::string&, const std::string&, const std::string&, bool) { isBeyond = true; });
    try {
        read(ReadContext{context.Names, &beyond});
    } catch (const Error& error) {
        context.Repairs->Dropped(fmt::format("cannot be read as a key ({0}), and is left out", error.what()));
        return false;
    }
    if (isBeyond)
        context.Repairs->Dropped(
            "was out of range for a key, which names nothing that the game holds, and is left out");
    return !isBeyond;
}

void ReadOrLeaveOut(const ReadContext& context, bool isEntry, const std::function<void()>& read,
                    const std::function<void()>& undo) {
    if (!context.Repairs) {
        read();
        return;
    }
    try {
        read();
    } catch (const Error& error) {
        if (undo)
            undo();
        context.Repairs->Dropped(
            fmt::format("cannot be read ({0}), and {1}", error.what(), isEntry ? "is left out" : "reads as new"));
    }
}

bool IsNull(const Json& json) {
    return json.is_null();
}

bool IsEmptyObject(const Json& json) {
    return json.is_object() && json.empty();
}

int ReadEnum(const Json& json, const EnumTable& table, const ReadContext& context) {
    if (json.is_string() && !RealOfText(Text(json))) {
        for (const bool ignoreCase : {false, true}) {
            if (const auto value = table.ValueOf(Text(json), ignoreCase))
                return *value;
        }
        FailExpected(fmt::format("a member of {0}", table.TypeName()), json);
    }
    int value = 0;
    ReadValue(json, value, context);
    return value;
}

void ReadElements(const Json& json, const ReadContext& context, const std::function<void(const Json&)>& read) {
    if (const auto embedded = Embedded(json, context)) {
        ReadElements(*embedded, context, read);
    } else if (json.is_string() && context.IsAuthored()) {
        for (const std::string_view item : strings::Words(Text(json), ","))
            read(Json(strings::Trim(item)));
    } else if (json.is_array()) {
        for (size_t index = 0; index < json.size(); ++index) {
            const NumberRepairs::Place place(context.Repairs, context.Repairs ? std::to_string(index) : "", false);
            ReadOrLeaveOut(context, true, [&] { At(index, [&] { read(json[index]); }); });
        }
    } else if (!json.is_null()) {
        FailExpected("a list", json);
    }
}

void ReadMembers(const Json& json, const ReadContext& context,
                 const std::function<void(const Json&, const Json&)>& read) {
    if (const auto embedded = Embedded(json, context)) {
        ReadMembers(*embedded, context, read);
    } else if (json.is_object()) {
        for (const auto& member : json.items())
            At(member.key(), [&] { read(Json(member.key()), member.value()); });
    } else if (!json.is_null()) {
        FailExpected("an object", json);
    }
}

void ReadReference(const Json& json, const ReadContext& context, const std::type_info& wanted,
                   const std::function<bool(Tracked&)>& accept) {
    if (json.is_null())
        return;
    if (!json.is_string() || !context.IsAuthored())
        FailExpected("a reference", json);
    if (!Text(json).empty() && !context.Names->OfferObject(Text(json), accept))
        Fail("'{0}' has no {1}", Text(json), ShortTypeName(wanted));
}

void SetNull(Json& json) {
    json = nullptr;
}

void SetArray(Json& json) {
    json = Json::array();
}

void SetObject(Json& json) {
    json = Json::object();
}

Json& AddElement(Json& array) {
    return array.emplace_back();
}

Json& AddMember(Json& object, const std::string& key) {
    if (object.is_null())
        object = Json::object();
    Json::object_t& members = object.get_ref<Json::object_t&>();
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == key; });
    return found != members.end() ? found->second : AppendMember(object, key);
}

Json& AppendMember(Json& object, std::string key) {
    Json::object_t& members = object.get_ref<Json::object_t&>();
    MakeRoomForAMember(members);
    return members.emplace_back(std::move(key), Json()).second;
}

namespace {

/// Builds the tree that the library's own reader builds, with a repeated key keeping its first place and taking its
/// last value, but in time that grows with the text alone. That reader looks for each new key among all the members
/// before it, and looks through an object again after each of its nested values, so a map of many entries took the
/// square of its size. The library's event reader calls the members below by these lower-case names.
class TreeBuilder {
public:
    TreeBuilder(Json& root, bool asWritten) : _root(root), _asWritten(asWritten) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        if (_asWritten && Json(value).dump() != text)
            return Put(text);
        return Put(value);
    }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(size_t /*size*/) { return Open(Json::object()); }
    bool start_array(size_t /*size*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        LimitDepth();
        _member = &MemberOf(_open.back(), std::move(key));
        return true;
    }

    template <class Exception>
    bool parse_error(size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    /// Up to this many members, a key is looked for among them one by one, which small objects are quicker with.
    static constexpr size_t MembersWithoutIndex = 16;

    struct Container {
        Json* Value = nullptr;
        /// Where each key of a large object stands among its members.
        std::unordered_map<std::string, size_t> Places;
    };

    /// The same limit, counted as the library counts it for its callback: a container may open, and a key or a
    /// value appear, with at most this many containers open around it.
    void LimitDepth() const {
        if (_open.size() > DeepestNesting)
            Fail("The JSON text is nested too deeply");
    }

    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        Json& placed = Place();
        placed = std::move(container);
        // Members are added only to the innermost open container, so the outer ones stay where they are.
        _open.push_back({&placed, {}});
        return true;
    }

    /// Where the next value goes.
    Json& Place() {
        LimitDepth();
        if (_open.empty())
            return _root;
        if (_open.back().Value->is_array())
            return _open.back().Value->emplace_back();
        return *_member;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    static Json& MemberOf(Container& object, std::string key) {
        Json::object_t& members = object.Value->get_ref<Json::object_t&>();
        if (object.Places.empty() && members.size() < MembersWithoutIndex) {
            const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == key; });
            if (found != members.end())
                return found->second;
        } else {
            if (object.Places.empty()) {
                for (size_t place = 0; place < members.size(); ++place)
                    object.Places.emplace(members.begin()[place].first, place);
            }
            const auto [found, isNew] = object.Places.try_emplace(key, members.size());
            if (!isNew)
                return members.begin()[found->second].second;
        }
        return AppendMember(*object.Value, std::move(key));
    }

    Json& _root;
    bool _asWritten;
    std::vector<Container> _open;
    Json* _member = nullptr;
};

/// The text with each number that no double holds, such as 1e400, put in quotes; none when it has no such number.
std::optional<std::string> QuoteNumbersBeyondReals(std::string_view text) {
    std::string quoted;
    size_t copied = 0;
    bool isInText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (isInText) {
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                isInText = false;
        } else if (letter == '"') {
            isInText = true;
        } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
            const size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            const std::string_view number = text.substr(at, end - at);
            if (const auto real = RealOfText(number); real && std::isinf(*real)) {
                quoted.append(text.substr(copied, at - copied)).append("\"").append(number).append("\"");
                copied = end;
            }
            at = end - 1;
        }
    }
    if (copied == 0)
        return std::nullopt;
    return quoted.append(text.substr(copied));
}

Json ReadTree(std::string_view text, bool asWritten) {
    Json root;
    try {
        TreeBuilder builder(root, asWritten);
        Json::sax_parse(text, &builder);
    } catch (const Json::out_of_range& error) {
        // The library refuses a number beyond a double outright, which stored data keeps as written instead.
        constexpr int NumberOverflow = 406;
        const std::optional<std::string> quoted =
            asWritten && error.id == NumberOverflow ? QuoteNumbersBeyondReals(text) : std::nullopt;
        if (!quoted)
            throw;
        root = Json();
        TreeBuilder builder(root, asWritten);
        Json::sax_parse(*quoted, &builder);
    }
    return root;
}

} // namespace

Json Parse(std::string_view text, bool asWritten) {
    try {
        return ReadTree(text, asWritten);
    } catch (const Json::exception& exception) {
        Fail("{0}", exception.what());
    }
}

Json ParseWithoutQuoting(std::string_view text, bool asWritten) {
    try {
        return ReadTree(text, asWritten);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text around the error.
        const std::string_view before =
            text.substr(0, std::min<size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size()));
        const size_t lineStart = before.rfind('\n') + 1;
        Fail("line {0} is not valid JSON (column {1})", std::ranges::count(before, '\n') + 1,
             before.size() - lineStart + 1);
    } catch (const Json::exception&) {
        Fail("the text is not valid JSON");
    }
}

void Parse(std::string_view text, const std::function<void(const Json&)>& read) {
    read(Parse(text));
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Dump(const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    return Dump(json);
}

} // namespace json

void Codec<bool>::Read(const Json& json, bool& value, const ReadContext&) {
    if (json != true && json != false && json != "true" && json != "false")
        FailExpected("true or false", json);
    value = json == true || json == "true";
}

void Codec<bool>::Write(const bool& value, Json& json) {
    json = value;
}

void Codec<int>::Read(const Json& json, int& value, const ReadContext& context) {
    bool isExact = false;
    const int64_t wide = ReadWide(json, isExact);
    value = math::SaturateToInt(wide);
    if (isExact && wide == value)
        return;
    if (!context.Repairs)
        FailExpected("a 32-bit number", json);
    context.Repairs->Repaired(AsStored(json), std::to_string(value));
}

void Codec<int>::Write(const int& value, Json& json) {
    json = value;
}

void Codec<int64_t>::Read(const Json& json, int64_t& value, const ReadContext&) {
    value = ReadInteger(json);
}

void Codec<int64_t>::Write(const int64_t& value, Json& json) {
    json = value;
}

void Codec<float>::Read(const Json& json, float& value, const ReadContext& context) {
    constexpr double largest = std::numeric_limits<float>::max();
    const double real = ReadReal(json);
    value = static_cast<float>(math::Clamp(real, -largest, largest));
    // Every fraction that the progress holds has a range of its own, whose repair tells it.
    if (context.Repairs && std::abs(real) > largest)
        context.Repairs->Repaired(AsStored(json), fmt::format("{}", value), true);
}

void Codec<float>::Write(const float& value, Json& json) {
    // By way of the shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    json = strings::ParseReal(fmt::format("{}", value)).value_or(0);
}

void Codec<double>::Read(const Json& json, double& value, const ReadContext& context) {
    constexpr double largest = std::numeric_limits<double>::max();
    const double real = ReadReal(json);
    value = math::Clamp(real, -largest, largest);
    if (context.Repairs && value != real)
        context.Repairs->Repaired(AsStored(json), fmt::format("{}", value));
}

void Codec<double>::Write(const double& value, Json& json) {
    json = std::isfinite(value) ? value : 0.0;
}

void Codec<std::string>::Read(const Json& json, std::string& value, const ReadContext&) {
    if (!json.is_string() && !json.is_null())
        FailExpected("a text", json);
    value = json.is_null() ? std::string() : Text(json);
}

void Codec<std::string>::Write(const std::string& value, Json& json) {
    json = value;
}

void Codec<Vector2>::Read(const Json& json, Vector2& value, const ReadContext& context) {
    ReadVector(json, value, context);
}

void Codec<Vector2>::Write(const Vector2& value, Json& json) {
    WriteVector(value, json);
}

void Codec<Vector3>::Read(const Json& json, Vector3& value, const ReadContext& context) {
    ReadVector(json, value, context);
}

void Codec<Vector3>::Write(const Vector3& value, Json& json) {
    WriteVector(value, json);
}

void Codec<Vector4>::Read(const Json& json, Vector4& value, const ReadContext& context) {
    ReadVector(json, value, context);
}

void Codec<Vector4>::Write(const Vector4& value, Json& json) {
    WriteVector(value, json);
}

// "#rrggbb[aa]" or a palette name, either followed by an optional alpha: "ink 0.5".
void Codec<Color>::Read(const Json& json, Color& value, const ReadContext& context) {
    const auto words = json.is_string() ? strings::Words(Text(json)) : std::vector<std::string_view>();
    std::optional<Color> color;
    if (words.size() == 1 || words.size() == 2)
        color =
            words[0].starts_with('#') || !context.Names ? Color::FromHex(words[0]) : context.Names->FindColor(words[0]);
    if (!color)
        FailExpected("a colour", json);
    value = *color;
    if (words.size() == 2)
        ReadValue(Json(words[1]), value.A, context);
}

void Codec<Color>::Write(const Color& value, Json& json) {
    json = "#" + value.ToHex(true);
}

namespace {

/// A date beyond the calendar, such as one in year 99999 or one that its zone takes past the last day, as the last
/// moment that dates hold; one before year 1 as the first.
std::optional<DateTime> ParseIsoBeyondCalendar(std::string_view text) {
    const bool isBeforeYearZero = text.starts_with('-');
    if (isBeforeYearZero)
        text.remove_prefix(1);
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits < 4)
        return std::nullopt;
    // The rest must make a date, in a year within the calendar.
    if (!DateTime::ParseIso(fmt::format("2000{0}", text.substr(digits))))
        return std::nullopt;
    if (isBeforeYearZero)
        return DateTime::MinValue();
    const size_t significant = std::min(text.find_first_not_of('0'), digits);
    int64_t year = 0;
    if (digits - significant > 9)
        return DateTime::MaxValue();
    std::from_chars(text.data() + significant, text.data() + digits, year);
    // Year 9999 or year 1 fails only when its zone takes it past the end of the calendar.
    if (year >= 9999)
        return DateTime::MaxValue();
    if (year <= 1)
        return DateTime::MinValue();
    return std::nullopt;
}

} // namespace

void Codec<DateTime>::Read(const Json& json, DateTime& value, const ReadContext& context) {
    std::optional<DateTime> parsed = json.is_string() ? DateTime::ParseIso(Text(json)) : std::nullopt;
    if (!parsed && context.Repairs && json.is_string()) {
        // The same moment in a form that the standard allows too: a lower-case "t" or "z".
        std::string upper = Text(json);
        std::ranges::transform(upper, upper.begin(),
                               [](char letter) { return letter == 't' || letter == 'z' ? letter - 32 : letter; });
        parsed = DateTime::ParseIso(upper);
        if (!parsed) {
            // A leap second, which the calendar lacks, as the second before it; a date beyond the calendar as its end.
            if (const size_t time = upper.find('T');
                time != std::string::npos && time + 9 <= upper.size() && upper.compare(time + 6, 3, ":60") == 0)
                upper.replace(time + 6, 3, ":59");
            parsed = DateTime::ParseIso(upper);
            if (!parsed)
                parsed = ParseIsoBeyondCalendar(upper);
            if (parsed)
                context.Repairs->Repaired(AsStored(json), parsed->ToIso());
        }
    }
    if (!parsed)
        FailExpected("a date", json);
    value = *parsed;
}

void Codec<DateTime>::Write(const DateTime& value, Json& json) {
    json = value.ToIso();
}

} // namespace engine
