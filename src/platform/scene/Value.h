#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// A fault in a template or another data file. The message names the file and line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node of a YAML file that remembers where it was written. Reading it as what it is not throws `DataError`.
struct Value {
    enum class Kind { eNone, eScalar, eList, eMap };

    /// Reads a file of the resource store, its ending included.
    static Value Load(std::string_view path);
    static Value Parse(const std::string& yaml, std::string_view fileName);

    bool isList() const { return kind == Kind::eList; }
    bool isMap() const { return kind == Kind::eMap; }

    const std::string& Text() const;
    float Number() const;
    int Integer() const;
    bool Boolean() const;
    const std::vector<Value>& List() const;
    /// The entries of a map in their order, each with its `key`. Nothing counts as an empty map.
    const std::vector<Value>& Entries() const;
    /// Null when the map lacks the key.
    const Value* Find(std::string_view name) const;
    const Value& operator[](std::string_view name) const;

    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::eNone;
    std::string key;
    std::string scalar;
    std::vector<Value> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace fluffin
