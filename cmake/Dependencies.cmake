# Every library comes from a Debian package named in scripts/packages.txt, and is linked as
# PkgConfig::<name>. Asio, CLI11, stb and utfcpp are headers on the default path.

find_package(PkgConfig REQUIRED)

function(grumbleton_require name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

grumbleton_require(fmt fmt)
grumbleton_require(spdlog spdlog)
grumbleton_require(pcre2 libpcre2-8)
grumbleton_require(tinyxml2 tinyxml2)
grumbleton_require(jsoncpp jsoncpp)
grumbleton_require(sdl sdl2 SDL2_image SDL2_mixer libpng)
# The mixer's feature macros are not needed by its header, and would void the precompiled one.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
grumbleton_require(gles glesv2)
grumbleton_require(freetype freetype2)
grumbleton_require(secret libsecret-1)
grumbleton_require(curl libcurl)
grumbleton_require(minizip minizip zlib)
grumbleton_require(zlib zlib)
grumbleton_require(sqlite sqlite3)
grumbleton_require(sodium libsodium)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The bridge to a Java activity is built where a JDK is found. It needs only the JDK's headers.
find_program(JAVAC_PROGRAM javac)
if(JAVAC_PROGRAM)
    file(REAL_PATH ${JAVAC_PROGRAM} javac)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
    find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
endif()
