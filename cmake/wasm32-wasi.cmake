# WebAssembly for the web page, with Debian 12's own packages (scripts/deps.sh,
# group "web"): clang and lld 19, libc++ and libc++abi built for wasm32-wasi,
# clang's builtins for it and wasi-libc. Debian puts the wasm32-wasi headers
# and libraries beside the host's rather than in one sysroot, so they are
# named here one by one.
# CMake 3.25 has no platform file for WASI; Generic assumes nothing of the host.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_SYSTEM_VERSION 1)
set(triple wasm32-wasi)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_AR llvm-ar-19)
set(CMAKE_RANLIB llvm-ranlib-19)

set(llvm /usr/lib/llvm-19)
# The page calls the module's functions and never runs a main: the reactor
# model, whose _initialize runs the constructors once. That libc++abi has no
# __cxa_throw, so nothing may throw: the code compiled here reports every
# refusal as a value, and nlohmann-json's throws become aborts that no input
# may reach. -Oz because the page downloads the module.
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc++ -isystem ${llvm}/include/${triple}/c++/v1 -isystem /usr/include/${triple} -fno-exceptions -DJSON_NOEXCEPTION")
set(CMAKE_C_FLAGS_INIT "-isystem /usr/include/${triple}")
# As cache values, since CMake would put its own -O3 after an _INIT value.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of a Release build")
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of a Release build")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-L${llvm}/lib/${triple} -L/usr/lib/${triple} -mexec-model=reactor -Wl,--gc-sections -Wl,--strip-all")

# Headers and CMake packages of the host (nlohmann-json's, header-only) are
# found under /usr; programs are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
