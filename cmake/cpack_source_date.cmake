# Read by cpack for each package it makes. Without SOURCE_DATE_EPOCH the files in a package
# would carry the time of the run; the date of the changelog's latest entry stamps them
# instead, so two runs give the same bytes. A SOURCE_DATE_EPOCH given is left as it is.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND dpkg-parsechangelog -l "${CPACK_QUELVANDOR_CHANGELOG}" -STimestamp
        OUTPUT_VARIABLE changelog_epoch
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE changelog_unread)
    if(changelog_unread OR NOT changelog_epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "cannot read the date of ${CPACK_QUELVANDOR_CHANGELOG} with "
                            "dpkg-parsechangelog; set SOURCE_DATE_EPOCH")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${changelog_epoch}")
endif()
