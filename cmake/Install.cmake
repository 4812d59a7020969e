# Installing the game like a desktop game: the program, its content in the data folder (the
# program finds it from where it is installed), a launcher and its icon; CPack makes a Debian
# package of the same.
install(TARGETS sunnyvilla RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sunnyvilla/content)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sunnyvilla.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sunnyvilla.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sunnyvilla)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Sunnyvilla")
set(CPACK_PACKAGE_CONTACT "Sunnyvilla maintainers <maintainers@sunnyvilla.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-and-click room-escape game in a sunny villa by the sea")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries from what the program links; those it loads when first needed (sound,
# screenshots, speech), which no scan of the program finds, and the fonts it draws with, by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libespeak-ng1, fonts-noto-cjk, fonts-noto-color-emoji")
include(CPack)
