# `nrbf build recognizer` end to end: a shipped file dumped and built back is
# the same file; the templates form writes what it lists; a bad template
# line fails the build and writes nothing.
#   cmake -DNRBF=path/to/nrbf -DGESTURE=path/to/gesture -DSOURCE=repo -DWORK=dir -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected_result)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL expected_result)
    message(FATAL_ERROR "${ARGN}: exit ${result}, expected ${expected_result}\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(0 ${NRBF} dump ${SOURCE}/content/numbers.dat)
file(WRITE ${WORK}/numbers.json "${output}")
run(0 ${NRBF} build recognizer ${WORK}/numbers.json ${WORK}/numbers.dat)
file(SHA256 ${SOURCE}/content/numbers.dat shipped)
file(SHA256 ${WORK}/numbers.dat rebuilt)
if(NOT shipped STREQUAL rebuilt)
  message(FATAL_ERROR "numbers.dat dumped and built back differs from the shipped file")
endif()

file(WRITE ${WORK}/templates.json
  [=[{"templates": [{"name": "CHECK", "points": [[0, 5], [3, 0], [10, 10]]}, {"name": "CHECK", "points": [[1, 5], [3, 1], [9, 10]]}]}]=])
run(0 ${NRBF} build recognizer ${WORK}/templates.json ${WORK}/templates.dat)
run(0 ${GESTURE} list ${WORK}/templates.dat)
if(NOT output STREQUAL "CHECK #0\nCHECK #1\n")
  message(FATAL_ERROR "templates form wrote:\n${output}")
endif()

file(WRITE ${WORK}/bad.json [=[{"Content": "CHECK|0,5;3,0\nNO BAR\n"}]=])
run(1 ${NRBF} build recognizer ${WORK}/bad.json ${WORK}/bad.dat)
if(EXISTS ${WORK}/bad.dat)
  message(FATAL_ERROR "a failed build left ${WORK}/bad.dat")
endif()
