/*
 * Runs the model baker from the command line: it either bakes pets and props through an `Oven` or
 * renders their contact sheets. Both paths register their work first and then run it, and the
 * result becomes the exit status.
 */
#include <fmt/format.h>

#include "bake/common/Oven.h"
#include "bake/models/common/Sheets.h"
#include "bake/models/pets/Pets.h"
#include "bake/models/props/Props.h"

namespace fluffin::bake {
namespace {

int Bake(const fs::path& project, const fs::path& baked) {
    Oven oven("models", project, baked);
    AddPetJobs(oven);
    const Props props(project);
    props.AddJobs(oven);
    return oven.Run();
}

int RenderSheets(const fs::path& project, const fs::path& out, std::string_view filter) {
    Sheets sheets(project);
    AddPetSheets(sheets);
    const Props props(project);
    props.AddSheets(sheets);
    return sheets.Run(out, filter);
}

}  // namespace
}  // namespace fluffin::bake

// The try covers the whole body, so an exception from either path ends as a message and status 1;
// wrong arguments give 2.
int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Excluding "--sheets" here sends an incomplete sheet command to the usage text instead of
    // taking it for a project.
    if (args.size() == 2 && args[0] != "--sheets") return fluffin::bake::Bake(args[0], args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--sheets") {
        return fluffin::bake::RenderSheets(args[1], args[2], args.size() == 4 ? args[3] : "");
    }
    fmt::print(stderr, "usage: bake-models PROJECT BAKED\n       bake-models --sheets PROJECT OUT [FILTER]\n");
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
