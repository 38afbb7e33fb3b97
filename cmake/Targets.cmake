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
