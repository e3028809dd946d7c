# What `cmake --install` puts beside the executable: the steel tables, the manual with
# its pictures and the example designs under <prefix>/share/fremoa (the folder the
# program is compiled to look in, FREMOA_SHARE_DIR), and a desktop entry.
set(FREMOA_INSTALL_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/fremoa)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/
        DESTINATION ${FREMOA_INSTALL_SHARE_DIR}/data
        FILES_MATCHING PATTERN "*.dat")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/manual/
        DESTINATION ${FREMOA_INSTALL_SHARE_DIR}/manual
        FILES_MATCHING PATTERN "*.html" PATTERN "*.png")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/
        DESTINATION ${FREMOA_INSTALL_SHARE_DIR}/examples
        FILES_MATCHING PATTERN "*.rfd")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/fremoa.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
