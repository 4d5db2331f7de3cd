# Checks that includes point the way the targets link. The linker alone would miss a header-only dependency.
# Run as: cmake -DROOT=<repository> -P Layers.cmake

# forbid(DIRECTORY PATTERN): no source below DIRECTORY includes a header that matches PATTERN.
function(forbid directory pattern)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${directory}/*.h" "${ROOT}/${directory}/*.cpp")
    if(NOT sources)
        message(SEND_ERROR "${directory} has no sources")
    endif()
    foreach(source IN LISTS sources)
        file(STRINGS "${ROOT}/${source}" includes REGEX "^#include [\"<](${pattern})")
        if(includes)
            message(SEND_ERROR "${source} may not have: ${includes}")
        endif()
    endforeach()
endfunction()

forbid(engine "Classes/|platform/|protocol/|server/|tools/")
forbid(protocol "Classes/|platform/|server/|tools/")
forbid(platform/services "Classes/|platform/(desktop|jni)/|server/|tools/")
forbid(server "Classes/|platform/|tools/")
forbid(Classes "platform/(desktop|jni)/|server/|tools/|SDL|curl/|jni\\.h")
forbid(Classes/Model/Data "Classes/View/")
forbid(Classes/Core/Utils/XmlTables "Classes/View/")
