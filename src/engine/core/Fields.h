#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Lists a type's stored fields, once, for saves, presets and object trees alike. It opens a public section,
/// so it goes last in the class.
#define FIELDS(...)                                                                                                    \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visit) {                                                                                 \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                                \
    }

/// `FIELDS` for a class whose base has fields too; those come first.
#define FIELDS_WITH_BASE(Base, ...)                                                                                    \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visit) {                                                                                 \
        Base::VisitFields(visit);                                                                                      \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                                \
    }

namespace engine {

using Json = nlohmann::ordered_json;

/// What authored data may refer to by name; the asset loader supplies it.
class IAssetNames {
public:
    virtual ~IAssetNames() = default;
    /// Offers the named object, then each of its components, until `accept` takes one.
    virtual bool OfferObject(const std::string& reference, const std::function<bool(Tracked&)>& accept) = 0;
    virtual std::optional<Color> FindColor(std::string_view name) = 0;
};

/// Stored data (no `Names`) is read leniently: unknown keys are skipped and null keeps the default.
/// Authored data refuses unknown keys, matches `fontSize` to `_fontSize` or `FontSize`, and may write a
/// list as text ("a, b") and a list, record or map as JSON inside a text. Numbers, flags and vectors ("1 2 3") read
/// from text in both.
/// For stored data that a player may have edited, each kind of value has one rule for what it cannot hold: a whole
/// number or a fraction beyond its type, a fraction where a whole number belongs, or a date beyond the calendar, is
/// brought into range and told with the place that it was read from, such as "Resources._resources[Gold]", and the
/// value as the text held it. A member or an element that cannot be read at all, such as a text where a number
/// belongs, is told and left out, and a field reads as new; a map's key that names nothing that the game holds leaves
/// its entry out. So one odd value never makes the rest unreadable.
class NumberRepairs {
public:
    /// `stored` is the value as the text held it, `repaired` what it became.
    /// `byItsField`: the field has a repair of its own, which tells it, perhaps only once the reading is over.
    using Report = std::function<void(const std::string& place, const std::string& stored, const std::string& repaired,
                                      bool byItsField)>;
    /// `what` says what became of it, as in "cannot be read (...), and is left out".
    using DropReport = std::function<void(const std::string& place, const std::string& what)>;

    explicit NumberRepairs(Report report, DropReport dropped = {})
        : _report(std::move(report)), _dropped(std::move(dropped)) {}

    /// Kept by the readers while they read a field (`isField`), a map's value or a list's element.
    class Place {
    public:
        Place(NumberRepairs* repairs, std::string_view name, bool isField);
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

    private:
        NumberRepairs* _repairs;
    };

    void Repaired(const std::string& stored, const std::string& repaired, bool byItsField = false) const;
    /// The entry or field being read is left out, or reads as new.
    void Dropped(const std::string& what) const;

private:
    std::string PlaceText() const;

    struct Part {
        std::string Name;
        bool IsField = false;
    };

    Report _report;
    DropReport _dropped;
    std::vector<Part> _place;
};

struct ReadContext {
    IAssetNames* Names = nullptr;
    NumberRepairs* Repairs = nullptr;

    bool IsAuthored() const { return Names != nullptr; }
};

/// How a type is read from and written to JSON. Specialise it, with `Read` and optionally `Write`, for a new kind of
/// value.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
void WriteValue(const T& value, Json& json) {
    if constexpr (requires { Codec<T>::Write(value, json); })
        Codec<T>::Write(value, json);
    else
        Fail("A {0} cannot be stored", TypeName<T>());
}

/// The fields of one object with their types erased, so that the reading and writing code exists once.
class FieldList {
public:
    struct Field {
        std::string_view Name;
        void* Address = nullptr;
        void (*Read)(const Json&, void*, const ReadContext&) = nullptr;
        void (*Write)(const void*, Json&) = nullptr;
    };

    template <class... T>
    void operator()(std::string_view names, T&... values) {
        (Add(names, &values, &ReadAs<T>, &WriteAs<T>), ...);
    }

    /// A member that a record writes but never reads back, such as a value derived from its fields. In stored data,
    /// any other member that names no field is told as left out.
    void Know(std::string_view name) { _fields.push_back({.Name = name}); }

    void Read(const Json& json, const ReadContext& context) const;
    void Write(Json& json) const;

    /// Cuts the first name off a list that `FIELDS` made.
    static std::string_view TakeName(std::string_view& names);
    /// Whether authored `name` means the field, ignoring its underscore and the case of its first letter.
    static bool Matches(std::string_view field, std::string_view name);

    template <class T>
    static void ReadAs(const Json& json, void* value, const ReadContext& context) {
        ReadValue(json, *static_cast<T*>(value), context);
    }

private:
    template <class T>
    static void WriteAs(const void* value, Json& json) {
        WriteValue(*static_cast<const T*>(value), json);
    }

    void Add(std::string_view& names, void* address, decltype(Field::Read) read, decltype(Field::Write) write);

