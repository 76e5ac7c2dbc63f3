# Each layer of the client is an object library of all the sources in its folder; `game` holds them all.

set(VALDRUNE_INCLUDE_DIRS ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)

# add_layer(<name> <folder> [<library>...])
function(add_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${VALDRUNE_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE ${ARGN})
    precompile(${name})
    set_property(GLOBAL APPEND PROPERTY VALDRUNE_LAYERS ${name})
endfunction()

function(add_game_library)
    get_property(layers GLOBAL PROPERTY VALDRUNE_LAYERS)
    add_library(game STATIC)
    target_link_libraries(game PRIVATE ${layers})
    target_include_directories(game PUBLIC ${VALDRUNE_INCLUDE_DIRS})
endfunction()
