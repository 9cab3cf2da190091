find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name cpp-httplib fluidsynth fontconfig freetype2 glesv2 libcurl libpng librsvg-2.0 libsodium openal pugixml sdl2 sndfile
        sqlite3 stb)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
