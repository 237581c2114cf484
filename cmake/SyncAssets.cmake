# Makes DST a copy of the art in SRC: new and changed files are copied, and files that are no
# longer in SRC are removed (the fonts the build adds itself stay).
file(GLOB_RECURSE present RELATIVE ${DST} ${DST}/*)
foreach(f IN LISTS present)
  if(NOT f MATCHES "^fonts/" AND NOT EXISTS ${SRC}/${f})
    file(REMOVE ${DST}/${f})
  endif()
endforeach()
file(COPY ${SRC}/ DESTINATION ${DST} PATTERN CMakeLists.txt EXCLUDE)
