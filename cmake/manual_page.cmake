# The manual page quizzardly(6): the version and the sample bank's folder
# filled in, compressed as Debian keeps manual pages.
set(QUIZZARDLY_VERSION "${PROJECT_VERSION}")
set(QUIZZARDLY_SAMPLE_BANK "${quizzardly_data_dir}")
configure_file(docs/quizzardly.6.in quizzardly.6 @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/gzip_file.cmake)
quizzardly_gzip_file(manual_page ${CMAKE_CURRENT_BINARY_DIR}/quizzardly.6 quizzardly.6.gz
  "Compressing the manual page")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quizzardly.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
