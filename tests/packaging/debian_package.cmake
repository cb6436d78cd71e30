# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the Debian package as a distribution does, from the source release:
# scripts/release.sh writes the tarball into WORK twice (the same bytes both
# times, and a checksum that holds for them), each is unpacked, and dpkg-buildpackage builds the package from
# each. The first build runs the tests on a build machine with the tools
# that debian/control declares for them and without the others (lintian,
# git), with no display; each test passes or skips saying why, and the
# count of those that ran is said. The second builds
# without the tests, and the source package too, and must give the same
# packages, byte for byte. Then lintian at its most demanding finds nothing
# to say, the package holds what it should, software centres see its
# screenshots, and reuse finds every file of the built tree licensed.
#
# It runs as four steps, so that the two builds run side by side: STEP is
# "release" (the tarballs, unpacked), "one" or "two" (that build) or "checks"
# (the rest).
#
# SOURCE: the source tree, a git checkout. WORK: a scratch directory.
# HIDDEN: the programs the first build must do without (separated by |).
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS ${SOURCE}/.git)
  message("SKIP: ${SOURCE} is not a git checkout, which the release is made from")
  return()
endif()

execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-parsechangelog -l ${SOURCE}/debian/changelog -S Version
                OUTPUT_VARIABLE debian_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "-[^-]*$" "" version "${debian_version}")
set(name beadora-${version})

# run(<directory> <log> <command...>): runs a command in a directory of WORK,
# its output to WORK/<log>.log, and fails with the end of that log.
function(run directory log)
  set(log ${WORK}/${log}.log)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}/${directory} RESULT_VARIABLE result
                  OUTPUT_FILE ${log} ERROR_FILE ${log})
  if(NOT result EQUAL 0)
    execute_process(COMMAND tail -n 60 ${log} OUTPUT_VARIABLE tail)
    message(FATAL_ERROR "${ARGN} in ${WORK}/${directory} failed (${result}); the end of ${log}:\n${tail}")
  endif()
endfunction()

if(STEP STREQUAL "release")
  file(REMOVE_RECURSE ${WORK})
  foreach(build one two)
    file(MAKE_DIRECTORY ${WORK}/${build})
    run(${build} ${build}-release ${SOURCE}/scripts/release.sh ${WORK}/${build})
    run(${build} ${build}-checksum sha256sum --check --strict ${name}.tar.gz.sha256)
    run(${build} ${build}-unpacking tar -xzf ${name}.tar.gz)
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/one/${name}.tar.gz ${WORK}/two/${name}.tar.gz
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "two releases of the same files differ: ${WORK}/one/${name}.tar.gz and ${WORK}/two/${name}.tar.gz")
  endif()
  return()
endif()

# No git repository above the unpacked trees may be taken for theirs.
set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SOURCE_DATE_EPOCH GIT_CEILING_DIRECTORIES=${WORK})
if(STEP STREQUAL "one")
  # A PATH of the programs on this one but the hidden ones, as links in one
  # folder. (Program names such as "[" are no words for a CMake list.)
  set(path ${WORK}/build-machine-path)
  file(REMOVE_RECURSE ${path})
  file(MAKE_DIRECTORY ${path})
  execute_process(COMMAND sh -c [[
    IFS=:
    for directory in $PATH; do
      for program in "$directory"/*; do
        name=${program##*/}
        case "|$2|" in *"|$name|"*) continue ;; esac
        [ -e "$1/$name" ] || ln -s "$program" "$1/$name"
      done
    done]] sh ${path} ${HIDDEN} COMMAND_ERROR_IS_FATAL ANY)
  run(one/${name} one-package-build ${CMAKE_COMMAND} -E env ${environment} PATH=${path}
      DEB_BUILD_OPTIONS=parallel=${jobs} dpkg-buildpackage -us -uc -b)
  return()
endif()
if(STEP STREQUAL "two")
  # The second also makes the source package, for lintian to look at.
  run(two/${name} two-package-build ${CMAKE_COMMAND} -E env ${environment}
      "DEB_BUILD_OPTIONS=nocheck parallel=${jobs}" dpkg-buildpackage -us -uc)
  return()
