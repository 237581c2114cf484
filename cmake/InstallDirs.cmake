# Where an installed Latchwork keeps its parts, relative to the install prefix. The program finds
# them from its own location, so these relative paths are all it knows: the same files work under
# any prefix, and after the installed tree is moved.
set(LATCHWORK_INSTALL_BINDIR bin)
set(LATCHWORK_INSTALL_LIBDIR lib/latchwork)
set(LATCHWORK_INSTALL_MODULEDIR lib/latchwork/modules)
set(LATCHWORK_INSTALL_DATADIR share/latchwork)

# The same places seen from the program's folder and from a module's folder.
file(RELATIVE_PATH LATCHWORK_DATA_FROM_BIN /p/${LATCHWORK_INSTALL_BINDIR} /p/${LATCHWORK_INSTALL_DATADIR})
file(RELATIVE_PATH LATCHWORK_MODULES_FROM_BIN /p/${LATCHWORK_INSTALL_BINDIR} /p/${LATCHWORK_INSTALL_MODULEDIR})
file(RELATIVE_PATH lw_lib_from_bin /p/${LATCHWORK_INSTALL_BINDIR} /p/${LATCHWORK_INSTALL_LIBDIR})
file(RELATIVE_PATH lw_lib_from_modules /p/${LATCHWORK_INSTALL_MODULEDIR} /p/${LATCHWORK_INSTALL_LIBDIR})
string(REGEX REPLACE "/$" "" lw_lib_from_modules "${lw_lib_from_modules}")
# RPATHs of the installed files: the program and the modules find the platform library beside
# them, not on the system's library path.
set(LATCHWORK_PROGRAM_INSTALL_RPATH "$ORIGIN/${lw_lib_from_bin}")
set(LATCHWORK_MODULE_INSTALL_RPATH "$ORIGIN/${lw_lib_from_modules}")
