# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# The metadata's <languages> name each translation the program ships
# (resources/translations/beadora_<code>.ts), once, and no other, each whole:
# translations_up_to_date holds every translation finished.
#
# METAINFO: the metadata file. TRANSLATIONS: the folder of the .ts files.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<languages>.*</languages>" languages "${metainfo}")
string(REGEX MATCHALL "<lang[^>]*>[^<]*</lang>" entries "${languages}")
set(listed)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^<lang percentage=\"100\">([a-z_A-Z]+)</lang>$")
    message(FATAL_ERROR "not a whole translation's entry: ${entry}")
  endif()
  list(APPEND listed ${CMAKE_MATCH_1})
endforeach()
file(GLOB shipped RELATIVE ${TRANSLATIONS} ${TRANSLATIONS}/beadora_*.ts)
list(TRANSFORM shipped REPLACE "^beadora_(.*)\\.ts$" "\\1")
set(sorted ${listed})
list(SORT sorted)
list(SORT shipped)
list(REMOVE_DUPLICATES listed)
list(LENGTH entries count)
list(LENGTH listed unique)
if(NOT sorted STREQUAL shipped OR NOT count EQUAL unique)
  message(FATAL_ERROR "the metadata's <languages> list '${sorted}', the shipped translations are '${shipped}'")
endif()
