# What the layers need under emscripten. The library throws its refusals, which emscripten
# does not catch unless told; its code is one module, not a shared object.
add_compile_options(-fexceptions)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# nlohmann_json is headers only, but Debian's package names /usr/include, whose C library
# headers are not emscripten's: its own folder alone is taken, through a package of our own.
set(web_json_package ${PROJECT_BINARY_DIR}/web-json)
file(MAKE_DIRECTORY ${web_json_package}/include)
file(CREATE_LINK /usr/include/nlohmann ${web_json_package}/include/nlohmann SYMBOLIC)
file(WRITE ${web_json_package}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${web_json_package}/include)
endif()
")
set(nlohmann_json_DIR ${web_json_package} CACHE PATH "nlohmann_json for the web build" FORCE)
