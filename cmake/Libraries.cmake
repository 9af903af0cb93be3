find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer freetype2 glesv2 libwebp stb)
pkg_check_modules(WindowLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Vectors start at zero, like every other value in the game.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
