# Installation and the Debian package: the two programs, their data files and what makes vix a
# desktop application (entry, icons, manual pages, AppStream data), then the tests of the result.
#
# The layout is fixed: the program finds its data files in ../share/vix from its own directory
# (platform/program_paths.cpp), so bin/ and share/ are not configurable here.

set(VIX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

if(TARGET vix)
  install(TARGETS vix RUNTIME DESTINATION bin)
  install(FILES resources/data/vix_help.txt resources/data/vix_doc.txt DESTINATION share/vix)
  install(FILES ${VIX_PACKAGING_DIR}/vix.1 DESTINATION share/man/man1)
  install(FILES ${VIX_PACKAGING_DIR}/vix.desktop DESTINATION share/applications)
  install(FILES ${VIX_PACKAGING_DIR}/cz.vix.Vix.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${VIX_PACKAGING_DIR}/icons/vix.svg DESTINATION share/icons/hicolor/scalable/apps)
  install(DIRECTORY ${VIX_PACKAGING_DIR}/icons/hicolor/ DESTINATION share/icons/hicolor)

  # A build tree keeps the icon beside the binary, as it keeps the help files: the association
  # command points a desktop entry at it when the program is not installed.
  add_custom_command(TARGET vix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VIX_PACKAGING_DIR}/icons/vix.svg
            $<TARGET_FILE_DIR:vix>)

  # The association command writes the entry the package installs; the program carries its text.
  file(READ ${VIX_PACKAGING_DIR}/vix.desktop VIX_DESKTOP_ENTRY)
  configure_file(frontends/qt/installed_desktop_entry.cpp.in
                 ${CMAKE_BINARY_DIR}/generated/installed_desktop_entry.cpp @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VIX_PACKAGING_DIR}/vix.desktop)
  target_sources(vixqt PRIVATE ${CMAKE_BINARY_DIR}/generated/installed_desktop_entry.cpp)
endif()
if(TARGET autodisc)
  install(TARGETS autodisc RUNTIME DESTINATION bin)
  install(FILES ${VIX_PACKAGING_DIR}/autodisc.1 DESTINATION share/man/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vix)
set(CPACK_PACKAGE_CONTACT
    "vix maintainers <maintainers@users.noreply.c-seed-0a6a344f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "editor for the HTML source of web pages, with a Czech user interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Vix edits HTML source in a fixed-pitch grid with tags, strings, numbers and comments in
colour, up to four documents at a time. Markup is inserted from menus, toolbars, shortcuts
and parameter dialogs; F12 saves a page and shows it in a browser. The package also holds
autodisc, which starts the program a CD names in its AUTORUN.INF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The shared libraries come from dpkg-shlibdeps; the rest is what Qt and the program load or
# start at run time: the display plugins, the grid's font, Qt's Czech dialogs, xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, qt6-translations-l10n, xdg-utils")
# autodisc plays audio discs with the first of these it finds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kscd | vlc | mpv")
include(CPack)

if(TARGET vix)
  add_test(NAME packaging.desktop_entry
    COMMAND desktop-file-validate ${VIX_PACKAGING_DIR}/vix.desktop)
  add_test(NAME packaging.metainfo
    COMMAND appstreamcli validate --no-net ${VIX_PACKAGING_DIR}/cz.vix.Vix.metainfo.xml)
  add_test(NAME packaging.install_tree
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/install_tree.sh ${CMAKE_BINARY_DIR})
  add_test(NAME packaging.deb
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/deb_contents.sh ${CMAKE_BINARY_DIR})
  # Both install the whole tree; one at a time keeps them from racing over the build's
  # install manifest.
  set_tests_properties(packaging.install_tree packaging.deb PROPERTIES RESOURCE_LOCK install)
endif()
