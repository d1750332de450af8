# Helpers shared by every folder's CMakeLists.txt.

# Adds each direct child folder of DIR that holds a CMakeLists.txt.
function(kickturn_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${child})
    if(folder IN_LIST KICKTURN_WEB_SKIPPED OR dir IN_LIST KICKTURN_WEB_SKIPPED)
      continue()
    endif()
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kickturn_library(NAME DEPS ...): a static library of the folder's .cpp files; headers are included
# relative to src/ ("platform/scene/Scene.h").
function(kickturn_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# kickturn_tests(NAME [LOCK RESOURCE] DEPS ...): one GoogleTest executable of the folder's .cpp files,
# registered with CTest; with LOCK, no two of its tests (or of any that name the same RESOURCE) run at once.
function(kickturn_tests name)
  cmake_parse_arguments(ARG "" "LOCK" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kt_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  if(EMSCRIPTEN)
    # The browser build's tests run under node, one process for each suite, on the machine's own files,
    # without the test cases of the files that play the game binary (there is none to start).
    set(binary_cases)
    foreach(source ${sources})
      file(READ ${source} text)
      if(text MATCHES "KICKTURN_BINARY")
        string(REGEX MATCHALL "TEST(_F|_P)?\\([A-Za-z0-9_]+" found "${text}")
        list(TRANSFORM found REPLACE "^TEST(_F|_P)?\\(" "")
        list(TRANSFORM found APPEND ".*")
        list(APPEND binary_cases ${found})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES binary_cases)
    list(JOIN binary_cases ":" skipped)
    target_link_options(${name} PRIVATE -sNODERAWFS=1)
    add_test(NAME ${name} COMMAND node --no-experimental-fetch --stack-size=8000 $<TARGET_FILE:${name}>
                                  --gtest_filter=-${skipped})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "KICKTURN_TEST=1" TIMEOUT 600)
  else()
    set(lock)
    if(ARG_LOCK)
      set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KICKTURN_TEST=1" ${lock})
  endif()
endfunction()

# kickturn_benchmark(NAME DEPS ...): one Google Benchmark executable of the folder's .cpp files.
function(kickturn_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# kickturn_drawn_tests(NAME ...): tests that draw through a (virtual) display. In the sanitizer build they
# run without leak detection: the GL driver and D-Bus keep allocations past exit that are not the game's to
# free, and the driver is unloaded before a leak report could even name it.
function(kickturn_drawn_tests)
  if(KICKTURN_SANITIZE)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()
