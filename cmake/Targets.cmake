# kinetra_library(<name> USES <targets>... [PRIVATE <targets>...])
#
# Makes the static library kinetra_<name> of all C++ files in and below the current folder.
function(kinetra_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(kinetra_${name} STATIC ${sources})
    target_include_directories(kinetra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kinetra_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# kinetra_module(<name> URI <uri> USES <targets>... [PRIVATE <targets>...] [IMPORTS <uris>...])
#
# A library that is a QML module too, holding the folder's components and the files in and below qml/.
# IMPORTS names the modules whose C++ types appear in this module's C++ types.
function(kinetra_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES;PRIVATE;IMPORTS")
    kinetra_library(${name} USES ${arg_USES} Qt6::Qml PRIVATE ${arg_PRIVATE})
    set(target kinetra_${name})

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Qt's type registration includes each header by its bare name.
    file(GLOB_RECURSE headers *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    target_include_directories(${target} PRIVATE ${header_folders})

    # CMake 3.25 does not notice by itself that a new header needs moc.
    if(NOT headers STREQUAL "${${target}_known_headers}")
        set(${target}_known_headers "${headers}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()

    # The scenes hold no logic worth turning into C++, and byte code alone builds several times faster.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MACRO_NAMES KINETRA_COMPONENT)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml
        QML_FILES ${qml_files} DEPENDENCIES QtQuick ${arg_IMPORTS} IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY})
    set_property(GLOBAL APPEND PROPERTY KINETRA_QML_PLUGINS ${target}plugin)
endfunction()

# kinetra_tests(<folder> <targets>...)
#
# Makes one test program of the C++ files in tests/<folder>.
function(kinetra_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${folder}_tests PRIVATE kinetra_test_support ${ARGN})
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()
