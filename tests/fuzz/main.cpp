#include <fmt/format.h>

#include <map>

#include "fuzz/FuzzTarget.h"
#include "platform/files/File.h"

namespace {

using namespace fluffin;

/// Never destroyed, because a game that it holds must not outlive the game's own statics.
FuzzTarget* target = nullptr;

}  // namespace

/// FLUFFIN_FUZZ names the target. With FLUFFIN_FUZZ_SAMPLES set to a folder, its samples are written there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> makers = {{"saves", MakeSavesTarget},
                                                                             {"tables", MakeTablesTarget},
                                                                             {"downloads", MakeDownloadsTarget},
                                                                             {"server", MakeServerTarget}};
    const char* name = std::getenv("FLUFFIN_FUZZ");
    if (!name || !makers.contains(name)) {
        fmt::print(stderr, "Set FLUFFIN_FUZZ to saves, tables, downloads or server.\n");
        std::exit(EXIT_FAILURE);
    }
    target = makers.at(name)().release();

    if (const char* folder = std::getenv("FLUFFIN_FUZZ_SAMPLES")) {
        for (int number = 0; const std::string& sample : target->Samples()) {
            File::WriteSynced(fmt::format("{}/{}", folder, number++), sample, File::IfExists::eReplace);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    if (size > 0) target->Try({bytes, size});
    return 0;
}
