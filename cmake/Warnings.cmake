# Warnings on for our own targets; the sanitizer switches apply to everything we build.
add_library(orvanta_warnings INTERFACE)
target_compile_options(orvanta_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)

if(ORVANTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORVANTA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# A library folder builds every .cpp it holds into one static library.
function(orvanta_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A header-only layer.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE orvanta_warnings)
endfunction()

# Every CTest test has a time limit, so that a hang fails by its name instead of holding CI up. The
# limits are far above what the tests take on a loaded machine under the sanitizers.
set(ORVANTA_TEST_TIMEOUT 180 CACHE STRING "Time limit of each native test, in seconds")
set(ORVANTA_SLOW_TEST_TIMEOUT 600 CACHE STRING "Time limit of each native test labelled slow, in seconds")

# A test folder builds every .cpp it holds into one GoogleTest executable registered with CTest.
# SLOW names the tests (GoogleTest filter patterns) that wait for real time-outs: they get the label
# "slow" instead of the suite's labels (the discovery cannot hand on a list), and the longer limit.
function(orvanta_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS;SLOW" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main orvanta_warnings)
  target_compile_options(${name} PRIVATE -Wno-old-style-cast)
  if(NOT ARG_SLOW)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ORVANTA_TEST_TIMEOUT})
    return()
  endif()
  list(JOIN ARG_SLOW ":" slow)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${slow}" TEST_LIST ${name}_quick
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ORVANTA_TEST_TIMEOUT})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${slow}" TEST_LIST ${name}_slow
    PROPERTIES LABELS slow TIMEOUT ${ORVANTA_SLOW_TEST_TIMEOUT})
endfunction()
