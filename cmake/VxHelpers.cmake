# Helpers shared by the folder lists.

# vx_add_resources(<target> <symbol> <manifest>...)
# Compiles resource manifests (strings, bitmaps, menus) into a C++ table and adds
# it to <target> (through an object library, so any folder may call this). The generated function `const VxResourceTable& <symbol>()` hands
# the table to the resource chain.
function(vx_add_resources target symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  set(manifests)
  foreach(m ${ARGN})
    get_filename_component(abs ${m} ABSOLUTE)
    list(APPEND manifests ${abs})
  endforeach()
  # Every file a manifest names is a dependency as well.
  set(deps ${manifests})
  foreach(m ${manifests})
    get_filename_component(mdir ${m} DIRECTORY)
    file(STRINGS ${m} lines REGEX "^[A-Z]+[ \t]+[^ \t]+[ \t]+@")
    foreach(l ${lines})
      string(REGEX REPLACE "^[A-Z]+[ \t]+[^ \t]+[ \t]+@([^ \t]+).*$" "\\1" f "${l}")
      list(APPEND deps ${mdir}/${f})
    endforeach()
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND vxrc ${symbol} ${out} ${manifests}
    DEPENDS vxrc ${deps}
    COMMENT "Compiling resources ${symbol}")
  add_library(${symbol}_objects OBJECT ${out})
  target_include_directories(${symbol}_objects PRIVATE ${CMAKE_SOURCE_DIR})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${symbol}_objects>)
endfunction()

# vx_add_test_suite(<name> <sources>...)
# One GoogleTest program; each test runs as its own process under CTest with a
# private settings home, so the suites run in parallel.
function(vx_add_test_suite name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vx_test_support vx_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 300 ENVIRONMENT "VX_BACKEND=headless")
endfunction()
