# Desktop integration (desktop entry, icon, AppStream metainfo) and the Debian
# package. Everything here belongs to the desktop application, so nothing is
# installed or packaged in a build without the UI.

include(GNUInstallDirs)

# One application id names the desktop entry, the icon and the metainfo: the
# metainfo's <launchable> and the entry's Icon= refer to it, and the desktop
# shell matches the running window to the entry by it.
set(DRAVELIN_APP_ID "io.github.dravelin.Dravelin")

if(NOT DRAVELIN_BUILD_UI)
  return()
endif()

set(_dravelin_data "${CMAKE_CURRENT_LIST_DIR}/../data")

install(FILES "${_dravelin_data}/${DRAVELIN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_dravelin_data}/${DRAVELIN_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${_dravelin_data}/${DRAVELIN_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The executables install themselves from their own folders; say so early if
# one of them does not exist, rather than ship a package without it.
foreach(_exe IN ITEMS dravelin dravelin-calc)
  if(NOT TARGET ${_exe})
    message(WARNING "Packaging: no target '${_exe}'; the package will not contain it")
  endif()
endforeach()

# --- Debian package (cpack -G DEB) -------------------------------------------

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "dravelin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Dravelin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Dravelin sizes the hull of a floating production, storage and offloading unit
from the oil storage capacity, the payload and the significant wave height, for
one of three hull arrangements. It shows the Pierson-Moskowitz sea spectrum, the
principal dimensions, steel weight, drafts, heave natural period and frequencies,
the heave exciting force and amplitude curves, and the still-water bending moment
and shear force, all computed in an exact fixed-point decimal model.

The package holds the desktop application dravelin and the command dravelin-calc,
which runs the same calculation for scripts and batch studies.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Dravelin developers <maintainers@dravelin.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# dpkg-shlibdeps turns the shared libraries whose symbols the executables use
# (libqt6core6, libqt6gui6, libqt6widgets6, libqt6charts6, libc6, libstdc++6)
# into versioned Depends. What it cannot see are the plugins Qt loads at run
# time. The xcb platform plugin, without which no window opens, ships inside
# libqt6gui6, which the application links directly (scripts/check-desktop
# fails if that ever stops). The SVG icon engine that draws the scalable icon
# in a window comes with libqt6svg6, and native Wayland needs qt6-wayland
# (without it Qt runs through XWayland): both are wanted, neither is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
