set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(QUELMORA_WERROR "Treat warnings as errors" $ENV{CI})
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${QUELMORA_WERROR}>:-Werror>)

# The sheet must give the same positions however its loops are arranged, so no fused multiply-add.
add_compile_options(-ffp-contract=off -fno-math-errno)

option(QUELMORA_FUZZ "Instrument for libFuzzer and build the fuzzers" OFF)
add_compile_options($<$<BOOL:${QUELMORA_FUZZ}>:-fsanitize=fuzzer-no-link>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
    link_libraries(keep_libraries_loaded)
endif()

# Every .cpp file under the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
