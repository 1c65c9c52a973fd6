# game_module(NAME DIR [DEPS ...])
# One static library per module, built from every .cpp under src/DIR (an INTERFACE target while
# the folder has no sources). A module links only the modules listed as its dependencies, so
# the build enforces the layering: reaching a later module fails to link.
# The sanitizer build makes the modules shared libraries: its eighty-odd test programs would
# otherwise each carry a copy of most of the game with its instrumentation, tens of gigabytes.
# The layering is still enforced there: a module is linked with --no-undefined against the
# modules below it.
if(GAME_SANITIZE)
  set(GAME_MODULE_KIND SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(GAME_MODULE_KIND STATIC)
endif()

function(game_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(sources)
    add_library(${name} ${GAME_MODULE_KIND} ${sources})
    if(GAME_MODULE_KIND STREQUAL "SHARED")
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
