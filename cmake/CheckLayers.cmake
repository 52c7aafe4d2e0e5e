# cmake -DROOT=<source tree> -P CheckLayers.cmake
# Fails when a source file includes a header of a folder above its own. The floors, lowest
# first; folders on one floor do not include each other (the screens talk through the event
# bus). A subfolder belongs to its top folder (core/events is core).
set(floors
  "engine rules"
  "core"
  "net"
  "api"
  "world"
  "registry"
  "review"
  "ui"
  "loading"
  "login lobby table wallet"
  "autoplay"
  "control"
  "app")

set(index 0)
foreach(floor IN LISTS floors)
  separate_arguments(folders UNIX_COMMAND "${floor}")
  foreach(folder IN LISTS folders)
    set(floor_of_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

set(violations "")
foreach(floor IN LISTS floors)
  separate_arguments(folders UNIX_COMMAND "${floor}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
        if(target STREQUAL folder OR NOT DEFINED floor_of_${target})
          continue()
        endif()
        if(floor_of_${target} GREATER_EQUAL floor_of_${folder})
          file(RELATIVE_PATH name "${ROOT}" "${source}")
          string(APPEND violations "  ${name}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "includes that reach a folder on the same floor or above:\n${violations}")
endif()
