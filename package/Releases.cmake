# Reads the history of releases, newest first, from releases.json: the one place that gives
# each release its date and its changes. Sets
#   ZORVIK_RELEASE_DATE       the date of the newest release, YYYY-MM-DD;
#   ZORVIK_METAINFO_RELEASES  the <release> elements of the AppStream metainfo;
#   ZORVIK_DEBIAN_CHANGELOG   the Debian changelog of the native package.
# The newest release must be the project's version, so that a new version cannot go out
# without its entry.

# A date as a Debian changelog writes it: "Wed, 16 Dec 2026 00:00:00 +0000".
function(zorvik_changelog_date iso out)
    if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "releases.json: the date \"${iso}\" is not YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(padded_day ${CMAKE_MATCH_3})
    # Leading zeros go, so that no digit string reads as anything but decimal.
    string(REGEX REPLACE "^0" "" month "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "^0" "" day "${padded_day}")
    # Sakamoto's method for the day of the week, 0 for Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${padded_day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(zorvik_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(zorvik_releases_file ${CMAKE_CURRENT_LIST_DIR}/releases.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zorvik_releases_file})
file(READ ${zorvik_releases_file} zorvik_releases)
string(JSON zorvik_release_count LENGTH "${zorvik_releases}")
if(zorvik_release_count EQUAL 0)
    message(FATAL_ERROR "releases.json lists no release")
endif()
string(JSON zorvik_newest GET "${zorvik_releases}" 0 version)
if(NOT zorvik_newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "releases.json begins with ${zorvik_newest}, but the project is ${PROJECT_VERSION}: "
        "add an entry for ${PROJECT_VERSION}")
endif()
string(JSON ZORVIK_RELEASE_DATE GET "${zorvik_releases}" 0 date)

set(ZORVIK_METAINFO_RELEASES "")
set(ZORVIK_DEBIAN_CHANGELOG "")
math(EXPR zorvik_last "${zorvik_release_count} - 1")
foreach(i RANGE ${zorvik_last})
    string(JSON version GET "${zorvik_releases}" ${i} version)
    string(JSON date GET "${zorvik_releases}" ${i} date)
    string(JSON type GET "${zorvik_releases}" ${i} type)
    string(JSON change_count LENGTH "${zorvik_releases}" ${i} changes)
    if(change_count EQUAL 0)
        message(FATAL_ERROR "releases.json: ${version} lists no change")
    endif()
    zorvik_changelog_date("${date}" changelog_date)

    set(items "")
    if(i GREATER 0)
        string(APPEND ZORVIK_DEBIAN_CHANGELOG "\n")
    endif()
    string(APPEND ZORVIK_DEBIAN_CHANGELOG
        "${ZORVIK_EXECUTABLE} (${version}) unstable; urgency=medium\n\n")
    math(EXPR last_change "${change_count} - 1")
    foreach(c RANGE ${last_change})
        string(JSON change GET "${zorvik_releases}" ${i} changes ${c})
        # Debian's changelog keeps its lines within 80 columns.
        string(LENGTH "${change}" length)
        if(length GREATER 74)
            message(FATAL_ERROR "releases.json: a change of ${version} is longer than 74 "
                "characters: ${change}")
        endif()
        string(APPEND ZORVIK_DEBIAN_CHANGELOG "  * ${change}\n")
        zorvik_xml_escape("${change}" change)
        string(APPEND items "          <li>${change}</li>\n")
    endforeach()
    string(APPEND ZORVIK_DEBIAN_CHANGELOG
        "\n -- ${ZORVIK_MAKER} <${ZORVIK_MAIL}>  ${changelog_date}\n")
    string(APPEND ZORVIK_METAINFO_RELEASES
        "    <release version=\"${version}\" date=\"${date}\" type=\"${type}\">\n"
        "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
        "    </release>\n")
endforeach()
# The metainfo's template holds the indentation of the first line.
string(STRIP "${ZORVIK_METAINFO_RELEASES}" ZORVIK_METAINFO_RELEASES)
