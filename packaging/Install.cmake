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

# Debian's documentation: the copyright file (the licence agreement that the License window shows,
# in the machine-readable format), the changelog and the manual page, compressed as Debian wants
# (gzip -9 without a time stamp).
set(VANTELO_CONTACT "vantelo@brenk-music.example")
file(READ ${CMAKE_SOURCE_DIR}/windows/license-agreement.txt VANTELO_LICENSE_TEXT)
string(STRIP "${VANTELO_LICENSE_TEXT}" VANTELO_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" VANTELO_LICENSE_TEXT "${VANTELO_LICENSE_TEXT}")
string(REPLACE "\n" "\n " VANTELO_LICENSE_TEXT " ${VANTELO_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/windows/license-agreement.txt)
set(VANTELO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${VANTELO_EXECUTABLE})
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${VANTELO_DOC_DIR})

foreach(doc changelog ${VANTELO_EXECUTABLE}.1)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
    COMMAND sh -c "gzip -9nc '${CMAKE_CURRENT_LIST_DIR}/${doc}' > '${CMAKE_BINARY_DIR}/${doc}.gz'"
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${doc} VERBATIM)
endforeach()
add_custom_target(vantelo_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/${VANTELO_EXECUTABLE}.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${VANTELO_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/${VANTELO_EXECUTABLE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# A stripped executable also loses the compiler's notes (.comment, .note), as Debian's own
# packaging tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${VANTELO_EXECUTABLE}\")
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VANTELO_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR ${VANTELO_AUTHOR})
set(CPACK_PACKAGE_CONTACT "${VANTELO_AUTHOR} <${VANTELO_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ear trainer for melodic dictation")
# Wrapped for the package's extended description, whose lines Debian keeps under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Vantelo plays a random tone row on a General MIDI instrument and the user
names every interval and note of it, with a Practice mode that marks each
answer at once and a Test mode that scores and graphs the results.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# dpkg-shlibdeps finds the libraries (Qt's GUI library brings the X11 platform plugin); the sound
# font, the fonts the layouts are measured in and Qt's SQLite driver (a plug-in, loaded by name) are
# not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm, fonts-dejavu-core, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
include(CPack)
