# The target kovira_floors, which checks that includes point down only whenever a source file has changed.
block()
    set(script ${CMAKE_CURRENT_LIST_DIR}/CheckFloors.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/floors.checked)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${script} ${sources}
        COMMENT "Checking the floors"
        VERBATIM)
    add_custom_target(kovira_floors DEPENDS ${stamp})
endblock()
