-- Compiles a .lua file of the runtime to LuaJIT bytecode with its debug information (line
-- numbers and the chunk name the runtime loads it under, so errors and tracebacks read as they
-- do from the text). Run as: luajit DumpLua.lua <input.lua> <chunk name> <output>
local input, name, output = ...
local f = assert(io.open(input, "rb"))
local text = f:read("*a")
f:close()
local chunk = assert(loadstring(text, name))
local out = assert(io.open(output, "wb"))
out:write(string.dump(chunk))
out:close()
