# The include check: every source and header of the project compiles alone.
#
# The unity batches (cmake/Unity.cmake) compile the files of a folder together,
# so a file that uses QLabel without including it, calls a helper from another
# file's anonymous namespace or leans on a `using` of an earlier file still
# builds there, and fails in a build without batches (-DVERBENO_UNITY=OFF), in
# an editor's code model and in any tool that compiles one file. The target
# include_check (not part of the default build; CI builds it) compiles, with
# -fsyntax-only and the flags of the target each file belongs to, what the build
# does not compile alone:
#   - every .cpp file that a batch compiles after another file (the build
#     compiles the first file of a batch, and every file of a target without
#     batches, alone), and every .cpp file of a target the build leaves out
#     (the fuzz targets' files outside the fuzz build);
#   - every header alone, through a generated one-line file
#     (build/includecheck/<path>.cpp holding `#include "<path>"`), but for a
#     header whose own .cpp file includes it before any other line but comments:
#     that file, compiled alone here or in the build, is the header's check.
# A failure names the file and what it lacks, as the compiler says it.
# `cmake --build build --target include_check` runs it; only the files changed
# since its last run (or that include a changed header) are compiled again.

option(VERBENO_INCLUDE_CHECK "Add the target include_check (every source and header compiled alone)" ON)

# The checks are made when the whole project is configured, from the targets as
# they then are (their sources, flags and libraries).
function(verbeno_include_check)
  if(NOT VERBENO_INCLUDE_CHECK)
    return()
  endif()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _verbeno_include_checks)
endfunction()

function(_verbeno_targets_of dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _verbeno_targets_of(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(_verbeno_include_checks)
  # Compiles with -fsyntax-only and leaves an empty object for Ninja (cmake/syntaxonly.sh).
  set(launcher sh ${CMAKE_SOURCE_DIR}/cmake/syntaxonly.sh)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(APPEND launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  add_custom_target(include_check)
  set(checked "")
  _verbeno_targets_of(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    # What the build compiles alone needs no second compile: every file of a
    # target built without batches, and the first file of each batch.
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(after ${target} VERBENO_BATCHED_AFTER)
    get_property(batched TARGET ${target} PROPERTY VERBENO_BATCHED_AFTER SET)
    set(own_cpp "")
    foreach(src ${sources})
      if(src MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
        list(APPEND own_cpp ${abs})
      endif()
    endforeach()
    set(files "")
    foreach(src ${sources})
      if(src MATCHES "\\$<" OR NOT src MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${abs} NORMALIZE inside)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${abs} NORMALIZE generated)
      if(NOT inside OR generated)
        continue()
      endif()
      cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
      # A file of two targets (the tests' support, a reader a fuzz target compiles) is checked once.
      if(rel IN_LIST checked)
        continue()
      endif()
      list(APPEND checked ${rel})
      if(src MATCHES "\\.h$")
        # A header whose own .cpp file includes it first, before any other line
        # but comments, compiles alone with that file (here or in the build).
        string(REGEX REPLACE "\\.h$" ".cpp" own ${abs})
        if(own IN_LIST own_cpp)
          file(STRINGS ${own} lines)
          set(first "")
          foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[ \t]*(//.*)?$")
              set(first "${line}")
              break()
            endif()
          endforeach()
          if(first STREQUAL "#include \"${rel}\"")
            continue()
          endif()
        endif()
        # Any other header alone: one line that includes it, by its path from the checkout.
        set(alone ${CMAKE_BINARY_DIR}/includecheck/${rel}.cpp)
        file(CONFIGURE OUTPUT ${alone} CONTENT "#include \"${rel}\"\n")
        list(APPEND files ${alone})
      elseif(excluded OR (unity AND (NOT batched OR abs IN_LIST after)))
        # A file's own definitions (paths of the tests) stay with it.
        get_source_file_property(defs ${abs} DIRECTORY ${source_dir} COMPILE_DEFINITIONS)
        if(defs)
          set_source_files_properties(${abs} PROPERTIES COMPILE_DEFINITIONS "${defs}")
        endif()
        list(APPEND files ${abs})
      endif()
    endforeach()
    if(NOT files)
      continue()
    endif()
    set(check ${target}_includes)
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${files})
    # The target's include folders, definitions and options, with those of the
    # libraries it links (imported ones are seen only in their own folder).
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      set_property(TARGET ${check} PROPERTY ${property} "$<TARGET_PROPERTY:${target},${property}>")
    endforeach()
    # The generated files name their header by its path from the checkout.
    target_include_directories(${check} PRIVATE ${CMAKE_SOURCE_DIR})
    # Its warnings are the build's: the check asks only that each file compiles.
    target_compile_options(${check} PRIVATE -w)
    set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
        CXX_COMPILER_LAUNCHER "${launcher}")
    add_dependencies(include_check ${check})
  endforeach()
endfunction()
