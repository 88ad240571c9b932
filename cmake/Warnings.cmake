# Project-wide warning set. Applied per target so that third-party code
# (GoogleTest, Qt's generated sources) is not held to it.
add_library(sferandi_warnings INTERFACE)
target_compile_options(sferandi_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
