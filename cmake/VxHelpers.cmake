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
# private settings home, so the suites run in parallel. A source that does not
# exist stops the configuration.
function(vx_add_test_suite name)
  set(sources)
  foreach(src ${ARGN})
    get_filename_component(abs ${src} ABSOLUTE)
    if(NOT EXISTS ${abs})
      message(FATAL_ERROR "${name}: missing test source ${src}")
    endif()
    list(APPEND sources ${abs})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${name}: no test sources")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vx_test_support vx_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 300 ENVIRONMENT "VX_BACKEND=headless")
endfunction()

# vx_add_test_folder(<name> [<shared sources>...])
# The suite of a test folder: every .cpp of the folder (found as the library
# folders find theirs), and the shared helpers of other folders it names.
function(vx_add_test_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  vx_add_test_suite(${name} ${sources} ${ARGN})
endfunction()

# vx_add_version_record(<target> [DESCRIPTION text] [COMPANY text] [PRODUCT text]
#                       [COPYRIGHT text] [SPECIAL_BUILD text] [VERSION a.b.c.d]
#                       [PRODUCT_VERSION a.b.c.d] [INTERNAL_NAME text]
#                       [ORIGINAL_FILENAME text] [COMMENTS text])
# Embeds the module's version record (read back by GetFileVersionInfoA and the
# module-information functions): file and product version (default: the
# project version) and the string values, under the language blocks
# "040704b0" and "040904E4". Texts are UTF-8 and must not hold line breaks.
function(vx_add_version_record target)
  cmake_parse_arguments(VR ""
    "DESCRIPTION;COMPANY;PRODUCT;COPYRIGHT;SPECIAL_BUILD;VERSION;PRODUCT_VERSION;INTERNAL_NAME;ORIGINAL_FILENAME;COMMENTS"
    "" ${ARGN})
  if(NOT VR_VERSION)
    set(VR_VERSION "${PROJECT_VERSION}")
  endif()
  # Four numbers, missing ones 0.
  string(REPLACE "." ";" parts "${VR_VERSION}")
  list(LENGTH parts count)
  while(count LESS 4)
    list(APPEND parts 0)
    list(LENGTH parts count)
  endwhile()
  list(SUBLIST parts 0 4 parts)
  string(JOIN "." VR_VERSION ${parts})
  if(NOT VR_PRODUCT_VERSION)
    set(VR_PRODUCT_VERSION "${VR_VERSION}")
  endif()
  if(NOT VR_COMPANY)
    set(VR_COMPANY "Velmora")
  endif()
  if(NOT VR_PRODUCT)
    set(VR_PRODUCT "VxTool")
  endif()
  if(NOT VR_DESCRIPTION)
    set(VR_DESCRIPTION "${target}")
  endif()
  if(NOT VR_COPYRIGHT)
    string(TIMESTAMP year "%Y" UTC)
    set(VR_COPYRIGHT "Copyright (C) ${year} Velmora")
  endif()
  if(NOT VR_INTERNAL_NAME)
    set(VR_INTERNAL_NAME "${target}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type APP)
  else()
    set(file_type DLL)
  endif()
  if(NOT VR_ORIGINAL_FILENAME)
    set(VR_ORIGINAL_FILENAME "${target}")
  endif()

  set(record "FileVersion=${VR_VERSION}\nProductVersion=${VR_PRODUCT_VERSION}\nFileType=${file_type}\n")
  foreach(block 040704b0 040904E4)
    foreach(pair
        "CompanyName=${VR_COMPANY}" "FileDescription=${VR_DESCRIPTION}" "FileVersion=${VR_VERSION}"
        "InternalName=${VR_INTERNAL_NAME}" "LegalCopyright=${VR_COPYRIGHT}"
        "OriginalFilename=${VR_ORIGINAL_FILENAME}" "ProductName=${VR_PRODUCT}"
        "ProductVersion=${VR_PRODUCT_VERSION}" "SpecialBuild=${VR_SPECIAL_BUILD}" "Comments=${VR_COMMENTS}")
      string(REGEX REPLACE "[\r\n]" " " pair "${pair}")
      string(APPEND record "${block}\\${pair}\n")
    endforeach()
  endforeach()
  # As a C string literal.
  string(REPLACE "\\" "\\\\" literal "${record}")
  string(REPLACE "\"" "\\\"" literal "${literal}")
  string(REPLACE "\n" "\\n\"\n    \"" literal "${literal}")

  set(out ${CMAKE_BINARY_DIR}/version_records/${target}_version_record.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated by vx_add_version_record: the version record of ${target}.
__attribute__((used, section(\".vxversion\")))
static const char vxVersionRecord[] =
    \"<<VX-VERSION-RECORD-1>>\\n\"
    \"${literal}\"
    \"<<VX-VERSION-END>>\";
" @ONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()

# The library's own record, added once the library target exists.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vx_add_version_record vxtool
  DESCRIPTION "VxTool Werkzeugbibliothek für Velmora-Anwendungen"
  INTERNAL_NAME "VxTool250" ORIGINAL_FILENAME "libvxtool.so")
