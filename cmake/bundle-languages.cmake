# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# The languages a Mac bundle declares (CFBundleLocalizations), by Apple's
# names (en, de, pt-BR, es-419, zh-Hans, zh-Hant), for the program's list of
# translations (de, pt_BR, es_419, zh_CN, zh_TW). Used by the build and by
# make lint, which runs it on its own (cmake -DLANGUAGES=... -P this file).
function(quillmark_bundle_languages languages out)
    set(names en)
    foreach(language IN LISTS languages)
        string(REPLACE "_" "-" name "${language}")
        string(REPLACE "zh-CN" "zh-Hans" name "${name}")
        string(REPLACE "zh-TW" "zh-Hant" name "${name}")
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quillmark_bundle_languages("${LANGUAGES}" names)
    foreach(name IN LISTS names)
        message("${name}")
    endforeach()
endif()
