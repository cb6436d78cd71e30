# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Runs COMMAND (its words separated by |) and fails when it fails or when a
# line of its output begins, after blanks, with the regular expression FAIL_ON.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${command} failed: ${result}")
endif()
if(output MATCHES "(^|\n) *${FAIL_ON}")
  message(FATAL_ERROR "${command} complains")
endif()
