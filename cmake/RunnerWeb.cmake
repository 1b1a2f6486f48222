# The web build's dependencies. Debian's header-only libraries are seen through a folder that
# holds only them, so none of the host's C headers reach the WebAssembly compiler; SQLite and
# the threads stay out (the browser's store is the web frontend's own).
set(RUNNER_FRONTEND OFF CACHE BOOL "" FORCE)
# The code is held to warnings as errors by the desktop build (GCC); Clang's other warnings show
# here without failing the browser build.
set(RUNNER_WERROR OFF)
set(RUNNER_BENCH OFF CACHE BOOL "" FORCE)

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(name nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${name})
    message(FATAL_ERROR "/usr/include/${name} is missing: scripts/web installs it")
  endif()
  if(NOT EXISTS ${host_headers}/${name})
    file(CREATE_LINK /usr/include/${name} ${host_headers}/${name} SYMBOLIC)
  endif()
endforeach()

foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11 Threads::Threads)
  add_library(${target} INTERFACE IMPORTED)
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers}
                                             INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${host_headers})
endforeach()
add_library(runner_stb INTERFACE)
target_include_directories(runner_stb SYSTEM INTERFACE ${host_headers}/stb)

# Standard headers the web build's C++ library lacks, in front of its own (src/web/compat/coroutine
# maps the standard coroutine names onto the library's experimental ones, which the compiler
# warns of as going away in a later version).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
