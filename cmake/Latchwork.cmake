# latchwork_add_module(<target> OUTPUT_NAME <GameN> [DIRECTORY <dir>] SOURCES <src>...)
#
# Without DIRECTORY the module is one of the app's: built into bin/modules and installed.
#
# A game module: a shared library loaded with dlopen by the module loader. It links its own copy
# of the engine (a static library with hidden visibility), and exports only the entry points
# declared by LATCHWORK_MODULE in platform/module_api.h.
function(latchwork_add_module target)
  cmake_parse_arguments(M "" "OUTPUT_NAME;DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
  set(for_the_app FALSE)
  if(NOT M_DIRECTORY)
    set(for_the_app TRUE)
    set(M_DIRECTORY ${LATCHWORK_MODULE_DIR})
  endif()
  if(LATCHWORK_LINKED_MODULES)
    # Linked into the app: a static library whose entry points carry the module's file name, and
    # an entry in the app's table of linked modules.
    add_library(${target} STATIC ${M_SOURCES})
    target_link_libraries(${target} PRIVATE ${M_LIBRARIES} latchwork_platform)
    target_compile_definitions(${target} PRIVATE LATCHWORK_LINKED_MODULE=${M_OUTPUT_NAME})
    if(M_DIRECTORY STREQUAL LATCHWORK_MODULE_DIR)
      set_property(GLOBAL APPEND PROPERTY LATCHWORK_LINKED_MODULE_TARGETS ${target})
      set_property(GLOBAL APPEND PROPERTY LATCHWORK_LINKED_MODULE_NAMES ${M_OUTPUT_NAME})
    endif()
    return()
  endif()
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE ${M_LIBRARIES} latchwork_platform)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${M_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${M_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # Unloading must really unload: no symbol of the module may be pinned by the dynamic linker.
  target_compile_options(${target} PRIVATE -fno-gnu-unique)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # A module made for the app (not one of the tests' own, which name their folder) is installed
  # with it, and finds the platform library from where it is installed.
  if(for_the_app)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${LATCHWORK_MODULE_INSTALL_RPATH}")
    install(TARGETS ${target} LIBRARY DESTINATION ${LATCHWORK_INSTALL_MODULEDIR})
  endif()
endfunction()
