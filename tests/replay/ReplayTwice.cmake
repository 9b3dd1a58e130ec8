# cmake -DCRATEBOUND=EXE -DSOLUTION=FILE -P ReplayTwice.cmake
# Fails unless the solution clears its stage and two runs of it end in the same state.

execute_process(COMMAND ${CRATEBOUND} replay ${SOLUTION}
                RESULT_VARIABLE replay_code OUTPUT_VARIABLE replay_out ERROR_VARIABLE replay_err)
if(NOT replay_code EQUAL 0 OR NOT replay_out MATCHES ": cleared at frame [0-9]+")
  message(FATAL_ERROR "replay failed (exit ${replay_code}):\n${replay_out}${replay_err}")
endif()
message(STATUS "${replay_out}")

# Only frame 0 and the last frame are printed; the run stops at the clear.
set(final_states)
foreach(run 1 2)
  execute_process(COMMAND ${CRATEBOUND} sim --input-file ${SOLUTION} --until-clear --frames 100000000
                          --every 100000000
                  RESULT_VARIABLE sim_code OUTPUT_VARIABLE sim_out ERROR_VARIABLE sim_err)
  if(NOT sim_code EQUAL 0)
    message(FATAL_ERROR "sim run ${run} failed (exit ${sim_code}):\n${sim_err}")
  endif()
  string(STRIP "${sim_out}" sim_out)
  string(FIND "${sim_out}" "\n" last_break REVERSE)
  math(EXPR last_start "${last_break} + 1")
  string(SUBSTRING "${sim_out}" ${last_start} -1 final_state)
  if(final_state STREQUAL "")
    message(FATAL_ERROR "sim run ${run} printed no state")
  endif()
  list(APPEND final_states "${final_state}")
endforeach()
list(GET final_states 0 first)
list(GET final_states 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of ${SOLUTION} end in different states:\n${first}\n${second}")
endif()
