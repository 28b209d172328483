# The layers of the code as the build's own shape:
#   platform <- shell <- common <- subsystems <- app,
# with Dobrix (maintenance) on the platform alone. The platform's database
# part (platform/db) is a library of its own beneath the rest of the
# platform (the windows, printing, the desktop services): it links Qt Core
# alone, so that no widget reaches it. Each layer is a static
# library of its folder of src/ that links only the layers beneath it. Its
# headers are seen through an include folder of its own, which holds only a
# link to its folder: a library sees its own folder and those of what it
# links, so that an include of a folder above it, or of another subsystem,
# does not compile ("articles/cikkszamform.h: No such file or directory").
#
# An include written relative to the including file ("../articles/x.h") is
# found beside it whatever the include folders say; the layer check
# (tests/retegek/retegek.cmake, which reads every include form) runs before
# any layer compiles and fails the build on it.
#
# POLVEX_LAYER_ROOT: the folder that holds the layers' folders (src/). The
# libraries from outside (Qt, SQLite, ...) are linked where they are defined.

set(POLVEX_SUBSYSTEMS articles partners reference movements stock summaries orders production admin exchange)

# Qt Core's header folder (the one that holds <QString>), for the layer
# check's rule that the database part uses Qt Core alone; empty without Qt.
function(polvex_qtcore_headers out)
  set(found "")
  if(TARGET Qt6::Core)
    get_target_property(dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    foreach(d IN LISTS dirs)
      if(d MATCHES "/QtCore$" AND EXISTS ${d}/QString)
        set(found ${d})
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The layer check as a step of the build, run again whenever a file of the
# layers changes; every layer waits for it.
function(polvex_layer_check script)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${POLVEX_LAYER_ROOT}/*.h ${POLVEX_LAYER_ROOT}/*.cpp ${POLVEX_LAYER_ROOT}/*.c)
  set(stamp ${CMAKE_BINARY_DIR}/layers/check.stamp)
  polvex_qtcore_headers(qtcore)
  set(qt)
  if(qtcore)
    set(qt -DQTCORE=${qtcore})
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${POLVEX_LAYER_ROOT} ${qt} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${script}
    COMMENT "The layers' includes"
    VERBATIM)
  add_custom_target(layers_check DEPENDS ${stamp})
endfunction()

# polvex_layer(<name> [FOLDER <folder>] [LINKS <layers beneath>...] [EXCLUDE <files>...]
#              [EXCLUDE_FOLDERS <subfolders>...])
# The layer <name>: the sources of <folder> (default: <name>; a folder of a
# folder, "platform/db", too) and its subfolders but those of
# EXCLUDE_FOLDERS (a layer of their own), linking the layers beneath it.
function(polvex_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "LINKS;EXCLUDE;EXCLUDE_FOLDERS")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  set(dir ${POLVEX_LAYER_ROOT}/${arg_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  foreach(sub IN LISTS arg_EXCLUDE_FOLDERS)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  set(include_dir ${CMAKE_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${include_dir}/${arg_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${include_dir}/${arg_FOLDER} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  if(TARGET layers_check)
    add_dependencies(${name} layers_check)
  endif()
endfunction()

# Every layer of the program, as the rule above says; a subsystem that has no
# folder under the root is left out (the build's own test of the rule builds
# a small tree of two). APP_EXCLUDE: the files of app/ that are no part of
# its library (the programs' main()).
function(polvex_layers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "APP_EXCLUDE")
  # The platform: its database part beneath the rest, which links it.
  polvex_layer(platform_db FOLDER platform/db)
  polvex_layer(platform LINKS platform_db EXCLUDE_FOLDERS db)
  # PolvexW: the shell (what every window uses of the application shell),
  # the routines every window repeats, one library per subsystem, which uses
  # another only through the program-wide values, the tables and the window
  # list.
  polvex_layer(shell LINKS platform)
  polvex_layer(common LINKS shell)
  set(subsystems)
  foreach(subsystem IN LISTS POLVEX_SUBSYSTEMS)
    if(IS_DIRECTORY ${POLVEX_LAYER_ROOT}/${subsystem})
      polvex_layer(${subsystem} LINKS common)
      list(APPEND subsystems ${subsystem})
    endif()
  endforeach()
  # The main window and its window list open every window of every
  # subsystem, so they stand above them all, beside main().
  polvex_layer(app LINKS ${subsystems} EXCLUDE ${arg_APP_EXCLUDE})
  # Dobrix: its own window on the platform alone.
  polvex_layer(maintenance LINKS platform)
endfunction()
