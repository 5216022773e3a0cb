# Writes the site's service worker from its template, with the list of the site's files and the
# name of its cache: a hash of those files, so that each build's files are kept apart.
#   cmake -DSITE=folder -DFILES=name|name... -DTEMPLATE=worker.js.in -P worker.cmake
string(REPLACE "|" ";" files "${FILES}")
set(content "")
set(ZORVIK_SITE_FILES "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND content "${name} ${hash}\n")
    list(APPEND ZORVIK_SITE_FILES "'${name}'")
endforeach()
string(SHA256 ZORVIK_BUILD "${content}")
string(SUBSTRING ${ZORVIK_BUILD} 0 16 ZORVIK_BUILD)
list(JOIN ZORVIK_SITE_FILES ", " ZORVIK_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/worker.js @ONLY)
