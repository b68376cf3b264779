# quizzardly_gzip_file(TARGET SOURCE OUTPUT COMMENT): OUTPUT, in the build
# folder, is SOURCE compressed as Debian keeps its documents (gzip -9, no
# name or time stamp inside), made by TARGET in every build.
include_guard(GLOBAL)
find_program(GZIP_PROGRAM gzip REQUIRED)
function(quizzardly_gzip_file target source output comment)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "${comment}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
