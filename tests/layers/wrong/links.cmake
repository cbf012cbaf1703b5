# The wrong tree's targets and links, as the configuration writes them for
# the program's tree.
set(layer_targets trix_platform trix_engine trix_ui_toolkit trix_ui_shell trix_ui_common
                  trix_ui_main trix_ui_graph trix_ui_print)
set(folder_of_trix_platform platform)
set(folder_of_trix_engine engine)
set(folder_of_trix_ui_toolkit ui/toolkit)
set(folder_of_trix_ui_shell ui/shell)
set(folder_of_trix_ui_common ui/common)
set(folder_of_trix_ui_main ui/main)
set(folder_of_trix_ui_graph ui/graph)
set(folder_of_trix_ui_print ui/print)
# Qt in plain C++.
set(links_of_trix_platform Qt6::Core)
# Runs back up.
set(links_of_trix_engine trix_platform trix_ui_toolkit)
set(links_of_trix_ui_toolkit Qt6::Widgets)
set(links_of_trix_ui_shell trix_ui_toolkit trix_platform)
set(links_of_trix_ui_common trix_ui_shell trix_engine)
set(links_of_trix_ui_main trix_ui_common)
set(links_of_trix_ui_graph trix_ui_common)
# Reaches a sibling window.
set(links_of_trix_ui_print trix_ui_common trix_ui_main)
