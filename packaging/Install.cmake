# Where `cmake --install` puts the application, and the Debian package CPack builds from it.
include(GNUInstallDirs)

# Packaging installs what has been built (cmake --build, then cpack) instead of building every
# test and benchmark first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS vantelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/vantelo.desktop.in ${CMAKE_BINARY_DIR}/${VANTELO_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VANTELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_CURRENT_LIST_DIR}/vantelo.metainfo.xml.in ${CMAKE_BINARY_DIR}/${VANTELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VANTELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# resources/icons/<size>.png are painted by the picture painter, one per size of the icon theme.
file(GLOB VANTELO_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/*.png)
foreach(icon ${VANTELO_ICONS})
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VANTELO_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VANTELO_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR ${VANTELO_AUTHOR})
set(CPACK_PACKAGE_CONTACT "${VANTELO_AUTHOR} <vantelo@brenk-music.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ear trainer for melodic dictation")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantelo plays a random tone row on a General MIDI instrument and the user names every interval and note of it, with a Practice mode that marks each answer at once and a Test mode that scores and graphs the results.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# dpkg-shlibdeps finds the libraries (Qt's GUI library brings the X11 platform plugin); the sound
# font and the fonts the layouts are measured in are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
include(CPack)
