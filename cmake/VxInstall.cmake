include(CMakePackageConfigHelpers)

# Everything an outside program needs to build against the library is the
# component "VxTool", so it can be installed without the demo and the tools
# (cmake --install <build> --component VxTool).
set(VX_INSTALL_COMPONENT VxTool)

# Public headers keep their folder layout below include/vxtool/.
foreach(dir platform frame date edit sheet profile files ident wizard decor listsheet)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vxtool/${dir}
          COMPONENT ${VX_INSTALL_COMPONENT}
          FILES_MATCHING PATTERN "*.h"
          PATTERN "internal" EXCLUDE)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/vxtool.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vxtool
        COMPONENT ${VX_INSTALL_COMPONENT})

# Both <vxtool/vxtool.h> and "platform/core/CString.h" resolve for users of
# the installed package, as they do with the pkg-config flags.
target_include_directories(vxhost INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS vxhost vxtool EXPORT VxToolTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${VX_INSTALL_COMPONENT}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${VX_INSTALL_COMPONENT}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${VX_INSTALL_COMPONENT})
install(EXPORT VxToolTargets NAMESPACE VxTool::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool
        COMPONENT ${VX_INSTALL_COMPONENT})

# The sibling libraries are loaded (or linked) by the library at run time and
# belong beside it.
foreach(sibling VxBasics250 VxUISettingsN250)
  if(TARGET ${sibling})
    install(TARGETS ${sibling}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${VX_INSTALL_COMPONENT}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${VX_INSTALL_COMPONENT})
  endif()
endforeach()

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VxToolConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VxToolConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VxToolConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VxToolConfig.cmake ${CMAKE_BINARY_DIR}/VxToolConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool
        COMPONENT ${VX_INSTALL_COMPONENT})

# The pkg-config file finds its prefix from where it lies, so the tree may be
# installed under any prefix (cmake --install --prefix) and still be found.
file(RELATIVE_PATH VX_PC_TO_PREFIX
     /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" VX_PC_TO_PREFIX "${VX_PC_TO_PREFIX}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/vxtool.pc.in ${CMAKE_BINARY_DIR}/vxtool.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/vxtool.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT ${VX_INSTALL_COMPONENT})
