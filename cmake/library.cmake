# The library others build on: the layers under the front ends, neither terminal, command line
# nor cairo, as one archive and one shared object made of the layers' own objects, so that a
# source added to a layer's list is in both. The program keeps linking the layers' archives.
set(library_layers
    quelvandor_i18n quelvandor_calendar quelvandor_time quelvandor_reports quelvandor_formats)

# The headers of every layer, installed as include/quelvandor/LAYER/NAME.hpp: they include
# each other as "LAYER/NAME.hpp", and a program includes them as <quelvandor/LAYER/NAME.hpp>.
add_library(quelvandor_headers INTERFACE)
set_target_properties(quelvandor_headers PROPERTIES EXPORT_NAME headers)
target_compile_features(quelvandor_headers INTERFACE cxx_std_20)
target_include_directories(quelvandor_headers INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/quelvandor>)
# The JSON layer's headers are nlohmann_json's too.
find_package(nlohmann_json CONFIG REQUIRED)
target_link_libraries(quelvandor_headers INTERFACE nlohmann_json::nlohmann_json)
foreach(layer ${library_layers})
    get_target_property(layer_headers ${layer} HEADER_SET)
    get_target_property(layer_folder ${layer} SOURCE_DIR)
    set(layer_header_paths)
    foreach(header ${layer_headers})
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${layer_folder})
        list(APPEND layer_header_paths ${header})
    endforeach()
    target_sources(quelvandor_headers INTERFACE
        FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${layer_header_paths})
endforeach()

# Both named libquelvandor; the shared one is versioned as the project, its soname by the major
# version.
add_library(quelvandor_library SHARED)
add_library(quelvandor_static STATIC)
foreach(library quelvandor_library quelvandor_static)
    foreach(layer ${library_layers})
        target_sources(${library} PRIVATE $<TARGET_OBJECTS:${layer}>)
    endforeach()
    target_link_libraries(${library} PUBLIC quelvandor_headers)
endforeach()
set_target_properties(quelvandor_library PROPERTIES
    OUTPUT_NAME quelvandor EXPORT_NAME quelvandor
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(quelvandor_static PROPERTIES
    OUTPUT_NAME quelvandor EXPORT_NAME quelvandor_static)

install(TARGETS quelvandor_library quelvandor_static quelvandor_headers
    EXPORT QuelvandorTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quelvandor COMPONENT development)
# find_package(Quelvandor) gives Quelvandor::quelvandor (shared), Quelvandor::quelvandor_static
# and Quelvandor::headers.
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quelvandor)
install(EXPORT QuelvandorTargets NAMESPACE Quelvandor:: DESTINATION ${package_folder}
    COMPONENT development)
configure_package_config_file(cmake/QuelvandorConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QuelvandorConfig.cmake INSTALL_DESTINATION ${package_folder})
# Before 1.0 a minor version may change what a program built against the last one needs.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuelvandorConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuelvandorConfig.cmake
    ${PROJECT_BINARY_DIR}/QuelvandorConfigVersion.cmake
    DESTINATION ${package_folder} COMPONENT development)
