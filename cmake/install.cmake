# What `cmake --install` puts where (GNUInstallDirs):
#   bin/                      larderly and LarderlyActivity, which the host starts from its own folder
#   lib/larderly/             libApp.so and libLarderlyCamera.so, which App loads from its own folder;
#                             the programs find App by a relative RPATH, so the tree can go anywhere
#   share/applications/       the launcher entry
#   share/icons/hicolor/      the icon: the SVG, and PNGs drawn from it by the build
#   share/metainfo/           the software centre's data
# Everything else the programs read is compiled in (QML, assets, fonts, the .env).

include(GNUInstallDirs)

set(LARDERLY_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/larderly)
file(RELATIVE_PATH bin_to_libs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/larderly)
set_target_properties(larderly PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_libs}")
install(TARGETS larderly LarderlyActivity RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS App LarderlyCamera LIBRARY DESTINATION ${LARDERLY_PRIVATE_LIBDIR})

set(desktop_sources ${PROJECT_SOURCE_DIR}/assets/desktop)
set(desktop_build ${PROJECT_BINARY_DIR}/desktop)

# The icon, drawn by the same tool and renderer as the recipe pictures, at the
# sizes icon themes keep.
set(icon_svg ${desktop_sources}/larderly.svg)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
    set(png ${desktop_build}/icons/hicolor/${size}x${size}/apps/${LARDERLY_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND recipepictures --icon ${icon_svg} --png ${png} --size ${size}
        DEPENDS recipepictures ${icon_svg}
        COMMENT "Drawing the app's icon at ${size} px"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LARDERLY_APP_ID}.svg)

configure_file(${desktop_sources}/larderly.metainfo.xml.in ${desktop_build}/${LARDERLY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_build}/${LARDERLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The launcher entry names the program by its full path, so it starts whether or
# not the bin folder is on the session's PATH (~/.local/bin often is not). The
# prefix can still change at install time (`cmake --install --prefix`), so the
# entry is written then.
set(desktop_entry ${desktop_build}/${LARDERLY_APP_ID}.desktop)
install(CODE "
    set(LARDERLY_APP_ID \"${LARDERLY_APP_ID}\")
    get_filename_component(LARDERLY_BINDIR \"${CMAKE_INSTALL_BINDIR}\" ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${desktop_sources}/larderly.desktop.in\" \"${desktop_entry}\" @ONLY)
")
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
