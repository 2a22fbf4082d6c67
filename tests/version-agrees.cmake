# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# Every place that states the program's version states project(VERSION): the
# AppStream release, the Debian changelog, the manual page, the disk image
# named in the README and the Mac build page, the Debian package and, on
# macOS, the bundle (whose version names the disk image); and the release's
# date is the same in the AppStream release, the changelog and the manual
# page.
#   cmake -DVERSION=X -DSOURCE=DIR [-DCPACK_CONFIG=FILE] [-DPLIST=FILE] -P version-agrees.cmake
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

first_match("${SOURCE}/data/org.quillmark.Quillmark.metainfo.xml"
    "<release version=\"([^\"]*)\"" found)
expect("newest AppStream release" "${found}")
first_match("${SOURCE}/data/changelog" "^quillmark \\(([^)]*)\\)" found)
expect("newest Debian changelog entry" "${found}")
first_match("${SOURCE}/data/quillmark.1" "\n\\.TH [^\n]*\"Quillmark ([^\"]*)\"" found)
expect("manual page" "${found}")

foreach(document README.md docs/building-macos.md)
    file(READ "${SOURCE}/${document}" text)
    string(REGEX MATCHALL "Quillmark-[^ )`]*\\.dmg" images "${text}")
    if(NOT images)
        expect("disk image named in ${document}" "(none)")
    endif()
    foreach(image IN LISTS images)
        string(REGEX REPLACE "^Quillmark-(.*)\\.dmg$" "\\1" found "${image}")
        expect("disk image named in ${document}" "${found}")
    endforeach()
endforeach()
# The tag the README's attestation check names.
file(READ "${SOURCE}/README.md" text)
string(REGEX MATCHALL "refs/tags/v[0-9][0-9A-Za-z.-]*" tags "${text}")
if(NOT tags)
    expect("attestation tag in README.md" "(none)")
endif()
foreach(tag IN LISTS tags)
    string(REGEX REPLACE "^refs/tags/v" "" found "${tag}")
    expect("attestation tag in README.md" "${found}")
endforeach()

# The date, as each states it.
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
first_match("${SOURCE}/data/org.quillmark.Quillmark.metainfo.xml"
    "<release version=\"[^\"]*\" date=\"([^\"]*)\"" date)
first_match("${SOURCE}/data/quillmark.1" "\n\\.TH [^ ]+ [^ ]+ ([^ ]+) " found)
if(NOT found STREQUAL date)
    message(STATUS "DISAGREES - manual page's date: '${found}', not the AppStream release's '${date}'")
    set(disagree 1)
endif()
file(READ "${SOURCE}/data/changelog" text)
string(REGEX MATCH "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+)" ignored
    "${text}")
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(LENGTH "${month}" digits)
string(LENGTH "${CMAKE_MATCH_1}" day_digits)
set(day "${CMAKE_MATCH_1}")
if(day_digits EQUAL 1)
    set(day "0${day}")
endif()
if(digits EQUAL 1)
    set(month "0${month}")
endif()
set(found "${CMAKE_MATCH_3}-${month}-${day}")
if(NOT found STREQUAL date)
    message(STATUS "DISAGREES - changelog's date: '${found}', not the AppStream release's '${date}'")
    set(disagree 1)
else()
    message(STATUS "ok - the release's date: ${date}")
endif()

if(CPACK_CONFIG)
    include("${CPACK_CONFIG}")
    expect("package version" "${CPACK_PACKAGE_VERSION}")
    if(NOT CPACK_DEBIAN_FILE_NAME STREQUAL "DEB-DEFAULT")
        expect("Debian package name" "${CPACK_DEBIAN_FILE_NAME}")
    endif()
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
