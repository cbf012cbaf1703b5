# Holds the layers in place: every #include "…" of the program's folders
# must name a file of its own folder or of a folder below it, as the table
# says; the folders of plain C++ include no Qt header.
#   cmake -DROOT=<source tree> -P check_layers.cmake
# Lists each wrong include and ends with an error.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake : donnez -DROOT=<arborescence>")
endif()

# Each folder and the folders below it that it may include, bottom to top.
# The three windows (ui/main, ui/graph, ui/print) are side by side: none
# includes another.
set(layers
    "platform:"
    "platform/cups:platform"
    "engine:platform"
    "cli:engine,platform"
    "ui/toolkit:engine,platform"
    "ui/shell:ui/toolkit,engine,platform"
    "ui/common:ui/shell,ui/toolkit,engine,platform"
    "ui/main:ui/common,ui/shell,ui/toolkit,engine,platform"
    "ui/graph:ui/common,ui/shell,ui/toolkit,engine,platform"
    "ui/print:ui/common,ui/shell,ui/toolkit,engine,platform"
    "app/first_paint:"
    "app:app/first_paint,ui/main,ui/graph,ui/print,ui/common,ui/shell,ui/toolkit,engine,platform"
    # The screenshot tool stands beside the program, on the windows.
    "tools/shots:ui/main,ui/graph,ui/print,ui/common,ui/shell,ui/toolkit,engine,platform")
set(plain_cpp platform platform/cups engine cli)

set(folders)
foreach(entry IN LISTS layers)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(APPEND folders ${folder})
  list(LENGTH parts n)
  set(allowed_${folder})
  if(n GREATER 1)
    list(GET parts 1 below)
    string(REPLACE "," ";" allowed_${folder} "${below}")
  endif()
endforeach()

set(globs)
foreach(top platform engine cli ui app tools)
  list(APPEND globs ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
endforeach()
file(GLOB_RECURSE files RELATIVE ${ROOT} ${globs})
list(SORT files)

set(faults 0)
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT folder IN_LIST folders)
    message("${file} : le dossier ${folder} n'est pas dans la table des niveaux")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included ${CMAKE_MATCH_1})
      get_filename_component(there ${included} DIRECTORY)
      # "x.moc" and the like: a file of the folder itself.
      if(there STREQUAL "" OR there STREQUAL folder OR there IN_LIST allowed_${folder})
        continue()
      endif()
      list(JOIN allowed_${folder} ", " below)
      if(below STREQUAL "")
        set(below "rien")
      endif()
      message("${file} : inclut \"${included}\" ; ${folder} n'inclut que lui-même et ${below}")
      math(EXPR faults "${faults} + 1")
    elseif(folder IN_LIST plain_cpp AND line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
      message("${file} : inclut <${CMAKE_MATCH_1}> ; ${folder} est du C++ sans Qt")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "check_layers.cmake : aucun fichier source sous ${ROOT}")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} écart(s) à la table des niveaux")
endif()
message("${count} fichiers, inclusions conformes aux niveaux")
