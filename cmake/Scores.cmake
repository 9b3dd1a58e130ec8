# Embeds the music scores (content/music/*.txt) into a generated header, so the installed game
# needs no data files. Editing a score re-runs the configure step.
set(CB_SCORE_HEADER ${CMAKE_BINARY_DIR}/generated/MusicScores.h)
set(score_text "#pragma once\n// Generated from content/music/*.txt; edit the scores, not this file.\n\nnamespace scores {\n")
foreach(score day night)
  set(score_file ${CMAKE_SOURCE_DIR}/content/music/${score}.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${score_file})
  file(READ ${score_file} body)
  string(APPEND score_text "inline constexpr const char* ${score} = R\"cbscore(${body})cbscore\";\n")
endforeach()
string(APPEND score_text "} // namespace scores\n")
file(CONFIGURE OUTPUT ${CB_SCORE_HEADER} CONTENT "${score_text}" @ONLY)
