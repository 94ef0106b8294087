# Project helpers: the wx sets, window-free and window libraries, test
# registration by label, XRC resources.

option(RIZ_PCH "Compile window code with the shared precompiled wx header" ON)

# riz_add_wx_set(<name>): an interface target for the wx libraries that the
# last find_package(wxWidgets ...) found. wxUSE_GUI is left to the libraries.
function(riz_add_wx_set name)
    set(definitions ${wxWidgets_DEFINITIONS})
    list(FILTER definitions EXCLUDE REGEX "^wxUSE_GUI")
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(${name} INTERFACE ${definitions})
    target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
    target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

# riz_window_free_library(<name> <sources>...): a library that creates no
# windows. It links wx's base library only, and its sources are compiled with
# wxUSE_GUI=0, so a window header in them does not compile.
function(riz_window_free_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC riz_wx_base)
    target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
endfunction()

# riz_window_library(<name> <sources>...): a window library (full build
# only): every wx library, and the shared precompiled header.
function(riz_window_library name)
    add_library(${name} STATIC ${ARGN})
    riz_use_wx_gui(${name})
endfunction()

# Full wx with the shared precompiled header, for window libraries, programs
# and window tests.
function(riz_use_wx_gui target)
    target_link_libraries(${target} PUBLIC riz_wx_gui)
    if(NOT RIZ_PCH)
        return()
    endif()
    if(NOT TARGET riz_wx_pch)
        add_library(riz_wx_pch STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch_anchor.cpp)
        target_link_libraries(riz_wx_pch PUBLIC riz_wx_gui)
        target_precompile_headers(riz_wx_pch PUBLIC <wx/wx.h> <string> <vector> <memory>)
    endif()
    target_precompile_headers(${target} REUSE_FROM riz_wx_pch)
endfunction()

# riz_add_test(NAME <exe> LABEL core|gui SOURCES ... LIBS ...)
# Every gui test runs on an X server of its own (scripts/with-display.sh), so
# window tests can run side by side. A core binary also runs whole as
# <exe>_whole, so a test that leaves state behind for the next one fails.
set(RIZ_WITH_DISPLAY ${CMAKE_CURRENT_LIST_DIR}/../scripts/with-display.sh)
function(riz_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(T_LABEL STREQUAL "gui")
        target_link_libraries(${T_NAME} PRIVATE riz_gui_test_main)
        set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR ${RIZ_WITH_DISPLAY})
    else()
        target_link_libraries(${T_NAME} PRIVATE riz_core_test_main)
    endif()
    # Listing the tests may take long under a sanitizer on a busy machine.
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${T_LABEL}
        ENVIRONMENT "RIZ_TEST_DATA=${RIZ_TEST_DATA_DIR}")
    if(T_LABEL STREQUAL "core")
        add_test(NAME ${T_NAME}_whole COMMAND ${T_NAME})
        set_tests_properties(${T_NAME}_whole PROPERTIES LABELS core
            ENVIRONMENT "RIZ_TEST_DATA=${RIZ_TEST_DATA_DIR}")
    endif()
endfunction()

# riz_add_xrc(<target> FUNCTION <InitFunctionName> FILES a.xrc b.xrc ...)
# Compiles the XRC files (beside the current CMakeLists.txt) into the target
# with wxrc; the code names `void <InitFunctionName>();` to
# riz::LoadXrcDialog (platform/ui/xrc_dialog.h), which runs it once.
find_program(RIZ_WXRC NAMES wxrc wxrc-3.2)
function(riz_add_xrc target)
    cmake_parse_arguments(X "" "FUNCTION" "FILES" ${ARGN})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${X_FUNCTION}.cpp)
    set(inputs)
    foreach(f ${X_FILES})
        list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
    add_custom_command(OUTPUT ${out}
        COMMAND ${RIZ_WXRC} --cpp-code --function=${X_FUNCTION} -o ${out} ${inputs}
        DEPENDS ${inputs}
        COMMENT "Compiling XRC resources ${X_FUNCTION}")
    target_sources(${target} PRIVATE ${out})
endfunction()

# riz_write_target_graph(<file>): every target defined below the current
# folder, one fact a line (tab-separated), for scripts/check_layering.py:
# "build <folder>", "target <name> <type>", "source <name> <absolute path>"
# and "link <name> <target>" for each direct link to a target of ours.
# Written when the project is configured, so it always matches the build.
function(riz_write_target_graph file)
    set(lines "build\t${PROJECT_BINARY_DIR}\n")
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_property(type TARGET ${target} PROPERTY TYPE)
            string(APPEND lines "target\t${target}\t${type}\n")
            get_property(source_dir TARGET ${target} PROPERTY SOURCE_DIR)
            get_property(sources TARGET ${target} PROPERTY SOURCES)
            foreach(source ${sources})
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
                string(APPEND lines "source\t${target}\t${source}\n")
            endforeach()
            get_property(links TARGET ${target} PROPERTY LINK_LIBRARIES)
            foreach(link ${links})
                if(TARGET ${link})
                    get_property(imported TARGET ${link} PROPERTY IMPORTED)
                    if(NOT imported)
                        string(APPEND lines "link\t${target}\t${link}\n")
                    endif()
                endif()
            endforeach()
        endforeach()
    endwhile()
    file(WRITE ${file} "${lines}")
endfunction()
