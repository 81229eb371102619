# Cross-building the Windows program with Debian's mingw-w64, in the win32
# thread model: nothing here uses std::thread, and the posix model's runtime
# would bring imports (SuspendThread, SetThreadContext, SetSystemTime) that
# antivirus heuristics hold against an unsigned program. Its tests run under
# wine; the unit tests, whose GoogleTest needs std::mutex, are built apart in
# the posix model (TAMATSUKI_MINGW_THREADS=posix).
set(TAMATSUKI_MINGW_THREADS "win32" CACHE STRING "mingw-w64's thread model: win32, or posix")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-${TAMATSUKI_MINGW_THREADS})
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-${TAMATSUKI_MINGW_THREADS})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
