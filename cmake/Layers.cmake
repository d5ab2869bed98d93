# The program's layers as build targets. Every folder lists its sources in its
# sources.cmake with one of these calls:
#   verbeno_platform_core(<files>)  platform code without widgets
#   verbeno_platform(<files>)       platform widgets
#   verbeno_logic(<folder> <files>)  window-free logic: calculations, data modules, readers
#   verbeno_forms(<folder> <files>)  windows (every subsystem's, one library)
#   verbeno_shell(<files>)          start-up, sign-in, the main window
# The lists feed the libraries and the include check (cmake/CheckLayers.cmake).

# Logic folders in dependency order: a folder's logic may include the logic of
# the folders before it, never after (no circles below the windows).
set(VERBENO_LOGIC_ORDER base profile planner nutrition endurance strength body meals summary reports shell)

set(VERBENO_MANIFEST "")
foreach(layer platform_core platform logic forms shell)
  set(VERBENO_${layer}_SOURCES "")
endforeach()

macro(_verbeno_add layer folder)
  foreach(f ${ARGN})
    set(rel ${folder}/${f})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${rel})
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} lists ${rel}, which does not exist")
    endif()
    list(APPEND VERBENO_${layer}_SOURCES ${CMAKE_SOURCE_DIR}/${rel})
    list(APPEND VERBENO_MANIFEST "${layer}|${folder}|${rel}")
  endforeach()
endmacro()

macro(verbeno_platform_core)
  _verbeno_add(platform_core platform ${ARGN})
endmacro()
macro(verbeno_platform)
  _verbeno_add(platform platform ${ARGN})
endmacro()
macro(verbeno_logic folder)
  _verbeno_add(logic ${folder} ${ARGN})
endmacro()
macro(verbeno_forms folder)
  _verbeno_add(forms ${folder} ${ARGN})
endmacro()
macro(verbeno_shell)
  _verbeno_add(shell shell ${ARGN})
endmacro()

# Writes the manifest and adds the check that every library waits for.
function(verbeno_layer_check)
  string(REPLACE ";" "\n" lines "${VERBENO_MANIFEST}")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.manifest "${lines}\n")
  set(all ${VERBENO_platform_core_SOURCES} ${VERBENO_platform_SOURCES} ${VERBENO_logic_SOURCES}
          ${VERBENO_forms_SOURCES} ${VERBENO_shell_SOURCES})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMANIFEST=${CMAKE_BINARY_DIR}/layers.manifest
            "-DORDER=${VERBENO_LOGIC_ORDER}" -DSTAMP=${CMAKE_BINARY_DIR}/layers.checked
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${all} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_BINARY_DIR}/layers.manifest
    COMMENT "Checking the includes of every layer"
    VERBATIM)
  add_custom_target(layer_check DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)
endfunction()
