# Writes the table that tells the module registry each source file's package and class.
# Usage: cmake -DROOT=<checkout> -DOUTPUT=<file> -P WriteModuleTable.cmake
cmake_minimum_required(VERSION 3.25)

# The file's folder, dotted, below its bundle or the runtime. The older runtime has no packages.
function(package_of variable file)
    cmake_path(GET file PARENT_PATH folder)
    if(folder MATCHES "^src/pages/(common(/.*)?)$")
        set(package "${CMAKE_MATCH_1}")
    elseif(folder MATCHES "^src/pages/[^/]+/[^/]+/(.*)$")
        set(package "${CMAKE_MATCH_1}")
    elseif(folder MATCHES "^src/runtime/(.*)$" AND NOT folder STREQUAL "src/runtime/older")
        set(package "${CMAKE_MATCH_1}")
    endif()
    string(REPLACE "/" "." package "${package}")
    set(${variable} "${package}" PARENT_SCOPE)
endfunction()

# The class after which the file is named, if the file or its header defines one.
function(class_of variable file)
    set(${variable} "" PARENT_SCOPE)
    cmake_path(GET file STEM stem)
    string(REPLACE "_" "" stem ${stem})
    cmake_path(REPLACE_EXTENSION file .h OUTPUT_VARIABLE header)
    foreach(candidate ${header} ${file})
        if(NOT EXISTS ${ROOT}/${candidate})
            continue()
        endif()
        file(READ ${ROOT}/${candidate} text)
        string(REGEX MATCHALL "\n(class|struct) [A-Za-z0-9]+ " definitions "${text}")
        foreach(definition IN LISTS definitions)
            string(REGEX REPLACE "\n[a-z]+ (.+) " "\\1" class "${definition}")
            string(TOLOWER ${class} lowered)
            if(lowered STREQUAL stem)
                set(${variable} ${class} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/pages/*.h ${ROOT}/src/pages/*.cpp ${ROOT}/src/runtime/*.h ${ROOT}/src/runtime/*.cpp)
foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    package_of(file_package ${file})
    class_of(file_class ${file})
    string(APPEND rows "        {\"${file}\", {\"${name}\", \"${file_package}\", \"${file_class}\"}},\n")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Written by cmake/WriteModuleTable.cmake.
#include "runtime/nuv-basics/lib/module.h"

std::span<const kovira::nuv::Module> kovira::nuv::builtModules() {
    static constexpr Module MODULES[] = {
@rows@    };
    return MODULES;
}
]])
