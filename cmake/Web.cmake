# The browser build (emcmake cmake -DKICKTURN_WEB_PREFIX=...): the libraries come from the prefix that
# scripts/web/deps builds from Debian's sources, the header-only ones from the Debian packages, OpenAL and
# WebGL2 from emscripten itself. Each gets the target name its find module gives on a desktop.
set(prefix ${KICKTURN_WEB_PREFIX})
if(NOT EXISTS ${prefix}/lib/libSDL2.a)
  message(FATAL_ERROR "KICKTURN_WEB_PREFIX must name the folder scripts/web/deps built")
endif()

function(kickturn_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${prefix}/include;${ARGN}")
endfunction()
kickturn_web_library(SDL2::SDL2 ${prefix}/include/SDL2)
set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES ${prefix}/lib/libSDL2.a)
kickturn_web_library(Freetype::Freetype ${prefix}/include/freetype2)
set_target_properties(Freetype::Freetype PROPERTIES INTERFACE_LINK_LIBRARIES ${prefix}/lib/libfreetype.a)
kickturn_web_library(SQLite::SQLite3)
set_target_properties(SQLite::SQLite3 PROPERTIES INTERFACE_LINK_LIBRARIES ${prefix}/lib/libsqlite3.a)
kickturn_web_library(glm::glm)
kickturn_web_library(nlohmann_json::nlohmann_json)
kickturn_web_library(PkgConfig::EPOXY)
kickturn_web_library(PkgConfig::OPENAL)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES -lopenal)
set(BULLET_INCLUDE_DIRS ${prefix}/include/bullet)
set(BULLET_LIBRARIES ${prefix}/lib/libBulletDynamics.a ${prefix}/lib/libBulletCollision.a
                     ${prefix}/lib/libLinearMath.a)

# Debian's libstb is a shared library; here the parts the game uses are compiled in. The file is written only
# when its text changes, so a configure with nothing changed rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/stb.c CONTENT
     "#define STB_IMAGE_IMPLEMENTATION\n#include <stb/stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n\
#include <stb/stb_image_write.h>\n#define STB_IMAGE_RESIZE_IMPLEMENTATION\n#include <stb/stb_image_resize.h>\n")
add_library(stb STATIC ${CMAKE_BINARY_DIR}/stb.c)
target_include_directories(stb PUBLIC ${prefix}/include)
target_compile_options(stb PRIVATE -w)

# GoogleTest from the sources Debian's libgtest-dev ships.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock)
  target_compile_options(${lib} PRIVATE -w)
endforeach()

# The park reader catches JSON errors; memory grows with the park.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The folders of tests that need a display or a sound card, a server, or start the game binary from CTest, stay
# out.
set(KICKTURN_WEB_SKIPPED tests/app tests/platform/offscreen tests/platform/audiodevice tests/platform/net tests/online
                         bench)

# The game as a page: kickturn.js, kickturn.wasm and kickturn.data (the fonts) are linked into link/, then
# published with the files of web/ (scripts/web/publish.mjs) as page/, which turns to a complete build at once.
# The target NAME_page builds and publishes it.
function(kickturn_web_page target)
  set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
  set(preload)
  foreach(font ${fonts})
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js
                      -sEXPORTED_RUNTIME_METHODS=callMain,ccall -sINVOKE_RUN=0 -sENVIRONMENT=web ${preload})
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link
                        LINK_DEPENDS "${fonts}")
  find_program(KICKTURN_NODE node REQUIRED)
  file(GLOB web_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  set(publish ${CMAKE_SOURCE_DIR}/scripts/web/publish.mjs)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page.published
                     COMMAND ${KICKTURN_NODE} ${publish} ${CMAKE_BINARY_DIR}/link ${CMAKE_SOURCE_DIR}/web
                             ${CMAKE_BINARY_DIR}/page
                     COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page.published
                     DEPENDS ${target} ${publish} ${web_files} VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${CMAKE_BINARY_DIR}/page.published)
endfunction()
