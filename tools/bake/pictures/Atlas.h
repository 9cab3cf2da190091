#pragma once

#include "bake/pictures/Picture.h"
#include "bake/pictures/Sheet.h"

namespace fluffin::bake {

/// Packs the pictures onto PNG pages in `folder`, and describes them and the sheets in its atlas.json.
void WriteAtlas(const fs::path& folder, const std::vector<Picture>& pictures,
                const std::map<std::string, Sheet>& sheets);

}  // namespace fluffin::bake
