# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Runs the picture generators into a scratch directory and compares what they
# write with the committed files.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(step "make_me1.py;${WORK}/me1.bmp" "make_icon.py;${WORK}")
  list(GET step 0 script)
  list(GET step 1 output)
  execute_process(COMMAND ${PYTHON} ${RESOURCES}/${script} ${output} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed: ${result}")
  endif()
endforeach()
foreach(name me1.bmp beadora.ico beadora.png icons/beadora-16.png icons/beadora-22.png icons/beadora-24.png
             icons/beadora-48.png icons/beadora-64.png icons/beadora-128.png icons/beadora-256.png
             icons/beadora.svg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${RESOURCES}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "resources/${name} is not what its generator writes")
  endif()
endforeach()
