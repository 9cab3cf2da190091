/*
 * Reads a breed from YAML and turns its shapes into lumps ready for the clay. The constructor
 * first lays the breed's file over that of its species, and the readers see only the merged
 * result, so a required value may come from either. A required value found in neither makes the
 * reading throw, while optional ones fall back to a default.
 */
#include "bake/models/pets/Breed.h"

#include "bake/models/pets/Reading.h"

namespace fluffin::bake {
namespace {

/// Covers an ellipsoid evenly with balls of wool.
void AddCurls(std::vector<Lump>& lumps, const Lump& core, float radius) {
    constexpr float kGoldenAngle = 2.399963f;
    // Pulling the centres in by 0.7 of a ball's radius leaves 0.3 of it standing out beyond the
    // core.
    const glm::vec3 size = core.stretch - radius * 0.7f;
    // The count follows the area to cover: a size of 0.1 each way and a radius of 0.05 give 30
    // balls.
    const int count = 2.2f * (size.x * size.y + size.y * size.z + size.z * size.x) / (radius * radius) + 4;
    for (int i = 0; i < count; ++i) {
        // Equal steps in y cut a sphere into bands of equal area, and the half step keeps balls
        // off the poles. Turning by the golden angle stops them from lining up in columns.
        const float y = 1 - (2 * i + 1.0f) / count;
        const float ring = std::sqrt(1 - y * y);
        const glm::vec3 direction(ring * std::sin(i * kGoldenAngle), y, ring * std::cos(i * kGoldenAngle));
        lumps.push_back(Lump::Ellipsoid(core.from + direction * size, glm::vec3(radius), 0.012f));
    }
}

void AddShape(std::vector<Lump>& lumps, const YAML::Node& shape, float side) {
    const glm::vec3 mirror(side, 1, 1);
    const glm::vec3 at = glm::vec3(ReadNumbers(shape["at"])) * mirror;
    const float blend = shape["blend"].as<float>(Lump{}.blend);
    // A shape with an end point becomes a tapering limb, and its size and curls are not looked at.
    if (shape["to"]) {
        const glm::vec3 to = glm::vec3(ReadNumbers(shape["to"])) * mirror;
        lumps.push_back({at, to, ReadNumbers(shape["radii"]), glm::vec3(1), blend});
        return;
    }
    Lump core = Lump::Ellipsoid(at, ReadNumbers(shape["size"]), blend);
    if (shape["curls"]) {
        AddCurls(lumps, core, shape["curls"].as<float>());
        // The core shrinks only after the curls were placed by its full size, so that it fills the
        // gaps without swallowing them.
        core.stretch *= 0.82f;
    }
    lumps.push_back(core);
}

Breed::Extras ReadExtras(const YAML::Node& part) {
    std::vector<Lump> lumps;
    for (const YAML::Node& shape : part["shapes"]) {
        AddShape(lumps, shape, 1);
        // A shape off the middle gets a twin on the other side. Only the x of its start decides,
        // so one that starts at 0 and leans sideways stays single.
        if (ReadNumbers(shape["at"]).x != 0) AddShape(lumps, shape, -1);
    }
    // Looking up an absent key in a const node gives an invalid node that can throw when used
    // later, so a plain null takes its place.
    return {lumps, part["coat"] ? part["coat"] : YAML::Node()};
}

float Number(const YAML::Node& part, const char* key) {
    return part[key].as<float>();
}

Breed::Face ReadFace(const YAML::Node& face) {
    return {.eye = ReadNumbers(face["eye"]),
            .eyeSize = ReadNumbers(face["eyeSize"]),
            .slant = face["slant"].as<float>(0),
            .pupil = Number(face, "pupil"),
            .white = face["white"].as<float>(0),
            .nose = Number(face, "nose"),
            .noseSize = Number(face, "noseSize"),
            .lip = Number(face, "lip"),
            .smile = Number(face, "smile")};
}

Breed::Ears ReadEars(const YAML::Node& ears) {
    return {ReadExtras(ears),       ReadNumbers(ears["at"]),   ReadNumbers(ears["angles"]), ReadNumbers(ears["radii"]),
            Number(ears, "length"), Number(ears, "thickness"), ears["floppy"].as<bool>()};
}

Breed::Tail ReadTail(const YAML::Node& node) {
    Breed::Tail tail{ReadExtras(node), {}, node["radii"].as<std::vector<float>>()};
    for (const YAML::Node& point : node["path"]) tail.path.push_back(ReadNumbers(point));
    // TailCurve takes a radius for each path point by index, so the two lists must match in
    // length.
    if (tail.path.size() != tail.radii.size() || tail.path.size() < 4) {
        throw std::runtime_error("a tail needs at least four points, and a radius for each");
    }
    return tail;
}

YAML::Node WithDefaults(const std::filesystem::path& file) {
    const YAML::Node own = YAML::LoadFile(file);
    // The species file lies one folder above the breed's: breeds/a.yaml with "like: cat" takes its
    // defaults from cat.yaml beside the breeds folder. The breed itself must hold "like", as
    // nothing is merged yet.
    const auto species = file.parent_path().parent_path() / (own["like"].as<std::string>() + ".yaml");
    return Overlaid(YAML::LoadFile(species), own, 2);
}

}  // namespace

Breed::Breed(const std::filesystem::path& file) {
    const YAML::Node data = WithDefaults(file);
    number = data["number"].as<int>();
    isCat = data["species"].as<std::string>() == "cat";
    model = data["model"].as<std::string>();
    root = data["root"].as<std::string>();
    skin = data["skin"].as<std::string>();
    for (const auto& entry : data["colours"]) colours[entry.first.Scalar()] = ParseColor(entry.second.Scalar());
    if (data["collar"]) collar = ParseColor(data["collar"].Scalar());

    const YAML::Node trunk = data["body"];
    // Values are matched by position, the shared extras first, so their order must follow the
    // fields of the struct.
    body = {ReadExtras(trunk), Number(trunk, "height"), Number(trunk, "length"), Number(trunk, "chest"),
            Number(trunk, "hips")};
    const YAML::Node limbs = data["legs"];
    legs = {ReadExtras(limbs), Number(limbs, "apart"), Number(limbs, "radius"), Number(limbs, "haunch")};
    head = {ReadExtras(data["head"]), ReadNumbers(data["head"]["at"]), ReadNumbers(data["head"]["skull"])};
    face = ReadFace(data["face"]);
    ears = ReadEars(data["ears"]);
    tail = ReadTail(data["tail"]);
}

}  // namespace fluffin::bake
