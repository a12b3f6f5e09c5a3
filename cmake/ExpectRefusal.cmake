# Runs APP with the comma-separated ARGS and passes when it exits non-zero and its
# output matches EXPECT: a refused command line or an unusable setup must fail
# loudly, never run on and exit 0.
string(REPLACE "," ";" ARGS "${ARGS}")
# MKDIR: a folder made first (where a file should be, to make the setup unusable).
if(MKDIR)
  file(MAKE_DIRECTORY ${MKDIR})
endif()
execute_process(COMMAND ${APP} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(rc EQUAL 0)
  message(FATAL_ERROR "exited 0 for ${ARGS}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "exit ${rc} without '${EXPECT}' for ${ARGS}:\n${out}${err}")
endif()
