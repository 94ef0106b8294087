# Project helpers: wx usage per target and test registration by label.

# wx's non-window classes only (strings, config, paths, images).
function(riz_use_wx_base target)
    target_include_directories(${target} SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(${target} PUBLIC ${wxWidgets_DEFINITIONS})
    target_compile_options(${target} PUBLIC ${wxWidgets_CXX_FLAGS})
    target_link_libraries(${target} PUBLIC ${wxWidgets_LIBRARIES})
endfunction()

# A window library or program: full wx with a shared precompiled header.
function(riz_use_wx_gui target)
    riz_use_wx_base(${target})
    if(NOT TARGET riz_wx_pch)
        add_library(riz_wx_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
        riz_use_wx_base(riz_wx_pch)
        target_precompile_headers(riz_wx_pch PUBLIC <wx/wx.h> <string> <vector> <memory>)
    endif()
    target_precompile_headers(${target} REUSE_FROM riz_wx_pch)
endfunction()

# riz_add_test(NAME <exe> LABEL core|gui SOURCES ... LIBS ...)
# Every gui test runs on an X server of its own (scripts/with-display.sh), so
# window tests can run side by side.
function(riz_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(T_LABEL STREQUAL "gui")
        target_link_libraries(${T_NAME} PRIVATE riz_gui_test_main)
        set_target_properties(${T_NAME} PROPERTIES
            CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/with-display.sh)
    else()
        target_link_libraries(${T_NAME} PRIVATE riz_core_test_main)
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS ${T_LABEL}
        ENVIRONMENT "RIZ_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()

# riz_add_xrc(<target> FUNCTION <InitFunctionName> FILES a.xrc b.xrc ...)
# Compiles the XRC files into the target with wxrc; the program or test calls
# `void <InitFunctionName>();` once (after wxXmlResource::Get()->InitAllHandlers())
# before loading the resources.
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
