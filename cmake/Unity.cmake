# Unity builds: the sources of a library compile in batches, each batch one
# translation unit, because the Qt headers that every file includes cost more
# than most files' own code. A batch holds up to VERBENO_UNITY_BATCH files of
# one folder, in the order its sources.cmake lists them, so a file added to one
# folder leaves the batches of the others alone.
#
# A file's own helpers (in an anonymous namespace, or static) are seen by the
# files after it in its batch. When the build fails with a redefinition or an
# ambiguous call in a file included from .../Unity/unity_<folder>_<n>_cxx.cxx,
# two files of one folder share a helper name: give one of the helpers a name
# of its own (best), or list the file in VERBENO_SEPARATE_SOURCES below, which
# compiles it alone. Configure with -DVERBENO_UNITY=OFF to compile every file
# alone. A batch also hides a file that lacks an include, or uses a helper or a
# `using` of a file before it: the target include_check (cmake/IncludeCheck.cmake,
# run by CI) compiles alone every file that a batch compiles after another.
# The test programs batch their files too (tests/CMakeLists.txt), six a batch.
option(VERBENO_UNITY "Compile the sources of the libraries and tests in batches" ON)
set(VERBENO_UNITY_BATCH 8)

# Files that compile alone (their helpers share names with another file's of their folder).
set(VERBENO_SEPARATE_SOURCES)

# verbeno_unity(<target> [<batch size>]): batches the target's .cpp files by
# folder (VERBENO_UNITY_BATCH files a batch unless a size is given). Files
# marked SKIP_UNITY_BUILD_INCLUSION compile alone. The target's property
# VERBENO_BATCHED_AFTER lists the files a batch compiles after another file:
# the include check compiles those alone (the others the build compiles alone).
function(verbeno_unity target)
  if(NOT VERBENO_UNITY)
    return()
  endif()
  set(size ${VERBENO_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
      UNITY_BUILD_CODE_BEFORE_INCLUDE
      "// A redefinition here: two files of this batch share a helper name (see cmake/Unity.cmake).")
  # A type of a file's anonymous namespace used in a class of a later file of its
  # batch is no fault in a batch; GCC warns of it as if the file were a header.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  set(after "")
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(rel IN_LIST VERBENO_SEPARATE_SOURCES OR skip)
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${rel}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED n_${key})
      set(n_${key} 0)
    endif()
    math(EXPR batch "${n_${key}} / ${size}")
    math(EXPR place "${n_${key}} % ${size}")
    math(EXPR n_${key} "${n_${key}} + 1")
    set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${key}_${batch}")
    if(place GREATER 0)
      list(APPEND after ${abs})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES VERBENO_BATCHED_AFTER "${after}")
endfunction()
