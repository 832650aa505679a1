# Runs one test program once more under a German LC_ALL (decimal comma, as on
# the systems the applications run on), with the locale generated into the
# test's own build folder. Without the locale sources the pass is skipped with
# a message; once generated, the program itself checks that the locale took.
#   cmake -DTEST_BINARY=... -DLOCALE_DIR=... [-DLOCALEDEF=...] -P GermanLocalePass.cmake
set(locale_name "de_DE.UTF-8")
set(locale_path "${LOCALE_DIR}/${locale_name}")

if(NOT EXISTS "${locale_path}/LC_NUMERIC")
  if(NOT LOCALEDEF)
    message("German locale unavailable: localedef was not found (Debian package \"locales\").")
    return()
  endif()
  file(MAKE_DIRECTORY "${LOCALE_DIR}")
  # localedef may warn (and say so by its exit code) yet write a usable locale:
  # what counts is whether the locale is there afterwards.
  execute_process(COMMAND "${LOCALEDEF}" -i de_DE -f UTF-8 "${locale_path}"
                  RESULT_VARIABLE localedef_result OUTPUT_VARIABLE localedef_output ERROR_VARIABLE localedef_output)
  if(NOT EXISTS "${locale_path}/LC_NUMERIC")
    message("German locale unavailable: localedef could not generate ${locale_name} "
            "(exit ${localedef_result}; are the locale sources of the Debian package \"locales\" installed?)\n"
            "${localedef_output}")
    return()
  endif()
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env
          "LOCPATH=${LOCALE_DIR}" "LC_ALL=${locale_name}" "VX_TEST_LOCALE=${locale_name}" "VX_BACKEND=headless"
          "${TEST_BINARY}" --gtest_brief=1
  RESULT_VARIABLE test_result)
if(NOT test_result EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} failed under LC_ALL=${locale_name} (exit ${test_result})")
endif()
