# Sanitized builds. RUMMY_SANITIZE builds the whole tree with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize); RUMMY_FUZZ (clang only) does the same with
# libFuzzer's coverage on every library and builds the fuzz targets as libFuzzer programs
# (scripts/fuzz). Any undefined behaviour stops the program, so that a test or a fuzz run fails.
option(RUMMY_SANITIZE "Build everything with ASan and UBSan" OFF)
option(RUMMY_FUZZ "Build the fuzz targets with libFuzzer, ASan and UBSan (clang)" OFF)

if(RUMMY_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "RUMMY_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(RUMMY_SANITIZE OR RUMMY_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RUMMY_FUZZ)
  # clang 14 cannot emit the function-type check's data for coroutines once coverage is on
  # ("cannot represent a difference across sections"); every other check stays.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
