# What a player's or a packager's build installs, with GNUInstallDirs (a packager may set
# CMAKE_INSTALL_BINDIR=games): the game, its desktop entry and metainfo, its icon in the
# hicolor theme, a man page made from --help, and the licences.
#   cmake -B build && cmake --build build && cmake --install build --prefix /usr

# A plain configure builds what players play; the presets choose their own type.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_INSTALL_DOCDIR share/doc/crate-duel CACHE PATH "Documentation and licences")
include(GNUInstallDirs)
set(CRATE_DUEL_APP_ID org.crateduel.CrateDuel)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

target_compile_definitions(crate-duel PRIVATE CRATE_DUEL_VERSION="${PROJECT_VERSION}")
install(TARGETS crate-duel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PACKAGING_DIR}/${CRATE_DUEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${CRATE_DUEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon, drawn from the game's art by the game's own code at every size.
set(CRATE_DUEL_ICON_SIZES 16 32 48 64 128 256 512)
add_executable(crate-duel-icons ${PACKAGING_DIR}/make_icons.cpp)
crate_duel_sees(crate-duel-icons SEES content sdl)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(ICON_FILES "")
foreach(size ${CRATE_DUEL_ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/apps/${CRATE_DUEL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND crate-duel-icons ${ICON_DIR} ${CRATE_DUEL_APP_ID} ${CRATE_DUEL_ICON_SIZES}
  DEPENDS crate-duel-icons
  COMMENT "Drawing the icons")
add_custom_target(crate-duel-icon-theme ALL DEPENDS ${ICON_FILES})
install(DIRECTORY ${ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The man page: help2man reads the game's --help and --version. The tests check it, so a test
# build needs help2man; a player's build without it installs no man page.
if(CRATE_DUEL_TESTS)
  find_program(HELP2MAN help2man REQUIRED)
else()
  find_program(HELP2MAN help2man)
endif()
if(HELP2MAN)
  set(MAN_PAGE ${CMAKE_BINARY_DIR}/man/crate-duel.6)
  add_custom_command(OUTPUT ${MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HELP2MAN} --no-info --section=6 --name="a 2D arcade fighting game for two"
            --output=${MAN_PAGE} $<TARGET_FILE:crate-duel>
    DEPENDS crate-duel
    COMMENT "Writing the man page")
  add_custom_target(crate-duel-man-page ALL DEPENDS ${MAN_PAGE})
  install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: the install has no man page")
endif()

if(CRATE_DUEL_TESTS)
  enable_testing()
  add_test(NAME install
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${CRATE_DUEL_APP_ID}
            -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
            -DMANDIR=${CMAKE_INSTALL_MANDIR} -DDOCDIR=${CMAKE_INSTALL_DOCDIR}
            "-DICON_SIZES=${CRATE_DUEL_ICON_SIZES}"
            -P ${CMAKE_SOURCE_DIR}/tests/packaging/install_test.cmake)
endif()
