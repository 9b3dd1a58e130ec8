# Every recorded solution is its own test: it must clear its stage, and two runs of it must end in
# the same state byte for byte. New solution files join at the next build by themselves.
file(GLOB cb_solution_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/stages/solutions/*.txt)
foreach(solution IN LISTS cb_solution_files)
  get_filename_component(solution_name ${solution} NAME_WE)
  add_test(NAME replay.${solution_name}
           COMMAND ${CMAKE_COMMAND} -DCRATEBOUND=$<TARGET_FILE:cratebound> -DSOLUTION=${solution}
                   -P ${CMAKE_CURRENT_LIST_DIR}/ReplayTwice.cmake)
  set_tests_properties(replay.${solution_name} PROPERTIES LABELS replay
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The rule itself must be able to fail: a script that stops short of the door is reported.
add_test(NAME replay.a_solution_that_stops_short_fails
         COMMAND ${CMAKE_COMMAND} -DCRATEBOUND=$<TARGET_FILE:cratebound>
                 -DSOLUTION=${CMAKE_CURRENT_LIST_DIR}/fixtures/stops_short.txt
                 -P ${CMAKE_CURRENT_LIST_DIR}/ReplayTwice.cmake)
set_tests_properties(replay.a_solution_that_stops_short_fails PROPERTIES LABELS replay
                     PASS_REGULAR_EXPRESSION "replay failed \\(exit 1\\).*not cleared")
