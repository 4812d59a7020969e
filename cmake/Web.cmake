# The game as a web page (emcmake, `make web`): the same engine, game and content, with the
# browser's backends (web/) in place of the desktop's speech and program entry. The
# libraries come from scripts/build-web-deps, in SV_WEB_DEPS.
set(SV_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web-deps/prefix" CACHE PATH "Where scripts/build-web-deps installed the web libraries")

# Exceptions are part of the game's error handling (bad content, driver errors).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# What the web build's older C++ library lacks (coroutines under std, jthread, stop tokens,
# floating-point from_chars), ahead of its own headers.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/web/compat)

# nlohmann-json is headers only: Debian's, seen through a folder of its own so that nothing
# else of the host's /usr/include is.
find_path(SV_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
file(CREATE_LINK ${SV_NLOHMANN_DIR}/nlohmann ${CMAKE_BINARY_DIR}/host-headers/nlohmann SYMBOLIC)

add_library(sv_web_libraries INTERFACE)
target_include_directories(sv_web_libraries SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers ${SV_WEB_DEPS}/include
  ${SV_WEB_DEPS}/include/SDL2)
# libunibreak's place is taken by web/linebreak/.
target_include_directories(sv_web_libraries INTERFACE ${CMAKE_SOURCE_DIR}/web/linebreak)
foreach(lib SDL2_mixer SDL2_image SDL2_ttf harfbuzz freetype png16 z SDL2)
  target_link_libraries(sv_web_libraries INTERFACE ${SV_WEB_DEPS}/lib/lib${lib}.a)
endforeach()

include(cmake/BuildSettings.cmake)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS
  platform/core/*.cpp platform/ui/*.cpp platform/anim/*.cpp platform/save/*.cpp
  platform/device/*.cpp platform/ads/*.cpp platform/content/*.cpp platform/audio/*.cpp
  platform/render/*.cpp Scripts/*.cpp app/*.cpp web/*.cpp)
# The desktop's voice and its program entry.
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "platform/audio/espeak/|app/main\\.cpp$")

add_executable(sunnyvilla_web ${WEB_ENGINE_SOURCES})
target_include_directories(sunnyvilla_web PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(sunnyvilla_web PRIVATE SV_CONTENT_FROM_PROGRAM="/content" SV_PAGE_FONTS="/fonts")
target_link_libraries(sunnyvilla_web PRIVATE sv_web_libraries)

# The fonts, cut down to what the content shows.
set(SV_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE SV_TEXT_SOURCES CONFIGURE_DEPENDS content/*.json platform/*.cpp platform/*.h app/*.cpp
  app/*.h Scripts/*.cpp Scripts/*.h web/*.cpp web/*.h)
add_custom_command(OUTPUT ${SV_WEB_FONTS}/regular.otf ${SV_WEB_FONTS}/bold.otf ${SV_WEB_FONTS}/emoji.ttf
  COMMAND ${CMAKE_SOURCE_DIR}/web/subset-fonts ${SV_WEB_FONTS} ${CMAKE_SOURCE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/subset-fonts ${SV_TEXT_SOURCES}
  COMMENT "Cutting the fonts down to the content's characters")
add_custom_target(sv_web_fonts DEPENDS ${SV_WEB_FONTS}/regular.otf)
add_dependencies(sunnyvilla_web sv_web_fonts)

set(SV_WEB_OUT "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "Where the page goes")
# The page is web/index.html as written, beside the script emcc makes (index.js, index.wasm
# and index.data, the content and fonts packed).
set_target_properties(sunnyvilla_web PROPERTIES OUTPUT_NAME index SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SV_WEB_OUT})
add_custom_command(TARGET sunnyvilla_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${SV_WEB_OUT}/index.html)
target_link_options(sunnyvilla_web PRIVATE
  "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
  "--preload-file=${SV_WEB_FONTS}/regular.otf@/fonts/regular.otf"
  "--preload-file=${SV_WEB_FONTS}/bold.otf@/fonts/bold.otf"
  "--preload-file=${SV_WEB_FONTS}/emoji.ttf@/fonts/emoji.ttf"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=16777216
  # What SDL's Web Audio output calls: the context resumed at the first tap or key, as
  # browsers start sound only then, and its mixing callback. (A file: their names start
  # with a dollar sign.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-functions.json"
  "-sEXPORTED_FUNCTIONS=_main,_sv_drive,_sv_state,_sv_controls,_sv_texts,_sv_frames_drawn,_sv_channels_playing,_sv_channels_finished"
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  -sENVIRONMENT=web)
file(GLOB_RECURSE SV_CONTENT_FILES CONFIGURE_DEPENDS content/*)
set_property(TARGET sunnyvilla_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${SV_CONTENT_FILES})
