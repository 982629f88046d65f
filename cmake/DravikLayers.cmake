# Include roots by library: each library's public include folder in the build
# tree holds one link per area (source folder) the library owns, named after
# the area, so a library sees its own headers and, through
# target_link_libraries, those of the libraries below it, and nothing else: an
# include that runs up or sideways fails to compile.
#
#   dravik_include_root(<target> <PUBLIC|PRIVATE> <base folder> <area>...)
#
# links <build>/include/<target>/<area> to <base folder>/<area>. An area folder
# that does not exist yet gets its link all the same (the glob picks up its
# first file and the link then leads there).
function(dravik_include_root target scope base)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(area IN LISTS ARGN)
    if(NOT IS_SYMLINK ${root}/${area})
      file(CREATE_LINK ${base}/${area} ${root}/${area} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# A library over whole source folders of src/ (every file below them, so new
# files build with no CMake edit); an empty folder gives an empty library.
function(dravik_area_library target)
  cmake_parse_arguments(A "" "" "AREAS;LIBS" ${ARGN})
  set(dirs)
  foreach(area IN LISTS A_AREAS)
    list(APPEND dirs ${PROJECT_SOURCE_DIR}/src/${area})
  endforeach()
  dravik_glob_sources(srcs ${dirs})
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/src/dravik_empty.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  dravik_include_root(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${A_AREAS})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  dravik_warnings(${target})
endfunction()
