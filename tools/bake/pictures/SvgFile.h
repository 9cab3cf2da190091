#pragma once

#include <pugixml.hpp>

#include "bake/common/Oven.h"

namespace fluffin::bake {

/// A parsed SVG source that knows the line of each of its elements.
class SvgFile {
public:
    explicit SvgFile(fs::path path);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    /// The root and all below it, parents first.
    std::vector<pugi::xml_node> Elements() const;
    /// The numbers of an attribute; none when it is absent.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute) const;

    /// Throws the message with the file and the element's line.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

private:
    [[noreturn]] void FailAt(ptrdiff_t offset, std::string_view message) const;

    fs::path m_Path;
    std::string m_Text;
    pugi::xml_document m_Document;
};

}  // namespace fluffin::bake
