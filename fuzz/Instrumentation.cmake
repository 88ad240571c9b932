# Compiler flags of the fuzz build (SFERANDI_FUZZ), set before any target
# exists so that every library the fuzz target links is instrumented for
# coverage. libFuzzer comes with Clang; the sanitizers find what the
# calendar checks cannot.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SFERANDI_FUZZ needs Clang with libFuzzer (e.g. CXX=clang++-14)")
endif()
if(NOT SFERANDI_SANITIZE)
    message(FATAL_ERROR "SFERANDI_FUZZ needs SFERANDI_SANITIZE=ON (AddressSanitizer and UBSan)")
endif()
# Debug keeps assertions on; -O2 makes the search fast enough to explore.
add_compile_options(-fsanitize=fuzzer-no-link -O2 -g)
