/*
 * Both directions go through a temporary pugixml document; writing adds the children in key order,
 * and reading takes the root's children whatever the root is called.
 */
#include "platform/files/Xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace fluffin::Xml {

std::string Write(const Record& record) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Record");
    for (const auto& [name, text] : record) root.append_child(name.c_str()).text() = text.c_str();

    std::ostringstream out;
    document.save(out);
    return out.str();
}

Record Read(std::string_view text) {
    pugi::xml_document document;
    // Without the whitespace flag, a field whose text is only spaces would come back empty.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw std::runtime_error(result.description());

    Record record;
    // When an element name occurs twice, the later text replaces the earlier.
    for (const pugi::xml_node field : document.document_element()) record[field.name()] = field.text().get();
    return record;
}

}  // namespace fluffin::Xml
