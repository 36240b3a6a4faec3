# The catalogue's table as the build makes it from a small catalogue of every form it meets.
#   cmake -DSCRIPT=po_table.cmake -DWORK=folder -P po_table_test.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/fixture.po [=[
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. a comment
msgid "一"
msgstr "one; [two]"

#, fuzzy
msgid "二"
msgstr "a guess"

msgid "三"
msgstr ""

msgid ""
"四\n"
"五"
msgstr ""
"four \"quoted\"\n"
"five"
msgid "六"
msgstr "six"
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -DPO=${WORK}/fixture.po -DTABLE=${WORK}/table.inc -P ${SCRIPT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the table was not made")
endif()
file(READ ${WORK}/table.inc table)
set(expected [=[// Made from fixture.po by po_table.cmake: 3 messages.
    {"一", "one; [two]"},
    {"" "四\n" "五", "" "four \"quoted\"\n" "five"},
    {"六", "six"},
]=])
if(NOT table STREQUAL expected)
    message(FATAL_ERROR "the table is\n${table}\nnot\n${expected}")
endif()

# A form it does not know, such as a message in context, stops the build rather than dropping one.
file(WRITE ${WORK}/context.po "msgctxt \"menu\"\nmsgid \"一\"\nmsgstr \"one\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DPO=${WORK}/context.po -DTABLE=${WORK}/context.inc -P ${SCRIPT}
                RESULT_VARIABLE result ERROR_QUIET)
if(result EQUAL 0)
    message(FATAL_ERROR "a message in context made a table")
endif()
