# Turns the runtime's .lua files (or their bytecode, ".bc") into one C++ source: each file
# becomes a NUL-terminated byte array brevin::embedded::<name> (unsigned char) (the file name without its
# suffix) and its length brevin::embedded::<name>_size (bytecode holds zero bytes).
# Run as: cmake -DOUT=<file.cpp> -DINPUTS=<a.lua;b.lua> -P EmbedLua.cmake
set(body "// Generated from the .lua files of src/brevin at build time; edit those.\n")
string(APPEND body "#include <cstddef>\nnamespace brevin::embedded {\n")
foreach(input IN LISTS INPUTS)
  get_filename_component(name ${input} NAME_WE)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
         bytes "${bytes}")
  string(APPEND body "extern const unsigned char ${name}[];\nconst unsigned char ${name}[] = {\n${bytes}0x00};\n")
  string(APPEND body "extern const std::size_t ${name}_size;\nconst std::size_t ${name}_size = ${size};\n")
endforeach()
string(APPEND body "}  // namespace brevin::embedded\n")
# Rewritten only when the text changes, so a rebuild does not recompile it.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${body}")
  file(WRITE ${OUT} "${body}")
endif()
