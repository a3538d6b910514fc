#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

class ByteReader;

/// Binary property lists. An instance walks one by object index, without building tables.
///
/// It departs from the common form in that whole numbers are signed 32-bit ones, dates are written in whole seconds,
/// references may take three bytes, and nulls inside collections are left out. A malformed file throws `DataError`,
/// and so does one that refers to itself or expands far beyond its size.
class Plist {
public:
    struct KeyValue {
        std::string key;
        int value;  ///< An object index.
    };
    using Dict = std::vector<KeyValue>;
    using Indexes = std::vector<int>;

    static constexpr int ROOT = -1;

    /// Throws `DataError` for a kind that the format lacks, and for a table key that is no string.
    static Bytes Encode(const Value& value);
    /// Null for 32 bytes or fewer.
    static Value Decode(ByteView data);

    explicit Plist(Bytes bytes);

    Value Decode() { return GetValue(ROOT); }
    Value GetValue(int index);

    // An object of another kind gives nothing, null, zero or false.
    Table GetHashtable(int index = ROOT);
    List GetArrayList(int index);
    std::optional<Dict> GetDict(int index = ROOT);
    std::optional<Indexes> GetArray(int index = ROOT);
    std::optional<std::string> GetString(int index);
    int GetInt(int index);
    double GetNumber(int index);
    bool GetBool(int index) { return GetScalar(index).Or(false); }
    DateTime GetDate(int index) { return GetScalar(index).Or(DateTime()); }
    ByteArray GetData(int index) { return GetScalar(index).Or(ByteArray()); }

    // The same for the first entry of `dict` with that key, where there is one.
    std::optional<Dict> GetDict(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetDict); }
    std::optional<Indexes> GetArray(std::string_view key, const Dict& dict) {
        return ByKey(key, dict, &Plist::GetArray);
    }
    std::optional<std::string> GetString(std::string_view key, const Dict& dict) {
        return ByKey(key, dict, &Plist::GetString);
    }
    int GetInt(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetInt); }
    double GetNumber(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetNumber); }
    bool GetBool(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetBool); }
    DateTime GetDate(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetDate); }
    ByteArray GetData(std::string_view key, const Dict& dict) { return ByKey(key, dict, &Plist::GetData); }

private:
    template <class Result>
    Result ByKey(std::string_view key, const Dict& dict, Result (Plist::*get)(int)) {
        for (const KeyValue& entry : dict) {
            if (entry.key == key) return (this->*get)(entry.value);
        }
        return Result();
    }

    ByteReader Open(int index) const;
    uint8_t KindAt(int index) const;
    /// Those of an array; for a dictionary its keys and then its values.
    Indexes References(int index) const;
    /// Null for a collection.
    Value GetScalar(int index) const;

    Value Expand(int index);
    List ExpandArray(const Indexes& references);
    Table ExpandDict(const Indexes& references);
    void Spend(size_t amount);

    Bytes data;
    std::vector<uint32_t> offsets;
    std::vector<Value> strings;  ///< Those decoded so far, by object index.
    size_t referenceSize = 0;
    int root = 0;
    // Of the `GetValue` in progress.
    int depth = 0;
    size_t allowance = 0;
};
