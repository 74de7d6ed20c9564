# Installation as a desktop program, and the Debian package.
include(GNUInstallDirs)

set(VANTRELO_APP_ID io.github.vantrelo.Vantrelo)

install(TARGETS vantrelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The design files' MIME type (application/x-vantrelo, *.vantrelo); the
# desktop entry opens them. Debian's triggers update the MIME database.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VANTRELO_APP_ID}.xml)
install(FILES ${PROJECT_SOURCE_DIR}/assets/vantrelo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VANTRELO_APP_ID}.svg)

set(CPACK_PACKAGE_NAME vantrelo)
set(CPACK_PACKAGE_VENDOR "Vantrelo 开发组")
set(CPACK_PACKAGE_CONTACT "Vantrelo 开发组 <vantrelo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design calculator for spark-gap Tesla coils")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrelo matches the primary and the secondary circuit of a spark-gap Tesla coil to one\n"
    "resonant frequency and estimates the secondary and primary inductance, the top-load\n"
    "capacitance and the primary capacitor bank. The user interface is in Simplified Chinese\n"
    "and in English.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What shlibdeps cannot see: the SVG plugins Qt loads at run time, Qt's own
# Chinese texts (its dialogs, context menus and --help), the fonts with
# Simplified Chinese glyphs, and DejaVu's condensed faces for the English text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-translations-l10n, fonts-arphic-uming, fonts-wqy-microhei, fonts-arphic-ukai, fonts-noto-cjk, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The desktop entry and the AppStream file are checked by the test command.
if(VANTRELO_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry
             COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.desktop)
    set_tests_properties(packaging.desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
  else()
    message(WARNING "desktop-file-validate not found: the desktop entry is not checked")
  endif()
  find_program(UPDATE_MIME_DATABASE update-mime-database)
  if(UPDATE_MIME_DATABASE)
    add_test(NAME packaging.mime_type
             COMMAND ${CMAKE_COMMAND} -DUPDATE_MIME_DATABASE=${UPDATE_MIME_DATABASE}
                     -DMIME_XML=${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.mime.xml
                     -DDESKTOP=${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.desktop
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/mime-check
                     -P ${CMAKE_CURRENT_LIST_DIR}/check_mime_type.cmake)
  else()
    message(WARNING "update-mime-database not found: the MIME type is not checked")
  endif()
  if(APPSTREAMCLI)
    add_test(NAME packaging.metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net
                     ${CMAKE_CURRENT_LIST_DIR}/${VANTRELO_APP_ID}.metainfo.xml)
  else()
    message(WARNING "appstreamcli not found: the AppStream file is not checked")
  endif()
endif()
