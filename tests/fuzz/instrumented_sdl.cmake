# SDL's audio part built from Debian's own libsdl2 source with the fuzzer's instrumentation, for
# the wave target alone: libFuzzer's coverage then reaches inside SDL_LoadWAV_RW and
# SDL_ConvertAudio, and ASan checks their memory accesses. Every other target keeps Debian's
# shared libsdl2.
#
# tools/fetch-sdl-source brings the source of exactly the installed libsdl2 version into
# build-fuzz (once); SDL's own CMake then builds a static library with video, joysticks and the
# sound servers off, only the dummy and disk audio drivers on. Without the source (no network)
# that tool says so in one line and the wave target links the system's SDL as before.
#
# A fuzz target asks for it with the target property QUARVENT_INSTRUMENTED_SDL; the
# target's link line then takes the static library where it would take libSDL2.so.
# -DQUARVENT_FUZZ_INSTRUMENTED_SDL=OFF keeps the system's SDL (to compare coverage).
include(ExternalProject)
option(QUARVENT_FUZZ_INSTRUMENTED_SDL
  "Fuzz the wave loader on SDL built from Debian's source with the fuzzer's instrumentation" ON)

set(QUARVENT_SDL_SOURCE_ROOT ${PROJECT_BINARY_DIR}/sdl2-instrumented)
set(fetch_status 1)
if(QUARVENT_FUZZ_INSTRUMENTED_SDL)
  execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-sdl-source ${QUARVENT_SDL_SOURCE_ROOT}
    RESULT_VARIABLE fetch_status)
endif()

if(fetch_status EQUAL 0)
  # The library is linked where SDL's build leaves it (its headers stay Debian's, see below).
  set(library ${QUARVENT_SDL_SOURCE_ROOT}/build/libSDL2.a)
  # The same instrumentation and sanitizers as the project's own code in this build, less the
  # coverage of the few functions in sdl_coverage_ignorelist.txt (it says why).
  set(flags "-fsanitize=fuzzer-no-link -fno-omit-frame-pointer")
  if(QUARVENT_FUZZ_SANITIZE)
    string(APPEND flags " -fsanitize=address,undefined -fno-sanitize-recover=all")
  endif()
  string(APPEND flags " -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_SOURCE_DIR}/sdl_coverage_ignorelist.txt")
  set(off_options)
  foreach(option
      VIDEO RENDER JOYSTICK HAPTIC HIDAPI POWER SENSOR LOCALE MISC FILESYSTEM
      ALSA JACK ESD PIPEWIRE PULSEAUDIO ARTS NAS SNDIO OSS FUSIONSOUND LIBSAMPLERATE
      DBUS IBUS X11 WAYLAND KMSDRM RPI VIVANTE OPENGL OPENGLES VULKAN OFFSCREEN DUMMYVIDEO
      SHARED TEST CCACHE RPATH)
    list(APPEND off_options -DSDL_${option}=OFF)
  endforeach()
  ExternalProject_Add(instrumented_sdl2_build
    SOURCE_DIR ${QUARVENT_SDL_SOURCE_ROOT}/source
    BINARY_DIR ${QUARVENT_SDL_SOURCE_ROOT}/build
    CMAKE_ARGS
      -DCMAKE_C_COMPILER=clang
      -DCMAKE_BUILD_TYPE=RelWithDebInfo
      -DCMAKE_C_FLAGS=${flags}
      -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON
      -DSDL_AUDIO=ON -DSDL_DUMMYAUDIO=ON -DSDL_DISKAUDIO=ON
      ${off_options}
    # Two jobs, as everything else here: the machine's cores are shared.
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j 2
    BUILD_BYPRODUCTS ${library}
    INSTALL_COMMAND ""
    # The build's output goes to a log unless it fails; make fuzz stays readable.
    LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)

  add_library(quarvent_instrumented_sdl2 STATIC IMPORTED GLOBAL)
  set_target_properties(quarvent_instrumented_sdl2 PROPERTIES
    IMPORTED_LOCATION ${library}
    INTERFACE_LINK_LIBRARIES "m;dl;pthread;rt")
  add_dependencies(quarvent_instrumented_sdl2 instrumented_sdl2_build)

  # The pkg-config target that every SDL user links: the shared library for every target but
  # one that asks for the instrumented build. The headers stay Debian's, of the same version.
  set(wants "$<BOOL:$<TARGET_PROPERTY:QUARVENT_INSTRUMENTED_SDL>>")
  get_target_property(shared PkgConfig::SDL2 INTERFACE_LINK_LIBRARIES)
  set(chosen "$<${wants}:quarvent_instrumented_sdl2>")
  foreach(item IN LISTS shared)
    list(APPEND chosen "$<$<NOT:${wants}>:${item}>")
  endforeach()
  set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES "${chosen}")
endif()
