/*
 * Converts parsed YAML into a tree of values that own their data and know their file and line, so
 * a fault found long after parsing can still be placed. The accessors check the kind when they are
 * called, and report a mismatch through Fail, which gives the messages one form.
 */
#include "platform/scene/Value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "platform/core/Resources.h"

namespace fluffin {
namespace {

constexpr std::string_view kMergeKey = "<<";

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file);

void AddEntry(Value& map, const YAML::Node& key, const YAML::Node& node) {
    Value entry = Convert(node, map.file);
    entry.key = key.Scalar();
    // Marks count lines from 0. The key's line replaces that of its value, which may begin further
    // down.
    entry.line = key.Mark().line + 1;
    // This also refuses a second "<<" in one map.
    if (map.Find(entry.key)) entry.Fail("written twice");
    map.items.push_back(std::move(entry));
}

/// Replaces a "<<" entry by those of its entries that the map lacks.
void ResolveMergeKey(Value& map) {
    const auto merge = std::ranges::find(map.items, kMergeKey, &Value::key);
    if (merge == map.items.end()) return;
    const Value base = std::move(*merge);
    map.items.erase(merge);
    // Entries throws if the merged value is a list or a scalar, so only a single map can be
    // merged.
    for (const Value& entry : base.Entries()) {
        if (!map.Find(entry.key)) map.items.push_back(entry);
    }
}

// A null node matches no branch and stays eNone. The values of a file share one copy of its name.
Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Value value{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        value.kind = Value::Kind::eScalar;
        value.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::eList;
        for (const YAML::Node& item : node) value.items.push_back(Convert(item, file));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::eMap;
        for (const auto& entry : node) AddEntry(value, entry.first, entry.second);
        // Waits for the whole map, so entries written after the "<<" win too.
        ResolveMergeKey(value);
    }
    return value;
}

template <class T>
T NumberOf(const Value& value, std::string_view expected) {
    const std::string& text = value.Text();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12px" fails, and so does "1.5" as an integer. Values out
    // of range, leading spaces and a plus sign are refused as well.
    if (error != std::errc() || end != text.data() + text.size()) value.Fail(expected);
    return number;
}

}  // namespace

Value Value::Load(std::string_view path) {
    const std::optional<std::string> yaml = Resources::Read(path);
    if (!yaml) throw DataError(fmt::format("there is no resource {}", path));
    return Parse(*yaml, path);
}

Value Value::Parse(const std::string& yaml, std::string_view fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<std::string>(fileName));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& Value::Text() const {
    if (kind != Kind::eScalar) Fail("expected a single value");
    return scalar;
}

float Value::Number() const {
    return NumberOf<float>(*this, "expected a number");
}

int Value::Integer() const {
    return NumberOf<int>(*this, "expected a whole number");
}

bool Value::Boolean() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false");
    return Text() == "true";
}

const std::vector<Value>& Value::List() const {
    if (!isList()) Fail("expected a list");
    return items;
}

const std::vector<Value>& Value::Entries() const {
    if (!isMap() && kind != Kind::eNone) Fail("expected a map");
    return items;
}

// The pointer leads into `items` and holds until they change. A list or a scalar throws rather
// than giving null.
const Value* Value::Find(std::string_view name) const {
    const auto entry = std::ranges::find(Entries(), name, &Value::key);
    return entry == items.end() ? nullptr : &*entry;
}

const Value& Value::operator[](std::string_view name) const {
    const Value* entry = Find(name);
    if (!entry) Fail(fmt::format("{} is not set", name));
    return *entry;
}

// Gives, for example, "Menu.yaml:12: speed: expected a number". A value without a key leaves that
// part out.
void Value::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", message));
}

}  // namespace fluffin
