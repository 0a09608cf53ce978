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

double ReadReal(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    if (const auto parsed = json.is_string() ? strings::ParseReal(Text(json)) : std::nullopt)
        return *parsed;
    FailExpected("a number", json);
}

/// A number whose size no whole number of 64 bits holds, as a whole number of its own or as one written with an
/// exponent.
bool IsBeyondWholeNumbers(const Json& json) {
    if (json.is_number_unsigned())
        return json.get<uint64_t>() > INT64_MAX;
    return json.is_number_float() && std::abs(json.get<double>()) >= 9e18;
}

int64_t ReadInteger(const Json& json) {
    if (json.is_number_integer() && (!json.is_number_unsigned() || json.get<uint64_t>() <= INT64_MAX))
        return json.get<int64_t>();
    if (const auto parsed = json.is_string() ? strings::ParseInteger(Text(json)) : std::nullopt)
        return *parsed;
    if (json.is_number_float()) {
        const double real = json.get<double>();
        if (real == std::trunc(real) && std::abs(real) < 9e18)
            return static_cast<int64_t>(real);
    }
    FailExpected("a whole number", json);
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
        if (field != _fields.end() && !value.is_null()) {
            const NumberRepairs::Place place(context.Repairs, field->Name, true);
            field->Read(value, field->Address, context);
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

void NumberRepairs::Repaired(const std::string& stored, int repaired) const {
    _report(PlaceText(), stored, repaired);
}

void NumberRepairs::Dropped() const {
    if (_dropped)
        _dropped(PlaceText());
}

void FieldList::Write(Json& json) const {
    json::SetObject(json);
    for (const Field& field : _fields)
        field.Write(field.Address, json::AddMember(json, std::string(field.Name)));
}

namespace json {

std::string_view KeyText(const Json& name) {
    return Text(name);
}

bool ReadKey(const ReadContext& context, const std::function<void(const ReadContext&)>& read) {
    if (!context.Repairs) {
        read(ReadContext{context.Names});
        return true;
    }
    bool isBeyond = false;
    NumberRepairs beyond([&](const std::string&, const std::string&, int) { isBeyond = true; });
    read(ReadContext{context.Names, &beyond});
    if (isBeyond)
        context.Repairs->Dropped();
    return !isBeyond;
}

bool IsNull(const Json& json) {
    return json.is_null();
}

int ReadEnum(const Json& json, const EnumTable& table, const ReadContext& context) {
    if (json.is_string() && !strings::ParseInteger(Text(json))) {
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
            At(index, [&] { read(json[index]); });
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
    explicit TreeBuilder(Json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Put(value); }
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
    std::vector<Container> _open;
    Json* _member = nullptr;
};

Json ReadTree(std::string_view text) {
    Json root;
    TreeBuilder builder(root);
    Json::sax_parse(text, &builder);
    return root;
}

} // namespace

Json Parse(std::string_view text) {
    try {
        return ReadTree(text);
    } catch (const Json::exception& exception) {
        Fail("{0}", exception.what());
    }
}

Json ParseWithoutQuoting(std::string_view text) {
    try {
        return ReadTree(text);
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
    if (context.Repairs && IsBeyondWholeNumbers(json)) {
        // Beyond even 64 bits, such as 1e20: as far out of range as any.
        value = json.get<double>() < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        context.Repairs->Repaired(json.dump(), value);
        return;
    }
    if (context.Repairs && json.is_number_float() && json.get<double>() != std::trunc(json.get<double>())) {
        // A fraction, such as 2.5, where a whole number belongs: the nearest one.
        value = math::SaturateToInt(std::llround(json.get<double>()));
        context.Repairs->Repaired(json.dump(), value);
        return;
    }
    const int64_t wide = ReadInteger(json);
    value = math::SaturateToInt(wide);
    if (wide == value)
        return;
    if (!context.Repairs)
        FailExpected("a 32-bit number", json);
    context.Repairs->Repaired(json.is_string() ? std::to_string(wide) : json.dump(), value);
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

void Codec<float>::Read(const Json& json, float& value, const ReadContext&) {
    constexpr double largest = std::numeric_limits<float>::max();
    value = static_cast<float>(math::Clamp(ReadReal(json), -largest, largest));
}

void Codec<float>::Write(const float& value, Json& json) {
    // By way of the shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    json = strings::ParseReal(fmt::format("{}", value)).value_or(0);
}

void Codec<double>::Read(const Json& json, double& value, const ReadContext&) {
    value = ReadReal(json);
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
    auto parsed = json.is_string() ? DateTime::ParseIso(Text(json)) : std::nullopt;
    if (!parsed && context.Repairs && json.is_string())
        parsed = ParseIsoBeyondCalendar(Text(json));
    if (!parsed)
        FailExpected("a date", json);
    value = *parsed;
}

void Codec<DateTime>::Write(const DateTime& value, Json& json) {
    json = value.ToIso();
}

} // namespace engine
