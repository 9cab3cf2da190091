#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Value.h"

/// Object templates: YAML files and models of the resource store, named by their path without an ending.
namespace fluffin::Templates {

bool Exists(std::string_view path);

/// A new object without a parent, named after the path's last part, whose creation callbacks have run.
/// Throws `DataError` when the template is missing or faulty.
Ref<Object> Instantiate(std::string_view path);

/// `Instantiate`, then that component of the new object, or none.
template <class T>
Ref<T> Instantiate(std::string_view path) {
    return Instantiate(path)->Get<T>();
}

/// The paths of the YAML templates below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Builds the template and throws as `Instantiate` does, but runs no callback and leaves nothing behind.
void Check(std::string_view path);

/// A layer as templates write it: by name or by number.
int ReadLayer(const Value& value);

}  // namespace fluffin::Templates
