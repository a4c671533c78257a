# The fuzz build: clang instruments every library for libFuzzer's coverage and runs it under
# AddressSanitizer and UndefinedBehaviorSanitizer; the targets in this folder link libFuzzer itself.
if(NOT ORVANTA_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ORVANTA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
