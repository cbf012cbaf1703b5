# Holds the layers in place. The table below is their order: each folder
# and the folders it stands on directly, bottom to top. The build's links
# must run down that order; every #include "…" must name a file of its own
# folder or of a folder its target links (directly or through the targets
# it links); the folders of plain C++ neither include nor link Qt.
#   cmake -DROOT=<source tree> -DLINKS=<links file> -P check_layers.cmake
# The links file, written by the configuration (tests/CMakeLists.txt), gives
# for each target of the program's folders its folder and its links:
#   set(layer_targets <target>…)  set(folder_of_<target> <folder>)
#   set(links_of_<target> <target or library>…)
# Lists each wrong link and include and ends with an error.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LINKS)
  message(FATAL_ERROR "check_layers.cmake : donnez -DROOT=<arborescence> -DLINKS=<fichier des liens>")
endif()

# The three windows (ui/main, ui/graph, ui/print) are side by side: none
# stands on another.
set(layers
    "platform:"
    "platform/cups:platform"
    "engine:platform"
    "cli:engine"
    "ui/toolkit:engine"
    "ui/shell:ui/toolkit"
    "ui/common:ui/shell"
    "ui/main:ui/common"
    "ui/graph:ui/common"
    "ui/print:ui/common,platform/cups"
    "app/first_paint:"
    "app:app/first_paint,ui/main,ui/graph,ui/print"
    # The screenshot tool stands beside the program, on the windows.
    "tools/shots:ui/main,ui/graph,ui/print")
set(plain_cpp platform platform/cups engine cli)

set(folders)
foreach(entry IN LISTS layers)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(APPEND folders ${folder})
  set(on_${folder})
  list(LENGTH parts n)
  if(n GREATER 1)
    list(GET parts 1 on)
    string(REPLACE "," ";" on_${folder} "${on}")
  endif()
endforeach()

# below_<folder>: every folder under it in the order (the table runs bottom
# to top, so the folders it stands on are complete before it).
foreach(folder IN LISTS folders)
  set(below_${folder})
  foreach(on IN LISTS on_${folder})
    list(APPEND below_${folder} ${on} ${below_${on}})
  endforeach()
  list(REMOVE_DUPLICATES below_${folder})
endforeach()

set(faults 0)
macro(fault text)
  message("${text}")
  math(EXPR faults "${faults} + 1")
endmacro()

# The links: each runs down the order; none from plain C++ reaches Qt.
include(${LINKS})
foreach(target IN LISTS layer_targets)
  set(folder ${folder_of_${target}})
  if(NOT folder IN_LIST folders)
    fault("${target} : le dossier ${folder} n'est pas dans la table des niveaux")
    continue()
  endif()
  foreach(link IN LISTS links_of_${target})
    if(link IN_LIST layer_targets)
      set(there ${folder_of_${link}})
      if(NOT there STREQUAL folder AND NOT there IN_LIST below_${folder})
        list(JOIN below_${folder} ", " below)
        if(below STREQUAL "")
          set(below "rien")
        endif()
        fault("${target} : lie ${link} (${there}) ; ${folder} ne s'appuie que sur ${below}")
      endif()
    elseif(folder IN_LIST plain_cpp AND link MATCHES "^Qt[0-9]*::")
      fault("${target} : lie ${link} ; ${folder} est du C++ sans Qt")
    endif()
  endforeach()
endforeach()

# linked_<folder>: the folders whose files a folder's targets may include,
# through their links and the links of what they link.
foreach(folder IN LISTS folders)
  set(linked_${folder})
endforeach()
foreach(target IN LISTS layer_targets)
  set(folder ${folder_of_${target}})
  set(todo ${links_of_${target}})
  set(seen)
  while(todo)
    list(POP_FRONT todo link)
    if(NOT link IN_LIST layer_targets OR link IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${link})
    list(APPEND linked_${folder} ${folder_of_${link}})
    list(APPEND todo ${links_of_${link}})
  endwhile()
endforeach()

set(globs)
foreach(top platform engine cli ui app tools)
  list(APPEND globs ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
endforeach()
file(GLOB_RECURSE files RELATIVE ${ROOT} ${globs})
list(SORT files)

foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT folder IN_LIST folders)
    fault("${file} : le dossier ${folder} n'est pas dans la table des niveaux")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included ${CMAKE_MATCH_1})
      get_filename_component(there ${included} DIRECTORY)
      # "x.moc" and the like: a file of the folder itself.
      if(there STREQUAL "" OR there STREQUAL folder OR there IN_LIST linked_${folder})
        continue()
      endif()
      set(linked ${linked_${folder}})
      list(REMOVE_DUPLICATES linked)
      list(JOIN linked ", " linked)
      if(linked STREQUAL "")
        set(linked "aucun dossier du programme")
      else()
        set(linked "que ${linked}")
      endif()
      fault("${file} : inclut \"${included}\" ; ${folder} ne lie ${linked}")
    elseif(folder IN_LIST plain_cpp AND line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
      fault("${file} : inclut <${CMAKE_MATCH_1}> ; ${folder} est du C++ sans Qt")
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
message("${count} fichiers, liens et inclusions conformes aux niveaux")
