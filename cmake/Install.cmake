# `cmake --install` lays the game out as a desktop expects it, and CPack turns that into a .deb.
# The installed binary finds its assets relative to itself (bin/ -> share/meltpaint), so the same
# tree works under any prefix or DESTDIR.
include(GNUInstallDirs)

set(MELTPAINT_APP_ID org.meltpaint.Meltpaint)
set(MELTPAINT_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/meltpaint)
file(RELATIVE_PATH MELTPAINT_ASSETS_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${MELTPAINT_INSTALL_ASSETS})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/core/Application.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS MELTPAINT_INSTALLED_ASSETS="${MELTPAINT_ASSETS_FROM_BIN}")

install(TARGETS meltpaint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${MELTPAINT_INSTALL_ASSETS})
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/textures/app/icon_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MELTPAINT_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${MELTPAINT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${MELTPAINT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. Library dependencies come from dpkg-shlibdeps on the binary, so a library
# the game starts linking (SDL_mixer, say) joins them by itself; the fonts it opens by path are
# found in the sources at packaging time (DebianDataDepends.cmake). OpenGL is loaded at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME meltpaint)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "The Meltpaint developers <meltpaint@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game: melt pixel pictures with a flame, then paint new ones")
set(CPACK_PACKAGE_DESCRIPTION
  "Each level is a picture built one pixel at a time; steer a jointed arm whose flame melts the\n\
pixels into coloured drops that pay coins, and paint small pictures with the colour gathered.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_MELTPAINT_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_MELTPAINT_EXTRA_DEPENDS libgl1)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/DebianDataDepends.cmake)
include(CPack)