endif()
if(NOT STEP STREQUAL "checks")
  message(FATAL_ERROR "STEP is release, one, two or checks, not '${STEP}'")
endif()

# Every test of the first build passed or skipped with its reason: CTest's
# skips say "SKIP: <why>", QtTest's "SKIP   : <function> <why>".
set(log ${WORK}/one-package-build.log)
file(STRINGS ${log} summary REGEX "tests passed, [0-9]+ tests failed out of [0-9]+")
if(NOT summary MATCHES "100% tests passed")
  message(FATAL_ERROR "the package's tests did not run, or not all passed: ${summary}")
endif()
file(STRINGS ${log} skipped REGEX "\\*\\*\\*Skipped")
file(STRINGS ${log} reasons REGEX "^[0-9]+: SKIP: .")
file(STRINGS ${log} qttest_skips REGEX "^[0-9]+: SKIP   : ")
list(LENGTH skipped skipped_count)
list(LENGTH reasons reason_count)
if(NOT skipped_count EQUAL reason_count)
  message(FATAL_ERROR "${skipped_count} tests skipped, ${reason_count} said why:\n${skipped}\n${reasons}")
endif()
foreach(skip IN LISTS qttest_skips)
  if(NOT skip MATCHES "::[A-Za-z_]+\\([^)]*\\) [^ ]")
    message(FATAL_ERROR "a test skipped without saying why: ${skip}")
  endif()
endforeach()
# A QtTest program whose initTestCase skips ran none of its tests, though
# CTest counts it as passed.
string(REGEX MATCH "out of ([0-9]+)" total "${summary}")
set(total ${CMAKE_MATCH_1})
set(whole_skips ${qttest_skips})
list(FILTER whole_skips INCLUDE REGEX "::initTestCase\\(\\) ")
list(LENGTH whole_skips whole_skips)
math(EXPR ran "${total} - ${skipped_count} - ${whole_skips}")
list(JOIN skipped "\n" skipped)
list(JOIN reasons "\n" reasons)
list(JOIN qttest_skips "\n" qttest_skips)
message("${ran} of ${total} tests ran in the package build; skipped, on a machine without those tools:\n"
        "${skipped}\n${reasons}\n${qttest_skips}")

# Each compile and link line has the flags of dpkg-buildflags, once each, and
# only the tests are compiled with precompiled headers.
# (awk reads the log: its lines are no words for a CMake list either.)
execute_process(COMMAND awk [[
  function check(kind, flags,   n, words, i, f, times) {
    checked[kind]++
    n = split($0, words, " ")
    for (f in flags) {
      times = 0
      for (i = 1; i <= n; i++)
        if (words[i] ~ ("^" flags[f] "$"))
          times++
      if (times != 1)
        print flags[f] " is there " times " times in: " $0
    }
  }
  BEGIN {
    split("-ffile-prefix-map=.+ -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2", compile, " ")
    split("-Wl,-z,relro -Wl,-z,now", link, " ")
  }
  /c\+\+ .* -o [^ ]+\.o -c [^ ]+$/ {
    check("compile", compile)
    if ($0 ~ /cmake_pch/ && $0 !~ /obj-[^ ]*\/tests\/[^ ]* && /)
      print "a file of the program is compiled with a precompiled header, which can make two builds differ: " $0
  }
  /^[^ ]*c\+\+ .*\.o -o / { check("link", link) }
  END {
    if (!checked["compile"] || !checked["link"])
      print "no compile or link line"
  }]] ${log} OUTPUT_VARIABLE flag_faults COMMAND_ERROR_IS_FATAL ANY)
if(NOT flag_faults STREQUAL "")
  message(FATAL_ERROR "the flags of dpkg-buildflags in ${log}:\n${flag_faults}")
endif()

# The build without the tests built none and asked for no QtTest.
file(STRINGS ${WORK}/two/${name}/obj-x86_64-linux-gnu/CMakeCache.txt qttest REGEX "^Qt6Test_DIR")
if(qttest OR EXISTS ${WORK}/two/${name}/obj-x86_64-linux-gnu/tests)
  message(FATAL_ERROR "the build with nocheck looked for QtTest or built tests")
