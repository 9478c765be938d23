# KARDOLEN.EXE: the core and src/platform/dos built for 16-bit real mode.
# (filled in with the DOS platform)
