# The manual page quizzardly(6): the version and the sample bank's folder
# filled in, compressed as Debian keeps manual pages.
set(QUIZZARDLY_VERSION "${PROJECT_VERSION}")
set(QUIZZARDLY_SAMPLE_BANK "${CMAKE_INSTALL_FULL_DATADIR}/quizzardly")
configure_file(docs/quizzardly.6.in quizzardly.6 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT quizzardly.6.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c quizzardly.6 > quizzardly.6.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quizzardly.6
  COMMENT "Compressing the manual page")
add_custom_target(manual_page ALL DEPENDS quizzardly.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quizzardly.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
