# Run as: cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_DIR=... -DLIBDIR=...
#               -DCXX=... -DGENERATOR=... -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(RUN_OUTPUT "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

# 1. Install the library's component only (no demo, no tools).
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component VxTool)
foreach(required include/vxtool/vxtool.h include/vxtool/platform/core/CString.h
                 ${LIBDIR}/pkgconfig/vxtool.pc ${LIBDIR}/cmake/VxTool/VxToolConfig.cmake)
  if(NOT EXISTS ${prefix}/${required})
    message(FATAL_ERROR "not installed: ${required}")
  endif()
endforeach()

# 2. A plain compiler command line with the flags pkg-config gives.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run("pkg-config" ${PKG_CONFIG} --cflags --libs vxtool)
string(STRIP "${RUN_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run("compiling with pkg-config flags" ${CXX} ${CONSUMER_DIR}/consumer.cpp ${flags} -o ${WORK_DIR}/consumer_pc)
run("running the pkg-config program" ${WORK_DIR}/consumer_pc)
if(NOT RUN_OUTPUT MATCHES "VxTool ok")
  message(FATAL_ERROR "unexpected output: ${RUN_OUTPUT}")
endif()

# 3. A CMake project with find_package(VxTool).
run("configuring with find_package" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/cmake-build
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run("building with find_package" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-build)
run("running the find_package program" ${WORK_DIR}/cmake-build/consumer)
if(NOT RUN_OUTPUT MATCHES "VxTool ok")
  message(FATAL_ERROR "unexpected output: ${RUN_OUTPUT}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
