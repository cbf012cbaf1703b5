# Runs the layer check on the tree of wrong links and includes and holds it
# to refusing each of them, and nothing else.
#   cmake -DCHECK=<check_layers.cmake> -DWRONG=<wrong tree> -P expect_refusals.cmake

set(expected
    "trix_platform : lie Qt6::Core"
    "trix_engine : lie trix_ui_toolkit (ui/toolkit)"
    "trix_ui_print : lie trix_ui_main (ui/main)"
    "engine/with_qt.h : inclut <QString>"
    "ui/graph/sibling.h : inclut \"ui/print/print_sheet.h\""
    "ui/shell/upward.h : inclut \"ui/main/main_window.h\""
    "ui/toolkit/unlinked.h : inclut \"engine/formulas.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WRONG} -DLINKS=${WRONG}/links.cmake -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(status EQUAL 0)
  message(FATAL_ERROR "la vérification des niveaux accepte l'arborescence fautive")
endif()
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "écart non signalé : ${line}")
  endif()
endforeach()
list(LENGTH expected n)
string(FIND "${out}" " ${n} écart(s) à la table des niveaux" at)
if(at EQUAL -1)
  message(FATAL_ERROR "la vérification ne signale pas exactement ${n} écarts")
endif()
