find_package(PkgConfig REQUIRED)
# Bullet's own CMake package is broken on Debian.
pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 bullet openal libfyaml spdlog)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::Packaged nlohmann_json::nlohmann_json)

foreach(name Recast Detour DetourCrowd DetourTileCache)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
find_path(Recast_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${Recast_INCLUDE})
