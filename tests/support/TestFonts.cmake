# The fonts every test sees, on any machine: exactly the font files that the
# packages scripts/setup installs for them ship (fonts-liberation2 and
# fonts-dejavu-core), and the rules of fontconfig's own packages, whatever
# else a desktop carries. A desktop has dozens more fonts (Noto, URW, the X11
# fonts) and often more files in the same folders (fonts-dejavu-extra puts
# its condensed and oblique faces beside DejaVu's own); were fontconfig to
# see them, a window test would measure captions in other faces than on a
# new machine, and the report program would read fonts setup never brings.
#
# So each configuration lists a folder of links made here, one link per font
# file of those packages, names its rule files one by one (no walk of
# /etc/fonts/conf.d, whose links a desktop's font packages and its
# administrator change), keeps its cache in the build tree, and includes no
# system or user configuration. The ctest include below hands the choice to
# every test, the command-line report tests too; tests/support/TestFonts.cpp
# makes the same choice for a window test started by hand.
#
#   DRAVELIN_TEST_FONTS=setup (default)  Liberation and DejaVu, as setup installs them
#   DRAVELIN_TEST_FONTS=dejavu           DejaVu alone, the widest of the fallbacks
#   DRAVELIN_TEST_FONTS=system           the environment's own FONTCONFIG_FILE, for a look
include_guard(GLOBAL)

set(DRAVELIN_TEST_FONTS_DIR ${PROJECT_BINARY_DIR}/tests/support/fonts)

# The font files a package ships, from dpkg's own list; where dpkg cannot
# say (another system), the files of the package's folder.
function(_dravelin_package_fonts package folder out)
  execute_process(COMMAND dpkg-query -L ${package} RESULT_VARIABLE _status OUTPUT_VARIABLE _listed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(_fonts "")
  if(_status EQUAL 0)
    string(REPLACE "\n" ";" _listed "${_listed}")
    foreach(_path IN LISTS _listed)
      if(_path MATCHES "\\.(ttf|otf)$" AND EXISTS "${_path}")
        list(APPEND _fonts "${_path}")
      endif()
    endforeach()
  else()
    file(GLOB _fonts ${folder}/*.ttf)
  endif()
  if(NOT _fonts)
    message(WARNING "The tests' fonts: ${package} is not installed (scripts/setup installs it); "
                    "the window tests will not find the fonts they are measured with")
  endif()
  set(${out} ${_fonts} PARENT_SCOPE)
endfunction()

_dravelin_package_fonts(fonts-liberation2 /usr/share/fonts/truetype/liberation2 _dravelin_liberation_fonts)
_dravelin_package_fonts(fonts-dejavu-core /usr/share/fonts/truetype/dejavu _dravelin_dejavu_fonts)

# One folder of links a configuration; made anew at each configure, so a
# font that left its package leaves the folder too.
function(_dravelin_font_folder name)
  set(_folder ${DRAVELIN_TEST_FONTS_DIR}/${name}-files)
  file(REMOVE_RECURSE ${_folder})
  file(MAKE_DIRECTORY ${_folder})
  foreach(_font IN LISTS ARGN)
    get_filename_component(_file ${_font} NAME)
    file(CREATE_LINK ${_font} ${_folder}/${_file} SYMBOLIC)
  endforeach()
endfunction()
_dravelin_font_folder(setup ${_dravelin_liberation_fonts} ${_dravelin_dejavu_fonts})
_dravelin_font_folder(dejavu ${_dravelin_dejavu_fonts})

# The rules a new Debian 12 machine enables with these packages, by name:
# fontconfig-config's defaults (hinting, antialiasing, the metric aliases
# that make Helvetica and Arial Liberation Sans, the generic families) and
# fonts-dejavu-core's own. Left out: 50-user.conf and 51-local.conf, the
# user's and the administrator's configuration.
set(_dravelin_font_rules
  /usr/share/fontconfig/conf.avail/10-hinting-slight.conf
  /usr/share/fontconfig/conf.avail/10-scale-bitmap-fonts.conf
  /usr/share/fontconfig/conf.avail/10-yes-antialias.conf
  /usr/share/fontconfig/conf.avail/11-lcdfilter-default.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-lgc-sans-mono.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-lgc-sans.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-lgc-serif.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-sans-mono.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-sans.conf
  /etc/fonts/conf.avail/20-unhint-small-dejavu-serif.conf
  /usr/share/fontconfig/conf.avail/20-unhint-small-vera.conf
  /usr/share/fontconfig/conf.avail/30-metric-aliases.conf
  /usr/share/fontconfig/conf.avail/40-nonlatin.conf
  /usr/share/fontconfig/conf.avail/45-generic.conf
  /usr/share/fontconfig/conf.avail/45-latin.conf
  /usr/share/fontconfig/conf.avail/48-spacing.conf
  /usr/share/fontconfig/conf.avail/49-sansserif.conf
  /etc/fonts/conf.avail/57-dejavu-sans-mono.conf
  /etc/fonts/conf.avail/57-dejavu-sans.conf
  /etc/fonts/conf.avail/57-dejavu-serif.conf
  /etc/fonts/conf.avail/58-dejavu-lgc-sans-mono.conf
  /etc/fonts/conf.avail/58-dejavu-lgc-sans.conf
  /etc/fonts/conf.avail/58-dejavu-lgc-serif.conf
  /usr/share/fontconfig/conf.avail/60-generic.conf
  /usr/share/fontconfig/conf.avail/60-latin.conf
  /usr/share/fontconfig/conf.avail/65-fonts-persian.conf
  /usr/share/fontconfig/conf.avail/65-nonlatin.conf
  /usr/share/fontconfig/conf.avail/69-unifont.conf
  /usr/share/fontconfig/conf.avail/70-no-bitmaps.conf
  /usr/share/fontconfig/conf.avail/80-delicious.conf
  /usr/share/fontconfig/conf.avail/90-synthetic.conf)
set(DRAVELIN_TEST_FONT_RULES "")
foreach(_rule IN LISTS _dravelin_font_rules)
  string(APPEND DRAVELIN_TEST_FONT_RULES "  <include ignore_missing=\"yes\">${_rule}</include>\n")
endforeach()

foreach(_conf setup dejavu)
  set(DRAVELIN_TEST_FONT_FILES_DIR ${DRAVELIN_TEST_FONTS_DIR}/${_conf}-files)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts/${_conf}.conf ${DRAVELIN_TEST_FONTS_DIR}/${_conf}.conf @ONLY)
endforeach()

# ctest reads this before it runs any test, and the environment it sets is
# every test's.
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts/ctest-fonts.cmake.in ${DRAVELIN_TEST_FONTS_DIR}/ctest-fonts.cmake @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
             ${DRAVELIN_TEST_FONTS_DIR}/ctest-fonts.cmake)

# A program of the tests' own (a window test, a screenshot probe) that makes
# the same choice of fonts when it is started by hand.
function(dravelin_use_test_fonts target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestFonts.cpp)
  target_compile_definitions(${target} PRIVATE DRAVELIN_TEST_FONTS_DIR="${DRAVELIN_TEST_FONTS_DIR}")
endfunction()
