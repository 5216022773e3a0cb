# The browser program's built-in files, compiled into it as C++ arrays: the page then fetches
# the program alone, and no file system comes with it. embed_files(OUTPUT file.cpp FILES
# key=path ...) writes, at build time, the table that forms/web/EmbeddedFiles.h declares.
set(embed_files_script ${CMAKE_CURRENT_LIST_DIR}/EmbedFilesScript.cmake)

function(embed_files)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT" "FILES")
    set(paths)
    foreach(entry IN LISTS arg_FILES)
        string(FIND ${entry} "=" at)
        math(EXPR after "${at} + 1")
        string(SUBSTRING ${entry} ${after} -1 path)
        list(APPEND paths ${path})
    endforeach()
    string(REPLACE ";" "|" entries "${arg_FILES}")
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${arg_OUTPUT} "-DENTRIES=${entries}"
            -P ${embed_files_script}
        DEPENDS ${paths} ${embed_files_script}
        COMMENT "Embedding built-in files in ${arg_OUTPUT}"
        VERBATIM)
endfunction()
