# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the interpreter's site-packages folder for an install prefix, relative to it."""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
schemes = sysconfig.get_scheme_names()
if prefix == "/usr" and "deb_system" in schemes:
    # Debian's own packages: /usr/lib/python3/dist-packages.
    path = sysconfig.get_path("platlib", "deb_system", vars={"platbase": prefix, "base": prefix})
elif sysconfig.get_default_scheme() == "posix_local":
    # Debian's interpreter looks under /usr/local/lib/python3.X/dist-packages: the same
    # folders below any other prefix.
    local = sysconfig.get_path("platlib", "posix_local", vars={"platbase": "/usr", "base": "/usr"})
    print(os.path.relpath(local, "/usr/local"))
    sys.exit(0)
else:
    path = sysconfig.get_path("platlib", vars={"platbase": prefix, "base": prefix})
print(os.path.relpath(path, prefix))
