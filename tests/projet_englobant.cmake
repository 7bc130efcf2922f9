# Configures the project as a part of a larger CMake build (add_subdirectory), the way another
# project would take it in: every path must be the project's own, not the top build's.
#   cmake -DSOURCE=<project> -DTRAVAIL=<scratch folder> -DGENERATEUR=<generator> -P projet_englobant.cmake
file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL}/englobant)
file(WRITE ${TRAVAIL}/englobant/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(englobant LANGUAGES C CXX)
add_subdirectory(\"${SOURCE}\" tavrel)
if(NOT TARGET tavrel_core)
  message(FATAL_ERROR \"tavrel_core is missing\")
endif()
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${TRAVAIL}/englobant -B ${TRAVAIL}/construction -G ${GENERATEUR}
                RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the project does not configure inside another one:\n${sortie}\n${erreurs}")
endif()
