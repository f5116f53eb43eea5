# The licence texts the program shows under Help > Licences and a Windows
# folder carries: Tasvorin's LICENSE, and the notices of what the Windows
# build ships. scripts/windows.sh says what its Qt was built from, and the
# notices are written from that; any other build shows
# packaging/THIRD-PARTY-NOTICES.txt, the copy of such a build's kept here.

set(TASVORIN_QT_NOTICE_SOURCES "" CACHE PATH
    "Licence files and qt_attribution.json files of the sources the cross Qt was built from")
set(TASVORIN_QT_SOURCE_PACKAGE "" CACHE STRING "Debian source package the cross Qt was built from")
set(TASVORIN_QT_SOURCE_VERSION "" CACHE STRING "Version of that source package")
set(TASVORIN_QT_OPTIONS "" CACHE STRING "Options the cross Qt was configured with")

set(TASVORIN_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(TASVORIN_THIRD_PARTY_NOTICES ${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt)

# The mingw runtime a Windows program needs beside it.
if(WIN32)
    set(TASVORIN_WIN_RUNTIME "")
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
            OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND TASVORIN_WIN_RUNTIME ${runtime_path})
    endforeach()
endif()

if(WIN32 AND TASVORIN_QT_NOTICE_SOURCES)
    find_program(TASVORIN_PYTHON python3 REQUIRED)
    set(notices_script ${PROJECT_SOURCE_DIR}/packaging/third_party_notices.py)
    set(TASVORIN_THIRD_PARTY_NOTICES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
    execute_process(
        COMMAND ${TASVORIN_PYTHON} ${notices_script} write
                --qt-sources ${TASVORIN_QT_NOTICE_SOURCES} --qt-prefix ${QT6_INSTALL_PREFIX}
                --source-package ${TASVORIN_QT_SOURCE_PACKAGE}
                --source-version ${TASVORIN_QT_SOURCE_VERSION}
                --runtime ${TASVORIN_WIN_RUNTIME} -- ${TASVORIN_QT_OPTIONS}
        OUTPUT_FILE ${TASVORIN_THIRD_PARTY_NOTICES}
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${notices_script} ${PROJECT_SOURCE_DIR}/packaging/qt_attributions.txt)
endif()