    std::vector<Field> _fields;
};

template <class T>
concept Record = requires(T& value, FieldList& fields) { value.VisitFields(fields); };

/// The operations on JSON nodes that codecs need, kept out of line so that headers need only the forward declaration.
namespace json {

bool IsNull(const Json& json);
/// An object without members, `{}`.
bool IsEmptyObject(const Json& json);
/// The text of a member's name.
std::string_view KeyText(const Json& name);
/// The names of the members that `write` gives an object, in order.
std::vector<std::string> MemberNamesWritten(const std::function<void(Json&)>& write);
/// Reads a map's key. False where the key names nothing that its type holds, such as a whole number beyond it or a
/// name that no member has, which in stored data drops the entry (told through the repairs) in place of failing the
/// read.
bool ReadKey(const ReadContext& context, const std::function<void(const ReadContext&)>& read);
/// Runs `read`; in stored data, a failure is told instead, and `undo` then runs. `isEntry` tells an entry of a map or a
/// list, which is left out, from a field, which reads as new.
void ReadOrLeaveOut(const ReadContext& context, bool isEntry, const std::function<void()>& read,
                    const std::function<void()>& undo = {});
int ReadEnum(const Json& json, const EnumTable& table, const ReadContext& context);
void ReadElements(const Json& json, const ReadContext& context, const std::function<void(const Json&)>& read);
void ReadMembers(const Json& json, const ReadContext& context,
                 const std::function<void(const Json& key, const Json& value)>& read);
void ReadReference(const Json& json, const ReadContext& context, const std::type_info& wanted,
                   const std::function<bool(Tracked&)>& accept);
void SetNull(Json& json);
void SetArray(Json& json);
void SetObject(Json& json);
Json& AddElement(Json& array);
Json& AddMember(Json& object, const std::string& key);
/// Like `AddMember`, but without looking for a member of that key first: the caller knows that there is none.
Json& AppendMember(Json& object, std::string key);

/// Parses a text, refusing nesting deep enough to overflow the stack. Failures are `Error`s. `asWritten`, for stored
/// data that is read leniently, keeps a number that its value does not spell as written (1e300, 18446744073709551616,
/// one beyond any double) as a text of its digits, which the readers of numbers take as a number, so that a repair
/// can tell it as it was stored.
Json Parse(std::string_view text, bool asWritten = false);
void Parse(std::string_view text, const std::function<void(const Json&)>& read);
/// Like `Parse`, but a syntax error gives only its line and column, for a text that may hold secrets.
Json ParseWithoutQuoting(std::string_view text, bool asWritten = false);
/// Compact text; bytes that are not UTF-8 are replaced instead of failing.
std::string Dump(const Json& json);
std::string Dump(const std::function<void(Json&)>& write);

} // namespace json

template <class T>
std::string ToJsonText(const T& value) {
    return json::Dump(std::function<void(Json&)>([&](Json& json) { WriteValue(value, json); }));
}

template <class T>
void FromJsonText(std::string_view text, T& value, const ReadContext& context = {}) {
    json::Parse(text, [&](const Json& json) { ReadValue(json, value, context); });
}

/// Declares a codec whose two functions are defined in a source file. Use it in namespace `engine`.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(const Json& json, Type& value, const ReadContext& context);                                   \
        static void Write(const Type& value, Json& json);                                                              \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vector2);
DECLARE_CODEC(Vector3);
DECLARE_CODEC(Vector4);
DECLARE_CODEC(Color);
DECLARE_CODEC(DateTime);

/// Written as its number; read from a number or a name.
template <DescribedEnum E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const ReadContext& context) {
        value = static_cast<E>(json::ReadEnum(json, DescribeEnum(value), context));
    }
    static void Write(E value, Json& json) { WriteValue(static_cast<int>(value), json); }
};

template <Record T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        FieldList fields;
        value.VisitFields(fields);
        fields.Read(json, context);
    }
    static void Write(const T& value, Json& json) {
        FieldList fields;
        const_cast<T&>(value).VisitFields(fields);
        fields.Write(json);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, const ReadContext& context) {
        values.clear();
        json::ReadElements(json, context, [&](const Json& element) {
            T value{};
            ReadValue(element, value, context);
            values.push_back(std::move(value));
        });
    }
    static void Write(const std::vector<T>& values, Json& json) {
        json::SetArray(json);
        for (const T& value : values)
            WriteValue(value, json::AddElement(json));
    }
};

/// A JSON object whose keys are the map's keys as text; enumerations give their names.
template <class Map, class K, class V>
struct MapCodec {
    static void Read(const Json& json, Map& map, const ReadContext& context) {
        map.clear();
        json::ReadMembers(json, context, [&](const Json& name, const Json& value) {
            K key{};
            const NumberRepairs::Place place(context.Repairs, json::KeyText(name), false);
            if (!json::ReadKey(context, [&](const ReadContext& keyContext) { ReadValue(name, key, keyContext); }))
                return;
            const bool isNew = !map.contains(key);
            json::ReadOrLeaveOut(
                context, true, [&] { ReadValue(value, map[key], context); },
                [&] {
                    if (isNew)
                        map.erase(key);
                });
        });
    }
    static void Write(const Map& map, Json& json) {
        json::SetObject(json);
        // Distinct keys have distinct texts, even enumerators without a name, which are written as numbers.
        for (const auto& [key, value] : map)
            WriteValue(value, json::AppendMember(json, fmt::format("{}", key)));
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> : MapCodec<OrderedMap<K, V>, K, V> {};

template <class K, class V>
struct Codec<std::map<K, V>> : MapCodec<std::map<K, V>, K, V> {};

/// An optional or an owning pointer: null stands for absent.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const Json& json, Holder& holder, const ReadContext& context) {
        holder = Holder();
        if (json::IsNull(json))
            return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>)
            holder = T();
        else
            holder = Holder(new T());
        try {
            ReadValue(json, *holder, context);
        } catch (...) {
            // What could not be read is absent, not half read.
            holder = Holder();
            throw;
        }
    }
    static void Write(const Holder& holder, Json& json) {
        if (holder)
            WriteValue(*holder, json);
        else
            json::SetNull(json);
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::unique_ptr<T>> : NullableCodec<std::unique_ptr<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

/// "@Name" is an object of the same tree; any other text is the resource path of a template.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, const ReadContext& context) {
        ref = nullptr;
        json::ReadReference(json, context, typeid(T),
                            [&](Tracked& offered) { return bool(ref = dynamic_cast<T*>(&offered)); });
    }
};

template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {};

} // namespace engine
