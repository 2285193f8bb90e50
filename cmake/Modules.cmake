set(VARNHOLM_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstring> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(varnholm_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${folder}/main/")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_precompile_headers(${target} PRIVATE ${VARNHOLM_PRECOMPILED})
endfunction()

# A layer: every source file below `folder`, but for its main/.
function(varnholm_module target folder)
    add_library(${target} OBJECT)
    varnholm_sources(${target} ${folder})
endfunction()

# A program made of the sources below `folder` and the layers that follow.
function(varnholm_program target folder)
    add_executable(${target})
    varnholm_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN} engine_libraries)
endfunction()
