#pragma once

#include "data/config/ConfigRow.h"
#include "data/config/MissingNames.h"
#include "framework/Prelude.h"

#include <functional>

namespace data {

/// A table as the loader sees it.
class IConfigParser {
public:
    virtual ~IConfigParser() = default;

    /// The table is read from "Configs/`ConfigName`.tsv". The default is the name of the class.
    virtual std::string ConfigName() const;
    /// Replaces the content, or throws and keeps the old one.
    virtual void Parse(const TableRows& rows) = 0;

    /// The names of the columns, as the file's first line heads them, for the messages of the next `Parse`.
    void SetHeader(std::vector<std::string> header) { _header = std::move(header); }
    /// The header of the column, or its number, counted from 1, where the file heads it with nothing.
    std::string ColumnName(size_t column) const;
    /// The cells of JSON that the last load could not read, in file order.
    const std::vector<UnreadableCell>& UnreadableCells() const { return _unreadableCells; }

protected:
    /// Fails for a row whose key an earlier row of the file already has.
    [[noreturn]] static void FailTakenKey(std::string_view key);
    /// Reads every row, adding the table, the row's key and line, and the column to the message of a failure.
    void ForEachRow(const TableRows& rows, const std::function<void(const ConfigRow&)>& read) const;

private:
    std::vector<std::string> _header;
    mutable std::vector<UnreadableCell> _unreadableCells;
};

/// A table of records in file order. `KeyOf` is the field or method of a record that gives its key.
template <class Key, class Row, auto KeyOf = &Row::Id>
class BaseConfig : public IConfigParser {
public:
    const OrderedMap<Key, Row>& Data() const { return _data; }

    /// A missing key is an error.
    const Row& operator[](const Key& key) const { return _data.at(key); }
    /// Null for a missing key.
    const Row* Find(const Key& key) const { return _data.Find(key); }
    /// The row that a row of another table names. A miss says who named it, as the validators do.
    const Row& Named(const Key& key, const NameSource& namedBy) const {
        if (const Row* row = Find(key))
            return *row;
        Fail("{0}", MissingNameText(namedBy, TableLabel(ConfigName()), fmt::format("{0}", key)));
    }

    /// The key of the file's last row, which need not be the greatest.
    const Key& GetLastKey() const {
        if (_data.empty())
            Fail("The table '{0}' has no rows", ConfigName());
        return std::prev(_data.end())->first;
    }

    void Parse(const TableRows& rows) override {
        OrderedMap<Key, Row> data;
        ForEachRow(rows, [&](const ConfigRow& cells) {
            Row row = ParseData(cells);
            cells.ForgetColumn();
            const Key key = std::invoke(KeyOf, row);
            if (data.Find(key))
                FailTakenKey(fmt::format("{0}", key));
            data.Add(key, std::move(row));
        });
        try {
            Complete(data);
        } catch (const std::exception& failure) {
            Fail("{0} (table '{1}')", failure.what(), ConfigName());
        }
        _data = std::move(data);
    }

protected:
    virtual Row ParseData(const ConfigRow& row) const = 0;
    /// Fills in what a row takes from other rows, once all of them have been read.
    virtual void Complete(OrderedMap<Key, Row>& /*rows*/) const {}

private:
    OrderedMap<Key, Row> _data;
};

} // namespace data
