# kovira_sources(<variable> <folder>): every source file below the folder, so that adding one edits no list.
function(kovira_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kovira_library(<name> <folder>): the static library kovira_<name>, made of the folder's sources.
function(kovira_library name folder)
    kovira_sources(sources ${folder})
    add_library(kovira_${name} STATIC ${sources})
    target_include_directories(kovira_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# kovira_compile_in_bundles(<target> <subsystem>...): gives the target a compiledBundles() that lists the subsystems'
# bundles. The bundle in src/pages/<subsystem>/<Folder>/ is kovira::<subsystem>::<folder>::bundle() of its bundle.cpp.
function(kovira_compile_in_bundles target)
    foreach(subsystem IN LISTS ARGN)
        set(home ${PROJECT_SOURCE_DIR}/src/pages/${subsystem})
        file(GLOB files CONFIGURE_DEPENDS RELATIVE ${home} ${home}/*/bundle.cpp)
        foreach(file IN LISTS files)
            cmake_path(GET file PARENT_PATH folder)
            string(TOLOWER ${subsystem}::${folder} namespace)
            string(APPEND declarations "namespace ${namespace} { Bundle bundle(); }\n")
            string(APPEND additions "    bundles.emplace_back(${namespace}::bundle()).subsystem = \"${subsystem}\";\n")
        endforeach()
        target_link_libraries(${target} PRIVATE kovira_${subsystem})
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/bundles.cpp.in ${target}_bundles.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_bundles.cpp)
endfunction()
