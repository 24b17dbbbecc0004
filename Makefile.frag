# The module, linked the way the standard extension macros link one, under
# the name config.m4 chose for this host. Building and installing it needs
# nothing else of this tree.
$(phplibdir)/$(GVANE_MODULE).la: ./$(GVANE_MODULE).la
	$(LIBTOOL) --tag=CXX --mode=install cp ./$(GVANE_MODULE).la $(phplibdir)

./$(GVANE_MODULE).la: $(shared_objects_gvane)
	$(LIBTOOL) --tag=CXX --mode=link $(CXX) -shared $(COMMON_FLAGS) $(CXXFLAGS_CLEAN) $(EXTRA_CXXFLAGS) $(LDFLAGS) -o $@ -export-dynamic -avoid-version -prefer-pic -module -rpath $(phplibdir) $(EXTRA_LDFLAGS) $(shared_objects_gvane) $(GVANE_SHARED_LIBADD)

# What the tests and the demo need besides the module: the stand-in engine
# and the loader tests' fixture libraries. make test builds them first;
# tools that run the module without make test build "test-engines".
test: test-engines

test-engines: $(phplibdir)/libgvane.so $(builddir)/tests/fixtures/unbound/libgvane.so $(builddir)/tests/fixtures/dependent/libgvane.so

# The stand-in engine is not part of the extension: tests and the demo use
# it in place of the real engine. It goes next to the module, which is
# where the module looks for its engine first. It and the fixtures are
# compiled and linked with the build's own flags, as the module is (a
# distribution's hardening among them).
GVANE_ENGINE_FLAGS = -std=c++17 -Wall -Wextra -fvisibility=hidden -fno-exceptions -fno-rtti -fPIC -shared -I$(srcdir) -I$(srcdir)/include

$(phplibdir)/libgvane.so: $(srcdir)/standin/operations.cpp $(srcdir)/standin/chart.cpp $(srcdir)/standin/chart.h $(srcdir)/include/gvane/engine.h
	@mkdir -p $(phplibdir)
	$(CXX) $(CXXFLAGS_CLEAN) $(CPPFLAGS) $(LDFLAGS) $(GVANE_ENGINE_FLAGS) -o $@ $(srcdir)/standin/operations.cpp $(srcdir)/standin/chart.cpp

# A loadable library without runMethod, for the loader tests.
$(builddir)/tests/fixtures/unbound/libgvane.so: $(srcdir)/tests/fixtures/unbound.cpp
	@mkdir -p $(builddir)/tests/fixtures/unbound
	$(CXX) $(CXXFLAGS_CLEAN) $(CPPFLAGS) $(LDFLAGS) $(GVANE_ENGINE_FLAGS) -o $@ $(srcdir)/tests/fixtures/unbound.cpp

# An engine that needs a library of its own. The library stays in a
# directory of its own, so that the engine's directory lacks it; the tests
# copy it where they want it found.
$(builddir)/tests/fixtures/dependent/libgvane.so: $(srcdir)/tests/fixtures/dependent.cpp $(builddir)/tests/fixtures/dependency/libgvanedep.so $(srcdir)/include/gvane/engine.h
	@mkdir -p $(builddir)/tests/fixtures/dependent
	$(CXX) $(CXXFLAGS_CLEAN) $(CPPFLAGS) $(LDFLAGS) $(GVANE_ENGINE_FLAGS) -o $@ $(srcdir)/tests/fixtures/dependent.cpp -L$(builddir)/tests/fixtures/dependency -lgvanedep

$(builddir)/tests/fixtures/dependency/libgvanedep.so: $(srcdir)/tests/fixtures/dependency.cpp
	@mkdir -p $(builddir)/tests/fixtures/dependency
	$(CXX) $(CXXFLAGS_CLEAN) $(CPPFLAGS) $(LDFLAGS) $(GVANE_ENGINE_FLAGS) -Wl,-soname,libgvanedep.so -o $@ $(srcdir)/tests/fixtures/dependency.cpp

# phpize's install-modules copies everything in modules/, and after make
# test the stand-in is there too: installed next to the module, it would be
# the engine the module binds. It leaves modules/ before the copy (the next
# make test builds it again). PECL installs through this same target.
install-modules: gvane-withhold-standin

gvane-withhold-standin: build-modules
	@rm -f $(phplibdir)/libgvane.so
	@echo "Not installing the stand-in engine: put the real libgvane.so next to the module, in $(INSTALL_ROOT)$(EXTENSION_DIR)/"

.PHONY: test-engines gvane-withhold-standin
