#pragma once

#include <list>
#include <map>
#include <optional>
#include <set>

#include "bake/pictures/Picture.h"
#include "bake/pictures/SvgFile.h"

namespace fluffin::bake {

/// Draws the SVGs of one folder with the palette, the stylesheet and the symbols that they share.
/// The shorthands that it understands are described in docs/pictures.md.
class Studio {
public:
    explicit Studio(const fs::path& folder);

    /// The shared files that a folder's pictures depend on: the palette, the stylesheet, then symbols, outermost first.
    static std::vector<fs::path> SharedFiles(const fs::path& folder);
    /// The SVGs directly in a folder, without those that start with an underscore.
    static std::vector<fs::path> PicturesIn(const fs::path& folder);

    /// At twice the virtual size, or `width` pixels wide.
    Picture Draw(const fs::path& svg, std::optional<int> width = {}) const;
    /// The picture as an SVG that any renderer reads, with its shorthands, colours and symbols written out.
    std::string PlainSvg(const fs::path& svg) const;

private:
    void ReadPalette(const fs::path& path);
    /// Rewrites the shorthands as plain SVG.
    void Expand(const SvgFile& file) const;
    void ExpandColours(const SvgFile& file, pugi::xml_node element) const;
    void CheckClasses(const SvgFile& file) const;
    void CheckReferences(const SvgFile& file) const;
    void AddSharedParts(const SvgFile& file) const;

    std::map<std::string, std::string> m_Palette;
    std::string m_Stylesheet;
    std::set<std::string> m_Classes;
    std::list<SvgFile> m_SymbolFiles;
    std::map<std::string, pugi::xml_node> m_Symbols;
};

}  // namespace fluffin::bake
