include(GoogleTest)

# What ./run builds: the programs and the content that they need.
add_custom_target(programs)

# tobrel_sources(VARIABLE DIRECTORY...): every .cpp below the directories.
function(tobrel_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tobrel_library(NAME SOURCE...): a static library whose headers are included from the repository root.
function(tobrel_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
endfunction()

# tobrel_tests(LIBRARY... [LABEL name]): the current directory's sources as the program tests/<directory>-tests.
# The game is built on process-wide singletons, so ctest gives each test a process of its own.
function(tobrel_tests)
    cmake_parse_arguments(ARG "" "LABEL" "" ${ARGN})
    get_filename_component(suite "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(NOT ARG_LABEL)
        set(ARG_LABEL ${suite})
    endif()
    tobrel_sources(sources .)
    add_executable(${suite}-tests ${sources})
    set_target_properties(${suite}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    target_link_libraries(${suite}-tests PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${suite}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${ARG_LABEL})
endfunction()
