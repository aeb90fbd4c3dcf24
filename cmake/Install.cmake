# Installing and packaging: `cmake --install build/release --prefix DIR` lays the game out as a
# desktop program (bin/, share/kindergarten/, the menu entry, icons, metainfo, man page), and
# `cpack -G DEB` in the release build makes a Debian package of it. The reference server is the
# separate component "refserver"; the default package leaves it out.
include(GNUInstallDirs)

set(KG_APP_ID "com.rodozor.kindergarten")
set(KG_DATA_DIR "${CMAKE_INSTALL_DATADIR}/kindergarten")

if(TARGET kindergarten)
  install(TARGETS kindergarten RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${KG_DATA_DIR} COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KG_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${KG_APP_ID}.metainfo.xml
  ${PROJECT_BINARY_DIR}/packaging/${KG_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KG_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD_PARTY.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)

# The icon: the SVG as drawn, and PNGs rendered from it at build time at the usual sizes.
set(kg_icon_svg ${PROJECT_SOURCE_DIR}/resources/Icon/kindergarten.svg)
install(FILES ${kg_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KG_APP_ID}.svg COMPONENT game)
find_program(KG_RSVG_CONVERT rsvg-convert)
if(KG_RSVG_CONVERT)
  set(kg_icon_pngs "")
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${PROJECT_BINARY_DIR}/packaging/icons/${size}/${KG_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}
      COMMAND ${KG_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${kg_icon_svg}
      DEPENDS ${kg_icon_svg} VERBATIM)
    list(APPEND kg_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      COMPONENT game)
  endforeach()
  add_custom_target(kg_icons ALL DEPENDS ${kg_icon_pngs})
else()
  message(STATUS "rsvg-convert not found: only the SVG icon is installed")
endif()

# The man page, made from --help by help2man when it is there.
find_program(KG_HELP2MAN help2man)
if(KG_HELP2MAN AND TARGET kindergarten)
  set(kg_man ${PROJECT_BINARY_DIR}/packaging/kindergarten.6)
  add_custom_command(OUTPUT ${kg_man}
    COMMAND ${KG_HELP2MAN} --no-info --section=6 --name=${PROJECT_DESCRIPTION}
      --version-string=${PROJECT_VERSION} --output=${kg_man} $<TARGET_FILE:kindergarten>
    DEPENDS kindergarten VERBATIM)
  add_custom_target(kg_man ALL DEPENDS ${kg_man})
  install(FILES ${kg_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

# The reference server, for developers: installed only on request (--component refserver).
if(TARGET refserver)
  install(TARGETS refserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT refserver EXCLUDE_FROM_ALL)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/tools/refserver/data/
    DESTINATION ${KG_DATA_DIR}/refserver COMPONENT refserver EXCLUDE_FROM_ALL)
endif()

# The Debian package (cpack -G DEB in the release build): the game component, with the
# libraries' packages found by dpkg-shlibdeps, libcurl (opened at run time, so dpkg-shlibdeps
# cannot see it) and the fonts the text module asks for.
set(CPACK_PACKAGE_NAME kindergarten)
set(CPACK_PACKAGE_VENDOR "RodoZor")
set(CPACK_PACKAGE_CONTACT "RodoZor <support@rodozor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85.0), libsdl2-image-2.0-0 (>= 2.6.0), fonts-noto-core, fonts-noto-cjk, fonts-comfortaa")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A day at kindergarten for young children\n A touch game for children of about two to six, in nine short levels, with six\n child characters, music, voices and a progress bar of stars.")
include(CPack)
