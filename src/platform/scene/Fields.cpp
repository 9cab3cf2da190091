/*
 * Turns template values into typed fields and copies those fields from a component to its clone.
 * Binding fills a list of entries, each an untyped pointer with two functions that know the type
 * behind it. Load lets the matching reader write straight into the field, so fields read before a
 * bad value keep what they were given. Paths inside values are resolved from the owner object.
 */
#include "platform/scene/Fields.h"

#include <fmt/format.h>

#include <charconv>

namespace fluffin {
namespace {

constexpr std::pair<std::string_view, int> kPalette[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"ink", 0x54382e},   {"cream", 0xfff6e5}, {"paper", 0xfffdf7},
    {"sand", 0xf3dcb4},  {"wood", 0xdfa96c},   {"coral", 0xf98679}, {"rose", 0xffb7c5},  {"sun", 0xffd45e},
    {"mint", 0x8fd9a8},  {"orange", 0xf5a04a}, {"leaf", 0x56b87c},  {"sky", 0x9ed8f5},   {"blue", 0x5aa9e6},
    {"lilac", 0xc3aef0}, {"slate", 0x8b8fa3}};

const std::vector<Value>& Numbers(const Value& value, size_t least, size_t most) {
    const std::vector<Value>& items = value.List();
    if (items.size() < least || items.size() > most) value.Fail(fmt::format("expected {} numbers", most));
    return items;
}

}  // namespace

void ReadField(bool& field, const Value& value, Object&) {
    field = value.Boolean();
}

void ReadField(int& field, const Value& value, Object&) {
    field = value.Integer();
}

void ReadField(float& field, const Value& value, Object&) {
    field = value.Number();
}

void ReadField(std::string& field, const Value& value, Object&) {
    field = value.Text();
}

void ReadField(Vec2& field, const Value& value, Object&) {
    // A single number fills both axes: 3 gives (3, 3).
    field = value.isList() ? Vec2(Numbers(value, 2, 2)[0].Number(), value.items.back().Number()) : Vec2(value.Number());
}

void ReadField(Vec3& field, const Value& value, Object&) {
    if (!value.isList()) {
        field = Vec3(value.Number());
        return;
    }
    const std::vector<Value>& items = Numbers(value, 2, 3);
    // A list of two leaves z as it was: [4, 5] read over (0, 0, 7) gives (4, 5, 7).
    for (size_t axis = 0; axis < items.size(); ++axis) field[axis] = items[axis].Number();
}

void ReadField(Rect& field, const Value& value, Object&) {
    const std::vector<Value>& items = Numbers(value, 4, 4);
    field = {items[0].Number(), items[1].Number(), items[2].Number(), items[3].Number()};
}

void ReadField(Color& field, const Value& value, Object&) {
    const std::string& text = value.Text();
    for (const auto& [name, rgb] : kPalette) {
        if (name != text) continue;
        field = Color::Hex(rgb);
        return;
    }
    // Six digits gain an opaque alpha, so "#f98679" becomes "#f98679ff" and both forms share one
    // parse.
    const std::string digits = text.size() == 7 ? text + "ff" : text;
    uint32_t rgba = 0;
    // The length test comes first because it keeps digits[9], the terminator, in range. from_chars
    // stops at the first character that is not hexadecimal, so demanding that it reach the end
    // refuses "#12345g78".
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], &digits[9], rgba, 16).ptr != &digits[9]) {
        value.Fail("expected \"#rrggbb\", \"#rrggbbaa\" or a name of the palette");
    }
    // For "#ff000080" the shift leaves 0xff0000 as the colour, and the low byte, 128, gives an
    // alpha of about 0.5.
    field = Color::Hex(rgba >> 8).WithAlpha((rgba & 255) / 255.f);
}

Object& ObjectAt(const Value& path, Object& owner) {
    const Ref<Object> object = owner.Find(path.Text());
    if (!object) path.Fail(fmt::format("there is no object {}", path.Text()));
    return *object;
}

std::vector<Value> ItemsOf(const Value& value, Object& owner) {
    if (value.isList() || !value.Text().ends_with('*')) return value.List();
    const std::string prefix = value.Text().substr(0, value.Text().size() - 1);
    Value path = value;
    // The dot completes the path: "Frame/Buttons/" becomes "Frame/Buttons/.", which Find resolves
    // to Buttons itself, and a bare "*" becomes ".", the owner.
    path.scalar = prefix + ".";
    std::vector<Value> items;
    for (const Object* child : ObjectAt(path, owner).Children()) {
        path.scalar = prefix + child->Name();
        items.push_back(path);
    }
    return items;
}

void Fields::Add(std::string_view& names, void* field, Reader read, Copier copy, bool isRequired) {
    // From "a, b" the first call takes "a" and leaves ", b", whose separators the next call skips.
    // When nothing is left the search gives npos, and min turns that into removing the rest.
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    m_Entries.push_back({name, field, read, copy, isRequired});
}

void Fields::Load(const Value& values, Object& owner) const {
    for (const Value& value : values.Entries()) {
        const auto entry = std::ranges::find(m_Entries, value.key, &Entry::name);
        // Entries made by Carry have an empty name and no reader, so even an empty key that finds
        // one is refused here.
        if (entry == m_Entries.end() || !entry->read) value.Fail("there is no such field here");
        entry->read(entry->field, value, owner);
    }
    for (const Entry& entry : m_Entries) {
        if (entry.isRequired && !values.Find(entry.name)) values.Fail(fmt::format("{} is not set", entry.name));
    }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& twins) const {
    // Entries are paired by index and the copier casts unchecked. Both lists must therefore come
    // from the same sequence of bind calls, with the same types.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        m_Entries[i].copy(m_Entries[i].field, original.m_Entries[i].field, twins);
}

}  // namespace fluffin
