# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# Every place that states the program's version states project(VERSION): the
# AppStream release, the Debian changelog, the manual page, the package and
# disk image names and, on macOS, the bundle.
#   cmake -DVERSION=X -DSOURCE=DIR -DCPACK_CONFIG=FILE [-DPLIST=FILE] -P version-agrees.cmake
set(disagree 0)
function(expect what found)
    if(found STREQUAL VERSION)
        message(STATUS "ok - ${what}: ${found}")
    else()
        message(STATUS "DISAGREES - ${what}: '${found}', not ${VERSION}")
        set(disagree 1 PARENT_SCOPE)
    endif()
endfunction()

# The first match of a pattern in a file, or nothing.
function(first_match file pattern out)
    file(READ "${file}" text)
    string(REGEX MATCH "${pattern}" ignored "${text}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

first_match("${SOURCE}/packaging/org.quillmark.Quillmark.metainfo.xml"
    "<release version=\"([^\"]*)\"" found)
expect("newest AppStream release" "${found}")
first_match("${SOURCE}/packaging/changelog" "^quillmark \\(([^)]*)\\)" found)
expect("newest Debian changelog entry" "${found}")
first_match("${SOURCE}/packaging/quillmark.1" "\n\\.TH [^\n]*\"Quillmark ([^\"]*)\"" found)
expect("manual page" "${found}")

include("${CPACK_CONFIG}")
expect("package version" "${CPACK_PACKAGE_VERSION}")
if(CPACK_GENERATOR STREQUAL "DragNDrop")
    string(REGEX REPLACE "^Quillmark-" "" found "${CPACK_PACKAGE_FILE_NAME}")
    expect("disk image name" "${found}")
elseif(NOT CPACK_DEBIAN_FILE_NAME STREQUAL "DEB-DEFAULT")
    expect("Debian package name" "${CPACK_DEBIAN_FILE_NAME}")
endif()

if(PLIST)
    foreach(key CFBundleShortVersionString CFBundleVersion)
        first_match("${PLIST}" "<key>${key}</key>[ \t\r\n]*<string>([^<]*)</string>" found)
        expect("bundle's ${key}" "${found}")
    endforeach()
endif()

if(disagree)
    message(FATAL_ERROR "the version is not the same everywhere")
endif()
