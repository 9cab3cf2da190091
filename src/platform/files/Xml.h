#pragma once

#include <map>
#include <string>
#include <string_view>

/// Flat records as XML: one element for each field, under a root.
namespace fluffin::Xml {

/// The texts by element name.
using Record = std::map<std::string, std::string>;

std::string Write(const Record& record);
/// Throws `std::runtime_error` when the text is not XML.
Record Read(std::string_view text);

}  // namespace fluffin::Xml
