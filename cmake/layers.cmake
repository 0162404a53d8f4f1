# The layers as CMake targets, made from one table (CRATE_DUEL_LAYERS in CMakeLists.txt). A
# layer sees the layers its row names and, through them, everything below; both its include
# view and its link libraries come from that, so the two can never disagree.
#
# A view is a folder of symbolic links under the build folder, one per source folder the target
# may include from, so an include the wrong way finds no file and does not compile. The engine's
# folder (src/platform) is linked entry by entry where something in it is hidden: the backends
# ("sdl") from whoever does not see them, the engine's internals from everyone but the engine,
# its backends and whoever asks for them.

set(CRATE_DUEL_VIEWS ${CMAKE_BINARY_DIR}/layers)

# The layers `layer` sees, itself included, bottom-most last.
function(crate_duel_closure out)
  set(result)
  foreach(layer ${ARGN})
    list(APPEND result ${layer} ${CRATE_DUEL_SEES_${layer}})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# What linking a layer means: its library, the authored content whole (its definitions register
# themselves, so the linker must not drop one that nothing names).
function(crate_duel_link_items out)
  set(items)
  foreach(layer ${ARGN})
    if(layer STREQUAL "content")
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,crate_content>")
    else()
      list(APPEND items crate_${layer})
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# Links `from` as `to`, leaving out the hidden paths (relative to src/platform, `rel` is the
# path of `from`): a folder that holds a hidden path is made entry by entry, any other is one
# link. Entries are globbed at each build, so a new file in such a folder reconfigures.
function(crate_duel_mirror from to rel)
  set(holds_hidden FALSE)
  foreach(path ${ARGN})
    string(FIND "${path}" "${rel}" at)
    if(at EQUAL 0)
      set(holds_hidden TRUE)
    endif()
  endforeach()
  if(NOT holds_hidden)
    file(CREATE_LINK ${from} ${to} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${to})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  foreach(entry ${entries})
    if(NOT "${rel}${entry}" IN_LIST ARGN)
      crate_duel_mirror(${from}/${entry} ${to}/${entry} "${rel}${entry}/" ${ARGN})
    endif()
  endforeach()
endfunction()

# Gives `target` the include view of its own layer (OWN, if it is one) and of the layers it
# sees (SEES), and links the latter. INTERNALS: it sees the engine's internals too.
function(crate_duel_sees target)
  cmake_parse_arguments(V "INTERNALS" "OWN" "SEES" ${ARGN})
  crate_duel_link_items(links ${V_SEES})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${links})
    return()
  elseif(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE ${links})
  else()
    target_link_libraries(${target} PUBLIC ${links})
  endif()
  crate_duel_warnings(${target})

  crate_duel_closure(layers ${V_OWN} ${V_SEES})
  set(hidden)
  if(NOT "sdl" IN_LIST layers)
    list(APPEND hidden sdl)
  endif()
  if(NOT V_INTERNALS)
    list(APPEND hidden ${CRATE_DUEL_ENGINE_INTERNALS})
  endif()
  set(view ${CRATE_DUEL_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  crate_duel_mirror(${CMAKE_SOURCE_DIR}/src/platform ${view}/platform "" ${hidden})
  foreach(layer ${layers})
    if(NOT layer MATCHES "^(engine|sdl)$")
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# One row of the table: the library crate_<name> from the .cpp files of its folder (the engine's
# is src/platform without its backends, the backends' src/platform/sdl). A layer with no code
# yet is an empty library that passes its links on.
function(crate_duel_layer name)
  crate_duel_closure(seen ${ARGN})
  set(CRATE_DUEL_SEES_${name} ${seen} PARENT_SCOPE)
  set(CRATE_DUEL_SEES_${name} ${seen})
  if(name STREQUAL "engine")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/platform/sdl/")
  elseif(name STREQUAL "sdl")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  endif()
  if(sources)
    add_library(crate_${name} STATIC ${sources})
  else()
    add_library(crate_${name} INTERFACE)
  endif()
  set(internals)
  if(name MATCHES "^(engine|sdl)$")
    set(internals INTERNALS)
  endif()
  crate_duel_sees(crate_${name} ${internals} OWN ${name} SEES ${ARGN})
endfunction()
