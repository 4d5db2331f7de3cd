# Turns every TOBREL_* variable that the settings file sets into a constant of "BuildSettings.h":
# TOBREL_DATABASE_KEY becomes settings::DATABASE_KEY.
include("${TOBREL_CONFIG}")
file(STRINGS "${PROJECT_SOURCE_DIR}/config/development.cmake" declarations REGEX "^set\\(TOBREL_")

set(SETTING_CONSTANTS "")
foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "^set\\(TOBREL_([A-Z0-9_]+)")
        set(name ${CMAKE_MATCH_1})
        if(NOT DEFINED TOBREL_${name})
            message(FATAL_ERROR "${TOBREL_CONFIG} does not set TOBREL_${name}")
        endif()
        string(APPEND SETTING_CONSTANTS "inline constexpr std::string_view ${name} = R\"~(${TOBREL_${name}})~\";\n")
    endif()
endforeach()
configure_file(cmake/BuildSettings.h.in "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" @ONLY)
