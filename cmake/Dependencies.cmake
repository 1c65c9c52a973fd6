# Every third-party library comes from a Debian package (see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# PNG files decode through libpng directly, a row at a time (one copy, scaled as it comes).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(AUBIO REQUIRED IMPORTED_TARGET aubio)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample)

find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 QUIET)
if(NOT CLI11_FOUND)
  find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 INTERFACE ${CLI11_INCLUDE_DIR})
endif()

# Libraries the game opens while it runs, at their first use (engine/core/SharedLibrary.h),
# instead of linking them: a target with their headers only, and <PREFIX>_SONAME, the soname of
# the library installed (for the one file that opens it).
function(runtime_library target prefix library)
  find_library(${prefix}_RUNTIME_FILE ${library} HINTS ${${prefix}_LIBRARY_DIRS} REQUIRED)
  get_filename_component(real ${${prefix}_RUNTIME_FILE} REALPATH)
  get_filename_component(file ${real} NAME)
  string(REGEX MATCH "^lib[^/]*\\.so\\.[0-9]+" soname ${file})
  set(${prefix}_SONAME ${soname} PARENT_SCOPE)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${${prefix}_INCLUDE_DIRS})
  target_compile_options(${target} INTERFACE ${${prefix}_CFLAGS_OTHER})
endfunction()
runtime_library(RuntimeAubio AUBIO aubio)
# The video libraries' sonames follow from their headers' versions (engine/video/LibAv.cpp).
runtime_library(RuntimeLibAv LIBAV avformat)
runtime_library(RuntimeCurl CURL curl)
