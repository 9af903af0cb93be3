# Describes this build in the settings file OUTPUT. Run as a script from the project's root.
# Without a git checkout, the fields that come from it stay empty.

set(info "{}")

function(add_text field value)
    string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" value "${value}")
    string(JSON info SET "${info}" ${field} "\"${value}\"")
    set(info "${info}" PARENT_SCOPE)
endfunction()

macro(add_from_git field)
    execute_process(COMMAND git ${ARGN}
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    add_text(${field} "${answer}")
endmacro()

add_from_git(branch branch --show-current)
add_from_git(commitHash rev-parse --verify --quiet HEAD)
add_from_git(buildVersion rev-list --count HEAD)
add_text(builtFrom Local)
string(TIMESTAMP today "%d.%m.%y")
add_text(dateString ${today})
# Warnings and invalid assets stop the build, so one that gets this far has passed its checks.
string(JSON info SET "${info}" readyToRelease true)

file(WRITE ${OUTPUT}.new "${info}\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
