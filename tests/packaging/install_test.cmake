# Installs the build into a fresh prefix, as a packager would, and checks what lands there:
# every file in its place, the desktop entry and metainfo valid, each icon the size its folder
# says, and the installed game starting and drawing its title offscreen.
#   cmake -DBUILD_DIR=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -DDOCDIR=... -DAPP_ID=...
#         -DICON_SIZES=16;32;... -P install_test.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nexited with ${code}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(mktemp -d)
string(STRIP "${out}" prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(desktop ${prefix}/${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
set(game ${prefix}/${BINDIR}/crate-duel)
foreach(file ${game} ${desktop} ${metainfo} ${prefix}/${MANDIR}/man6/crate-duel.6
        ${prefix}/${DOCDIR}/LICENSES/MIT.txt ${prefix}/${DOCDIR}/LICENSES/CC-BY-4.0.txt)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

run(desktop-file-validate ${desktop})
run(appstreamcli validate --no-net ${metainfo})

# A PNG's width and height are the two big-endian words after its 16-byte head.
foreach(size ${ICON_SIZES})
  set(icon ${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  file(READ ${icon} head OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${head}" 0 8 w)
  string(SUBSTRING "${head}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "${icon} is ${w}x${h}, not ${size}x${size}")
  endif()
endforeach()

# A sanitized game's leaks at exit are the system libraries' caches; leak checking would
# only turn its exit code into the sanitizer's.
set(game_env ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0:fast_unwind_on_malloc=1
    LSAN_OPTIONS=fast_unwind_on_malloc=1)

# The version the game prints is the newest release the metainfo announces.
run(${game_env} ${game} --version)
file(READ ${metainfo} xml)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${xml}")
if(NOT out STREQUAL "crate-duel ${CMAKE_MATCH_1}\n")
  string(STRIP "${out}" out)
  message(FATAL_ERROR "crate-duel --version says \"${out}\"; the newest release in the "
                      "metainfo is ${CMAKE_MATCH_1}")
endif()

# Started from the prefix, in a home of its own, with no screen.
set(shot ${prefix}/main-menu.png)
run(${game_env} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy CRATE_DUEL_HOME=${prefix}/home
    ${game} --scene MainMenu --frames 1 --screenshot ${shot})
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "the installed game wrote no screenshot")
endif()

file(REMOVE_RECURSE ${prefix})
