# `cmake --install`: both programs in bin/, the data in share/torqueworks/ (where
# the programs look first: beside their own folder), the desktop entry, the icon
# and the AppStream metadata. `cpack -G DEB` packs the same tree for /usr.
install(TARGETS torqueworks-sim RUNTIME DESTINATION bin)
if(TARGET torqueworks)
  install(TARGETS torqueworks RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/torqueworks
  PATTERN README.md EXCLUDE)
set(app_id org.torqueworks.Torqueworks)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${app_id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${app_id}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${app_id}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_PACKAGE_NAME torqueworks)
set(CPACK_PACKAGE_VENDOR "Torqueworks")
set(CPACK_PACKAGE_CONTACT "Torqueworks developers <developers@torqueworks.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle car-factory game")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries from what the programs link (dpkg-shlibdeps); the fonts by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
