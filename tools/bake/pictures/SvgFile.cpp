#include "bake/pictures/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace fluffin::bake {

SvgFile::SvgFile(fs::path path) : m_Path(std::move(path)), m_Text(ReadFile(m_Path)) {
    const pugi::xml_parse_result result = m_Document.load_buffer(m_Text.data(), m_Text.size());
    if (!result) FailAt(result.offset, result.description());
    if (Root().name() != std::string_view("svg")) Fail(Root(), "the root is not <svg>");

    for (const pugi::xml_node element : Elements()) {
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (!names.insert(attribute.name()).second) Fail(element, fmt::format("{} is set twice", attribute.name()));
        }
    }
}

std::vector<pugi::xml_node> SvgFile::Elements() const {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& found : m_Document.select_nodes("//*")) elements.push_back(found.node());
    return elements;
}

std::vector<float> SvgFile::Numbers(pugi::xml_node element, const char* attribute) const {
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<float> numbers{std::istream_iterator<float>(in), {}};
    if (!in.eof()) Fail(element, fmt::format("{} is not a list of numbers", attribute));
    return numbers;
}

void SvgFile::Fail(pugi::xml_node element, std::string_view message) const {
    FailAt(element.offset_debug(), message);
}

void SvgFile::FailAt(ptrdiff_t offset, std::string_view message) const {
    const auto end = m_Text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_Text));
    const auto line = 1 + std::count(m_Text.begin(), end, '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", m_Path.string(), line, message));
}

}  // namespace fluffin::bake
