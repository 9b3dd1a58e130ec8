# Hint pictures: `cratebound hints` plays the recorded solutions and draws the frames their
# "# hint K at frame F: caption" lines ask for. They are made into the build folder after the game
# is built (never committed) and installed beside the game's data.
include(GNUInstallDirs)
set(CB_HINTS_BUILD_DIR ${CMAKE_BINARY_DIR}/hints)
set(CB_HINTS_INSTALLED_DIR ${CMAKE_INSTALL_FULL_DATADIR}/cratebound/hints)
configure_file(${CMAKE_SOURCE_DIR}/cmake/HintsPaths.h.in ${CMAKE_BINARY_DIR}/generated/HintsPaths.h @ONLY)

file(GLOB CB_HINT_SOLUTIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/stages/solutions/*.txt)
add_custom_command(
  OUTPUT ${CB_HINTS_BUILD_DIR}/hints.txt
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp
          $<TARGET_FILE:cratebound> hints --out-dir ${CB_HINTS_BUILD_DIR} ${CB_HINT_SOLUTIONS}
  DEPENDS cratebound ${CB_HINT_SOLUTIONS}
  COMMENT "Drawing the hint pictures of the recorded solutions"
  VERBATIM)
add_custom_target(hints ALL DEPENDS ${CB_HINTS_BUILD_DIR}/hints.txt)

install(DIRECTORY ${CB_HINTS_BUILD_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cratebound/hints
        FILES_MATCHING PATTERN "hints.txt" PATTERN "stage*-hint*.png")
