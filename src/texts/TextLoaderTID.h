#pragma once

#include "texts/TextLoader.h"

namespace fluffin {

/// A table with the same mark for every key. Shown in place of a language, it exposes the texts that have no key.
inline TextLoaderBase TextLoaderTID() {
    TextLoaderBase table;
    table.fill("***");
    return table;
}

}  // namespace fluffin