endif()

file(GLOB debs RELATIVE ${WORK}/one ${WORK}/one/*.deb)
if(NOT "beadora_${debian_version}_amd64.deb" IN_LIST debs)
  message(FATAL_ERROR "no beadora_${debian_version}_amd64.deb among ${debs}")
endif()
foreach(deb IN LISTS debs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/one/${deb} ${WORK}/two/${deb}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "two builds of ${deb} differ: ${WORK}/one/${deb} and ${WORK}/two/${deb}")
  endif()
endforeach()

# Lintian says nothing about the source package and the packages (those of
# the first build, byte for byte), but that it would rather not run as root.
execute_process(COMMAND lintian --pedantic --display-info ${WORK}/two/beadora_${debian_version}_amd64.changes
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE errors)
string(REPLACE "running with root privileges is not recommended!\n" "" errors "${errors}")
if(NOT result EQUAL 0 OR NOT said STREQUAL "" OR NOT errors STREQUAL "")
  message(FATAL_ERROR "lintian (${result}):\n${said}${errors}")
endif()

# The package's files in their places, the dependencies from the binaries,
# and none of the overrides that a program directory under /usr/lib needed.
set(deb ${WORK}/one/beadora_${debian_version}_amd64.deb)
set(root ${WORK}/one/root)
execute_process(COMMAND dpkg-deb --extract ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
foreach(file usr/bin/beadora usr/libexec/beadora/winhelp usr/libexec/beadora/libbeadora-voice.so
             usr/share/beadora/VODURURE.HLP usr/share/beadora/me1.bmp
             usr/share/doc/beadora/changelog.gz usr/share/doc/beadora/copyright)
  if(NOT EXISTS ${root}/${file} OR IS_SYMLINK ${root}/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()
if(EXISTS ${root}/usr/lib)
  message(FATAL_ERROR "the package puts files under /usr/lib")
endif()
file(READ ${root}/usr/share/lintian/overrides/beadora overrides)
if(overrides MATCHES "executable-in-usr-lib|image-file-in-usr-lib")
  message(FATAL_ERROR "the package overrides a lintian tag of the program directory:\n${overrides}")
endif()
foreach(field Depends Recommends)
  execute_process(COMMAND dpkg-deb --field ${deb} ${field} OUTPUT_VARIABLE ${field}
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(package fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libqt6texttospeech6 libc6)
  if(NOT Depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${package}: ${Depends}")
  endif()
endforeach()
if(NOT Recommends STREQUAL "qt6-wayland, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher")
  message(FATAL_ERROR "Recommends is '${Recommends}'")
endif()

# appstreamcli checks the installed tree as a software centre reads it: the
# metadata, the desktop entry it launches and the icons.
execute_process(COMMAND appstreamcli validate-tree --pedantic --no-net ${root}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n) *[EW]: ")
  message(FATAL_ERROR "appstreamcli validate-tree (${result}):\n${output}")
endif()

# The catalogue that a distribution composes from the package for software
# centres shows the three screenshots.
execute_process(COMMAND appstreamcli compose --no-net --origin beadora --result-root=${WORK}/one/catalogue ${root}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
execute_process(COMMAND zcat ${WORK}/one/catalogue/usr/share/swcatalog/xml/beadora.xml.gz OUTPUT_VARIABLE catalogue)
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+/screenshots/[a-z-]+\\.png</image>"
       screenshots "${catalogue}")
list(LENGTH screenshots count)
if(NOT result EQUAL 0 OR NOT count EQUAL 3)
  message(FATAL_ERROR "appstreamcli compose (${result}) shows ${count} screenshots:\n${output}\n${catalogue}")
endif()

# The built tree, with debhelper's build folder and the package's files in
# it, and no git around it to say which files count.
execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_CEILING_DIRECTORIES=${WORK} reuse lint
                WORKING_DIRECTORY ${WORK}/one/${name} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "reuse lint in the built tree ${WORK}/one/${name}:\n${output}")
endif()
