# The program's layers as build targets. Every folder lists its sources in its
# sources.cmake with one of these calls:
#   verbeno_platform_core(<files>)   platform code without widgets
#   verbeno_platform(<files>)        platform widgets
#   verbeno_logic(<folder> <files>)  window-free logic: calculations, data modules, readers
#   verbeno_forms(<folder> <files>)  windows (every subsystem's, one library)
#   verbeno_published(<folder> <headers>)
#                                    window headers that the windows of other folders
#                                    may include: hook headers of openers and sources,
#                                    small interfaces such as planner/planner.h. They
#                                    build with the folder's windows.
#   verbeno_shell(<files>)           start-up, sign-in, the main window
# The files of a folder compile in batches of a few files (cmake/Unity.cmake): two
# files of a folder must not define file-local helpers of one name.
# The lists feed the libraries and the include check (cmake/CheckLayers.cmake),
# which fails the build when a file includes what its layer may not see:
#   - platform code includes only platform code; the platform without widgets
#     and all logic include no widget header, by any spelling (<QLabel>,
#     <QtWidgets/QLabel>, <qlabel.h>, Qt Charts, Qt Print Support);
#   - the logic of a folder includes platform code and the logic of its own
#     folder and of the folders before it in VERBENO_LOGIC_ORDER;
#   - the windows of a folder include the platform, the logic of their folder
#     and of the folders before it, their own folder's windows and what other
#     folders publish (never the shell); base's windows include only the
#     platform and base; a published header includes only the platform, logic
#     and other published headers;
#   - nothing includes a path with "." or ".." in it.

# Logic folders in dependency order: a folder's logic may include the logic of
# the folders before it, never after (no circles below the windows). Windows
# follow the same order.
set(VERBENO_LOGIC_ORDER base planner profile nutrition endurance strength body meals summary trends reports shell)

set(VERBENO_MANIFEST "")
foreach(layer platform_core platform logic forms shell)
  set(VERBENO_${layer}_SOURCES "")
endforeach()

macro(_verbeno_add layer folder published)
  foreach(f ${ARGN})
    set(rel ${folder}/${f})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${rel})
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} lists ${rel}, which does not exist")
    endif()
    list(APPEND VERBENO_${layer}_SOURCES ${CMAKE_SOURCE_DIR}/${rel})
    list(APPEND VERBENO_MANIFEST "${layer}|${folder}|${rel}|${published}")
  endforeach()
endmacro()

macro(verbeno_platform_core)
  _verbeno_add(platform_core platform private ${ARGN})
endmacro()
macro(verbeno_platform)
  _verbeno_add(platform platform private ${ARGN})
endmacro()
macro(verbeno_logic folder)
  _verbeno_add(logic ${folder} private ${ARGN})
endmacro()
macro(verbeno_forms folder)
  _verbeno_add(forms ${folder} private ${ARGN})
endmacro()
macro(verbeno_published folder)
  _verbeno_add(forms ${folder} published ${ARGN})
endmacro()
macro(verbeno_shell)
  _verbeno_add(shell shell private ${ARGN})
endmacro()

# The names of the widget headers (those of Qt Widgets, Qt Charts and Qt Print
# Support that no module the logic links also has), one a line, for the check.
function(_verbeno_widget_headers out_file)
  set(widget_dirs "")
  set(plain_dirs "")
  foreach(module Widgets Charts PrintSupport Core Gui Network)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(d ${dirs})
      if(d MATCHES "/Qt${module}$")
        if(module MATCHES "^(Widgets|Charts|PrintSupport)$")
          list(APPEND widget_dirs ${d})
        else()
          list(APPEND plain_dirs ${d})
        endif()
      endif()
    endforeach()
  endforeach()
  set(plain "")
  foreach(d ${plain_dirs})
    file(GLOB names RELATIVE ${d} ${d}/*)
    list(APPEND plain ${names})
  endforeach()
  set(widget "")
  foreach(d ${widget_dirs})
    file(GLOB names RELATIVE ${d} ${d}/*)
    list(APPEND widget ${names})
  endforeach()
  list(REMOVE_ITEM widget ${plain})
  list(REMOVE_DUPLICATES widget)
  string(REPLACE ";" "\n" text "${widget}")
  file(WRITE ${out_file} "${text}\n")
endfunction()

# Writes the manifest and adds the check that every library waits for.
function(verbeno_layer_check)
  string(REPLACE ";" "\n" lines "${VERBENO_MANIFEST}")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.manifest "${lines}\n")
  _verbeno_widget_headers(${CMAKE_BINARY_DIR}/layers.widgetheaders)
  set(all ${VERBENO_platform_core_SOURCES} ${VERBENO_platform_SOURCES} ${VERBENO_logic_SOURCES}
          ${VERBENO_forms_SOURCES} ${VERBENO_shell_SOURCES})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMANIFEST=${CMAKE_BINARY_DIR}/layers.manifest
            -DWIDGET_HEADERS=${CMAKE_BINARY_DIR}/layers.widgetheaders
            "-DORDER=${VERBENO_LOGIC_ORDER}" -DSTAMP=${CMAKE_BINARY_DIR}/layers.checked
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${all} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_BINARY_DIR}/layers.manifest
            ${CMAKE_BINARY_DIR}/layers.widgetheaders
    COMMENT "Checking the includes of every layer"
    VERBATIM)
  add_custom_target(layer_check DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)
endfunction()
