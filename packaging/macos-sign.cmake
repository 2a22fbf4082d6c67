# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# Run by `cmake --install` (and so by cpack) on macOS, after Qt's deploy step:
# signs the bundle's code, innermost first, as macOS wants it. Ad hoc ("-")
# unless QUILLMARK_CODESIGN_IDENTITY names a Developer ID, which also gets the
# hardened runtime and a secure timestamp, as notarization asks. With
# QUILLMARK_REQUIRE_DEVELOPER_ID=1 (a release), there must be one.
set(app "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Quillmark.app")
set(identity "$ENV{QUILLMARK_CODESIGN_IDENTITY}")
if(identity STREQUAL "")
    if("$ENV{QUILLMARK_REQUIRE_DEVELOPER_ID}" STREQUAL "1")
        message(FATAL_ERROR "A Developer ID signature is required "
            "(QUILLMARK_REQUIRE_DEVELOPER_ID), but QUILLMARK_CODESIGN_IDENTITY names no identity")
    endif()
    message(WARNING "Signing ad hoc: QUILLMARK_CODESIGN_IDENTITY names no Developer ID. "
        "Gatekeeper refuses an ad hoc-signed app that was downloaded; fine for a test build only.")
    set(identity "-")
endif()
set(options --force --sign "${identity}")
if(NOT identity STREQUAL "-")
    list(APPEND options --options runtime --timestamp)
endif()

file(GLOB_RECURSE libraries LIST_DIRECTORIES false
    "${app}/Contents/PlugIns/*.dylib" "${app}/Contents/Frameworks/*.dylib")
file(GLOB frameworks LIST_DIRECTORIES true "${app}/Contents/Frameworks/*.framework")
foreach(code IN LISTS libraries frameworks ITEMS "${app}")
    execute_process(COMMAND codesign ${options} "${code}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "codesign failed on ${code}")
    endif()
endforeach()
execute_process(COMMAND codesign --verify --strict --deep "${app}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the signed bundle does not verify: ${app}")
endif()
if(identity STREQUAL "-")
    message(STATUS "Signed ad hoc: ${app}")
else()
    message(STATUS "Signed with the Developer ID: ${app}")
endif()
