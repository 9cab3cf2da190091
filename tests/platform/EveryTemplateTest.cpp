/*
 * Checks each listed template and reports a bad one with its path, then goes on, so one run shows
 * all failures.
 */
#include <gtest/gtest.h>

#include "platform/Host.h"
#include "platform/core/Resources.h"

namespace fluffin {
namespace {

/// Folders whose YAML files are data of another kind.
bool isTemplate(const std::string& path) {
    return !path.starts_with("Texts/") && !path.starts_with("Talk/");
}

TEST(EveryTemplate, LoadsWithAllItsFieldsAndPictures) {
    int checked = 0;
    for (const std::string& path : Templates::List("")) {
        if (!isTemplate(path)) continue;
        try {
            Templates::Check(path);
            ++checked;
        } catch (const DataError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    // Without this, an empty listing would pass with nothing checked.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace fluffin
