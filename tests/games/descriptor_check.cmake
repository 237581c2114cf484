# Reads a table of descriptors, good and broken, with the build's own reader: each must be taken
# or refused as the table says. Run by CTest: cmake -DSOURCE=<tree> -DWORK=<dir> -P <this file>.
set(cases
  "good|name = Tide\\nline = A boat on the sea\\ncard = shell/card_kelpmoor.svg\\nslot = 4|ok"
  "comments and blank lines|# a game\\n\\nname = Tide\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = 10|ok"
  "no line|name = Tide\\ncard = shell/card_kelpmoor.svg\\nslot = 4|no line"
  "slot out of range|name = Tide\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = 11|slot must be 1 to 10"
  "slot not a number|name = Tide\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = two|slot must be 1 to 10"
  "unknown key|name = Tide\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = 4\\ncolour = red|unknown key"
  "quote in a value|name = Ti\"de\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = 4|quotes"
  "not key = value|name Tide\\nline = x\\ncard = shell/card_kelpmoor.svg\\nslot = 4|not a"
  "card art missing|name = Tide\\nline = x\\ncard = shell/card_nowhere.svg\\nslot = 4|no card art")
set(failed 0)
file(MAKE_DIRECTORY ${WORK})
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 what)
  list(GET parts 1 text)
  list(GET parts 2 expected)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${WORK}/descriptor.txt "${text}\n")
  file(WRITE ${WORK}/read.cmake
    "set(PROJECT_SOURCE_DIR ${SOURCE})\ninclude(${SOURCE}/cmake/GameCatalog.cmake)\n"
    "latchwork_read_descriptor(${WORK}/descriptor.txt g CHECK_ART)\nmessage(STATUS \"slot \${g_slot}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/read.cmake RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps its messages; compare them as one line.
  string(REGEX REPLACE "[ \t\n]+" " " err "${err}")
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${what}: refused: ${err}")
      set(failed 1)
    endif()
  elseif(rc EQUAL 0 OR NOT err MATCHES "${expected}")
    message(SEND_ERROR "${what}: expected a refusal naming `${expected}`, got rc ${rc}: ${err}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "descriptors taken or refused wrongly")
endif()
