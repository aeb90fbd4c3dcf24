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

# The man page, made from --help by help2man with the sections of packaging/kindergarten.h2m, and
# compressed as Debian wants it (gzip -9n: no name or time stamp inside, so builds are the same).
find_program(KG_HELP2MAN help2man)
find_program(KG_GZIP gzip)
if(KG_HELP2MAN AND KG_GZIP AND TARGET kindergarten)
  set(kg_man ${PROJECT_BINARY_DIR}/packaging/kindergarten.6)
  set(kg_h2m ${PROJECT_SOURCE_DIR}/packaging/kindergarten.h2m)
  add_custom_command(OUTPUT ${kg_man}.gz
    COMMAND ${KG_HELP2MAN} --no-info --section=6 --name=${PROJECT_DESCRIPTION}
      --version-string=${PROJECT_VERSION} --include=${kg_h2m} --output=${kg_man}
      $<TARGET_FILE:kindergarten>
    COMMAND ${KG_GZIP} -9nf ${kg_man}
    DEPENDS kindergarten ${kg_h2m} VERBATIM)
  add_custom_target(kg_man ALL DEPENDS ${kg_man}.gz)
  install(FILES ${kg_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

# The copyright file in Debian's machine-readable form and the changelog, compressed like the man
# page, in the documentation folder of every install.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT game)
if(KG_GZIP)
  set(kg_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${kg_changelog} @ONLY)
  add_custom_command(OUTPUT ${kg_changelog}.gz
    COMMAND ${KG_GZIP} -9nkf ${kg_changelog}
    DEPENDS ${kg_changelog} VERBATIM)
  add_custom_target(kg_changelog ALL DEPENDS ${kg_changelog}.gz)
  install(FILES ${kg_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)
endif()

# `cmake --build build/release --target uninstall` removes what the last install from that build
# wrote (each component's), as its manifests list it, and the folders that are left empty by that.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)

# The reference server, for developers: installed only on request (--component refserver).
if(TARGET refserver)
  install(TARGETS refserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT refserver EXCLUDE_FROM_ALL)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/tools/refserver/data/
    DESTINATION ${KG_DATA_DIR}/refserver COMPONENT refserver EXCLUDE_FROM_ALL)
endif()

# The Debian package (cpack -G DEB in the release build): the game component, stripped, with the
# program in /usr/games (moved there by cmake/DebianGames.cmake once it is staged). Depends: the
# libraries that dpkg-shlibdeps finds and the fonts of the parents' screens' sixteen languages,
# with the small WenQuanYi Micro Hei for Chinese, Japanese and Korean. Recommends what the game
# uses only when it is there: libcurl, loaded at run time by the first request (only once a
# server is set), xdg-open for the links of the parents' screens (without it a pressed link says
# that the page could not be opened), and Noto CJK (91 MB), the regional and bold forms
# of those three languages, which fall back on WenQuanYi without it (engine/platform/sdl/
# sdl_font_catalog.h).
set(CPACK_PACKAGE_NAME kindergarten)
set(CPACK_PACKAGE_VENDOR "RodoZor")
set(CPACK_PACKAGE_CONTACT "RodoZor <support@rodozor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch game of a day at kindergarten for young children")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0), libfontconfig1, fonts-comfortaa, fonts-noto-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4 (>= 7.85.0), xdg-utils, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Children of about two to six spend a day at kindergarten with three of six
child characters, in nine short levels played with taps and drags: the bus
ride, the game room, the garden, the kitchen, the bedroom, the playground,
the swimming pool, the music room and the ride home. Finished tasks send
stars to a progress bar; music and happy voices play throughout.

There is no text to read in the game. The settings sit behind a parental
gate, and the game plays without a network connection.")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianGames.cmake)
include(CPack)
