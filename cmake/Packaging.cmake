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

# --- manual pages, copyright, changelog ---------------------------------------

# Manual pages and the changelog are installed compressed, as man(1) and the
# Debian tools expect. gzip -n leaves the name and time stamp out of the
# header, so the same sources always give the same bytes.
find_program(DRAVELIN_GZIP gzip REQUIRED)
set(_dravelin_gz_dir "${CMAKE_CURRENT_BINARY_DIR}/compressed")
set(_dravelin_gz_files)
function(dravelin_gzip source name)
  set(_plain "${_dravelin_gz_dir}/${name}")
  add_custom_command(
    OUTPUT "${_plain}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dravelin_gz_dir}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${_plain}"
    COMMAND "${DRAVELIN_GZIP}" -9nf "${_plain}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(_dravelin_gz_files ${_dravelin_gz_files} "${_plain}.gz" PARENT_SCOPE)
endfunction()

dravelin_gzip("${_dravelin_data}/man/dravelin.1" dravelin.1)
dravelin_gzip("${_dravelin_data}/man/dravelin-calc.1" dravelin-calc.1)
dravelin_gzip("${_dravelin_data}/debian/changelog" changelog)
add_custom_target(dravelin_compressed_docs ALL DEPENDS ${_dravelin_gz_files})

install(FILES "${_dravelin_gz_dir}/dravelin.1.gz" "${_dravelin_gz_dir}/dravelin-calc.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The package's documentation folder is named after the package, not after
# the project as CMAKE_INSTALL_DOCDIR would be. The copyright file carries the
# licence, which must go with every copy of the programs. The version carries
# no Debian revision, so Debian treats the package as native, whose changelog
# is changelog.gz (changelog.Debian.gz belongs beside an upstream one).
set(_dravelin_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/dravelin")
install(FILES "${_dravelin_data}/debian/copyright" DESTINATION "${_dravelin_docdir}")
install(FILES "${_dravelin_gz_dir}/changelog.gz" DESTINATION "${_dravelin_docdir}")

# Lintian's notes on what the package does on purpose, each with its reason.
install(FILES "${_dravelin_data}/debian/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
        RENAME dravelin)

# The newest changelog entry names the version being released; a package
# whose changelog speaks of another version would contradict itself.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_dravelin_data}/debian/changelog")
file(STRINGS "${_dravelin_data}/debian/changelog" _dravelin_changelog_head LIMIT_COUNT 1)
if(NOT _dravelin_changelog_head MATCHES "^dravelin \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/debian/changelog: the first line is not a Debian changelog entry "
                      "header: '${_dravelin_changelog_head}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog: the newest entry is for version ${CMAKE_MATCH_1}, "
                      "the project is version ${PROJECT_VERSION}; add an entry for it")
endif()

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
# CPack puts the summary on the Description line and indents every line of
# the text below it by one blank, writing an empty line as " .". Debian wants
# each of those lines within 80 columns, that blank included.
set(CPACK_PACKAGE_DESCRIPTION
    "Dravelin sizes the hull of a floating production, storage and offloading
unit (FPSO) from the oil storage capacity, the payload and the significant
wave height, for one of three hull arrangements. It shows the
Pierson-Moskowitz sea spectrum, the principal dimensions, steel weight,
drafts, heave natural period and frequencies, the heave exciting force and
amplitude curves, and the still-water bending moment and shear force, all
computed in an exact fixed-point decimal model.

The package holds the desktop application dravelin and the command
dravelin-calc, which runs the same calculation for scripts and batch
studies. The Python 3 module dravelin, which gives designs and whole
studies to notebooks as numpy arrays and pandas tables, is in the package
python3-dravelin.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# strip leaves the compiler's version string in .comment, which nothing reads
# at run time; Debian's own packaging removes it, and so does this script, run
# on the staged files before they are packed.
if(CMAKE_OBJCOPY)
  set(_dravelin_strip_script "${CMAKE_CURRENT_BINARY_DIR}/DravelinStripComment.cmake")
  file(CONFIGURE OUTPUT "${_dravelin_strip_script}" @ONLY CONTENT [[
# A build with the Python module packs two components, each staged in a
# folder of its own below the temporary directory.
file(GLOB _programs "${CPACK_TEMPORARY_DIRECTORY}/@CPACK_PACKAGING_INSTALL_PREFIX@/bin/*"
                    "${CPACK_TEMPORARY_DIRECTORY}/@CPACK_PACKAGING_INSTALL_PREFIX@/@CMAKE_INSTALL_LIBEXECDIR@/dravelin/*"
                    "${CPACK_TEMPORARY_DIRECTORY}/*/@CPACK_PACKAGING_INSTALL_PREFIX@/bin/*"
                    "${CPACK_TEMPORARY_DIRECTORY}/*/@CPACK_PACKAGING_INSTALL_PREFIX@/@CMAKE_INSTALL_LIBEXECDIR@/dravelin/*")
if(NOT _programs)
  message(FATAL_ERROR "no programs staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(_program IN LISTS _programs)
  execute_process(COMMAND "@CMAKE_OBJCOPY@" --remove-section=.comment "${_program}"
                  RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove .comment from ${_program}")
  endif()
endforeach()
]])
  set(CPACK_PRE_BUILD_SCRIPTS "${_dravelin_strip_script}")
endif()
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
# Nor can it see the fonts. The windows fall back to Liberation Sans, a
# sans-serif with the metrics of Helvetica and Arial, so that the captions
# keep the widths the windows are laid out for; fonts-liberation2 has it.
# CPack adds the libraries found by dpkg-shlibdeps after this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

# --- python3-dravelin: the Python module alone -------------------------------

# The module links the core and the C++ run time, nothing of Qt, so it is a
# package of its own: a notebook machine installs it without the desktop.
# The installs of python/ are the component python; everything else is the
# default component, which stays the package dravelin. dpkg-shlibdeps runs
# on each package's own files, so the module's Depends name no Qt library.
if(TARGET dravelin_python)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Unspecified python)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME "dravelin")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME "python3-dravelin")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION "python")
  # The module says what it needs itself (python/CMakeLists.txt).
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${DRAVELIN_PYTHON_DEPENDS}")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "${DRAVELIN_PYTHON_RECOMMENDS}")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "${DRAVELIN_PYTHON_SUGGESTS}")
  string(APPEND CPACK_DEBIAN_PACKAGE_SUGGESTS ", python3-dravelin")
  # Each component's text goes below the one summary line that CPack puts
  # first in every package it makes.
  set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "The Python 3 module dravelin sizes the hull of a floating production,
storage and offloading unit (FPSO) with the exact calculation core of
Dravelin's desktop application and of dravelin-calc: one design as an
object with its fields and curves as numpy arrays, and whole studies over
ranges of the inputs as pandas tables, computed on all cores, or on the
workers of a Dask cluster.

The module needs no part of Qt.")
  set(_dravelin_python_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-dravelin")
  install(FILES "${_dravelin_data}/debian/copyright" DESTINATION "${_dravelin_python_docdir}" COMPONENT python)
  install(FILES "${_dravelin_gz_dir}/changelog.gz" DESTINATION "${_dravelin_python_docdir}" COMPONENT python)
endif()

include(CPack)
