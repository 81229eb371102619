# The page from the native build: the npm packages, the emscripten build of
# the program in a build folder of its own, and web/finish_site.sh, each run
# again when what it is made from changes. On where emscripten or npm is
# missing the site is not made, and its tests say so and are skipped.
set(TAMATSUKI_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder the page is built into")
set(TAMATSUKI_EMSCRIPTEN_BUILD "${CMAKE_BINARY_DIR}/emscripten" CACHE PATH "The page's emscripten build folder")
find_program(EMCMAKE emcmake)
find_program(NPM npm)
find_program(NODE node)
set(TAMATSUKI_WEB_READY FALSE)
if(NOT EMCMAKE OR NOT NPM OR NOT NODE OR TAMATSUKI_SANITIZE)
  if(TAMATSUKI_SANITIZE)
    set(TAMATSUKI_WEB_MISSING "the sanitizer build makes no page")
  else()
    set(TAMATSUKI_WEB_MISSING "emscripten, node or npm is missing (make web installs them)")
  endif()
  return()
endif()
set(TAMATSUKI_WEB_READY TRUE)

set(stamps "${CMAKE_BINARY_DIR}/stamps")
file(MAKE_DIRECTORY "${stamps}")
# Debian's emscripten finds its node modules (acorn) here.
# The outer make's job slots do not reach a build started from its rule.
set(emscripten_env "${CMAKE_COMMAND}" -E env --unset=MAKEFLAGS --unset=MAKELEVEL NODE_PATH=/usr/share/nodejs)
include(ProcessorCount)
ProcessorCount(processors)
if(processors EQUAL 0)
  set(processors 1)
endif()

# The minifier for the site, and the browser test's drivers.
foreach(folder web tests/web)
  string(REPLACE "/" "_" name "${folder}")
  add_custom_command(OUTPUT "${stamps}/npm_${name}"
    COMMAND "${NPM}" ci --no-audit --no-fund
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamps}/npm_${name}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}"
    DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/package.json" "${PROJECT_SOURCE_DIR}/${folder}/package-lock.json"
    COMMENT "Installing the npm packages of ${folder}")
  list(APPEND npm_stamps "${stamps}/npm_${name}")
endforeach()
add_custom_target(node_modules ALL DEPENDS ${npm_stamps})

file(GLOB_RECURSE program_sources CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/console/*.cpp" "${PROJECT_SOURCE_DIR}/console/*.h" "${PROJECT_SOURCE_DIR}/console/*.txt"
  "${PROJECT_SOURCE_DIR}/simulation/*.cpp" "${PROJECT_SOURCE_DIR}/simulation/*.h"
  "${PROJECT_SOURCE_DIR}/narration/*.cpp" "${PROJECT_SOURCE_DIR}/narration/*.h" "${PROJECT_SOURCE_DIR}/narration/*.txt"
  "${PROJECT_SOURCE_DIR}/words/*.cpp" "${PROJECT_SOURCE_DIR}/words/*.h" "${PROJECT_SOURCE_DIR}/words/*.txt"
  "${PROJECT_SOURCE_DIR}/lesson/model/*.cpp" "${PROJECT_SOURCE_DIR}/lesson/model/*.h"
  "${PROJECT_SOURCE_DIR}/lesson/document/*.cpp" "${PROJECT_SOURCE_DIR}/lesson/document/*.h"
  "${PROJECT_SOURCE_DIR}/lesson/document/*.inc"
  "${PROJECT_SOURCE_DIR}/lesson/html/*.cpp" "${PROJECT_SOURCE_DIR}/lesson/html/*.h"
  "${PROJECT_SOURCE_DIR}/lesson/CMakeLists.txt" "${PROJECT_SOURCE_DIR}/tools/*.cpp")
file(GLOB page_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
add_custom_command(OUTPUT "${stamps}/site"
  COMMAND ${emscripten_env} "${EMCMAKE}" "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}" -B "${TAMATSUKI_EMSCRIPTEN_BUILD}"
    -DCMAKE_BUILD_TYPE=Release "-DTAMATSUKI_WEB_OUTPUT=${TAMATSUKI_WEB_SITE}"
  COMMAND ${emscripten_env} "${CMAKE_COMMAND}" --build "${TAMATSUKI_EMSCRIPTEN_BUILD}" --parallel ${processors}
  COMMAND "${PROJECT_SOURCE_DIR}/web/finish_site.sh" "${TAMATSUKI_WEB_SITE}" $<TARGET_FILE:tamatsuki-icon>
    "${TAMATSUKI_EMSCRIPTEN_BUILD}/single/tamatsuki-single.js" $<TARGET_FILE:tamatsuki-table>
    $<TARGET_FILE:tamatsuki-page-constants>
  COMMAND "${CMAKE_COMMAND}" -E touch "${stamps}/site"
  DEPENDS ${program_sources} ${page_sources} "${PROJECT_SOURCE_DIR}/app/web_main.cpp"
    "${PROJECT_SOURCE_DIR}/app/pack_maker_main.cpp"
    "${PROJECT_SOURCE_DIR}/CMakeLists.txt" "${PROJECT_SOURCE_DIR}/console/CMakeLists.txt"
    "${PROJECT_SOURCE_DIR}/simulation/CMakeLists.txt"
    tamatsuki-icon tamatsuki-table tamatsuki-page-constants ${npm_stamps}
  COMMENT "Building the web page into ${TAMATSUKI_WEB_SITE}"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS "${stamps}/site")
# The npm packages first, so that their rules never run twice at once.
add_dependencies(web_site node_modules)
