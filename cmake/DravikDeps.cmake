# Every third-party library the project links, found once here.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

# Lua modules for the brevin runtime: Debian's Lua 5.1 builds of lua-cjson, LPeg and
# LuaSocket (their pkg-config files name the PUC Lua, not LuaJIT, so the libraries are
# found directly; they take their Lua symbols from LuaJIT at load time), and
# libprotobuf for our own "pb" module.
find_library(LUA_CJSON_LIB NAMES lua5.1-cjson REQUIRED)
find_library(LUA_LPEG_LIB NAMES lua5.1-lpeg REQUIRED)
find_library(LUA_SOCKET_LIB NAMES lua5.1-socket REQUIRED)
find_library(LUA_MIME_LIB NAMES lua5.1-mime REQUIRED)
pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf)
find_program(PROTOC_EXECUTABLE protoc REQUIRED)

# The web client: libcurl's multi interface; textures: libpng over zlib, and JPEG bodies of
# web images through libjpeg-turbo (Debian's libjpeg62-turbo-dev provides libjpeg.pc).
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
find_package(ZLIB REQUIRED)
# The loopback HTTP fixture of the tests (Debian builds it as a library).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The version XML of the hot update: pugixml with its XPath queries.
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
