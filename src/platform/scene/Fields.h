#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Value.h"

namespace fluffin {

/// From each entity of an original to its twin in the clone.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

/// How a type is read from a template. `owner` is the object that paths start from. Overload it for further types.
void ReadField(bool& field, const Value& value, Object& owner);
void ReadField(int& field, const Value& value, Object& owner);
void ReadField(float& field, const Value& value, Object& owner);
void ReadField(std::string& field, const Value& value, Object& owner);
void ReadField(Vec2& field, const Value& value, Object& owner);
void ReadField(Vec3& field, const Value& value, Object& owner);
void ReadField(Rect& field, const Value& value, Object& owner);
/// "#rrggbb", "#rrggbbaa" or a name of the palette.
void ReadField(Color& field, const Value& value, Object& owner);

/// The object at a path such as "Frame/Yes", "." or "../Camera".
Object& ObjectAt(const Value& path, Object& owner);
/// The items of a list; a path such as "Frame/Buttons/*" stands for a list of all those children.
std::vector<Value> ItemsOf(const Value& value, Object& owner);

/// An enumeration is written as its number.
template <class T>
requires std::is_enum_v<T>
void ReadField(T& field, const Value& value, Object&) {
    field = static_cast<T>(value.Integer());
}

template <class T>
void ReadField(Ref<T>& field, const Value& value, Object& owner) {
    if constexpr (std::same_as<T, Object>) {
        field = ObjectAt(value, owner);
    } else {
        field = ObjectAt(value, owner).Get<T>();
        if (!field) value.Fail("the object has no component of the type that this field needs");
    }
}

template <class T>
void ReadField(std::vector<T>& field, const Value& value, Object& owner) {
    field.clear();
    for (const Value& item : ItemsOf(value, owner)) ReadField(field.emplace_back(), item, owner);
}

template <class T, size_t N>
void ReadField(std::array<T, N>& field, const Value& value, Object& owner) {
    const std::vector<Value> items = ItemsOf(value, owner);
    if (items.size() != N) value.Fail("expected " + std::to_string(N) + " items");
    for (size_t i = 0; i < N; ++i) ReadField(field[i], items[i], owner);
}

/// Points a copied field into the clone.
template <class T>
void Relink(T&, const CloneMap&) {}

template <class T>
void Relink(Ref<T>& field, const CloneMap& twins) {
    if (const auto twin = twins.find(field.Get()); twin != twins.end()) field = static_cast<T*>(twin->second);
}

template <class T>
void Relink(std::vector<T>& field, const CloneMap& twins) {
    for (T& item : field) Relink(item, twins);
}

template <class T, size_t N>
void Relink(std::array<T, N>& field, const CloneMap& twins) {
    for (T& item : field) Relink(item, twins);
}

/// The list that `Component::Bind` fills. It serves both loading and cloning.
class Fields {
public:
    /// `names` holds one name for each field, separated by commas.
    template <class... T>
    void Require(std::string_view names, T&... fields) {
        (Add(names, static_cast<void*>(&fields), &Read<T>, &Copy<T>, true), ...);
    }
    template <class... T>
    void Optional(std::string_view names, T&... fields) {
        (Add(names, static_cast<void*>(&fields), &Read<T>, &Copy<T>, false), ...);
    }
    /// State that clones copy and templates cannot set.
    template <class... T>
    void Carry(T&... fields) {
        (m_Entries.push_back({{}, static_cast<void*>(&fields), nullptr, &Copy<T>, false}), ...);
    }

    /// Throws on a key that names no field, and on a required field without a key.
    void Load(const Value& values, Object& owner) const;
    void CopyFrom(const Fields& original, const CloneMap& twins) const;

private:
    using Reader = void (*)(void*, const Value&, Object&);
    using Copier = void (*)(void*, const void*, const CloneMap&);

    struct Entry {
        std::string_view name;
        void* field;
        Reader read;
        Copier copy;
        bool isRequired;
    };

    template <class T>
    static void Read(void* field, const Value& value, Object& owner) {
        ReadField(*static_cast<T*>(field), value, owner);
    }
    template <class T>
    static void Copy(void* field, const void* original, const CloneMap& twins) {
        Relink(*static_cast<T*>(field) = *static_cast<const T*>(original), twins);
    }

    /// Takes the first name off `names`.
    void Add(std::string_view& names, void* field, Reader read, Copier copy, bool isRequired);

    std::vector<Entry> m_Entries;
};

/// Inside `Bind(Fields& fields)`: binds members under their own names.
#define BIND(...) fields.Require(#__VA_ARGS__, __VA_ARGS__)
#define BIND_OPTIONAL(...) fields.Optional(#__VA_ARGS__, __VA_ARGS__)

}  // namespace fluffin
