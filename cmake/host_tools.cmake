# Programs the build runs on the build machine, such as the picture renderers.
# A cross build cannot run what it compiles, so it imports them from a build of
# this tree for the build machine: TASVORIN_HOST_TOOLS names that build's
# tasvorin_host_tools.cmake. Either way the tool is reached by the same target
# name, so the rules that run it read the same on every platform.

if(CMAKE_CROSSCOMPILING)
    set(TASVORIN_HOST_TOOLS "" CACHE FILEPATH
        "tasvorin_host_tools.cmake from a build of this tree for the build machine")
    if(NOT EXISTS "${TASVORIN_HOST_TOOLS}")
        message(FATAL_ERROR "A cross build runs its build-time tools from a build for this "
                            "machine: build one and pass -DTASVORIN_HOST_TOOLS=<it>/tasvorin_host_tools.cmake")
    endif()
    include(${TASVORIN_HOST_TOOLS})
endif()

# tasvorin_add_host_tool(name SOURCES ... LIBS ...)
function(tasvorin_add_host_tool name)
    if(CMAKE_CROSSCOMPILING)
        if(NOT TARGET ${name})
            message(FATAL_ERROR "${TASVORIN_HOST_TOOLS} does not provide ${name}")
        endif()
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    set_property(GLOBAL APPEND PROPERTY TASVORIN_HOST_TOOL_TARGETS ${name})
endfunction()

# Called once at the end of the top-level list file.
function(tasvorin_export_host_tools)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    get_property(tools GLOBAL PROPERTY TASVORIN_HOST_TOOL_TARGETS)
    export(TARGETS ${tools} FILE ${PROJECT_BINARY_DIR}/tasvorin_host_tools.cmake)
    # What a cross build needs from this one: cmake --build . --target tasvorin_host_tools
    add_custom_target(tasvorin_host_tools DEPENDS ${tools})
endfunction()
