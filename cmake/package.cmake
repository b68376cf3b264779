# The Debian package, built by `cpack -G DEB` (scripts/package builds it the
# Debian way: hardened flags, stripped, checked). The package holds what
# `cmake --install` installs, under /usr, plus the copyright and changelog
# Debian asks of every package.
set(QUIZZARDLY_MAINTAINER "Quizzardly developers <quizzardly@example.org>"
  CACHE STRING "The package's maintainer, as Name <address>")

install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quizzardly)
include(${CMAKE_CURRENT_LIST_DIR}/gzip_file.cmake)
quizzardly_gzip_file(package_changelog ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog changelog.gz
  "Compressing the changelog")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quizzardly)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME quizzardly)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quizzardly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_CONTACT "${QUIZZARDLY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUIZZARDLY_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quizzardly_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "trivia quiz game for one to four players at one keyboard
Quizzardly is a trivia quiz game for one to four players who take turns at
one keyboard. It plays as on an old PC-style console: text screens with 16
colours and blinking, a four-colour graphics screen for the title, the board
and the answer pictures, and a single-voice speaker.

Players pick a cell of a board of three categories and answer against the
clock; fast answers score more, one cell of every board is a bonus question,
and the high scores and winners are kept. The questions are plain text
files, with a question editor, a setup menu and a checker for question
banks built in, and a sample question bank of its own.")
include(CPack)
