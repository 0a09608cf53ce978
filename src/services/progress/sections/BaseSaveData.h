#pragma once

#include "framework/Prelude.h"
#include "services/progress/SaveReason.h"

namespace services {

class ISaveLoadService;

/// The base of the sections of the progress. Their operations never save: the caller does, with its own reason.
/// The names and the order in a section's `FIELDS` are the stored format.
class BaseSaveData {
public:
    /// The level of a unit that was just acquired.
    static constexpr int InitialLevel = 1;

    /// Chooses the service behind `Save`.
    static void SetSaveAction(ISaveLoadService& service);

    void Save(SaveReason reason, const std::string& info) const;

    /// A section redefines this to write values that are derived from its fields and never read back.
    void WriteDerived(Json&) const {}
    /// A section redefines this to learn that it was read back from a document rather than made new.
    void OnRead() {}

protected:
    template <class T>
    static void WriteKey(Json& json, const std::string& key, const T& value) {
        WriteValue(value, json::AddMember(json, key));
    }

    template <class T>
    static bool Contains(const std::vector<T>& list, const T& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    template <class T>
    static void AddOnce(std::vector<T>& list, const T& value) {
        if (!Contains(list, value))
            list.push_back(value);
    }

    /// Stored numbers may be anything, so sums saturate.
    static int Sum(int64_t left, int64_t right) { return math::SaturateToInt(left + right); }
};

} // namespace services

namespace engine {

/// A key that a stored section lacks reads as zero or empty, whatever a new section would hold. A section that holds
/// no key at all, `{}`, was never written by a game, and so holds nothing of one: it reads as none, as a new section.
template <Record T>
    requires std::derived_from<T, services::BaseSaveData>
struct Codec<T> {
    static void Read(const Json& json, T& section, const ReadContext& context) {
        if (json::IsEmptyObject(json))
            return;
        auto reset = []<class... Field>(std::string_view, Field&... fields) { ((fields = Field()), ...); };
        section.VisitFields(reset);
        FieldList fields;
        section.VisitFields(fields);
        // What a section derives from its fields it writes, and never reads back; the names do not depend on values.
        static const std::vector<std::string> derived =
            json::MemberNamesWritten([](Json& written) { T().WriteDerived(written); });
        for (const std::string& name : derived)
            fields.Know(name);
        fields.Read(json, context);
        section.OnRead();
    }

    static void Write(const T& section, Json& json) {
        FieldList fields;
        const_cast<T&>(section).VisitFields(fields);
        fields.Write(json);
        section.WriteDerived(json);
    }
};

} // namespace engine
