dnl The Graphvane PHP API module, named after the PHP it is built for:
dnl phpgvane + major, minor, 0 + "nts" on hosts that are not thread-safe
dnl (phpgvane820nts.so, phpgvane820.so, ...).

PHP_ARG_ENABLE([gvane],
  [whether to enable the Graphvane PHP API],
  [AS_HELP_STRING([--disable-gvane], [Do not build the Graphvane PHP API])],
  [yes])

if test "$PHP_GVANE" != "no"; then
  PHP_REQUIRE_CXX()

  gvane_vernum=$($PHP_CONFIG --vernum)
  GVANE_MODULE=phpgvane$(expr $gvane_vernum / 10000)$(expr $gvane_vernum / 100 % 100)0
  if test "$PHP_THREAD_SAFETY" != "yes"; then
    GVANE_MODULE="${GVANE_MODULE}nts"
  fi
  AC_MSG_CHECKING([for the module file name])
  AC_MSG_RESULT([$GVANE_MODULE.$SHLIB_DL_SUFFIX_NAME])

  AC_CHECK_FUNC([dlopen], [], [PHP_ADD_LIBRARY([dl], [1], [GVANE_SHARED_LIBADD])])

  gvane_sources="module/module.cpp module/attach.cpp bridge/startup.cpp bridge/binding.cpp bridge/dispatch.cpp \
    convert/table.cpp convert/scalars.cpp convert/arrays.cpp info/info.cpp \
    platform/posix.cpp"
  dnl PHP's headers are read as system headers, so that -Wall -Wextra judge
  dnl our code and not the host's (PHP 7's headers warn under -Wextra).
  gvane_php_includes=$($PHP_CONFIG --includes | sed 's/-I/-isystem /g')
  gvane_flags="-std=c++17 -Wall -Wextra -fvisibility=hidden -fvisibility-inlines-hidden \
    -fno-exceptions -fno-rtti -I$abs_srcdir -I$abs_srcdir/include $gvane_php_includes"

  dnl The standard macros take the module's name at autoconf time, and ours
  dnl is only known once php-config has answered, so the link rule lives in
  dnl Makefile.frag.
  PHP_ADD_BUILD_DIR([module bridge convert info platform], 1)
  PHP_ADD_SOURCES_X(PHP_EXT_DIR(gvane), $gvane_sources, $gvane_flags, shared_objects_gvane, yes)
  PHP_MODULES="$PHP_MODULES \$(phplibdir)/$GVANE_MODULE.la"
  PHP_SUBST(shared_objects_gvane)
  PHP_SUBST(GVANE_MODULE)
  PHP_SUBST(GVANE_SHARED_LIBADD)
  PHP_ADD_MAKEFILE_FRAGMENT([$abs_srcdir/Makefile.frag], [$abs_srcdir], [$abs_builddir])
fi
