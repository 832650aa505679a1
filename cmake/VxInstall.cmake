include(CMakePackageConfigHelpers)

# Public headers keep their folder layout below include/vxtool/.
foreach(dir platform frame date edit sheet profile files ident wizard decor listsheet)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vxtool/${dir}
          FILES_MATCHING PATTERN "*.h"
          PATTERN "internal" EXCLUDE)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/vxtool.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vxtool)

install(TARGETS vxhost vxtool EXPORT VxToolTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT VxToolTargets NAMESPACE VxTool::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool)

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VxToolConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VxToolConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VxToolConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VxToolConfig.cmake ${CMAKE_BINARY_DIR}/VxToolConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VxTool)

configure_file(${CMAKE_SOURCE_DIR}/cmake/vxtool.pc.in ${CMAKE_BINARY_DIR}/vxtool.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/vxtool.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
