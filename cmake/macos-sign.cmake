# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# Run by `cmake --install` on macOS, after Qt's deploy step:
# signs the bundle's code with sign-bundle, innermost first. Ad hoc unless the
# environment variable QUILLMARK_CODESIGN_IDENTITY names a Developer ID; with
# QUILLMARK_REQUIRE_DEVELOPER_ID=1 there must be one.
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
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../tools/macos/sign-bundle" "${app}" "${identity}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "signing failed: ${app}")
endif()
