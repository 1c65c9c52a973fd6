# cmake -DASSETS=<generated assets> -DNAME=<bundle> -DFILES=<a,b,...> -DSTAMP=<file>
#       -P MakeArtBundle.cmake
# Writes <ASSETS>/StreamingAssets/<NAME>/: copies of the pictures (same relative paths) and bundle.json
# naming each asset by its relative path.
set(bundle ${ASSETS}/StreamingAssets/${NAME})
file(REMOVE_RECURSE ${bundle})
string(REPLACE "," ";" files "${FILES}")
set(entries "")
foreach(f ${files})
  if(NOT EXISTS ${ASSETS}/${f})
    message(FATAL_ERROR "art bundle ${NAME}: ${ASSETS}/${f} is missing")
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(COPY ${ASSETS}/${f} DESTINATION ${bundle}/${dir})
  if(entries)
    string(APPEND entries ", ")
  endif()
  string(APPEND entries "{\"name\": \"${f}\", \"file\": \"${f}\", \"type\": \"sprite\"}")
endforeach()
file(WRITE ${bundle}/bundle.json "{\"name\": \"${NAME}\", \"assets\": [${entries}]}\n")
file(WRITE ${STAMP} "")
